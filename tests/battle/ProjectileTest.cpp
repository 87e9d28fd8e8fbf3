/*
 * Checks projectiles in flight, on impact and at their end, along with volleys and hit effects
 * that work over time. The fixture prepares one table row and one attack, which tests alter or
 * copy to get each kind of throw. Flight is tested by calling updatePos directly, where a zero
 * point means that the projectile leaves; timed behaviour runs through tick, which draws frames
 * and moves the fake worlds' time. Volleys are only recorded by ThrowingWorld, so no sprite comes
 * from them.
 */
#include "BattleScene/AttackedEffectEngine.h"
#include "BattleScene/MonsterContainer.h"
#include "BattleScene/ThrowEngine.h"
#include "BattleScene/ThrowSprite.h"
#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Random.h"
#include "ResourcesManager/ThrowResource.h"
#include "UnitFixture.h"
#include "tests/support/Folders.h"

namespace {

/// A world that keeps what is thrown into it.
class ThrowingWorld : public FakeWorld {
public:
    void addThrowSprite(const AttackInfo_t*, int, const BattleUnitConf&, const ThrowAttackConfig_t* row,
                        BattleUnitSprite*, int direction) override {
        // A throw without a row is recorded as id 0. The time comes from the fake clock that tick
        // moves on, which lets tests measure the gaps between throws.
        thrown.push_back({time, row ? row->id : 0, direction});
    }
    struct Throw {
        double at;
        int id;
        int direction;
    };
    std::vector<Throw> thrown;
};

class Projectiles : public UnitTest {
protected:
    Projectiles() {
        engine::pinRandomSeed(2);
        engine::seedRandom();
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        GameData::loadAllConf();
        straight.id = 9;
        straight.throwType = 1;
        straight.attackType = 1;
        straight.throwStart = {40, 60};
        // Speed x and y, then acceleration x and y. The acceleration is added before the move, so
        // the first step is (12, 1) and not (12, 2).
        straight.throwValues = {12, 2, 0, -1};
        straight.attackInterval = 0.5f;
        blow.outAttackCorrect = 1;
        blow.inAttackCorrect = 1;
    }
    ~Projectiles() override { engine::pinRandomSeed(std::nullopt); }

    // The projectile is given the address of the row, so tests pass a named row that lives to
    // their end.
    ThrowSprite* launch(BattleUnitSprite* owner, const ThrowAttackConfig_t& row, int direction = kThrowAsOwner) {
        ThrowSprite* projectile = ThrowSprite::create(owner, &row, &blow, 0, owner->getStats(), 0, direction, 300, 160);
        EXPECT_TRUE(projectile);
        scene->addChild(projectile);
        flying.emplace_back(projectile);
        return projectile;
    }

    /// One frame of the engine's clock.
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Director::sharedDirector()->drawScene();
            // Time moves on after the frame is drawn, so whatever runs in a frame sees the time at
            // its start. Both worlds are kept on the same time.
            world.time += engine::Director::sharedDirector()->getAnimationInterval();
            thrower.time = world.time;
        }
    }

    // Nothing in the tests hands this world to a unit or a volley; the throws are still recorded
    // here and not in the base fixture's world.
    ThrowingWorld thrower;
    ThrowAttackConfig_t straight;
    AttackInfo_t blow;
    std::vector<engine::Retained<ThrowSprite>> flying;
};

TEST_F(Projectiles, AStraightThrowStartsAtItsOffsetAndGainsItsAccelerationEachFrame) {
    TestUnit* owner = standing(100);
    const engine::Point from = owner->getPosition();
    ThrowSprite* right = launch(owner, straight);
    EXPECT_EQ(right->getPosition(), from + engine::Point(40, 60));
    // Speeds (12, 1), then (12, 0), then (12, -1).
    right->updatePos();
    right->updatePos();
    const engine::Point at = right->updatePos();
    // Across, 3 steps of 12 make 36; upward, 1 + 0 - 1 brings it back to its starting height.
    EXPECT_EQ(at, from + engine::Point(40 + 36, 60 + 0));
    EXPECT_EQ(right->getLastStep(), engine::Point(12, -1));

    ThrowSprite* left = launch(owner, straight, kThrowLeft);
    EXPECT_TRUE(left->isFlipX());
    EXPECT_EQ(left->getPosition(), from + engine::Point(-40, 60));
    // Thrown left, both the offset and the speed are mirrored across: -40 - 12 = -52. The height
    // is not: 60 + 1 = 61.
    EXPECT_EQ(left->updatePos(), from + engine::Point(-52, 61));
}

