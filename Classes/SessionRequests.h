#pragma once

#include "Engine/Scene/Scheduler.h"

/// The requests that the network life cycle makes of the session itself: the game-server login, the heartbeat, the
/// role's attributes, and the connect watchdog that decides whether to reconnect.
class SessionRequests {
public:
    virtual ~SessionRequests() = default;

    virtual int userLoginToOnline() = 0;
    /// The heartbeat, command 505 with an empty body, which arms the ordinary reply time-out.
    virtual int sendHeartbeat() = 0;
    virtual int getUserAttrToOnline() = 0;
    /// The watchdog that the scheduler runs after a drop; it unschedules itself when it fires.
    virtual engine::Scheduler::Tick connectWatchdog() = 0;
};
