#pragma once

#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/BattleWorld.h"
#include "BattleScene/ObstacleCollision.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Global.h"
#include "ResourcesManager/UnitResource.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A world of obstacles only: the ground up to y 100, and whatever a test adds.
class FakeWorld : public BattleWorld {
public:
    FakeWorld() {
        mission.horizonHeight = kGround;
        obstacles.push_back({{-3000, 0, 9000, kGround}, 0x10});
    }

    int checkDirection(const engine::Rect& box, float dx, float dy, float& x, float& y) const override {
        return ObstacleCollision::checkDirection(obstacles, nullptr, box, dx, dy, x, y);
    }
    double getGameTime() const override { return time; }
    bool isFighting() const override { return fighting; }
    const MissionConf_t* getMission() const override { return &mission; }
    float getMapWidth() const override { return 3000; }
    engine::Node* getWorldNode() override { return nullptr; }
    TrapContainer* getTraps() override { return nullptr; }
    void checkWin(BattleUnitSprite* unit) override { wins.push_back(unit); }
    void removeBattleUnit(BattleUnitSprite* unit) override { removed.push_back(unit); }
    void addSelfExp(int, int) override {}
    void addThrowSprite(const AttackInfo_t*, int, const BattleUnitConf&, const ThrowAttackConfig_t*, BattleUnitSprite*,
                        int) override {}
    void removeThrowSprite(ThrowSprite*) override {}
    void mapShark() override {}

    static constexpr float kGround = 100;
    MissionConf_t mission;
    std::vector<ObstacleBox> obstacles;
    double time = 0;
    bool fighting = true;
    std::vector<BattleUnitSprite*> wins;
    std::vector<BattleUnitSprite*> removed;
};

/// A plain fighting unit that the tests can build.
class TestUnit : public BattleUnitSprite {
public:
    static TestUnit* create(const BattleUnitConf& stats, const UnitResource_t* resource) {
        auto* unit = engine::make<TestUnit>();
        return unit->initWithResource(stats, resource) ? unit : nullptr;
    }
};

/// A running stage, a world, and the animation set of a figure 40 wide and 80 tall whose every animation lasts two
/// frames of 1/35 s: two ground attacks of three animations, one air attack, seven hit reactions.
class UnitTest : public ::testing::Test {
protected:
    UnitTest() {
        Global::initGlobalParams(960, 640);
        scene = engine::Scene::create();
        engine::Director::sharedDirector()->runWithScene(scene);
        engine::Director::sharedDirector()->drawScene();
        auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
        for (int i = 0; i < 4; ++i) {
            cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(nullptr, {0, 0, 100, 120}),
                                  engine::format("tu_%04d.png", i));
        }
        look.resFile = "tu_";
        look.roleFile = "tu_0000.png";
        look.contentSize = {40, 80};
        look.moveSpeed = 4;
        look.jumpSpeed = 10.5f;
        for (int kind : {1, 2, 3, 4, 5, 19, 22}) {
            look.animations[kind] = {1, 2};
        }
        AttackInfo_t swing;
        swing.attackRect = {20, -20, 60, 40};
        swing.underAttackIdx = 0;
        swing.hitRecover = 0.2f;
        swing.outAttackCorrect = 1;
        swing.inAttackCorrect = 1;
        swing.animations = {falling(1, 2), falling(1, 2), falling(1, 2)};
        look.attacks = {swing, swing};
        look.attacks[1].underAttackIdx = 1;
        look.airAttacks = {swing};
        look.beHit.assign(7, falling(1, 2));
        stats.maxHp = 100;
        stats.outAttack = 50;
        stats.kind = kUnitNormal;
    }

    /// Frames that keep the unit under gravity, as the table gives them when they name no motion.
    static AnimationInfo_t falling(uint16_t start, uint16_t count) {
        AnimationInfo_t info{start, count};
        info.selfSpeedAddY = -1;
        return info;
    }

    TestUnit* makeUnit(engine::Point at, int hp = 100) {
        TestUnit* unit = TestUnit::create(stats, &look);
        EXPECT_TRUE(unit);
        unit->setHp(hp);
        unit->setPosition(at);
        scene->addChild(unit);
        units.emplace_back(unit);
        return unit;
    }

    /// A unit standing on the ground at x.
    TestUnit* standing(float x, int hp = 100) {
        TestUnit* unit = makeUnit({x, FakeWorld::kGround + 40.001f}, hp);
        step(unit);
        return unit;
    }

    /// One frame: the engine's timers and actions, then the unit's physics.
    void step(BattleUnitSprite* unit, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Director::sharedDirector()->drawScene();
            world.time += engine::Director::sharedDirector()->getAnimationInterval();
            unit->update();
        }
    }

    engine::Retained<engine::Scene> scene;
    FakeWorld world;
    UnitResource_t look;
    BattleUnitConf stats;
    std::vector<engine::Retained<TestUnit>> units;
};

/// A unit test with the shipped tables and a pinned seed, whose figure falls while it swings and knows two skills,
/// 1001 and 1008, of one sweep each.
class SkilledUnitTest : public UnitTest {
protected:
    explicit SkilledUnitTest(uint32_t seed) {
        engine::pinRandomSeed(seed);
        engine::seedRandom();
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        GameData::loadAllConf();
        for (AttackInfo_t& attack : look.attacks) {
            attack.animations[1] = falling(1, 3);
        }
        SkillInfo_t sweep;
        sweep.attacks = {look.attacks[0]};
        look.skills[1001] = sweep;
        look.skills[1008] = sweep;
    }
    ~SkilledUnitTest() override { engine::pinRandomSeed(std::nullopt); }
};
