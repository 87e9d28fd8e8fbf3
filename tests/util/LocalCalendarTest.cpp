#include "Util/LocalCalendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

/// Runs the test in a time zone of its own and gives the process its own back afterwards.
class InZone {
public:
    explicit InZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            m_old = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        if (m_old) {
            setenv("TZ", m_old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    InZone(const InZone&) = delete;
    InZone& operator=(const InZone&) = delete;

private:
    std::optional<std::string> m_old;
};

// 2026-01-01 16:30:05 UTC, the afternoon before a new year's day in a zone eight hours ahead.
constexpr int64_t kNewYearsEve = 1767285005;

TEST(LocalCalendar, TheServersClockIsReadInThePhonesOwnZone) {
    const struct {
        const char* zone;
        int today;
        int now;
    } cases[] = {
        {"UTC0", 20260101, 163005},
        {"CST-8", 20260102, 3005},
        {"EST5", 20260101, 113005},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.zone);
        InZone zone(each.zone);
        const calendar::Moment moment = calendar::localtime(kNewYearsEve);
        EXPECT_EQ(moment.today, each.today);
        EXPECT_EQ(moment.now, each.now);
    }
}

} // namespace
