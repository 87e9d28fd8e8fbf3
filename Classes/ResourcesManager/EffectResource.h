#pragma once

#include "Engine/Core/Retained.h"
#include "Engine/Scene/Node.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Animate;
class Sprite;
} // namespace engine

/// The numbered frame effects (sparkles, bursts, glows) and the rising pictures, and the town's queue that shows
/// them one a second.
class EffectResource : public engine::Node {
public:
    /// Every action an effect runs carries this tag.
    static constexpr int32_t kEffectActionTag = static_cast<int32_t>(0xCCCD0001u);
    /// The level-up burst, which the queue puts on the town hero.
    static constexpr uint32_t kLevelUpEffect = 27;
    static constexpr float kFrameTime = 1.0f / 35.0f;
    static constexpr float kQueueInterval = 1.0f;

    static EffectResource* sharedInstance();
    bool init();

    /// The number of frames of an effect; 0 for an effect that does not exist.
    unsigned frameCount(uint32_t id) const;

    /// A sprite playing the effect: for ever when `loop`; else once and then, when `removeWhenDone`, it leaves its
    /// parent and the effect's sheet is dropped; else once, ending on the last frame. Null for an unknown effect.
    engine::Sprite* spriteWithEffect(uint32_t id, bool loop, bool removeWhenDone);
    /// The effect repeated for about `seconds`, counting 1/35 s a frame.
    engine::Sprite* spriteWithEffect(uint32_t id, float seconds, bool unused);
    /// The effect played once, loading its sheet for frames not in the cache; null for an unknown effect.
    engine::Animate* createEffectAnimate(uint32_t id);
    /// A picture that rises and fades in, lingers, and fades out.
    engine::Sprite* spriteWithActionFloat(const std::string& file, bool removeWhenDone);

    void showEffectInQueue(uint32_t id, bool removeWhenDone);
    void showEffectWithFloatInQueue(const std::string& file, bool removeWhenDone);
    /// Moves the queue under `node`, so that it runs while that node is on stage.
    void updateEffectInQueue(engine::Node* node);
    void removeSpriteFrame(const std::string& sheetName);

    size_t queuedCount() const { return m_queue.size(); }

    void onEnter() override;
    void onExit() override;

    static std::string sheetName(uint32_t id);
    static std::string frameName(uint32_t id, unsigned frame);

private:
    void tick(float dt);
    void showNext();
    /// The effect's frames, 1/35 s each, or 2/35 s for the slow ones.
    engine::Animate* buildAnimate(uint32_t id) const;

    std::map<uint32_t, unsigned> m_frameCounts;
    std::vector<engine::Retained<engine::Node>> m_queue;
    float m_elapsed = kQueueInterval;
};
