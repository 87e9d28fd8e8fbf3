/*
 * Collects sprite frames into timed animations and keeps finished ones in a shared cache by name.
 * Each holder retains what it stores, so an animation keeps its frames alive and the cache keeps
 * its animations.
 */
#include "Engine/Scene/Animation.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"

namespace engine {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             uint32_t loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // A null frame takes no slot and no time: three pointers, one of them null, at 0.5 seconds
    // give a loop of 1 second.
    if (frame) {
        m_frames.emplace_back(frame);
    }
}

void Animation::addSpriteFrameWithName(std::string_view frameName) {
    addSpriteFrame(SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName));
}

AnimationCache* AnimationCache::sharedAnimationCache() {
    return &immortal<AnimationCache>();
}

void AnimationCache::addAnimation(Animation* animation, std::string_view name) {
    if (animation) {
        // A name already in use gets the new animation, and the cache lets go of the old one.
        m_animations.insert_or_assign(std::string(name), animation);
    }
}

Animation* AnimationCache::animationByName(std::string_view name) const {
    const auto found = m_animations.find(name);
    if (found == m_animations.end()) {
        logBadAsset(name, "no such animation");
        return nullptr;
    }
    // The caller borrows this pointer; to use it beyond the entry's removal, it must retain it.
    return found->second;
}

void AnimationCache::removeAnimationByName(std::string_view name) {
    if (const auto found = m_animations.find(name); found != m_animations.end()) {
        m_animations.erase(found);
    }
}

} // namespace engine
