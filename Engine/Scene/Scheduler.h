#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Retained.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Runs timers once a frame. A timer is keyed by its target and callback, and any counted object can be a target.
///
/// Scheduling a key again changes only its interval. A timer first fires one whole interval after its delay, may
/// cancel or re-arm itself while it runs, and ends with its target. Repeat n means n + 1 runs. Timers of a paused
/// target keep their progress.
class Scheduler {
public:
    using Tick = Callback<float>;

    static Scheduler* sharedInstance();

    void schedule(const Tick& tick, float interval, uint32_t repeat, float delay, bool paused);
    void unschedule(const Tick& tick);
    void unscheduleAllForTarget(const Object* target);
    bool isScheduled(const Tick& tick) const;

    void pauseTarget(const Object* target);
    void resumeTarget(const Object* target);

    /// Advances every timer by one frame of `dt` seconds, at most one run per timer.
    void update(float dt);

private:
    struct Timer {
        Tick tick;
        const Object* target = nullptr;
        float interval = 0;
        float delay = 0;
        double elapsed = 0;
        bool fired = false;
        uint32_t repeatsLeft = 0;
        bool forever = false;
        bool paused = false;
        bool removed = false;
    };

    Timer* find(const Tick& tick);
    const Timer* find(const Tick& tick) const;

    std::vector<Timer> m_timers;
    std::vector<Timer> m_added;
    bool m_updating = false;
};

} // namespace engine