TEST_F(Projectiles, AProjectileHurtsWithItsThrowersStatsAfterTheThrowerIsGone) {
    TestUnit* target = standing(400);
    ThrowSprite* dart = nullptr;
    {
        // The owner is held only in this block. Once it is off the scene and the block ends, the
        // dart has to go on without it.
        engine::Retained<TestUnit> owner = TestUnit::create(stats, &look);
        owner->setPosition({100, FakeWorld::kGround + 40.001f});
        scene->addChild(owner);
        dart = launch(owner, straight);
        owner->removeFromParentAndCleanup(true);
    }
    tick();
    EXPECT_EQ(dart->getOwner(), nullptr);
    dart->setPosition(target->getPosition());
    // A point other than zero means that the dart still flies although its owner is gone.
    EXPECT_NE(dart->updatePos(), engine::Point());
    ASSERT_TRUE(target->underOjbectAttack(dart));
    // 50 outer attack on no defence, 1 or 2 more from each part; the HP goes at once.
    EXPECT_GE(target->getHp(), 100 - 54);
    EXPECT_LE(target->getHp(), 100 - 52);
    // Within its re-hit interval it does not hit again; after it, it does.
    EXPECT_FALSE(target->underOjbectAttack(dart));
    // 40 frames are about 0.67 seconds, past the row's interval of 0.5.
    tick(40);
    const int before = target->getHp();
    step(target, 20);
    EXPECT_TRUE(target->underOjbectAttack(dart));
    EXPECT_LT(target->getHp(), before);
}

TEST_F(Projectiles, AFollowingProjectileLeavesWhenItsOwnerDies) {
    TestUnit* owner = standing(100);
    ThrowAttackConfig_t follow = straight;
    follow.throwType = 3;
    follow.throwValues = {6, 3, 0, 0};
    ThrowSprite* orb = launch(owner, follow);
    orb->setPosition(owner->getPosition());
    // Toward its place beside the owner by at most (6, 3) a frame.
    EXPECT_EQ(orb->updatePos(), owner->getPosition() + engine::Point(6, 3));
    // Losing its HP is enough: the owner is still in the scene when the orb gives up.
    owner->setHp(0);
    EXPECT_EQ(orb->updatePos(), engine::Point());
}

TEST_F(Projectiles, ARangeLimitedProjectileLeavesAtItsRange) {
    TestUnit* owner = standing(100);
    ThrowAttackConfig_t ranged = straight;
    ranged.attackType = 3;
    ranged.attackValue = 30;
    ranged.throwValues = {12, 0, 0, 0};
    ThrowSprite* shot = launch(owner, ranged);
    EXPECT_NE(shot->updatePos(), engine::Point());
    EXPECT_NE(shot->updatePos(), engine::Point());
    // The steps reach 12, 24 and 36. The first two are within the range of 30, and the third
    // passes it.
    EXPECT_EQ(shot->updatePos(), engine::Point()) << "36 points out";
}

