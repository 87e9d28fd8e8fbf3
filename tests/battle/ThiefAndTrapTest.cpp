/*
 * Checks how thieves and traps take hits and how blocking traps stop a move. The fixture pins the
 * random seed and prepares the table rows; swingAt() plays one complete swing of a unit, and
 * trap() puts a trap both on the scene and into the container that is asked about collisions. The
 * tests then read hit points, actions and the coordinates written back.
 */
#include "BattleScene/ThiefContainer.h"
#include "BattleScene/ThiefSprite.h"
#include "BattleScene/TrapContainer.h"
#include "BattleScene/TrapSprite.h"
#include "Config/BattleMissionConf.h"
#include "Config/MonsterConf.h"
#include "Engine/Core/Random.h"
#include "UnitFixture.h"

namespace {

class ThievesAndTraps : public UnitTest {
protected:
    ThievesAndTraps() {
        engine::pinRandomSeed(9);
        engine::seedRandom();
        for (AttackInfo_t& attack : look.attacks) {
            attack.animations[1] = falling(1, 3);
        }
        row.id = 103;
        row.maxHp = 4;
        row.level = 2;
    }
    // Releases the pinned seed, which would otherwise hold for later tests too.
    ~ThievesAndTraps() override { engine::pinRandomSeed(std::nullopt); }

    /// One swing of `attacker` at `target`; true when it hit.
    bool swingAt(BattleUnitSprite* attacker, BattleUnitSprite* target) {
        // The result of this call is dropped. The hit is judged by the second call, made once the
        // swing has reached its valid moment.
        attacker->attack(target, attacker->getCurrentAttack());
        attacker->attackBegin();
        // The bound ends the wait for a swing that never becomes valid; the test then fails
        // instead of hanging.
        for (int i = 0; i < 10 && attacker->getAction() != kRoleActionAttackValid; ++i) {
            step(attacker);
        }
        const bool hit = attacker->attack(target, attacker->getCurrentAttack());
        // Lets the swing run out until the attacker stands by again, so that the next call starts
        // from rest.
        for (int i = 0; i < 60 && attacker->getAction() != kRoleActionStandby; ++i) {
            step(attacker);
        }
        return hit;
    }

    TrapSprite* trap(int kind, float x, int blocking = 1) {
        TrapUnit& each = trapRows.emplace_back();
        each.kind = kind;
        each.maxHp = 5;
        each.pos = {x, FakeWorld::kGround + 40.001f};
        each.judgeCollide = blocking;
        each.attackInterval = 0;
        TrapSprite* made = TrapSprite::create(&each, &look);
        EXPECT_TRUE(made);
        scene->addChild(made);
        traps.add(made);
        return made;
    }

    MonsterUnitConf row;
    // Each trap is created from the address of its row. A deque keeps earlier elements in place
    // when it grows at the end, where a vector could move them.
    std::deque<TrapUnit> trapRows;
    TrapContainer traps;
};

TEST_F(ThievesAndTraps, AThiefTakesOneHpAHitWhateverTheDamageAndNeverFlinches) {
    const item_unit_t loot{20001, 2};
    engine::Retained<ThiefSprite> thief = ThiefSprite::create(stats, &row, &loot, &look);
    ASSERT_TRUE(thief);
    thief->setPosition({60, FakeWorld::kGround + 40.001f});
    scene->addChild(thief);
    step(thief);
    EXPECT_EQ(thief->getKind(), kUnitThief);
    EXPECT_EQ(thief->getStats().maxHp, 3);
    // Hit points start from the row's 4, while the stats still report a maximum of 3. Four hits
    // are therefore needed below.
    EXPECT_EQ(thief->getHp(), 4);
    EXPECT_EQ(thief->getItem().item_id, 20001U);
    TestUnit* hero = standing(0);
    for (int hit = 1; hit <= 4; ++hit) {
        ASSERT_TRUE(swingAt(hero, thief)) << hit;
        EXPECT_EQ(thief->getHp(), 4 - hit);
        // The fourth hit brings the thief to 0 and knocks him down, so the check for flinching
        // covers the first three.
        if (hit < 4) {
            EXPECT_NE(thief->getAction(), kRoleActionHurt);
        }
    }
    EXPECT_EQ(thief->getAction(), kRoleActionKnockDown);

    ThiefContainer thieves;
    thieves.addThief(thief);
    // A null thief is not stored, and the second removal of the same thief below reports false.
    thieves.addThief(nullptr);
    EXPECT_EQ(thieves.thieves().size(), 1U);
    EXPECT_TRUE(thieves.removeThief(thief));
    EXPECT_FALSE(thieves.removeThief(thief));
}

TEST_F(ThievesAndTraps, AnAttackingTrapCannotBeHurtAndABreakableOneLosesOneAHit) {
    TestUnit* hero = standing(0);
    TrapSprite* spikes = trap(kUnitTrapAttack, 60);
    ASSERT_TRUE(swingAt(hero, spikes));
    // The swing counts as a hit, yet the trap keeps its 5 hit points.
    EXPECT_EQ(spikes->getHp(), 5);
    TrapSprite* jar = trap(kUnitTrapObject, 60);
    ASSERT_TRUE(swingAt(hero, jar));
    EXPECT_EQ(jar->getHp(), 4);
    EXPECT_TRUE(jar->blocksMovement());
}

TEST_F(ThievesAndTraps, ABlockingTrapStopsAMoveAtItsEdgeOnTheAxesThatMove) {
    TrapSprite* wall = trap(kUnitTrapObject, 200);
    trap(kUnitTrapObject, 400, 0);
    const engine::Rect body = wall->getUnitRect();
    // The mover's right edge is at minX - 45 + 40, 5 short of the wall. A move of 4 leaves a gap
    // of 1, and a move of 6 would end 1 inside.
    const engine::Rect mover{{body.minX() - 45, body.minY()}, {40, 80}};
    float x = -1;
    float y = -1;
    EXPECT_FALSE(traps.isInterSect(mover, 4, 0, &x, &y)) << "1 short of the edge";
    EXPECT_TRUE(traps.isInterSect(mover, 6, 0, &x, &y));
    // The value written is where the leading edge has to stop, just outside the wall, and not the
    // mover's new origin.
    EXPECT_FLOAT_EQ(x, body.minX() - 0.0001f);
    EXPECT_FLOAT_EQ(y, -1) << "no vertical move, nothing written";

    const engine::Rect above{{body.minX(), body.maxY() + 2}, {40, 80}};
    // The first case wrote x, so it is reset to show that a purely vertical move leaves it alone.
    // The mover starts 2 above the wall, and a move of -5 would sink 3 into it.
    x = -1;
    EXPECT_TRUE(traps.isInterSect(above, 0, -5, &x, &y));
    EXPECT_FLOAT_EQ(y, body.maxY() + 0.0001f);
    EXPECT_FLOAT_EQ(x, -1);

    // The x is given separately from the rectangle: the mover itself ends 5 short of the wall, but
    // at 200 it is found to overlap.
    EXPECT_EQ(traps.getOverlappingSpr(200, mover), wall);
    EXPECT_EQ(traps.getOverlappingSpr(400, mover), nullptr) << "the other trap does not block";
    wall->setHp(0);
    EXPECT_FALSE(traps.isInterSect(mover, 6, 0, &x, &y)) << "a broken trap blocks nothing";
}

} // namespace
