/*
 * Pins down how a unit's own attributes combine with the values of a passive skill. The fixture
 * writes a two-skill table to a file, loads it and points GameData::pSkillConf at it, so that the
 * getters of UnitBaseConf can look up the skill numbers the tests pass. The expected values fix
 * where fractions are dropped: attack loses them after each step, defence and hurt keep them, and
 * the fight point loses them once, after its sum.
 */
#include "Config/GameData.h"
#include "Config/UnitBaseConf.h"
#include "tests/config/TableFiles.h"

#include <gmock/gmock.h>

namespace {

constexpr int kStrong = 100101; // skill 1001 at level 1
constexpr int kSharp = 100201;  // skill 1002 at level 1
// Has the same shape as the two above, skill 9999 at level 1, but the table holds no such skill,
// so it must act like 0.
constexpr int kUnknown = 999901;

// The flat values of skill 1001 differ from one another, which helps to show a getter that reads
// its neighbour's attribute. Skill 1002 has shares and no flat values.
constexpr const char* kSkills = R"(
<SKILL ID="1001" name="甲" desc="" LEVEL="1" preSkill="0">
  <LEVEL skillLevel="1" costPower="1" desc="" OutAttackValue="10" OutAttackPrecent="0.5" InAttackValue="4"
         InAttackPrecent="0.25" OutDefPrecent="0.5" InDefPrecent="0.25" ReducehurtValue="2" ReducehurtPrecent="0.5"
         AddhurtValue="3" AddhurtPrecent="1" CritPrecent="2.5" HPValue="40" defCritValue="7" OutDefValue="6"
         InDefValue="5"/>
</SKILL>
<SKILL ID="1002" name="乙" desc="" LEVEL="1" preSkill="0">
  <LEVEL skillLevel="1" costPower="1" desc="" OutAttackPrecent="0.1" InAttackPrecent="1"/>
</SKILL>)";

class UnitStats : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_skills.loadFromFile(m_files.write("skills.xml", kSkills)));
        GameData::pSkillConf = &m_skills;
        unit.level = 2;
        unit.maxHp = 100;
        // The half point shows where attack is cut: 25 x 1.1 ends as 27, while an uncut 25.5 x 1.1
        // would end as 28.
        unit.outAttack = 25.5f;
        unit.inAttack = 10;
        unit.outDefence = 8;
        unit.inDefence = 4;
        unit.crit = 3;
        unit.toughness = 6;
        unit.reduceHurt = 1;
        unit.addHurt = 2;
        unit.recoverHp = 9;
        unit.suckHp = 50;
    }
    // The pointer outlives the fixture and m_skills does not, so it is cleared before it can
    // dangle.
    void TearDown() override { GameData::pSkillConf = nullptr; }

    UnitBaseConf unit;

private:
    TableFiles m_files;
    SkillConf m_skills;
};

} // namespace

TEST_F(UnitStats, AttackAddsTheSecondSkillThenTheFirstSkillsShareInWholePoints) {
    EXPECT_EQ(unit.getOutAttack(0, 0), 25.0f);
    EXPECT_EQ(unit.getOutAttack(0, kStrong), 53.0f);      // (10 + 25.5) x 1.5 = 53.25
    EXPECT_EQ(unit.getOutAttack(kSharp, kStrong), 58.0f); // 53 x 1.1 = 58.3
    EXPECT_EQ(unit.getOutAttack(kSharp, 0), 27.0f);       // 25 x 1.1 = 27.5
    EXPECT_EQ(unit.getInAttack(0, kStrong), 17.0f);       // (4 + 10) x 1.25 = 17.5
    // The cut between the two steps shows here: an uncut 17.5 x 2 would be 35.
    EXPECT_EQ(unit.getInAttack(kSharp, kStrong), 34.0f);  // 17 x 2
    EXPECT_EQ(unit.getOutAttack(kUnknown, kUnknown), 25.0f);
}

