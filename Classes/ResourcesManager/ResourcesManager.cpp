/*
 * Forwards each request for pictures, animations or records to one of three shared tables:
 * interface pictures, units and projectiles. The class keeps no state, so a result is whatever the
 * table behind it holds at that moment. initResources has to run before the lookups, because until
 * then the tables hold no rows and lookups by id return null.
 */
#include "ResourcesManager/ResourcesManager.h"

#include "Engine/Core/Immortal.h"

ResourcesManager* ResourcesManager::sharedInstance() {
    return &engine::immortal<ResourcesManager>();
}

// The results of the unit and projectile loaders are dropped, so a failed file shows up only
// later, as null from the lookups of that table.
bool ResourcesManager::initResources() {
    UIResources::sharedInstance()->initUIResources();
    UnitResource::sharedInstance()->loadUnitResouceFromFile();
    ThrowResource::sharedInstance()->initAllThrowResource();
    return true;
}

engine::Sprite* ResourcesManager::createUISpriteWithID(uint32_t id) const {
    return UIResources::sharedInstance()->createUISpriteWithID(id);
}

const UIResourceInfo_t* ResourcesManager::getUIResourceWithID(uint32_t id) const {
    return UIResources::sharedInstance()->getUIResourceWithID(id);
}

engine::Animation* ResourcesManager::createAnimation(uint32_t unitId, kAnimationType type) const {
    return UnitResource::sharedInstance()->createAnimation(unitId, type);
}

engine::Animate* ResourcesManager::createAnimate(uint32_t unitId, kAnimationType type) const {
    return UnitResource::sharedInstance()->createAnimate(unitId, type);
}

engine::Sprite* ResourcesManager::getUnitSprite(uint32_t unitId) const {
    return UnitResource::sharedInstance()->getUnitSprite(unitId);
}

const UnitResource_t* ResourcesManager::getUnitResConf(uint32_t unitId) const {
    return UnitResource::sharedInstance()->getUnitResConf(unitId);
}

// The action is one of the optional sequences of a projectile's record, as getThrowConf returns
// it.
engine::Animation* ResourcesManager::createThrowAnimation(const AttackEffectInfo_t* action) const {
    return ThrowResource::sharedInstance()->createAnimation(action);
}

engine::Animate* ResourcesManager::createThrowAnimate(const AttackEffectInfo_t* action) const {
    return ThrowResource::sharedInstance()->createAnimate(action);
}

const ThrowResource_t* ResourcesManager::getThrowConf(uint32_t id) const {
    return ThrowResource::sharedInstance()->getConf(id);
}
