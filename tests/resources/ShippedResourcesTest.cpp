#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "ResourcesManager/ResourcesManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Every frame range of the shipped tables must exist in the sheets the unit names, or the battle shows nothing.
TEST(ShippedResources, EveryUnitAnimationAndProjectileIsDrawnFromBuiltSheets) {
    FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    UnitResource::purgeInstance();
    ThrowResource::purgeInstance();
    const CapturedLog log;
    ASSERT_TRUE(UnitResource::sharedInstance()->loadUnitResouceFromFile());
    ASSERT_TRUE(ThrowResource::sharedInstance()->initAllThrowResource());
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    const UnitResource* units = UnitResource::sharedInstance();
    ASSERT_FALSE(units->units().empty());
    for (const auto& [id, unit] : units->units()) {
        for (const std::string& sheet : unit.sources) {
            EXPECT_TRUE(cache->addSpriteFramesWithFile(sheet)) << sheet;
        }
        EXPECT_NE(units->getUnitSprite(id), nullptr) << id;
        EXPECT_TRUE(unit.animations.contains(kAnimationStand)) << id;
        for (const auto& [type, range] : unit.animations) {
            Animation* animation = units->createAnimation(id, type);
            ASSERT_NE(animation, nullptr) << id << " " << type;
            EXPECT_EQ(animation->getFrames().size(), range.frameCount);
        }
        for (const AnimationInfo_t& hit : unit.beHit) {
            EXPECT_NE(units->createAnimation(id, &hit), nullptr) << id;
        }
        for (const AttackInfo_t& attack : unit.attacks) {
            for (const AnimationInfo_t& range : attack.animations) {
                EXPECT_NE(units->createAnimation(id, &range), nullptr) << id;
            }
        }
    }
    for (uint32_t id = 1; id <= 3; ++id) {
        const ThrowResource_t* projectile = ThrowResource::sharedInstance()->getConf(id);
        ASSERT_NE(projectile, nullptr) << id;
        for (const std::string sheet : {"fly", "hit"}) {
            EXPECT_TRUE(cache->addSpriteFramesWithFile(format("action/throw_%u_%s.plist", id, sheet.c_str())));
        }
        for (const auto* action : {&projectile->createAction, &projectile->moveAction, &projectile->attackAction}) {
            ASSERT_TRUE(action->has_value()) << id;
            EXPECT_NE(ThrowResource::sharedInstance()->createAnimate(&**action), nullptr) << id;
        }
    }
    EXPECT_TRUE(log.problems().empty());
    cache->removeSpriteFrames();
    UnitResource::purgeInstance();
    ThrowResource::purgeInstance();
}

} // namespace
