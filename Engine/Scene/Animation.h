#pragma once

#include "Engine/Core/Retained.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteFrame;

/// Frames shown one after another, each for the same time. It holds its frames, so their sheet may be dropped.
class Animation : public Object {
public:
    static Animation* create() { return make<Animation>(); }
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             uint32_t loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    /// Adds the frame of the sheet's by that name; a missing one is logged and left out.
    void addSpriteFrameWithName(std::string_view frameName);
    const std::vector<Retained<SpriteFrame>>& getFrames() const { return m_frames; }

    void setDelayPerUnit(float seconds) { m_delay = seconds; }
    float getDelayPerUnit() const { return m_delay; }
    void setLoops(uint32_t loops) { m_loops = loops; }
    uint32_t getLoops() const { return m_loops; }
    /// Whether the sprite shows its earlier frame again when the animation ends; by default it keeps the last.
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }
    bool getRestoreOriginalFrame() const { return m_restore; }
    /// Seconds for one loop.
    float getDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

private:
    std::vector<Retained<SpriteFrame>> m_frames;
    float m_delay = 0;
    uint32_t m_loops = 1;
    bool m_restore = false;
};

/// Animations by name, for the game to define once and play in many places.
class AnimationCache {
public:
    static AnimationCache* sharedAnimationCache();

    void addAnimation(Animation* animation, std::string_view name);
    /// Null, with a line naming it, when no animation has that name.
    Animation* animationByName(std::string_view name) const;
    void removeAnimationByName(std::string_view name);

private:
    std::map<std::string, Retained<Animation>, std::less<>> m_animations;
};

} // namespace engine
