/*
 * Holds the process-wide clock pointer: while it is null the system's clock answers, and a
 * SteppedClock occupies it from construction to destruction.
 */
#include "Engine/Core/Clock.h"

#include "Engine/Core/Immortal.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

class SystemClock : public Clock {
public:
    double seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    int64_t unixTime() const override { return std::time(nullptr); }
};

std::atomic<const Clock*> installed = nullptr;

} // namespace

const Clock& Clock::current() {
    // Read once, so that the null test and the dereference see the same pointer even if another
    // thread installs a clock in between.
    const Clock* clock = installed;
    return clock ? *clock : immortal<SystemClock>();
}

void Clock::install(const Clock* clock) {
    installed = clock;
}

SteppedClock::SteppedClock(int64_t unixStart) : m_unixStart(unixStart) {
    install(this);
}

SteppedClock::~SteppedClock() {
    install(nullptr);
}

} // namespace engine
