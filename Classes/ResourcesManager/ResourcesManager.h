#pragma once

#include "ResourcesManager/ThrowResource.h"
#include "ResourcesManager/UIResources.h"
#include "ResourcesManager/UnitResource.h"

/// The one door to the unit, projectile and interface picture tables, read once at start-up.
class ResourcesManager {
public:
    static ResourcesManager* sharedInstance();
    /// The manager holds nothing of its own, so there is nothing to free.
    static void purgeInstance() {}

    /// Builds the interface table and reads the unit and projectile files; true whatever the files held.
    bool initResources();

    engine::Sprite* createUISpriteWithID(uint32_t id) const;
    const UIResourceInfo_t* getUIResourceWithID(uint32_t id) const;

    engine::Animation* createAnimation(uint32_t unitId, kAnimationType type) const;
    engine::Animate* createAnimate(uint32_t unitId, kAnimationType type) const;
    engine::Sprite* getUnitSprite(uint32_t unitId) const;
    const UnitResource_t* getUnitResConf(uint32_t unitId) const;

    engine::Animation* createThrowAnimation(const AttackEffectInfo_t* action) const;
    engine::Animate* createThrowAnimate(const AttackEffectInfo_t* action) const;
    const ThrowResource_t* getThrowConf(uint32_t id) const;
};
