/*
 * Builds actions out of others by turning the time of the whole into a share for each part. A part
 * may run code that stops or restarts the composite, so the updates copy the target and `m_starts`
 * first and ask `stillRunning` after a part's update, before they touch their own state again.
 * Marks for progress tell `stop` which parts still need stopping. `RepeatForever` has no length of
 * its own, so it passes on `step` instead of `update`.
 */
#include "Engine/Actions/Composite.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace engine {
namespace {

// A part without length counts as run out, which also avoids a division by zero.
float fractionOf(float elapsed, float duration) {
    return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

} // namespace

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            m_actions.emplace_back(action);
            total += action->getDuration();
        }
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentBegins = 0;
    m_currentStarted = false;
}

// Loops because one frame may cross several parts. With parts of 1 and 3 seconds, a fraction of
// 0.5 means 2 seconds: the first part gets 1 and is stopped, then the second starts and gets (2 -
// 1) / 3, about 0.33.
void Sequence::update(float fraction) {
    Node* const target = m_target;
    const uint32_t starts = m_starts;
    const float now = fraction * m_duration;
    while (m_current < m_actions.size()) {
        // Held: a step may end this sequence and let go of its parts.
        const Retained<FiniteTimeAction> action = m_actions[m_current];
        if (!m_currentStarted) {
            m_currentStarted = true;
            action->startWithTarget(target);
        }
        const float ends = m_currentBegins + action->getDuration();
        // At a fraction of 1 the parts that are left all finish in this call, even if rounding
        // puts `now` just short of the last end.
        const bool finishes = fraction >= 1 || now >= ends;
        action->update(finishes ? 1 : fractionOf(now - m_currentBegins, action->getDuration()));
        if (!stillRunning(target, starts) || !finishes) {
            return;
        }
        action->stop();
        m_currentBegins = ends;
        m_currentStarted = false;
        ++m_current;
    }
}

void Sequence::stop() {
    if (m_currentStarted && m_current < m_actions.size()) {
        // Cleared first, so a part whose stop leads back here is not stopped twice.
        m_currentStarted = false;
        m_actions[m_current]->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : m_actions) {
        copies.push_back(action->clone());
    }
    return engine::create<Sequence>(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto action = m_actions.rbegin(); action != m_actions.rend(); ++action) {
        FiniteTimeAction* backwards = (*action)->reverse();
        // A part that returns no reverse is copied as it is and only changes its place in the
        // order.
        reversed.push_back(backwards ? backwards : (*action)->clone());
    }
    return engine::create<Sequence>(reversed);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            m_parts.push_back({action});
            longest = std::max(longest, action->getDuration());
        }
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const uint32_t starts = m_starts;
    for (Part& part : m_parts) {
        part.finished = false;
        part.action->startWithTarget(target);
        if (!stillRunning(target, starts)) {
            return;
        }
    }
}

// Parts share one clock but have their own lengths. With parts of 1 and 4 seconds, a fraction of
// 0.5 means 2 seconds: the short part gets 1 and is stopped, the long one gets 0.5. Finished parts
// are skipped in later frames.
void Spawn::update(float fraction) {
    Node* const target = m_target;
    const uint32_t starts = m_starts;
    const float now = fraction * m_duration;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i].finished) {
            continue;
        }
        const Retained<FiniteTimeAction> action = m_parts[i].action;
        const float part = fraction >= 1 ? 1 : fractionOf(now, action->getDuration());
        action->update(part);
        if (!stillRunning(target, starts)) {
            return;
        }
        if (part >= 1) {
            // Marked before the call, so that `stop` leaves this part alone if it is reached from
            // there.
            m_parts[i].finished = true;
            action->stop();
        }
    }
}

void Spawn::stop() {
    for (Part& part : m_parts) {
        if (!part.finished) {
            part.finished = true;
            part.action->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Part& part : m_parts) {
        copies.push_back(part.action->clone());
    }
    return engine::create<Spawn>(copies);
}

bool Repeat::init(FiniteTimeAction* action, uint32_t times) {
    if (!action) {
        logAssertion("Repeat: no action");
        return false;
    }
    m_inner = action;
    m_times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished = 0;
    if (m_times > 0) {
        m_inner->startWithTarget(target);
    }
}

// The whole part of `runs` counts completed runs and the rest is the place in the current one.
// With 3 times and a fraction of 0.5, `runs` is 1.5: the first run gets 1 and is stopped, the
// second starts and gets 0.5. A long frame may complete several runs.
void Repeat::update(float fraction) {
    Node* const target = m_target;
    const uint32_t starts = m_starts;
    const float runs = fraction * static_cast<float>(m_times);
    while (m_finished < m_times) {
        const bool finishes = fraction >= 1 || runs >= static_cast<float>(m_finished + 1);
        m_inner->update(finishes ? 1 : runs - static_cast<float>(m_finished));
        if (!stillRunning(target, starts) || !finishes) {
            return;
        }
        m_inner->stop();
        // The last run is not followed by a start, so a count equal to `m_times` means that
        // nothing is left to stop.
        if (++m_finished < m_times) {
            m_inner->startWithTarget(target);
        }
    }
}

void Repeat::stop() {
    // Also false for zero times, where the inner action was never started.
    if (m_finished < m_times) {
        m_finished = m_times;
        m_inner->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const {
    return create(m_inner->clone(), m_times);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        logAssertion("RepeatForever: no action");
        return false;
    }
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    Node* const target = m_target;
    const uint32_t starts = m_starts;
    m_inner->step(dt);
    if (!stillRunning(target, starts) || !m_inner->isDone()) {
        return;
    }
    // The time past the end carries into the next run, which starts at once.
    const float over = std::max(m_inner->getElapsed() - m_inner->getDuration(), 0.0f);
    m_inner->stop();
    m_inner->startWithTarget(target);
    // A run of 1 second that reached 1.3 passes 0.3 on. An inner action without length gets no
    // second step.
    if (over > 0 && m_inner->getDuration() > 0) {
        m_inner->step(over);
    }
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    return create(m_inner->clone());
}

} // namespace engine
