#pragma once

#include "ResourcesManager/UnitResource.h"

#include <cstdint>
#include <map>
#include <optional>

/// The look and the collision areas of one projectile.
struct ThrowResource_t {
    uint32_t id = 0;
    engine::Point collideStart;
    engine::Point explodeStart;
    engine::Size contentSize;
    engine::Size explodeSize;
    int32_t attackCount = 0;
    float hitRecover = 0;
    int32_t underAttackIndex = 0;
    std::optional<AttackEffectInfo_t> createAction;
    std::optional<AttackEffectInfo_t> moveAction;
    std::optional<AttackEffectInfo_t> attackAction;
};

/// The projectile table of "config/throw_resource_config.xml", and the animations of its frame sequences.
class ThrowResource {
public:
    static ThrowResource* sharedInstance();
    /// Frees every record and the table itself.
    static void purgeInstance();

    bool initAllThrowResource();
    /// Nothing when "fileHead", "startFrame" or "frameCount" is missing.
    static std::optional<AttackEffectInfo_t> parseAction(engine::XmlElement node);

    const ThrowResource_t* getConf(uint32_t id) const;
    /// Null when a frame is missing from the frame cache.
    engine::Animation* createAnimation(const AttackEffectInfo_t* action) const;
    engine::Animate* createAnimate(const AttackEffectInfo_t* action) const;

    /// Projectiles show a frame for 1/40 s.
    static constexpr float kFrameTime = 0.025f;

private:
    std::map<uint32_t, ThrowResource_t> m_throws;
};
