#pragma once

#include "Engine/Core/Retained.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The app store's account and payment service as the game calls it: start-up, sign-in, the floating account button,
/// the role report after a login, payments and the exit dialog.
///
/// On the desktop it signs in one local account, kept in the game's writable folder, and vouches for it with a session
/// id that only a holder of the session key can make. Every result reaches its callback on the main thread, before the
/// call returns. Tests can make any call fail.
class StoreSdk {
public:
    using ResultCallback = void (*)(int code, const char* message);
    using PayCallback = void (*)(int code, const char* orderId, float amount, int payWayId, const char* payWayName);

    // Result codes, as the game's callbacks read them.
    static constexpr int kSuccess = 0;
    static constexpr int kFailed = -2;
    static constexpr int kNotInited = -10;
    static constexpr int kNotLogined = -11;
    static constexpr int kPayClosed = -500;
    static constexpr int kLoginClosed = -600;
    static constexpr int kFloatMenuOpened = -700;
    static constexpr int kFloatMenuClosed = -701;
    static constexpr int kExitConfirmed = -702;
    static constexpr int kExitCancelled = -703;

    /// The calls that tests can make fail.
    enum class Call { Init, Login, Pay, Exit };

    /// What `initSDK` was given; the session id and payment signatures do not depend on it.
    struct InitParams {
        bool debugMode = false;
        int logLevel = 0;
        int cpId = 0;
        int gameId = 0;
        int serverId = 0;
        std::string serverName;
        bool enablePayHistory = false;
        bool enableLogout = false;
    };

    static StoreSdk* sharedSdk();

    /// The signature templates of session ids and of payment notices, with `{name}` for each value; the login and
    /// payment servers hold the same. Without them nobody can sign in or pay.
    void setSigning(std::string sessionTemplate, std::string paymentTemplate) {
        m_sessionTemplate = std::move(sessionTemplate);
        m_paymentTemplate = std::move(paymentTemplate);
    }

    void initSDK(bool debugMode, int logLevel, int cpId, int gameId, int serverId, const char* serverName,
                 bool enablePayHistory, bool enableLogout, ResultCallback callback);
    void login(ResultCallback callback);
    /// The session id of the signed-in account; empty before a sign-in.
    std::string getSid() const { return m_sid; }
    void createFloatButton(ResultCallback callback);
    void showFloatButton(float x, float y, bool visible);
    /// Keeps the game's report, such as the role that has just logged in.
    void submitExtendData(std::string_view kind, std::string_view data);
    /// Pays `amount` for the role: the payment server is told at `notifyUrl`, then the callback hears the outcome.
    void pay(bool allowContinuousPay, float amount, int serverId, const char* roleId, const char* roleName,
             const char* grade, const char* customInfo, const char* notifyUrl, const char* orderId,
             PayCallback callback);
    /// The exit dialog; on the desktop the player's answer is the one set with `setExitAnswer`.
    void exitSDK(ResultCallback callback);

    // What the desktop and tests decide in place of the player.
    /// The next `times` calls of the kind fail with the code.
    void failNext(Call call, int code, int times = 1);
    void setExitAnswer(int code) { m_exitAnswer = code; }

    // What tests look at.
    bool isInited() const { return m_inited; }
    int initCalls() const { return m_initCalls; }
    const InitParams& initParams() const { return m_params; }
    const std::string& accountId() const { return m_accountId; }
    bool isFloatButtonShown() const { return m_floatShown; }
    const std::vector<std::pair<std::string, std::string>>& extendData() const { return m_extendData; }
    /// Forgets everything but the stored account, as at the start of a run.
    void reset();

    using Values = std::map<std::string, std::string, std::less<>>;

    /// The MD5 digest of the filled template, in lowercase hexadecimal.
    static std::string signature(std::string_view pattern, const Values& values);
    /// The session id's form: the account id, the issue time and the signature of both (as "accountId" and "time"),
    /// joined by dots.
    static std::string makeSid(std::string_view accountId, int64_t issuedAt, std::string_view pattern);
    /// The account id of a session id signed with the template, or empty for one that was not.
    static std::string verifySid(std::string_view sid, std::string_view pattern);
    size_t pendingPayments() const { return m_pendingPayments.size(); }

private:
    /// The code the next call of the kind must fail with, or 0.
    int takeFailure(Call call);
    bool loadOrCreateAccount();

    std::string m_sessionTemplate;
    std::string m_paymentTemplate;
    InitParams m_params;
    bool m_inited = false;
    int m_initCalls = 0;
    std::string m_accountId;
    std::string m_sid;
    bool m_floatCreated = false;
    bool m_floatShown = false;
    int m_exitAnswer = kExitConfirmed;
    std::vector<std::pair<std::string, std::string>> m_extendData;
    std::map<Call, std::pair<int, int>> m_failures;
    /// Payments on their way to the payment server.
    std::vector<engine::Retained<engine::Object>> m_pendingPayments;

    friend class PaymentNotice;
};

} // namespace platform
