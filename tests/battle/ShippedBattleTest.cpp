/*
 * Plays battles on the shipped tables and art, with a simple loop in place of the player, and
 * checks how they end; two further tests check the obstacles' pictures and where drops come to
 * rest. The fixture loads the assets, starts a scene and pins the random seed. fight() builds a
 * map and a hero, steps both frame by frame until the battle is decided or time runs out, and
 * returns the figures as an Outcome. Since it reseeds first, two calls for one stage can be
 * compared for equality.
 */
#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/DropItem.h"
#include "BattleScene/HeroSprite.h"
#include "BattleScene/MonsterContainer.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Global.h"
#include "Notifications.h"
#include "ResourcesManager/ResourcesManager.h"
#include "ResourcesManager/UIResources.h"
#include "ResourcesManager/UnitResource.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Mission ids for GameData::getBattleMission: fight() uses 12 unless told otherwise, and the drop
// test uses 11.
constexpr int kSecondGate = 12;
constexpr int kFirstStage = 11;

// The shipped tables and figures: a hero who walks on and keeps hitting clears the gate of its boss.
class ShippedBattle : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root comes first because the tables and sheets loaded after it are read from
        // there.
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        Global::initGlobalParams(960, 640);
        ASSERT_EQ(GameData::loadAllConf(), 1);
        ResourcesManager::sharedInstance()->initResources();
        // Loads the sheets of each unit in the table up front, so whichever monsters a mission
        // brings find their frames in the cache.
        for (const auto& [id, unit] : UnitResource::sharedInstance()->units()) {
            for (const std::string& sheet : unit.sources) {
                engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
            }
        }
        scene = engine::Scene::create();
        engine::Director::sharedDirector()->runWithScene(scene);
        engine::Director::sharedDirector()->drawScene();
        // The pin fixes the seed that seedRandom() applies, so calling seedRandom() again restarts
        // the same sequence. fight() relies on this.
        engine::pinRandomSeed(21);
        engine::seedRandom();
    }
    void TearDown() override {
        // The seed pin and the frame interval belong to the whole process and would otherwise
        // carry over into later tests.
        engine::pinRandomSeed(std::nullopt);
        engine::Director::sharedDirector()->setAnimationInterval(1.0 / 60);
    }

    // The defaulted comparison covers each field, the hero's remaining hit points included, so a
    // single differing blow is enough to make two battles unequal. fight() fills the struct by
    // position, so the order of the fields matters.
    struct Outcome {
        int bornBosses = 0;
        int killed = 0;
        int standing = 0;
        int heroHp = 0;
        int worldState = 0;
        bool operator==(const Outcome&) const = default;
    };

    Outcome fight(int seconds, unsigned stage = kSecondGate) {
        // Starts the random sequence afresh, so that the result does not depend on battles fought
        // earlier in the same test.
        engine::seedRandom();
        const MissionConf_t* mission = GameData::getBattleMission(stage);
        EXPECT_TRUE(mission);
        // Holding the map and the hero here keeps them alive after the loop, while their figures
        // are read, and past the map's removal from the scene.
        engine::Retained<BattleMapUnits> map = BattleMapUnits::create(mission);
        EXPECT_TRUE(map);
        scene->addChild(map);
        BattleUnitConf stats;
        stats.kind = kUnitHero;
        stats.id = 1;
        stats.level = 10;
        stats.maxHp = 20000;
        stats.outAttack = 900;
        stats.inAttack = 300;
        stats.outDefence = 200;
        stats.inDefence = 200;
        stats.resourceID = 1;
        engine::Retained<HeroSprite> hero = HeroSprite::create(stats);
        EXPECT_TRUE(hero);
        map->addSelf(hero);
        // The limit counts frames at 60 a second, so 120 seconds are at most 7200 rounds. The loop
        // ends earlier once the world leaves the fighting state.
        for (int frame = 0; frame < seconds * 60 && map->getWorldState() == kWorldFighting; ++frame) {
            engine::Director::sharedDirector()->drawScene();
            // Walk towards the nearest monster, and hit it once it is near.
            BattleUnitSprite* target = map->getNearestMonster(hero->getCenterPosition().x);
            if (target && std::fabs(target->getPositionX() - hero->getPositionX()) < 120) {
                const bool targetLeft = target->getPositionX() < hero->getPositionX();
                // Turns the hero only when he faces the wrong way; a flipped sprite faces left.
                // With a target at exactly his own x, targetLeft is false and he faces right.
                if (targetLeft != hero->isFlipX()) {
                    targetLeft ? hero->goBack() : hero->goForward();
                }
                // goBack() and goForward() also set him walking, so he is halted before the blow
                // starts.
                hero->stopRunning();
                hero->attackBegin();
            } else if (target && target->getPositionX() < hero->getPositionX()) {
                hero->goBack();
            } else {
                // Also taken when there is no target at all: the hero walks on to the right,
                // towards the next wave.
                hero->goForward();
            }
            // Drawing and updating the map are separate steps, and each round needs both. The
            // update gets the length of one frame in seconds.
            map->battleMapUpdate(static_cast<float>(engine::Director::sharedDirector()->getAnimationInterval()));
        }
        Outcome outcome{
            map->getMonsters().getBornMonsterSum(kUnitBoss),
            map->getMonsters().getKillMonsterSum(kUnitNormal) + map->getMonsters().getKillMonsterSum(kUnitBoss), 0,
            hero->getHp(), map->getWorldState()};
        for (BattleUnitSprite* monster : map->getMonsters().all()) {
            // A fallen monster may still be in the list, so hit points decide whether it stands,
            // not its presence.
            outcome.standing += monster->getHp() > 0 ? 1 : 0;
        }
        // Takes the finished map off the scene, so that a second fight() in the same test runs
        // without it.
        scene->removeChild(map);
        return outcome;
    }

    engine::Retained<engine::Scene> scene;
};

