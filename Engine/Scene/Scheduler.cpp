#include "Engine/Scene/Scheduler.h"

#include "Engine/Core/Immortal.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times are floats; this keeps a run of frames that add up to an interval from missing it by a rounding.
constexpr double kTimeSlack = 1e-5;

} // namespace

Scheduler* Scheduler::sharedInstance() {
    return &immortal<Scheduler>();
}

Scheduler::Timer* Scheduler::find(const Tick& tick) {
    for (std::vector<Timer>* list : {&m_timers, &m_added}) {
        for (Timer& timer : *list) {
            if (!timer.removed && timer.tick == tick) {
                return &timer;
            }
        }
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Tick& tick) const {
    return const_cast<Scheduler*>(this)->find(tick);
}

void Scheduler::schedule(const Tick& tick, float interval, uint32_t repeat, float delay, bool paused) {
    if (!tick) {
        return;
    }
    if (Timer* timer = find(tick)) {
        timer->interval = std::max(interval, 0.0f);
        return;
    }
    Timer timer;
    timer.tick = tick;
    timer.target = tick.target();
    timer.interval = std::max(interval, 0.0f);
    timer.delay = std::max(delay, 0.0f);
    timer.forever = repeat == UINT32_MAX;
    timer.repeatsLeft = repeat;
    timer.paused = paused;
    (m_updating ? m_added : m_timers).push_back(timer);
}

void Scheduler::unschedule(const Tick& tick) {
    if (Timer* timer = find(tick)) {
        timer->removed = true;
    }
}

void Scheduler::unscheduleAllForTarget(const Object* target) {
    for (std::vector<Timer>* list : {&m_timers, &m_added}) {
        for (Timer& timer : *list) {
            if (timer.target == target) {
                timer.removed = true;
            }
        }
    }
}

bool Scheduler::isScheduled(const Tick& tick) const {
    return find(tick) != nullptr;
}

void Scheduler::pauseTarget(const Object* target) {
    for (std::vector<Timer>* list : {&m_timers, &m_added}) {
        for (Timer& timer : *list) {
            if (timer.target == target) {
                timer.paused = true;
            }
        }
    }
}

void Scheduler::resumeTarget(const Object* target) {
    for (std::vector<Timer>* list : {&m_timers, &m_added}) {
        for (Timer& timer : *list) {
            if (timer.target == target) {
                timer.paused = false;
            }
        }
    }
}

void Scheduler::update(float dt) {
    m_updating = true;
    for (size_t i = 0; i < m_timers.size(); ++i) {
        Timer& timer = m_timers[i];
        if (timer.removed || timer.paused) {
            continue;
        }
        if (!timer.tick) {
            // The target is gone.
            timer.removed = true;
            continue;
        }
        timer.elapsed += dt;
        const double due = timer.fired ? timer.interval : double{timer.delay} + timer.interval;
        if (timer.elapsed + kTimeSlack < due) {
            continue;
        }
        // At most one run a frame: a slow frame is not made up for.
        timer.elapsed = std::min(timer.elapsed - due, double{timer.interval});
        if (timer.elapsed + kTimeSlack >= timer.interval) {
            timer.elapsed = 0;
        }
        timer.fired = true;
        if (!timer.forever) {
            if (timer.repeatsLeft == 0) {
                // Marked first, so that the last run may schedule the same callback afresh.
                timer.removed = true;
            } else {
                --timer.repeatsLeft;
            }
        }
        // A copy: the call may add timers, which must not move this one under it.
        const Tick tick = timer.tick;
        const float since = timer.interval > 0 ? timer.interval : dt;
        tick(since);
    }
    m_updating = false;
    std::erase_if(m_timers, [](const Timer& timer) { return timer.removed; });
    for (Timer& timer : m_added) {
        if (!timer.removed) {
            m_timers.push_back(timer);
        }
    }
    m_added.clear();
}

} // namespace engine
