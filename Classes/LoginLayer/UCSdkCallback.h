#pragma once

#include <string>

/// The answers of the store's account service. It calls them on the main thread.
class UCSdkCallback {
public:
    /// Code 0: the service is ready. Otherwise the player is told and the service asked again, at most
    /// `UCSdk::kMaxInitAttempts` times in all.
    static void init_callback(int code, const char* msg);
    /// The floating account button opened or closed the service's own screens.
    static void floatMenu_callback(int code, const char* msg);
    /// The exit dialog: the player confirmed (-702) and the game ends, or chose to play on.
    static void exit_callback(int code, const char* msg);
    /// The sign-in: code 0 has the login server check the store's session and go on to the account.
    static void login_callback(int code, const char* msg);
    /// A payment: code 0 is reported, the currencies are asked for again and the shell is told.
    static void pay_callback(int code, const char* orderId, float amount, int payWayId, const char* payWayName);

    // Answers that the game does not ask for.
    static int gameUserLogin_callback(const char* name, const char* password, char** sid);
    static void logout_callback(int code, const char* msg);
    static void userCenter_callback(int code, const char* msg);
    static void uPointCharge_callback(int code, const char* msg);
    static void enterUI_callback(int code, const char* msg);
    static void isUCVip_callback(int code, bool isVip);
    static void getUCVipInfo_callback(int code, const char* jsonData);

    /// The session check's address for a store session id.
    static std::string sessionCheckUrl(const std::string& sid);

    static constexpr int kPaySource = 32;
    static constexpr float kCoinsPerCash = 20;
    static constexpr float kFloatButtonX = 100;
    static constexpr float kFloatButtonY = 30;

    static constexpr const char* kBoxTitle = "回调提示";
};
