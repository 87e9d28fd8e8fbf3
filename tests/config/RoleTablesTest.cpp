/*
 * Loads one table at a time from a few rows of XML written in the test and checks the values that
 * the table derives from them: running totals, products, defaults and limits. Each test owns its
 * table object and goes through TableFiles, so nothing passes through GameData. A CapturedLog has
 * to exist before the call whose lines a test looks for. Two kinds of surplus are kept apart
 * throughout: a row out of sequence fails the load but leaves the earlier rows, while rows past a
 * table's capacity are ignored and the load succeeds.
 */
#include "Config/LVConf.h"
#include "Config/PartnerConfig.h"
#include "Config/PartnerSkillConf.h"
#include "Config/PrestigeChallengeConfig.h"
#include "Config/RoleAttrConf.h"
#include "Config/RoleForceConfig.h"
#include "Config/RoleNerveConfig.h"
#include "Config/SkillConf.h"
#include "Engine/Core/Log.h"
#include "tests/config/TableFiles.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Learned = std::map<int, std::tuple<unsigned, unsigned, unsigned>>;

TEST(LVConf, LevelsMustFollowOneAnotherAndThoseBeforeAGapStay) {
    const TableFiles files;
    LVConf table;
    const CapturedLog log;

    EXPECT_FALSE(files.load(table, R"(<LEVEL LV="1" EXP="100"/><LEVEL LV="2" EXP="200"/><LEVEL LV="4" EXP="300"/>)"));

    EXPECT_EQ(table.getLVLimit(), 2);
    // 100 + 200 from the two rows before the gap. Had the row for level 4 been added too, the
    // total would be 600.
    EXPECT_EQ(table.getExpLimit(), 300u);
}

TEST(LVConf, ExperienceGivesTheLevelItFallsIn) {
    const TableFiles files;
    LVConf table;
    // EXP is what it takes to get through a level, so level 2 starts at 100, level 3 at 300, and
    // the table ends at 600.
    ASSERT_TRUE(files.load(table, R"(<LEVEL LV="1" EXP="100"/><LEVEL LV="2" EXP="200"/><LEVEL LV="3" EXP="300"/>)"));
    const CapturedLog log;

    for (const auto& [exp, level] :
         std::vector<std::pair<uint64_t, int>>{{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}}) {
        EXPECT_EQ(table.getLevelFromExp(exp), level) << exp;
    }
    // This has to come before the lookup of 600, since the log keeps everything written after it
    // was created.
    EXPECT_FALSE(log.contains("input error"));
    // 600 is the table's total and no longer falls in any level, so the last level is given and
    // the input is logged.
    EXPECT_EQ(table.getLevelFromExp(600), 3);
    EXPECT_TRUE(log.contains("input error exp [600]"));
    // 150 is 50 into level 2, which is 200 wide, so 50 / 200 = 0.25. In the last level the share
    // is 0 however far the experience has got, as 450 shows.
    EXPECT_FLOAT_EQ(table.getPercent(150), 0.25f);
    EXPECT_EQ(table.getPercent(450), 0.0f);
    EXPECT_EQ(table.getLVExp(3), 300u);
    EXPECT_EQ(table.getLVExp(0), 0u);
    EXPECT_EQ(table.getLVExp(4), 0u);
}

TEST(LVConf, LevelsBeyondTheLastThatFitsAreLeftOut) {
    const TableFiles files;
    LVConf table;
    std::string rows;
    // Two rows more than fit. Unlike a gap, this is no error: the load succeeds and the surplus is
    // dropped.
    for (int level = 1; level <= LVConf::kMaxLevel + 2; ++level) {
        rows += engine::format(R"(<LEVEL LV="%d" EXP="9000000000"/>)", level);
    }

    EXPECT_TRUE(files.load(table, rows));
    EXPECT_EQ(table.getLVLimit(), LVConf::kMaxLevel);
    // One row alone exceeds 32 bits, so this also checks that both the rows and their sum are kept
    // in 64 bits.
    EXPECT_EQ(table.getExpLimit(), 9000000000ull * LVConf::kMaxLevel);
}

