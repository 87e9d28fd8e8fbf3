#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The game's play statistics: the session, stages started and ended, purchases, the player's level and account.
/// Nothing leaves the device: each event is kept in memory and written as one log line, and no key, account
/// password or session id is ever part of either.
class Analytics {
public:
    /// One recorded event: its kind and its readable details.
    struct Event {
        std::string kind;
        std::string detail;
    };

    /// Counts the seconds played in the foreground; scheduled once a frame by the application.
    class FrameDelegate : public engine::Object {
    public:
        static FrameDelegate* create() { return engine::make<FrameDelegate>(); }
        void update(float elapsed);
    };

    static void startWithAppkey(std::string_view appKey, std::string_view channel);
    static void applicationDidEnterBackground();
    static void applicationWillEnterForeground();
    static void startLevel(std::string_view level);
    static void finishLevel(std::string_view level);
    static void failLevel(std::string_view level);
    static void buy(std::string_view item, int count, double price);
    static void pay(double cash, int source, double coins);
    static void setUserLevel(std::string_view level);
    /// The account is recorded as a short digest of its name, never the name itself.
    static void setUserInfo(std::string_view account, int sex, int age, std::string_view platform);
    /// The Java VM of the shell, on the phone; the desktop has none.
    static void setJavaVM(void* vm);

    static bool isStarted();
    static const std::string& channel();
    static double foregroundSeconds();
    static bool inBackground();
    static std::vector<Event> events();
    /// Forgets everything, as at the start of a run.
    static void reset();

private:
    static void record(std::string_view kind, std::string detail);
};

} // namespace platform

/// The name by which the game's screens report their events.
using MobClickCpp = platform::Analytics;
