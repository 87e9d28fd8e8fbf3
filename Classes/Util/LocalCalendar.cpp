/*
 * Packs a local date and time into decimal numbers that sort in time order, so 14:07:09 becomes
 * 140709.
 */
#include "Util/LocalCalendar.h"

#include <ctime>

namespace calendar {

Moment localtime(int64_t unixSeconds) {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        // A time that cannot be converted gives zeros in both fields.
        return {};
    }
    return {(local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday,
            local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec};
}

} // namespace calendar
