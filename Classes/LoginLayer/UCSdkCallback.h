#pragma once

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

    static constexpr const char* kBoxTitle = "回调提示";
};
