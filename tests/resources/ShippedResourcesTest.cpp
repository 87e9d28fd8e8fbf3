/*
 * Loads the shipped configuration tables and sprite sheets from the real asset folder and checks
 * that they agree: frame ranges can be drawn, icons exist, and throwers name the sheets of their
 * projectiles. The tables and the sprite frame cache are shared singletons, so each test purges
 * the tables it uses before loading and cleans up at its end. Within a test the order is asset
 * root, tables, sheets, then animations, because building an animation looks its frames up in the
 * cache.
 */
#include "Config/GameData.h"
#include "Config/PartnerSkillConf.h"
#include "Config/ThrowAttackConfig.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "ResourcesManager/ResourcesManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Every frame range of the shipped tables must exist in the sheets the unit names, or the battle shows nothing.
TEST(ShippedResources, EveryUnitAnimationAndProjectileIsDrawnFromBuiltSheets) {
    FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    // Tables loaded by an earlier test, possibly from another asset root, would otherwise still be
    // held here.
    UnitResource::purgeInstance();
    ThrowResource::purgeInstance();
    // Capturing starts before the loads, so the check of problems() at the end covers them too.
    const CapturedLog log;
    ASSERT_TRUE(UnitResource::sharedInstance()->loadUnitResouceFromFile());
    ASSERT_TRUE(ThrowResource::sharedInstance()->initAllThrowResource());
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    const UnitResource* units = UnitResource::sharedInstance();
    ASSERT_FALSE(units->units().empty());
    for (const auto& [id, unit] : units->units()) {
        // Sheets pile up from unit to unit here, since the cache is emptied only at the end. The
        // later tests empty it for each hero or thrower to check one set of sheets alone.
        for (const std::string& sheet : unit.sources) {
            EXPECT_TRUE(cache->addSpriteFramesWithFile(sheet)) << sheet;
        }
        EXPECT_NE(units->getUnitSprite(id), nullptr) << id;
        EXPECT_TRUE(unit.animations.contains(kAnimationStand)) << id;
        for (const auto& [type, range] : unit.animations) {
            // Null means the type is unknown or a frame of the range is not in the cache. The
            // assert must come first, because the next line dereferences the result.
            Animation* animation = units->createAnimation(id, type);
            ASSERT_NE(animation, nullptr) << id << " " << type;
            EXPECT_EQ(animation->getFrames().size(), range.frameCount);
        }
        for (const AnimationInfo_t& hit : unit.beHit) {
            EXPECT_NE(units->createAnimation(id, &hit), nullptr) << id;
        }
        EXPECT_TRUE(FileUtils::sharedInstance()->assetExists(unit.headImage)) << unit.headImage;
        // Pointers into the loaded table, so one loop can check ground, air and skill attacks
        // alike. They stay valid because nothing reloads or purges the table before the loop ends.
        std::vector<const AttackInfo_t*> attacks;
        for (const auto* list : {&unit.attacks, &unit.airAttacks}) {
            for (const AttackInfo_t& attack : *list) {
                attacks.push_back(&attack);
            }
        }
        for (const auto& [skillId, skill] : unit.skills) {
            EXPECT_TRUE(FileUtils::sharedInstance()->assetExists(skill.iconFull)) << skill.iconFull;
            EXPECT_TRUE(FileUtils::sharedInstance()->assetExists(skill.iconEmpty)) << skill.iconEmpty;
            for (const AttackInfo_t& attack : skill.attacks) {
                attacks.push_back(&attack);
            }
        }
        // Every attack begins, hits and ends, and its effects can be drawn.
        for (const AttackInfo_t* attack : attacks) {
            EXPECT_EQ(attack->animations.size(), 3u) << id;
            for (const AnimationInfo_t& range : attack->animations) {
                EXPECT_NE(units->createAnimation(id, &range), nullptr) << id;
            }
            for (const auto* effects : {&attack->effectOnAttack, &attack->effectOnEnemy}) {
                for (const AttackEffectInfo_t& effect : *effects) {
                    // An effect carries its own fileHead, so no unit id is passed.
                    EXPECT_NE(units->createAnimate(&effect), nullptr) << id << " " << effect.fileHead;
                }
            }
        }
        // The hurt, knocked-down and lying reactions the battle asks for by index.
        EXPECT_GE(unit.beHit.size(), 5u) << id;
    }
    for (uint32_t id = 1; id <= 3; ++id) {
        const ThrowResource_t* projectile = ThrowResource::sharedInstance()->getConf(id);
        ASSERT_NE(projectile, nullptr) << id;
        // The sheet names follow from the id: projectile 2 needs action/throw_2_fly.plist and
        // action/throw_2_hit.plist.
        for (const std::string sheet : {"fly", "hit"}) {
            EXPECT_TRUE(cache->addSpriteFramesWithFile(format("action/throw_%u_%s.plist", id, sheet.c_str())));
        }
        for (const auto* action : {&projectile->createAction, &projectile->moveAction, &projectile->attackAction}) {
            // Each action is an optional. It must hold a value before the double dereference below
            // reaches the stored effect and takes its address.
            ASSERT_TRUE(action->has_value()) << id;
            EXPECT_NE(ThrowResource::sharedInstance()->createAnimate(&**action), nullptr) << id;
        }
    }
    EXPECT_TRUE(log.problems().empty());
    // A failed ASSERT returns before this cleanup, which is why the purge at the start is needed
    // as well.
    cache->removeSpriteFrames();
    UnitResource::purgeInstance();
    ThrowResource::purgeInstance();
}