TEST(RoleAttrConf, TrainingMaximaAreTheBaseTimesTheFactorOfTheSameAttribute) {
    const TableFiles files;
    RoleAttrConf table;
    const CapturedLog log;

    // The factors run in the order life, outer attack, inner attack, outer defence, inner defence,
    // toughness, which differs from the order of the attributes in the row. All the numbers
    // differ, so a mix-up shows: inner attack is 30 * 4 = 120, and with the next factor it would
    // be 150.
    ASSERT_TRUE(files.load(table, R"(<ROLE_TYPE ID="2" roleFactor="2,3,4,5,6,7">
        <LEVEL LV="1" life="100" outAttack="10" outDef="20" inAttack="30" inDef="40" toughness="50" addhurt="9"/>
      </ROLE_TYPE>)"));

    // The level comes first and the role type second; the swapped call below finds nothing.
    const RoleAttrConf_t* row = table.getRoleAttrConf(1, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->addhurt, 9);
    EXPECT_EQ(row->maxLife, 200.0f);
    EXPECT_EQ(row->maxOutAttack, 30.0f);
    EXPECT_EQ(row->maxInAttack, 120.0f);
    EXPECT_EQ(row->maxOutDef, 100.0f);
    EXPECT_EQ(row->maxInDef, 240.0f);
    EXPECT_EQ(row->maxToughness, 350.0f);
    EXPECT_EQ(table.getRoleAttrConf(2, 1), nullptr);
    // Level 1 of type 2 gives 20001, so the type sits above the level in the key.
    EXPECT_EQ(RoleAttrConf::getMapKey(1, 2), 20001);
    EXPECT_TRUE(log.contains("Role Attr Factor[2.000000 3.000000 4.000000 5.000000 6.000000 7.000000]"));
}

TEST(PartnerConfig, RowsKeepTheirRelationsAndNeedEveryBaseValue) {
    const TableFiles files;
    PartnerConfig table;
    const auto partner = [](int id, const char* extra) {
        return engine::format(R"(<PARTNER ID="%d" resourceID="1" item_id="60001" name="唐婉" profession="0" quarty="2"
            talent="1" talent_value="5" partner_fac="1" aptitude_fac="1" HP="1" inAtt="1" outAtt="1" inDef="1" %s>
            <RELATION relate_partner="2,3" effect_type="3" effect_value="0.05"/></PARTNER>)",
                              id, extra);
    };

    // The second partner lacks outDef, which fails the load, but the first partner was complete
    // and stays.
    EXPECT_FALSE(files.load(table, partner(1, R"(outDef="1")") + partner(2, "")));

    const PartnerConf_t* read = table.getPartnerConf(1);
    ASSERT_NE(read, nullptr);
    // The row gives no AI tree, so 7 is the default.
    EXPECT_EQ(read->aiID, 7);
    ASSERT_EQ(read->relations.size(), 1u);
    // The list has four fixed places, and those the file does not fill are 0. Partners 2 and 3 are
    // not in the table, which does not matter to the load.
    EXPECT_THAT(read->relations[0].relate_partner, ElementsAre(2, 3, 0, 0));
    EXPECT_EQ(table.getPartnerConf(2), nullptr);
    EXPECT_EQ(table.getPartnerMap().size(), 1u);
}

