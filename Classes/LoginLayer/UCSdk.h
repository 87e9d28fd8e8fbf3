#pragma once

#include <string>

/// What the game tells the store's account service at start-up, and what it learns from it.
struct UCSdk {
    static bool s_debugMode;
    static int s_loglevel;
    /// The game's ids at the store; settings.
    static int s_cpid;
    static int s_gameid;
    static int s_serverid;
    static std::string s_servername;
    static bool s_enablePayHistory;
    static bool s_enableLogout;
    static int s_orientation;
    static int s_loginUISwitch;

    static bool s_inited;
    /// Failed start-ups so far; the service is asked at most `kMaxInitAttempts` times in all.
    static int s_initRetryTimes;
    static bool s_logined;
    static std::string s_sid;
    static bool s_isUCVip;

    static constexpr int kMaxInitAttempts = 10;

    /// Reads the ids from the settings.
    static void loadSettings();
};