TEST_F(Projectiles, HitEffectsShowTheirSharesAndSurviveTheTargetsRemoval) {
    TestUnit* target = standing(400);
    auto* effect = AttackedEffectEngine::create(target, &blow, 0, 3, 30);
    ASSERT_TRUE(effect);
    // Kept alive here, so that its parent can still be read after the effect has left the scene.
    const engine::Retained<AttackedEffectEngine> keep(effect);
    // A whole interval passed at once makes one of the three ticks due.
    effect->startWork(AttackedEffectEngine::kTickInterval);
    EXPECT_EQ(effect->getTickCount(), 1);
    target->removeFromParentAndCleanup(true);
    // The fixture's list retains the target as well, so it must be emptied for the target to be
    // really gone.
    units.clear();
    tick(30);
    EXPECT_EQ(effect->getParent(), nullptr) << "it leaves once its target is gone";

    TestUnit* other = standing(200);
    auto* none = AttackedEffectEngine::create(other, &blow, 0, 0, 30);
    const engine::Retained<AttackedEffectEngine> keepNone(none);
    none->startWork(AttackedEffectEngine::kTickInterval);
    EXPECT_EQ(none->getParent(), nullptr) << "no ticks, no share and no division";
    EXPECT_EQ(other->getHp(), 100);
}

TEST_F(Projectiles, AVolleyLeavesEveryThreeThirtyFifthsAndAFixedOneKeepsItsFirstDirection) {
    TestUnit* owner = standing(100);
    ThrowEngine* volley = ThrowEngine::create(owner);
    ASSERT_TRUE(volley);
    const engine::Retained<ThrowEngine> keep(volley);
    volley->setThrowVec({4, 4, 4});
    volley->setThrowMode(kThrowSequence);
    volley->throwObject();
    ASSERT_EQ(thrower.thrown.size(), 1U);
    // The owner turns left after the first throw, yet the two still to come must go right like the
    // first.
    owner->setFlipX(true);
    // Half a second is ample, as the last throw is due after 6/35, about 0.17 seconds. The gaps
    // may be off by one frame, since throws can only happen when a frame runs.
    tick(30);
    ASSERT_EQ(thrower.thrown.size(), 3U);
    EXPECT_NEAR(thrower.thrown[1].at - thrower.thrown[0].at, 3.0 / 35, 1.0 / 60);
    EXPECT_NEAR(thrower.thrown[2].at - thrower.thrown[0].at, 6.0 / 35, 1.0 / 60);
    for (const ThrowingWorld::Throw& each : thrower.thrown) {
        EXPECT_EQ(each.direction, kThrowRight);
    }
    EXPECT_EQ(volley->getParent(), nullptr) << "the volley is over";

    thrower.thrown.clear();
    volley->setThrowVec({1, 2, 9999});
    volley->setThrowMode(kThrowTogether);
    volley->throwObject();
    ASSERT_EQ(thrower.thrown.size(), 2U) << "a missing row throws nothing";
    // Thrown together, the projectiles carry no direction of their own and leave it to the owner.
    EXPECT_EQ(thrower.thrown[0].direction, kThrowAsOwner);
    // Mode 0 throws nothing, so the count stays at 2.
    volley->setThrowMode(0);
    volley->throwObject();
    EXPECT_EQ(thrower.thrown.size(), 2U);
}

} // namespace

TEST_F(Projectiles, AnAttackThrowsItsProjectilesInItsHittingFrames) {
    // The attack is changed before the owner is built from the look. Its projectiles must wait
    // through the wind-up and leave when the hitting frames begin.
    look.attacks[0].throwMode = kThrowTogether;
    look.attacks[0].throwIds = {1, 2};
    TestUnit* owner = standing(100);
    owner->attackBegin();
    EXPECT_TRUE(thrower.thrown.empty());
    for (int i = 0; i < 10 && owner->getAction() != kRoleActionAttackValid; ++i) {
        step(owner);
    }
    ASSERT_EQ(owner->getAction(), kRoleActionAttackValid);
    ASSERT_EQ(thrower.thrown.size(), 2U);
    EXPECT_EQ(thrower.thrown[0].id, 1);
    EXPECT_EQ(thrower.thrown[1].id, 2);
}

