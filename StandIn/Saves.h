#pragma once

#include "StandIn/Accounts.h"
#include "StandIn/Database.h"
#include "StandIn/Friends.h"
#include "StandIn/Roles.h"
#include "StandIn/StartingRoles.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

/// What both servers share: the saves file with its account and role records, and the clock they read.
struct Saves {
    /// Unix seconds.
    std::function<int64_t()> now = [] { return static_cast<int64_t>(std::time(nullptr)); };
    Database database;
    Accounts accounts{database};
    Roles roles{database, now};
    Friends friends{database};
    /// What new roles start with, when the starter named a file of starts.
    StartingRoles newRoles;
    /// The server's day, in whole days of its clock: what the daily counters are kept by.
    int64_t today() const { return now() / kSecondsPerDay; }
    static constexpr int64_t kSecondsPerDay = 86400;

    /// Opens "standin.db" in the folder, creating both; false, with one log line, when that fails.
    bool open(const std::string& folder);
};
