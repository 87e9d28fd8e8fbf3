/*
 * Bends the time of an inner action: the easing runs for the same duration, and each update hands
 * the inner action the curve's value in place of the plain fraction. Starting and stopping are
 * passed on, so the inner action lives through the same run.
 */
#include "Engine/Actions/Ease.h"

#include "Engine/Core/Log.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kExponent = 10;

} // namespace

bool ActionEase::init(ActionInterval* action) {
    if (!action) {
        logAssertion("an easing needs an action");
        return false;
    }
    m_inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::update(float fraction) {
    // The end skips the curve, so the inner action gets exactly 1 whatever rounding the curve has.
    m_inner->update(fraction >= 1 ? 1 : ease(fraction));
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

float EaseInOut::ease(float fraction) const {
    const float doubled = fraction * 2;
    if (doubled < 1) {
        return 0.5f * std::pow(doubled, m_rate);
    }
    // The first half mirrored: with a rate of 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return 1 - 0.5f * std::pow(2 - doubled, m_rate);
}

float EaseSineInOut::ease(float fraction) const {
    return -0.5f * (std::cos(std::numbers::pi_v<float> * fraction) - 1);
}

float EaseExponentialIn::ease(float fraction) const {
    // The power alone would give about 0.001 at 0, not 0.
    return fraction <= 0 ? 0 : std::pow(2.0f, kExponent * (fraction - 1));
}

float EaseBackOut::ease(float fraction) const {
    const float t = fraction - 1;
    // At 0.5, `t` is -0.5 and the result is about 1.09, past the end.
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

} // namespace engine
