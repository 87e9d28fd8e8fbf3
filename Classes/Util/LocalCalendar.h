#pragma once

#include <cstdint>

/// The server's clock as the phone's calendar reads it, in the numbers the activity table writes its windows in.
namespace calendar {

struct Moment {
    int today = 0; // year x 10000 + month x 100 + day
    int now = 0;   // hour x 10000 + minute x 100 + second
};

/// The moment of a count of Unix seconds in the phone's own time zone.
Moment localtime(int64_t unixSeconds);

} // namespace calendar
