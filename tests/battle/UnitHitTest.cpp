/*
 * Lets one unit strike another and checks when a hit counts, how much it takes and what it does to
 * the target. The fixture places both units within reach, swing() brings the attacker to its
 * hitting frames, and the test then calls attack() itself, as no map does it here. The target
 * remembers who has hit it, which keeps one swing from hitting twice. The seed is pinned because
 * damage has a random part.
 */
#include "Engine/Core/Random.h"
#include "UnitFixture.h"

namespace {

class UnitHits : public UnitTest {
protected:
    UnitHits() {
        engine::pinRandomSeed(3);
        engine::seedRandom();
        // Hitting frames that last five frames of play.
        for (AttackInfo_t& attack : look.attacks) {
            attack.animations[1] = falling(1, 3);
        }
        SkillInfo_t skill;
        skill.attacks = {look.attacks[0]};
        skill.attacks[0].isAngry = 1;
        look.skills[1] = skill;
    }
    ~UnitHits() override { engine::pinRandomSeed(std::nullopt); }

    /// The attacker in its hitting frames, facing the target 60 to its right.
    void swing() {
        attacker->attackBegin();
        for (int i = 0; i < 10 && attacker->getAction() != kRoleActionAttackValid; ++i) {
            step(attacker);
        }
        ASSERT_EQ(attacker->getAction(), kRoleActionAttackValid);
    }

    // Both units are built before the constructor's body runs, as member initialisers come first.
    // The longer hitting frames and the skill still reach them, because they point at the
    // fixture's animation set.
    TestUnit* attacker = standing(0);
    TestUnit* target = standing(60);
};

TEST_F(UnitHits, aSwingOverlappingForManyFramesHitsOnceAndTheNextSwingHitsAgain) {
    swing();
    int hits = 0;
    while (attacker->getAction() == kRoleActionAttackValid) {
        hits += attacker->attack(target, attacker->getCurrentAttack()) ? 1 : 0;
        // Updates the attacker alone, so the target stays where it was hit and the two keep
        // overlapping.
        step(attacker);
    }
    EXPECT_EQ(hits, 1);
    // 50 outer attack on no defence, 1 to 2 more from each part.
    EXPECT_GE(target->getHp(), 100 - 54);
    // Two parts of 1 to 2 each make 52 to 54 damage, which leaves 46 to 48 hp.
    EXPECT_LE(target->getHp(), 100 - 52);
    EXPECT_EQ(target->getAction(), kRoleActionHurt);
    // Outside its hitting frames the swing is forgotten.
    attacker->attack(target, attacker->getCurrentAttack());
    EXPECT_FALSE(target->hasAttacker(attacker));
    while (attacker->getAction() != kRoleActionStandby) {
        step(attacker);
    }
    step(target, 20);
    const int before = target->getHp();
    swing();
    EXPECT_TRUE(attacker->attack(target, attacker->getCurrentAttack()));
    EXPECT_LT(target->getHp(), before);
}

TEST_F(UnitHits, aSwingThatDoesNotReachMissesAndARollingUnitCannotBeHit) {
    target->setPosition(300, target->getPositionY());
    swing();
    EXPECT_FALSE(attacker->attack(target, attacker->getCurrentAttack()));
    // Back within reach during the same swing, so that the roll is the one reason left for a miss.
    target->setPosition(60, target->getPositionY());
    ASSERT_TRUE(target->roll());
    EXPECT_FALSE(attacker->attack(target, attacker->getCurrentAttack()));
    EXPECT_EQ(target->getHp(), 100);
}

TEST_F(UnitHits, aLethalHitKnocksDownTellsTheWorldAndTheUnitIsRemovedAfterItFades) {
    target->setHp(10);
    swing();
    // At least 52 damage against 10 hp: the result stops at 0.
    ASSERT_TRUE(attacker->attack(target, attacker->getCurrentAttack()));
    EXPECT_EQ(target->getHp(), 0);
    EXPECT_EQ(target->getAction(), kRoleActionKnockDown);
    // It falls facing the attacker on its left.
    EXPECT_TRUE(target->isFlipX());
    ASSERT_EQ(world.wins.size(), 1U);
    EXPECT_EQ(world.wins[0], target);
    for (int i = 0; i < 120 && world.removed.empty(); ++i) {
        step(target);
    }
    ASSERT_EQ(world.removed.size(), 1U);
    EXPECT_EQ(world.removed[0], target);
}

TEST_F(UnitHits, aSkillOfRageIsNotInterruptedByHitsButALethalOneStillKnocksDown) {
    ASSERT_TRUE(target->addSkillCombo(1));
    target->changeAction(kRoleActionSkillBegin, false);
    swing();
    ASSERT_TRUE(attacker->attack(target, attacker->getCurrentAttack()));
    EXPECT_GE(target->getAction(), kRoleActionSkillBegin);
    EXPECT_LE(target->getAction(), kRoleActionSkillEnd);
    // The same swing is still going on and has already hit. Without forgetting the attacker, the
    // second attack() would not count.
    target->removeAttacker(attacker);
    target->setHp(1);
    ASSERT_TRUE(attacker->attack(target, attacker->getCurrentAttack()));
    EXPECT_EQ(target->getAction(), kRoleActionKnockDown);
}

TEST_F(UnitHits, aBossThatGetsUpIgnoresHitsForTwoSecondsWhileBlinking) {
    stats.kind = kUnitBoss;
    // The kind is taken from stats when a unit is built, so this one is a boss while the earlier
    // two stay normal.
    TestUnit* boss = standing(60);
    target->setPosition(2000, target->getPositionY());
    boss->setHitIndex(2);
    boss->changeAction(kRoleActionKnockDown, false);
    for (int i = 0; i < 60 && boss->getAction() != kRoleActionStandby; ++i) {
        step(boss);
    }
    ASSERT_EQ(boss->getAction(), kRoleActionStandby);
    EXPECT_GT(boss->getBlinkCount(), 0);
    boss->underAttack(true, &look.attacks[0], 30, false);
    EXPECT_EQ(boss->getHp(), 100);
    // Ten steps of 0.2 s, then one more.
    step(boss, 140);
    EXPECT_LE(boss->getBlinkCount(), 0);
    // The damage is passed in directly and has no random part: 100 - 30 = 70.
    boss->underAttack(true, &look.attacks[0], 30, false);
    EXPECT_EQ(boss->getHp(), 70);
}

} // namespace