namespace {

TEST_F(Projectiles, ACollidingProjectileHitsTheFirstMonsterAndCarriesItByItsLastStep) {
    // The hit box comes from this resource through the row's resID, so it has to be loaded before
    // the launch.
    ASSERT_TRUE(ThrowResource::sharedInstance()->initAllThrowResource());
    straight.judgeCollide = 1;
    // A hit box 40 wide.
    straight.resID = 1;
    TestUnit* owner = standing(0);
    TestUnit* near = standing(300);
    // Only 10 points apart, both monsters fit in the hit box, so only the rule that the first hit
    // ends the test spares this one.
    TestUnit* behind = standing(310);
    MonsterContainer monsters;
    monsters.init();
    monsters.addMonster(near);
    monsters.addMonster(behind);
    ThrowSprite* dart = launch(owner, straight);
    // Placed 12 points short, so that the one step of 12 brings it onto the near monster and
    // leaves a last step of (12, 1).
    dart->setPosition(near->getPosition() - engine::Point(12, 0));
    dart->updatePos();
    const engine::Point carry = dart->getLastStep();
    ASSERT_EQ(carry, engine::Point(12, 1));

    bool hit = false;
    const engine::Rect common = monsters.underThrowAttack(dart, false, hit);
    EXPECT_TRUE(hit);
    EXPECT_GT(common.size.width, 0);
    EXPECT_LT(near->getHp(), 100);
    EXPECT_EQ(behind->getHp(), 100) << "the first hit ends the test";
    // The push is added to where the monster stands, before its own motion.
    const float before = near->getPositionX();
    // With its own motion stopped, the 12 points of the push are all that can move the monster
    // across.
    near->setSpeed({});
    near->setAcceleration({});
    step(near);
    EXPECT_NEAR(near->getPositionX(), before + carry.x, 0.01);

    const int behindBefore = behind->getHp();
    // The explosion flag lifts the limit of one target, and no common area is returned this time.
    EXPECT_EQ(monsters.underThrowAttack(dart, true, hit), engine::Rect());
    EXPECT_TRUE(hit);
    EXPECT_LT(behind->getHp(), behindBefore) << "an explosion reaches all";
}

} // namespace

namespace {

/// A world that takes projectiles off the map when asked.
class RemovingWorld : public FakeWorld {
public:
    // The pointer is noted before the projectile is destroyed. The fixture's flying list still
    // retains the object, so the tests may compare it later.
    void removeThrowSprite(ThrowSprite* projectile) override {
        removed.push_back(projectile);
        projectile->destroy();
    }
    std::vector<ThrowSprite*> removed;
};

TEST_F(Projectiles, AnExplosionWidensTheHitBoxAroundItsCentreAndATimedOneEndsOnTime) {
    ASSERT_TRUE(ThrowResource::sharedInstance()->initAllThrowResource());
    RemovingWorld remover;
    straight.resID = 1;
    TestUnit* owner = standing(0);
    ThrowSprite* bomb = launch(owner, straight);
    // Taken before the explosion, as the box and the position both change with it.
    const engine::Rect before = bomb->getAttackRect();
    const float startX = bomb->getPositionX();
    bomb->explode(bomb->getPosition());
    const engine::Rect after = bomb->getAttackRect();
    EXPECT_TRUE(bomb->exploded());
    EXPECT_EQ(after.size, ThrowResource::sharedInstance()->getConf(1)->explodeSize);
    // The projectile moves by the explosion offset; its box keeps its centre on it.
    EXPECT_FLOAT_EQ(bomb->getPositionX(), startX - 40);
    // The distance from the projectile to the middle of its box is compared, not the box itself:
    // the box has grown and the projectile has moved 40 points to the left.
    EXPECT_NEAR(after.midX() - bomb->getPositionX(), before.midX() - startX, 0.01);
    tick(60);
    ASSERT_EQ(remover.removed.size(), 1U) << "gone when the blast has played";
    EXPECT_EQ(remover.removed[0], bomb);

    ThrowAttackConfig_t timed = straight;
    timed.attackType = 5;
    // Half a second is 30 frames: after 25 the flare is still there, and after 35 it is gone.
    timed.attackValue = 0.5f;
    ThrowSprite* flare = launch(owner, timed);
    tick(25);
    EXPECT_EQ(remover.removed.size(), 1U);
    tick(10);
    ASSERT_EQ(remover.removed.size(), 2U);
    EXPECT_EQ(remover.removed[1], flare);
}

} // namespace