TEST_F(ShippedBattle, aHeroWhoFightsOnClearsTheGateAndTheSameSeedFightsTheSameBattle) {
    const Outcome first = fight(120);
    EXPECT_EQ(first.bornBosses, 1);
    // The boss's fall wins the gate and fells whatever still stands.
    EXPECT_GE(first.killed, 1);
    EXPECT_EQ(first.standing, 0);
    EXPECT_GT(first.heroHp, 0);
    EXPECT_EQ(first.worldState, kWorldWon);
    // The second run has to match the first in each figure, not merely be won again.
    EXPECT_EQ(fight(120), first);
}

TEST_F(ShippedBattle, EachTitleOfThePrestigeLadderIsABoutWonByFellingItsBoss) {
    // Without this check an empty ladder would skip the loop and pass.
    ASSERT_GT(GameData::getPrestigeChallengeCount(), 0);
    // Titles are numbered from 1, so the loop includes the count itself.
    for (int title = 1; title <= GameData::getPrestigeChallengeCount(); ++title) {
        SCOPED_TRACE(title);
        const Outcome outcome = fight(120, static_cast<unsigned>(GameData::getPrestigeChallenge(title)->missionID));
        EXPECT_EQ(outcome.bornBosses, 1);
        EXPECT_EQ(outcome.standing, 0);
        EXPECT_EQ(outcome.worldState, kWorldWon);
    }
}

TEST_F(ShippedBattle, everyObstacleOfTheShippedStagesShowsItsPicture) {
    // An obstacle without one is a box nobody sees, on which drops and figures rest in mid-air.
    for (const MissionConf_t& mission : GameData::pBattleMissionConf->missions()) {
        for (const Obstacle_t& obstacle : mission.obstacles) {
            // Two separate checks: the obstacle names a picture at all, and the picture's id is
            // known to the resource table.
            EXPECT_NE(obstacle.resID, 0) << "mission " << mission.id;
            EXPECT_TRUE(UIResources::sharedInstance()->getUIResourceWithID(obstacle.resID)) << "mission " << mission.id;
        }
    }
}

TEST_F(ShippedBattle, dropsAcrossTheFirstStageRestOnTheGroundLine) {
    // Registers an 80 by 80 frame without a texture under the item's name. The test needs a size
    // to rest on the ground, not a picture.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(nullptr, {0, 0, 80, 80}), "item_10005.png");
    const MissionConf_t* mission = GameData::getBattleMission(kFirstStage);
    ASSERT_TRUE(mission);
    const engine::Retained<BattleMapUnits> map = BattleMapUnits::create(mission);
    ASSERT_TRUE(map);
    scene->addChild(map);
    // From a monster's height, all along the first screen of the road, short of the brazier.
    for (float x = 100; x <= 840; x += 40) {
        map->addDropItem({{10005, 1, 100}}, {x, mission->horizonHeight + 150}, false);
    }
    // Only the drops are moved here, 120 times, without drawing or running the battle.
    for (int frame = 0; frame < 120; ++frame) {
        map->updateDropItemPos();
    }
    // The loop places drops at 100, 140 and so on up to 820, as the next step, 860, passes the
    // limit: 18 steps make 19 drops.
    ASSERT_EQ(map->getDropItems().size(), 19U);
    for (const engine::Retained<DropItem>& drop : map->getDropItems()) {
        EXPECT_FLOAT_EQ(drop->getSpeedY(), 0) << "at " << drop->getPositionX();
        // The lower edge of the drop has to lie on the line, not its position; together with zero
        // speed this tells resting from passing through.
        EXPECT_NEAR(drop->boundingBox().minY(), mission->horizonHeight, 0.01f) << "at " << drop->getPositionX();
    }
    scene->removeChild(map);
}

} // namespace