// The town loads only the heroes' standing sheets, and walks every hero, its own and other players', with them.
TEST(ShippedResources, TheTownStandsAndWalksEachHeroFromItsStandingSheetAlone) {
    FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    UnitResource::purgeInstance();
    const CapturedLog log;
    ASSERT_TRUE(UnitResource::sharedInstance()->loadUnitResouceFromFile());
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    for (uint32_t hero = 1; hero <= 3; ++hero) {
        // With the cache emptied for each hero, frames left by the previous one cannot stand in:
        // for hero 2 only action/hero_2_stay_a.plist is loaded.
        cache->removeSpriteFrames();
        ASSERT_TRUE(cache->addSpriteFramesWithFile(format("action/hero_%u_stay_a.plist", hero)));
        for (const kAnimationType kind : {kAnimationStand, kAnimationRun}) {
            EXPECT_NE(UnitResource::sharedInstance()->createAnimation(hero, kind), nullptr) << hero << " " << kind;
        }
    }
    EXPECT_TRUE(log.problems().empty());
    cache->removeSpriteFrames();
    UnitResource::purgeInstance();
}

// A projectile flies in the frames of the sheets that its thrower loads: a battle loads only the sheets of the
// units in it, so a unit, a skill or a partner's skill that throws must name the projectile's sheets itself.
TEST(ShippedResources, EveryThrowerLoadsTheSheetsOfWhatItThrows) {
    FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    UnitResource::purgeInstance();
    ThrowResource::purgeInstance();
    const CapturedLog log;
    ASSERT_EQ(GameData::loadAllConf(), 1);
    ASSERT_TRUE(UnitResource::sharedInstance()->loadUnitResouceFromFile());
    ASSERT_TRUE(ThrowResource::sharedInstance()->initAllThrowResource());
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // Resolves each throw id in two steps, from the id to its configuration row and from the row's
    // resID to the projectile's look, then builds the three actions. An ASSERT inside leaves only
    // this call, so the loops below go on to the next thrower.
    const auto expectThrowsDrawn = [cache](const std::vector<std::vector<std::string>>& sheets,
                                           const std::vector<uint16_t>& throws, const std::string& where) {
        // Frames loaded for the previous thrower would hide a sheet that this one fails to name.
        cache->removeSpriteFrames();
        for (const std::vector<std::string>& list : sheets) {
            for (const std::string& sheet : list) {
                cache->addSpriteFramesWithFile(sheet);
            }
        }
        for (const uint16_t id : throws) {
            const ThrowAttackConfig_t* row = GameData::getThrowAttackConf(id);
            ASSERT_NE(row, nullptr) << where << " throws " << id;
            const ThrowResource_t* look = ThrowResource::sharedInstance()->getConf(row->resID);
            ASSERT_NE(look, nullptr) << where << " throws " << id;
            for (const auto* action : {&look->createAction, &look->moveAction, &look->attackAction}) {
                ASSERT_TRUE(action->has_value()) << where;
                EXPECT_NE(ThrowResource::sharedInstance()->createAnimate(&**action), nullptr)
                    << where << " throws " << id;
            }
        }
    };
    size_t throwers = 0;
    for (const auto& [id, unit] : UnitResource::sharedInstance()->units()) {
        for (const auto* list : {&unit.attacks, &unit.airAttacks}) {
            for (const AttackInfo_t& attack : *list) {
                // Only attacks that throw are counted. For the others the call below loads the
                // sheets and finds no id to check.
                throwers += attack.throwIds.empty() ? 0 : 1;
                expectThrowsDrawn({unit.sources}, attack.throwIds, "unit " + std::to_string(id));
            }
        }
        for (const auto& [skillId, skill] : unit.skills) {
            for (const AttackInfo_t& attack : skill.attacks) {
                throwers += attack.throwIds.empty() ? 0 : 1;
                // A skill is used by its unit, so the projectile's frames may come from the sheets
                // of either.
                expectThrowsDrawn({unit.sources, skill.sources}, attack.throwIds, "skill " + std::to_string(skillId));
            }
        }
    }
    // The partners' skills of the shipped table.
    for (const unsigned id : {50001u, 50002u}) {
        const PartnerSkillConf_t* skill = GameData::getPartnerSkillConf(id);
        ASSERT_NE(skill, nullptr) << id;
        throwers += skill->throwIdVec.empty() ? 0 : 1;
        // A partner's skill gets no unit's sheets here, so its own resources must cover everything
        // it throws.
        expectThrowsDrawn({skill->resources}, skill->throwIdVec, "partner skill " + std::to_string(id));
    }
    // Requires at least three throwers, so the test cannot pass merely because the throw lists
    // were read as empty.
    EXPECT_GT(throwers, 2u);
    EXPECT_TRUE(log.problems().empty());
    cache->removeSpriteFrames();
    UnitResource::purgeInstance();
    ThrowResource::purgeInstance();
}

} // namespace