TEST_F(UnitStats, DefenceCritAndHurtTakeTheSkillsShare) {
    EXPECT_FLOAT_EQ(unit.getOutDef(kStrong), 12.0f); // 8 x 1.5
    EXPECT_FLOAT_EQ(unit.getOutDef(0), 8.0f);
    EXPECT_FLOAT_EQ(unit.getInDef(kStrong), 5.0f);      // 4 x 1.25
    EXPECT_FLOAT_EQ(unit.getReduceHurt(kStrong), 4.5f); // (2 + 1) x 1.5
    EXPECT_FLOAT_EQ(unit.getAddhurt(kStrong), 10.0f);   // (3 + 2) x 2
    EXPECT_FLOAT_EQ(unit.getCrit(kStrong), 5.5f);       // 3 + 2.5
    EXPECT_FLOAT_EQ(unit.getCrit(kUnknown), 3.0f);
    EXPECT_FLOAT_EQ(unit.getReduceHurt(0), 1.0f);
    EXPECT_FLOAT_EQ(unit.getAddhurt(0), 2.0f);
    // The skill's defCritValue of 7 is not added here; getPSkillToughness hands it out separately.
    EXPECT_FLOAT_EQ(unit.getToughness(kStrong), 6.0f);
    EXPECT_FLOAT_EQ(unit.getRecoverHP(), 9.0f);
    EXPECT_FLOAT_EQ(unit.getCritTimes(), 1.5f);
    EXPECT_EQ(unit.getLV(), 2);
    EXPECT_EQ(unit.getMaxHP(), 100);
}

TEST_F(UnitStats, LifeStealNeverExceedsTheDamage) {
    // The unit steals 50, so a hit of 30 caps it and a hit of 80 leaves it whole.
    EXPECT_FLOAT_EQ(unit.getSuckHP(30, kStrong), 30.0f);
    EXPECT_FLOAT_EQ(unit.getSuckHP(80, 0), 50.0f);
}

TEST_F(UnitStats, PassiveSkillValuesComeFromTheLevelRow) {
    EXPECT_EQ(unit.getPSkillHp(kStrong), 40);
    EXPECT_EQ(unit.getPSkillOutAttack(kStrong), 10);
    EXPECT_EQ(unit.getPSkillInAttack(kStrong), 4);
    EXPECT_EQ(unit.getPSkillOutDef(kStrong), 6);
    EXPECT_EQ(unit.getPSkillInDef(kStrong), 5);
    EXPECT_EQ(unit.getPSkillReduceHurt(kStrong), 2);
    EXPECT_EQ(unit.getPSkillAddHurt(kStrong), 3);
    EXPECT_EQ(unit.getPSkillToughness(kStrong), 7);
    EXPECT_EQ(unit.getPSkillCrit(kStrong), 2); // 2.5, toward zero
    for (const int none : {0, kUnknown}) {
        EXPECT_EQ(unit.getPSkillHp(none), 0);
        EXPECT_EQ(unit.getPSkillCrit(none), 0);
        EXPECT_EQ(unit.getPSkillToughness(none), 0);
    }
}

TEST(UnitFightPoint, WeighsEveryAttributeAndTruncatesOnceAtTheEnd) {
    UnitBaseConf unit;
    unit.maxHp = 100;
    unit.outAttack = 10;
    unit.inAttack = 10;
    unit.outDefence = 5;
    unit.inDefence = 5;
    unit.crit = 3;
    // 200 + 60 + 20 + 4.5
    EXPECT_EQ(unit.getFightPoint(), 284);
    // 284.5 + 2.5 is 287; cutting each term on its own would give 284 + 2 = 286.
    unit.reduceHurt = 0.5f;
    // The two halves make a whole.
    EXPECT_EQ(unit.getFightPoint(), 287);
    unit.toughness = 1;
    unit.addHurt = 1;
    unit.recoverHp = 1;
    unit.suckHp = 1;
    // + 1 + 5 + 3 + 5
    EXPECT_EQ(unit.getFightPoint(), 301);
}
