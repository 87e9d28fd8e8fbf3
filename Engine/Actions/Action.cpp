/*
 * Keeps the state of an action's run: starting resets it, and each step turns frame time into a
 * fraction for `update`.
 */
#include "Engine/Actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
    ++m_starts;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::step([[maybe_unused]] float dt) {}

bool ActionInterval::initWithDuration(float seconds) {
    m_duration = std::max(seconds, 0.0f);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
    m_started = true;
}

void ActionInterval::step(float dt) {
    m_firstTick = false;
    m_elapsed += dt;
    // A zero duration gives 1 on the first step instead of dividing by zero; 2.5 seconds into a
    // 2-second action also gives 1.
    const float fraction = m_duration > 0 ? std::clamp(m_elapsed / m_duration, 0.0f, 1.0f) : 1.0f;
    update(fraction);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step([[maybe_unused]] float dt) {
    // Set before `update`, so that a restart from inside it can clear the flag and have that last.
    m_done = true;
    update(1);
}

} // namespace engine
