/*
 * Moves a node up and down along a sine wave for the length of the action. startWithTarget records
 * where the node stands, then update asks offsetAt for the wave's height at the current fraction
 * and adds it to that recorded y.
 */
#include "ResourcesManager/ShakeAction.h"

#include "Engine/Scene/Node.h"

#include <cmath>

namespace {

// The shake's own rounding of a full turn.
constexpr float kTurn = 6.28f;

} // namespace

ShakeAction* ShakeAction::create(float duration, engine::Point point, int frequency, float strength, bool damped) {
    return engine::create<ShakeAction>(duration, point, frequency, strength, damped);
}

bool ShakeAction::initWithDuration(float duration, engine::Point point, int frequency, float strength, bool damped) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    m_point = point;
    m_frequency = frequency;
    m_strength = strength;
    m_damped = damped;
    return true;
}

void ShakeAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Taken at start rather than at creation, so the shake centres on where the node is when the
    // action begins.
    m_start = target->getPosition();
}

// Undamped, the wave swings by the full strength and makes frequency turns over the action.
// Damped, it slows and shrinks: frequency 4 gives 4 - 0.5 * 4 * 1 = 2 turns by t = 1, and strength
// 10 is divided by 10 * 1 + 1 = 11, leaving a swing of about 0.9. The + 1 keeps the divisor at 1
// when t is 0.
float ShakeAction::offsetAt(float t, int frequency, float strength, bool damped) {
    const auto f = static_cast<float>(frequency);
    if (!damped) {
        return strength * std::sin(kTurn * f * t);
    }
    return strength * std::sin(kTurn * t * (f - 0.5f * f * t)) / (strength * t + 1);
}

void ShakeAction::update(float fraction) {
    if (engine::Node* target = getTarget()) {
        // y is computed from the recorded start, so offsets do not add up from frame to frame. x
        // is read back from the node, which lets something else move it sideways during the shake.
        target->setPosition(target->getPositionX(), m_start.y + offsetAt(fraction, m_frequency, m_strength, m_damped));
    }
}

ShakeAction* ShakeAction::clone() const {
    return create(m_duration, m_point, m_frequency, m_strength, m_damped);
}