TEST(SkillConf, LevelsMustCountUpFromOne) {
    const TableFiles files;
    SkillConf table;
    const CapturedLog log;

    EXPECT_FALSE(files.load(table, R"(<SKILL ID="1001" name="a" desc="b" LEVEL="3">
        <LEVEL skillLevel="1" costPower="1" desc="c"/><LEVEL skillLevel="3" costPower="1" desc="c"/></SKILL>)"));
    // The index i counts from 0, so the row at i=1 must be level 2; it says 3.
    EXPECT_TRUE(log.contains("SKILL level ERR: ID=1001 i=1 level=3 max_level=200"));
}

TEST(SkillConf, ALevelWithoutDescriptionKeepsItsCostsAndLosesItsBonuses) {
    const TableFiles files;
    SkillConf table;

    ASSERT_TRUE(files.load(table, R"(<SKILL ID="2001" name="a" desc="b" LEVEL="1" preSkill="1001,1002">
        <LEVEL skillLevel="1" costPower="5" costYXB="7" costEnergy="3" HPValue="40"/></SKILL>
        <SKILL ID="3002" name="无描述"/>
        <SKILL ID="4001" name="x" desc="y" LEVEL="1"/>)"));

    const SkillLevel_t* level = table.getSkillLevel(2001, 1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->costPower, 5);
    EXPECT_EQ(level->costYXB, 7);
    EXPECT_EQ(level->costEnergy, 3);
    // The costs are read before the description and the bonuses after it, so the 40 in the file
    // never arrives.
    EXPECT_EQ(level->HPValue, 0);
    // The profession comes from the thousands of the ID: 2001 belongs to 2, 3002 to 3, and 4001 to
    // none of the professions.
    EXPECT_EQ(table.getSkill(2001)->profession, 2);
    EXPECT_THAT(table.getSkill(2001)->preSkill, ElementsAre(1001u, 1002u));
    // A skill without its description is kept, with what was read before it.
    ASSERT_NE(table.getSkill(3002), nullptr);
    EXPECT_EQ(table.getSkill(3002)->unlockLevel, 0);
    EXPECT_THAT(table.getHeroSkillVec(3), ElementsAre(3002u));
    // A skill of no profession is kept out of every profession's list.
    EXPECT_NE(table.getSkill(4001), nullptr);
    EXPECT_TRUE(table.getHeroSkillVec(0).empty());
    EXPECT_TRUE(table.getHeroSkillVec(4).empty());
}

TEST(SkillConf, ASkillUnlocksWhenEveryPrerequisiteReachesLevelTen) {
    const TableFiles files;
    SkillConf table;
    ASSERT_TRUE(files.load(table, R"(<SKILL ID="1003" name="a" desc="b" LEVEL="1" preSkill="1001,1002"/>
                                     <SKILL ID="1004" name="a" desc="b" LEVEL="1" preSkill="0"/>)"));
    struct Case {
        Learned learned;
        bool unlocks;
    };

    // The second number of each tuple is the skill's level. Levels 10 and 12 are enough, 9 is one
    // short, and a level of 30 in one skill does not make up for the other being absent.
    for (const Case& each : {Case{{{1001, {1001, 10, 0}}, {1002, {1002, 12, 0}}}, true},
                             Case{{{1001, {1001, 10, 0}}, {1002, {1002, 9, 0}}}, false},
                             Case{{{1001, {1001, 30, 0}}}, false}, Case{{}, false}}) {
        EXPECT_EQ(table.isEnableUnlockSkill(1003, &each.learned), each.unlocks) << each.learned.size();
        // A preSkill of 0 means no prerequisite, so the skill unlocks even for a hero who has
        // learned nothing.
        EXPECT_TRUE(table.isEnableUnlockSkill(1004, &each.learned));
    }
}

TEST(PartnerSkillConf, DefaultsProjectilesAndResources) {
    const TableFiles files;
    PartnerSkillConf table;
    const CapturedLog log;

    ASSERT_TRUE(files.load(table, R"(<SKILL ID="50001" name="a" desc="b" LEVEL="10" throwIdVec="3,4,65537">
        <SOURCE_LIST><SOURCE file="x.plist"/><SOURCE/><SOURCE file="y.plist"/></SOURCE_LIST></SKILL>)"));

    const PartnerSkillConf_t* skill = table.getPartnerSkill(50001);
    ASSERT_NE(skill, nullptr);
    // None of these four values is in the row, so they are the table's defaults.
    EXPECT_EQ(skill->relateHurt, 10);
    EXPECT_EQ(skill->addHurt, 10);
    EXPECT_EQ(skill->quarty, 2);
    EXPECT_FLOAT_EQ(skill->bescper, 0.1f);
    // Projectile ids are cut to 16 bits: 65537 - 65536 = 1.
    EXPECT_THAT(skill->throwIdVec, ElementsAre(3, 4, 1));
    // The list ends at the first SOURCE without a file, so y.plist after it is not taken.
    EXPECT_THAT(skill->resources, ElementsAre("action/x.plist"));
    EXPECT_TRUE(log.contains("add SKILL: 50001"));
}

TEST(RoleForceConfig, RowsAreRunningTotalsOfTheirOwnValues) {
    const TableFiles files;
    RoleForceConfig table;
    // The totals are 10, 30 and 60 for forceExp and 5, 12 and 12 for life, because an attribute
    // left out counts as 0. A force level is reached when the experience equals its total: 59
    // gives 2 and 60 gives 3.
    ASSERT_TRUE(
        files.load(table, R"(<FORCE_CONF id="1" forceExp="10" life="5"/><FORCE_CONF id="2" forceExp="20" life="7"/>
                                     <FORCE_CONF id="3" forceExp="30"/>)"));

    for (const auto& [exp, level] :
         std::vector<std::pair<unsigned, unsigned>>{{9, 0}, {10, 1}, {59, 2}, {60, 3}, {900, 3}}) {
        EXPECT_EQ(table.getRoleForceLevel(exp), level) << exp;
    }
    EXPECT_EQ(table.getRoleForceSum(3)->life, 12);
    // Level 0 is a valid row of zeros, for a role that has not reached the first level.
    EXPECT_EQ(table.getRoleForceSum(0)->forceExp, 0);
    EXPECT_EQ(table.getRoleForceSum(4), nullptr);
    RoleForceConf_t own;
    // Fills the caller's struct with the row's own values, not the totals: 30 - 10 = 20 and 12 - 5
    // = 7. The return value is the same struct.
    ASSERT_EQ(table.getRoleForceConf(2, &own), &own);
    EXPECT_EQ(own.id, 2);
    EXPECT_EQ(own.forceExp, 20);
    EXPECT_EQ(own.life, 7);
}

TEST(CountedTables, ARowOutOfSequenceFailsTheLoadAndRowsPastTheLimitAreIgnored) {
    const TableFiles files;
    RoleForceConfig force;
    RoleNerveConfig nerves;
    PrestigeChallengeConfig prestige;
    std::string challenges;
    for (int id = 1; id <= 51; ++id) {
        challenges +=
            engine::format(R"(<CHALLENGE_CONF id="%d" titleName="称号" needPrestige="1" needLevel="1" needYxb="1"
                                         giftID="1" missionID="%d"/>)",
                           id, 30000 + id);
    }

    EXPECT_FALSE(files.load(force, R"(<FORCE_CONF id="1"/><FORCE_CONF id="3"/>)"));
    EXPECT_EQ(force.count(), 1);
    // The first row must have id 1, so a table starting at 2 fails at once.
    EXPECT_FALSE(files.load(nerves, R"(<NERVE id="2" name="a" need_air="1" rate="1" effect_type="1" effect_value="1"
                                              cooldown="1" need_level="1"/>)"));
    EXPECT_TRUE(files.load(prestige, challenges));
    EXPECT_EQ(prestige.getPrestigeChallengeCount(), 50);
    EXPECT_EQ(prestige.getPrestigeChallenge(50)->missionID, 30050);
    // The 51st row was ignored, so neither its id nor its mission number finds it.
    EXPECT_EQ(prestige.getPrestigeChallenge(51), nullptr);
    EXPECT_EQ(prestige.getPrestigeChallenge(0), nullptr);
    EXPECT_EQ(prestige.getPrestigeChallengeByMissionID(30051), nullptr);
}

TEST(RoleNerveConfig, EachLevelAddsItsValueToTheSumOfItsAttribute) {
    const TableFiles files;
    RoleNerveConfig table;
    const auto row = [](int id, int type, int value) {
        return engine::format(R"(<NERVE id="%d" name="穴" need_air="1" rate="1" effect_type="%d" effect_value="%d"
                                 cooldown="1" need_level="1"/>)",
                              id, type, value);
    };
    const CapturedLog log;

    ASSERT_TRUE(files.load(table, row(1, 2, 3) + row(2, 2, 5) + row(3, 12, 100) + row(4, 11, 1)));

    // Effect types count from 1 and the sums from 0, so type 2 adds to sums[1]: 3 + 5 = 8.
    EXPECT_EQ(table.getRoleNerve(2)->sums[1], 8);
    // A type that names no attribute changes no sum.
    EXPECT_EQ(table.getRoleNerve(3)->sums, table.getRoleNerve(2)->sums);
    EXPECT_EQ(table.getRoleNerve(4)->sums[10], 1);
    EXPECT_TRUE(log.contains("effect_type"));
    // Id 640 is within the table's capacity, so it answers with an unfilled row whose id is 0; 641
    // is outside and answers null. A caller has to tell the two apart.
    EXPECT_EQ(table.getRoleNerve(640)->id, 0);
    EXPECT_EQ(table.getRoleNerve(641), nullptr);
}

} // namespace
