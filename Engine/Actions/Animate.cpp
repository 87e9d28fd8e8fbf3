/*
 * Plays an animation's frames on a sprite and moves a progress timer's percentage, both by turning
 * the fraction of time run into a value. `init` fixes the length, and a start value that depends
 * on the node is read in `startWithTarget`, so an action has to be started before it is updated.
 * The updates do nothing on a node of another type.
 */
#include "Engine/Actions/Animate.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate::~Animate() = default;

bool Animate::init(Animation* animation) {
    if (!animation) {
        logAssertion("Animate: no animation");
        return false;
    }
    m_animation = animation;
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Animation* Animate::getAnimation() const {
    return m_animation;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const auto* sprite = dynamic_cast<Sprite*>(target);
    m_original = sprite ? sprite->displayFrame() : nullptr;
    // No frame has this index, so the first update of a run sets its frame even if the run before
    // ended on the same one.
    m_shown = SIZE_MAX;
}

void Animate::update(float fraction) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty()) {
        return;
    }
    const auto loops = static_cast<float>(std::max(m_animation->getLoops(), 1u));
    float within = fraction * loops;
    // With 2 loops, a fraction of 0.6 gives 1.2 and so 0.2 of a loop, which is frame 0 of 4. The
    // end is set to 1 outright, as 2 less its floor is 0 and would show the first frame again.
    within = fraction >= 1 ? 1 : within - std::floor(within);
    const auto count = frames.size();
    // At the end the product equals the count, so the limit picks the last frame.
    const size_t index = std::min(static_cast<size_t>(within * static_cast<float>(count)), count - 1);
    if (index != m_shown) {
        m_shown = index;
        sprite->setDisplayFrame(frames[index]);
    }
}

void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target); sprite && m_animation->getRestoreOriginalFrame()) {
        sprite->setDisplayFrame(m_original);
    }
    m_original = nullptr;
    ActionInterval::stop();
}

bool ProgressTo::init(float duration, float percent) {
    m_end = std::clamp(percent, 0.0f, 100.0f);
    return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const auto* timer = dynamic_cast<ProgressTimer*>(target);
    m_start = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float fraction) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) {
        timer->setPercentage(m_start + (m_end - m_start) * fraction);
    }
}

bool ProgressFromTo::init(float duration, float from, float to) {
    m_from = std::clamp(from, 0.0f, 100.0f);
    m_to = std::clamp(to, 0.0f, 100.0f);
    return initWithDuration(duration);
}

void ProgressFromTo::update(float fraction) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) {
        timer->setPercentage(m_from + (m_to - m_from) * fraction);
    }
}

} // namespace engine
