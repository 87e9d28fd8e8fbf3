/*
 * Checks the damage of normal hits, skill hits and projectiles between two plain unit records,
 * with the skill bonuses read from two tiny tables. Damage contains random parts, so most tests
 * accept a band from the lowest to the highest roll. The tables, the battle type and the random
 * seed are global state: SetUp installs the tables and the seed, and TearDown puts things back,
 * including the battle type that the arena tests change.
 */
#include "BattleScene/CalculateDamage.h"
#include "Config/GameData.h"
#include "Config/PartnerSkillConf.h"
#include "Config/SkillConf.h"
#include "Config/UnitBaseConf.h"
#include "Engine/Core/Random.h"
#include "tests/config/TableFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Skill 1002 at level 1 doubles the outer attack; partner skill 50001 adds 100.
constexpr int kDoubling = 100201;
// A skill code is the table ID times 100 plus the level: 50001 x 100 + 2.
constexpr int kPartnerSkillLevel2 = 5000102;

class Damage : public ::testing::Test {
protected:
    void SetUp() override {
        // OutAttackPrecent is a share added to the attack, so 1 turns 100 into 200.
        ASSERT_TRUE(m_skills.loadFromFile(m_files.write("skills.xml", R"(
<SKILL ID="1002" name="乙" desc="" LEVEL="1" preSkill="0">
  <LEVEL skillLevel="1" costPower="1" desc="" OutAttackPrecent="1"/>
</SKILL>)")));
        // One row serves all levels of a partner skill; the bonus of a higher level is worked out
        // from addHurt.
        ASSERT_TRUE(m_partnerSkills.loadFromFile(m_files.write("partner_skills.xml", R"(
<SKILL ID="50001" name="镖" desc="" LEVEL="10" addHurt="100" quarty="2"/>)")));
        GameData::pSkillConf = &m_skills;
        GameData::pPartnerSkillConf = &m_partnerSkills;
        // Pinning chooses the seed and seedRandom restarts the sequence from it, so a test's rolls
        // do not depend on which tests ran before.
        engine::pinRandomSeed(11);
        engine::seedRandom();
        attacker.kind = kUnitHero;
        attacker.level = 10;
        target.kind = kUnitNormal;
        target.level = 10;
        target.maxHp = 5000;
    }
    // The global pointers refer to members of this fixture and must be cleared before it is
    // destroyed. Without the reset of the battle type, a test after an arena test would get arena
    // damage for enemy heroes.
    void TearDown() override {
        GameData::pSkillConf = nullptr;
        GameData::pPartnerSkillConf = nullptr;
        engine::pinRandomSeed(std::nullopt);
        CalculateDamage::setBattleType(kBattleStage);
    }

    // A plain hit with no buff on either side; steal and crit are outputs, overwritten by later
    // calls.
    float normal() { return CalculateDamage::getNormalAttackHurt(0, 0, attacker, target, 1, 1, steal, crit); }

    TableFiles m_files;
    SkillConf m_skills;
    PartnerSkillConf m_partnerSkills;
    UnitBaseConf attacker;
    UnitBaseConf target;
    // The starting values of steal and crit are ones an ordinary hit has to replace, so an output
    // left unwritten can be noticed.
    float steal = -1;
    bool crit = true;
};

TEST(DamageRange, theRandomPartIsOnePercentOfTheBaseAboveTwo) {
    EXPECT_EQ(CalculateDamage::randomRange(0), 2);
    EXPECT_EQ(CalculateDamage::randomRange(250), 2);
    EXPECT_EQ(CalculateDamage::randomRange(300), 3);
    // The percentage is cut, not rounded: 12.99 gives 12. Below 300 the least value of 2 applies.
    EXPECT_EQ(CalculateDamage::randomRange(1299), 12);
}

TEST_F(Damage, attackEqualToDefenceGivesOnlyTheRandomParts) {
    attacker.outAttack = 300;
    target.outDefence = 300;
    for (int i = 0; i < 40; ++i) {
        const float damage = normal();
        // 1 or 2 from each part.
        EXPECT_GE(damage, 2);
        // A base of 0 still has a range of 2, for the outer and the inner part alike, so the sum
        // runs from 1 + 1 to 2 + 2.
        EXPECT_LE(damage, 4);
        EXPECT_FALSE(crit);
    }
}

TEST_F(Damage, theHerosHitIsAttackAboveDefencePlusTheRandomParts) {
    attacker.outAttack = 800;
    attacker.suckHp = 5;
    target.outDefence = 300;
    for (int i = 0; i < 40; ++i) {
        // Outer base 500 with 1 to 5 more; inner 0 with 1 to 2.
        const float damage = normal();
        // The outer range is 1% of 500, so the limits are 500 + 1 + 1 and 500 + 5 + 2.
        EXPECT_GE(damage, 502);
        EXPECT_LE(damage, 507);
        // The attacker's suckHp is handed out as it is, not as a share of the damage.
        EXPECT_FLOAT_EQ(steal, 5);
    }
}

TEST_F(Damage, aSureCritMultipliesByOneAndAHalf) {
    attacker.outAttack = 500;
    target.outDefence = 300;
    // A rating this large makes the critical roll certain.
    attacker.crit = 1e12f;
    const float damage = normal();
    EXPECT_TRUE(crit);
    // (200 + 1..2 + 1..2) x 1.5, truncated.
    EXPECT_GE(damage, 303);
    // The sum before the factor is 202 to 204, which gives 303, 304 (cut from 304.5) or 306.
    EXPECT_LE(damage, 306);
}

TEST_F(Damage, trashTrapsAndThievesDealOneAndNeverCrit) {
    attacker.outAttack = 10000;
    attacker.crit = 1e12f;
    for (int kind : {kUnitTrash, kUnitTrapObject, kUnitTrapAttack, kUnitEnemyHero, kUnitThief}) {
        attacker.kind = kind;
        // Starting from false, the check shows that the hit does not switch crit on, not that it
        // writes it.
        crit = false;
        EXPECT_FLOAT_EQ(normal(), 1) << kind;
        EXPECT_FALSE(crit) << kind;
    }
}

TEST_F(Damage, monstersUseTheTargetsBuffAndNotTheirOwn) {
    attacker.kind = kUnitBoss;
    attacker.outAttack = 500;
    target.outDefence = 100;
    // A buff of the boss would double his attack; it is not read.
    const float damage = CalculateDamage::getNormalAttackHurt(kDoubling, 0, attacker, target, 1, 1, steal, crit);
    // 500 - 100 = 400, with 1 to 4 and 1 to 2 on top; a doubled attack would give at least 902.
    EXPECT_GE(damage, 402);
    EXPECT_LE(damage, 406);
}

TEST_F(Damage, theSkillPercentageCountsTwice) {
    attacker.outAttack = 100;
    for (int i = 0; i < 40; ++i) {
        // 100 x 2 from the attack getter, x 2 again in the formula: base 400, 1 to 4 more; inner 1 to 2.
        const float damage = CalculateDamage::getSkillAttackHurt(kDoubling, 0, 0, attacker, target, 1, 1, steal, crit);
        EXPECT_GE(damage, 402);
        EXPECT_LE(damage, 406);
    }
}

TEST_F(Damage, aSkillMissingFromTheTableAddsNothing) {
    attacker.outAttack = 100;
    const float damage = CalculateDamage::getSkillAttackHurt(999901, 0, 0, attacker, target, 1, 1, steal, crit);
    // The attack of 100 counts once, without any percentage, and the hit still lands.
    EXPECT_GE(damage, 102);
    EXPECT_LE(damage, 104);
}

TEST_F(Damage, aSkillHitAddsTheDamageBonusAboveTheReduction) {
    // Both attacks are left unset, so the skill's doubling has nothing to act on and the flat
    // bonus is seen alone.
    attacker.addHurt = 50;
    target.reduceHurt = 20;
    const float damage = CalculateDamage::getSkillAttackHurt(kDoubling, 0, 0, attacker, target, 1, 1, steal, crit);
    // Both bases 0 with 1 to 2 each, and 50 - 20.
    EXPECT_GE(damage, 32);
    EXPECT_LE(damage, 34);
}

TEST_F(Damage, aPartnerProjectileAddsItsSkillsBonusByLevel) {
    attacker.kind = kUnitPartner;
    attacker.id = 9999;
    // Level 2: k = 1.25, 100 x k x k = 156.25; the two random parts give 2 to 4.
    const float damage =
        CalculateDamage::getThrowAttackHurt(kPartnerSkillLevel2, 0, 0, attacker, target, 1, 1, steal, crit);
    EXPECT_GE(damage, 158);
    // The result is truncated: the highest roll gives 160.25, which would otherwise exceed this
    // limit.
    EXPECT_LE(damage, 160);
    // Partner projectiles leave steal unwritten, so it keeps the fixture's -1.
    EXPECT_FLOAT_EQ(steal, -1);
}

TEST_F(Damage, aPartnerProjectileAgainstAHeavyReductionCanGiveNothing) {
    attacker.kind = kUnitPartner;
    target.reduceHurt = 1000;
    // No least hit of 1 is applied here, unlike for a normal blow, so a caller has to expect zero
    // or a negative number.
    EXPECT_LE(CalculateDamage::getThrowAttackHurt(kPartnerSkillLevel2, 0, 0, attacker, target, 1, 1, steal, crit), 0);
}

TEST_F(Damage, projectilesOfOtherKindsHurtOnlyInTheArena) {
    attacker.kind = kUnitEnemyHero;
    attacker.outAttack = 100;
    EXPECT_FLOAT_EQ(CalculateDamage::getThrowAttackHurt(kDoubling, 0, 0, attacker, target, 1, 1, steal, crit), 0);
    // Only the global battle type differs between the two calls. In the arena the doubling counts
    // twice: 100 x 2 x 2 = 400, plus at least 2.
    CalculateDamage::setBattleType(kBattleArena);
    EXPECT_GE(CalculateDamage::getThrowAttackHurt(kDoubling, 0, 0, attacker, target, 1, 1, steal, crit), 402);
}

TEST_F(Damage, inTheArenaEveryFighterHitsWithHisAttackAndBothBuffs) {
    attacker.kind = kUnitEnemyHero;
    attacker.outAttack = 500;
    target.outDefence = 100;
    // Outside the arena an enemy hero's blow is nothing, raised to the least hit.
    EXPECT_FLOAT_EQ(normal(), 1);
    CalculateDamage::setBattleType(kBattleArena);
    // 500 - 100 = 400 plus 1 to 4 for the outer part, 0 plus 1 to 2 for the inner one.
    EXPECT_GE(normal(), 402);
    // This is a new roll, so the two limits are checked on different hits.
    EXPECT_LE(normal(), 406);
    // The attacker's own buff doubles his attack, which only the arena reads for a non-hero.
    EXPECT_GE(CalculateDamage::getNormalAttackHurt(kDoubling, 0, attacker, target, 1, 1, steal, crit), 902);
}

TEST_F(Damage, theSameSeedGivesTheSameHits) {
    attacker.outAttack = 90000;
    attacker.crit = 300;
    auto hits = [this] {
        // Reseeding inside the lambda makes both lists start at the same point; otherwise the
        // second would continue the sequence. An attack of 90000 gives a random range of 900, so
        // equal lists by chance are practically ruled out.
        engine::seedRandom();
        std::vector<float> out;
        for (int i = 0; i < 30; ++i) {
            out.push_back(normal());
        }
        return out;
    };
    EXPECT_EQ(hits(), hits());
}

} // namespace
