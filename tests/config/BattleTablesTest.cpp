/*
 * Pins down how the battle tables turn XML into records: missions with their waves, traps and
 * prizes, monsters, thrown attacks, AI trees and scenes. Each test gives a short text to a fresh
 * table and reads the result through the table's getters. Three outcomes recur: a missing optional
 * attribute takes a default, some faulty entries are skipped, and a missing required attribute
 * makes the load return false while the rows read before it stay. Messages that matter are caught
 * by a CapturedLog, which has to exist before the load.
 */
#include "Config/AIConfig.h"
#include "Config/BattleMissionConf.h"
#include "Config/BattleSceneConf.h"
#include "Config/MonsterConf.h"
#include "Config/ThrowAttackConfig.h"
#include "tests/config/TableFiles.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The tag is left open on purpose, so that mission() can add attributes before closing it.
const char* const kMissionHead = R"(<MISSION ID="7" name="山道" missionType="1" passTime="60")";

// Wraps attributes and child elements into a complete mission 7. Both may be empty, which gives
// the smallest mission that loads.
std::string mission(std::string_view attributes, std::string_view children) {
    return std::string(kMissionHead) + " " + std::string(attributes) + ">" + std::string(children) + "</MISSION>";
}

TEST(BattleMissionConf, WavesRepeatEachMonsterByItsCount) {
    const TableFiles files;
    BattleMissionConf table;
    const CapturedLog log;

    // The entries give 3 + 0 + 1000 + 1 = 1004 monsters. The third count lies one below the
    // smallest 32-bit integer and is cut to 1000, so monster 8 fills the places 3 to 1002 and the
    // entry without attributes comes last.
    ASSERT_TRUE(files.load(table, mission("", R"(
        <MISSION_STAGE clipScreenX="0" clipScreenLen="960"><BORN_MONSTER>
          <MONSTER ID="5" count="3" basePosY="180.7" clipScreenX="700"/>
          <MONSTER ID="6" count="0"/>
          <MONSTER ID="8" count="-2147483649"/>
          <MONSTER/>
        </BORN_MONSTER></MISSION_STAGE>)")));

    const MissionConf_t* read = table.getMission(7);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->stages.size(), 1u);
    const std::vector<MonsterUnit>& clip = read->stages[0].clips.at(0);
    // A count past all reason stands for the most one entry may hold.
    ASSERT_EQ(clip.size(), 1004u);
    EXPECT_EQ(clip[2].id, 5);
    EXPECT_EQ(clip[1002].id, 8);
    // The height is read as a whole number: 180.7 loses its fraction.
    EXPECT_EQ(clip[2].basePosY, 180.0f);
    // A monster without attributes is one of monster 1, on the right, at height 1.
    EXPECT_EQ(clip[1003].id, 1);
    EXPECT_EQ(clip[1003].isRight, 1);
    EXPECT_EQ(clip[1003].basePosY, 1.0f);
    EXPECT_EQ(read->stages[0].refreshTime, 1.0f);
    EXPECT_TRUE(log.contains("7,"));
}

TEST(BattleMissionConf, AStageWithoutItsStretchIsLeftOutAndTheNextOneStays) {
    const TableFiles files;
    BattleMissionConf table;

    // The first stage lacks clipScreenLen. That drops only the stage, with its monsters, and the
    // load still succeeds.
    ASSERT_TRUE(files.load(table, mission("", R"(
        <MISSION_STAGE clipScreenX="0"><BORN_MONSTER><MONSTER ID="5"/></BORN_MONSTER></MISSION_STAGE>
        <MISSION_STAGE clipScreenX="960" clipScreenLen="480"/>)")));

    ASSERT_EQ(table.getMission(7)->stages.size(), 1u);
    EXPECT_EQ(table.getMission(7)->stages[0].clipScreenX, 960.0f);
}

TEST(BattleMissionConf, AttributesTakeTheirDefaultsAndListsTheirRules) {
    const TableFiles files;
    BattleMissionConf table;
    const CapturedLog log;

    // needItem is read as pairs of id and count and ends at the pair 0,0, so 10002 is not reached.
    // missionSore keeps its first three numbers and ignores the fourth.
    ASSERT_TRUE(files.load(table, mission(R"(needItem="10001,2,0,0,10002,5" missionSore="1,2,3,4" rolePos="-40,120")",
                                          R"(<TRAPS><TRAP ID="3" attackout="20"/></TRAPS>
                                             <PASS_PRIZE prize="1,2" changePrize="3,4,50"/>
                                             <PASS_PRIZE prize="5,6"/>)")));

    const MissionConf_t& read = *table.getMission(7);
    ASSERT_EQ(read.needItem.size(), 1u);
    EXPECT_EQ(read.needItem[0].count, 2);
    EXPECT_TRUE(log.contains("mission Need Item: 7 10001 2"));
    EXPECT_THAT(read.missionSore, ElementsAre(1, 2, 3));
    EXPECT_THAT(read.rolePos, ElementsAre(-40.0f, 120.0f));
    EXPECT_EQ(read.strSceneFile, "BattleScene/SceneBg/bs_1_1.ccbi");
    EXPECT_EQ(read.communityID, 1);
    EXPECT_EQ(read.enterLevel, 1);
    // Prizes of several PASS_PRIZE elements are gathered in one list. A changePrize has three
    // numbers, the last being its rate.
    EXPECT_EQ(read.passPrize.size(), 2u);
    EXPECT_EQ(read.passChangePrize.at(0).rate, 50.0f);
    const TrapUnit& trap = read.traps.at(0);
    // Of the trap's values only the attack was given; the rest are defaults, which differ from
    // field to field.
    EXPECT_EQ(trap.maxHp, 4);
    EXPECT_EQ(trap.outAttack, 20.0f);
    EXPECT_EQ(trap.inDefence, 1.0f);
    EXPECT_EQ(trap.crit, 0.0f);
}

TEST(BattleMissionConf, AMissingRequiredAttributeFailsTheLoadAndKeepsTheMissionsBefore) {
    struct Case {
        const char* broken;
    };
    // The broken missions lack, in turn, the missionType, the name, and the attributes of their
    // background. A valid mission stands before each one, and it must outlive the failed load.
    for (const Case each :
         {Case{R"(<MISSION ID="8" name="x" passTime="1"/>)"}, Case{R"(<MISSION ID="8" missionType="1" passTime="1"/>)"},
          Case{R"(<MISSION ID="8" name="x" missionType="1" passTime="1"><BG_SCENE/></MISSION>)"}}) {
        const TableFiles files;
        BattleMissionConf table;

        EXPECT_FALSE(files.load(table, mission("", "") + each.broken + mission("", ""))) << each.broken;
        EXPECT_EQ(table.missions().size(), 1u) << each.broken;
        EXPECT_EQ(table.getMission(8), nullptr) << each.broken;
    }
}

TEST(BattleMissionConf, CountsMonstersIntoTheCallersArrayWithoutOverflowingIt) {
    const TableFiles files;
    BattleMissionConf table;
    ASSERT_TRUE(files.load(table, mission("", R"(<MISSION_STAGE clipScreenX="0" clipScreenLen="1"><BORN_MONSTER>
          <MONSTER ID="5" count="2"/><MONSTER ID="6"/><MONSTER ID="7"/></BORN_MONSTER></MISSION_STAGE>)")));
    // The mission has three kinds of monster but the array only two places, so the third kind is
    // left out and the count stops at 2.
    std::array<MonsterCountInfo_t, 2> out{};
    int count = 0;
    const CapturedLog log;

    table.getMonsterCountInfo(7, out, count);

    EXPECT_EQ(count, 2);
    EXPECT_EQ(out[0].count, 2);
    EXPECT_EQ(out[1].monsterId, 6);
    // An unknown mission leaves the count as the caller passed it, here still 2 from the call
    // before. A caller that needs zero has to set it first.
    table.getMonsterCountInfo(99, out, count);
    EXPECT_EQ(count, 2);
}

TEST(BattleMissionConf, BackgroundReaderStopsAtAPictureWithoutAName) {
    const ParsedElement element(R"(<BG posY="40"><PICTURE pic="a.png" flipX="1" fPosX="3"/><PICTURE/></BG>)");
    float posY = 0;
    std::vector<MissionBG_t> list;

    // Reading fails at the second picture, but the height and the first picture are already in the
    // caller's variables and stay there.
    EXPECT_FALSE(BattleSceneConf::loadMissionBgScene(element.get(), posY, list));
    EXPECT_EQ(posY, 40.0f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].flipX);
    EXPECT_EQ(list[0].fPosX, 3.0f);
}

TEST(MonsterConf, DefaultsFillMissingStatsAndTheFirstRowOfAnIdStays) {
    const TableFiles files;
    MonsterConf table;
    // The monsters always come from their own file, whatever the path.
    files.write("monster_config.xml", R"(<MONSTER ID="5" ResourceID="9" monsterType="2"/>
                                         <MONSTER ID="5" ResourceID="10" monsterType="4" name="second"/>)");

    ASSERT_TRUE(table.loadFromFile("config/elsewhere.xml"));

    const MonsterUnitConf* monster = table.getMonster(5);
    ASSERT_NE(monster, nullptr);
    // Resource 9 comes from the first row; the second row with id 5 changes nothing.
    EXPECT_EQ(monster->resourceID, 9);
    EXPECT_EQ(monster->aiID, 1);
    EXPECT_EQ(monster->maxHp, 400);
    EXPECT_EQ(monster->outAttack, 1.0f);
    EXPECT_EQ(monster->level, 1);
    EXPECT_EQ(monster->dropGoldRatio, 1.0f);
    EXPECT_EQ(table.getMonster(6), nullptr);
}

TEST(MonsterConf, AMonsterWithoutItsKindFailsTheTable) {
    const TableFiles files;
    MonsterConf table;
    files.write("monster_config.xml",
                R"(<MONSTER ID="5" ResourceID="9" monsterType="2"/><MONSTER ID="6" ResourceID="9"/>)");

    // Monster 6 has no monsterType. The load reports failure, yet monster 5, read before it, can
    // still be looked up.
    EXPECT_FALSE(table.loadFromFile("config/monster_config.xml"));
    EXPECT_NE(table.getMonster(5), nullptr);
}

TEST(ThrowAttackConfig, FlightValuesComeFromTheElementOfTheFlightType) {
    const TableFiles files;
    ThrowAttackConfig table;

    // Attack 1 flies by speed and ignores its curve element. Attack 2 flies by curve, and the
    // later of its two elements wins. Attack 3 has a flight type that is neither, and still loads.
    ASSERT_TRUE(files.load(table, R"(
        <THROW_ATTACK ID="1" resID="1" attackType="1" attackValue="1.5" throwType="1" throwStartX="-20,30">
          <THROW_SPEED throwSpeedX="12" throwSpeedY="1" throwSpeedAddX="0.5" throwSpeedAddY="-1"/>
          <THROW_BEZIER throwSpeed="9"/>
        </THROW_ATTACK>
        <THROW_ATTACK ID="2" resID="2" attackType="1" attackValue="1" throwType="2">
          <THROW_BEZIER throwSpeed="1" throwHeight="50"/><THROW_BEZIER throwSpeed="2" throwHeight="60"/>
        </THROW_ATTACK>
        <THROW_ATTACK ID="3" resID="2" attackType="1" attackValue="1" throwType="9"><THROW_SPEED/></THROW_ATTACK>)"));

    EXPECT_THAT(table.getThrowAttackFromID(1)->throwValues, ElementsAre(12.0f, 1.0f, 0.5f, -1.0f));
    EXPECT_THAT(table.getThrowAttackFromID(1)->throwStart, ElementsAre(-20.0f, 30.0f));
    // A curve fills only speed and height; the other two of the four places are zero.
    EXPECT_THAT(table.getThrowAttackFromID(2)->throwValues, ElementsAre(2.0f, 60.0f, 0.0f, 0.0f));
    EXPECT_EQ(table.getThrowAttackFromID(3)->attackInterval, 0.5f);
    EXPECT_EQ(table.getThrowAttackFromID(4), nullptr);
}

TEST(ThrowAttackConfig, ACurveWithoutItsHeightFailsTheTable) {
    const TableFiles files;
    ThrowAttackConfig table;

    // throwHeight is required once the flight type is 2, so the whole load fails.
    EXPECT_FALSE(files.load(table, R"(<THROW_ATTACK ID="2" resID="2" attackType="1" attackValue="1" throwType="2">
                                        <THROW_BEZIER throwSpeed="1"/></THROW_ATTACK>)"));
}

TEST(AIConfig, TreesKeepTheirNodesInFileOrder) {
    const TableFiles files;
    AIConfig table;

    ASSERT_TRUE(files.load(table, R"(<AI_TREE ID="3">
        <TREE_NODE nodeID="1" nodeType="JUDGE" judgeType="2" judgeNorm="1.5">
          <AI_JUDGE judgeValue="5" childId="2"/><AI_JUDGE judgeValue="0" nextTreeID="4"/></TREE_NODE>
        <TREE_NODE nodeID="2" nodeType="POLICY"><AI_POLICY policyResult="3" randEnd="100"/></TREE_NODE>
      </AI_TREE>)"));

    const AIJudgeTree* tree = table.getAIFromID(3);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->size(), 2u);
    // A judge value is a yes or no: 5 counts as true just as 1 would, and 0 as false.
    EXPECT_TRUE((*tree)[0].conditions[0].judgeValue);
    EXPECT_FALSE((*tree)[0].conditions[1].judgeValue);
    EXPECT_EQ((*tree)[0].conditions[1].nextTreeID, 4);
    // A POLICY node has no judge type of its own and keeps 0, and a policy without a running time
    // gets 20 frames.
    EXPECT_EQ((*tree)[1].judgeType, 0);
    EXPECT_EQ((*tree)[1].policies[0].runFrames, 20);
    EXPECT_EQ((*tree)[1].policies[0].randEnd, 100.0f);
}

TEST(AIConfig, ANodeKindIsComparedExactly) {
    const TableFiles files;
    AIConfig table;
    const CapturedLog log;

    // Kinds are written in capitals; "judge" is not taken for "JUDGE" and fails the load with a
    // message.
    EXPECT_FALSE(
        files.load(table, R"(<AI_TREE ID="1"><TREE_NODE nodeID="1" nodeType="judge" judgeType="1"/></AI_TREE>)"));
    EXPECT_TRUE(log.contains("load AI config nodeType error!"));
}

TEST(BattleSceneConf, ScenesKeepTheirMusicAndResourcesTheirFiles) {
    const TableFiles files;
    BattleSceneConf table;
    // Scene 1 appears twice and keeps the music of its first row, while scene 2 has none and
    // yields an empty string.
    ASSERT_TRUE(files.load(table, R"(<SCENE ID="1" music="a.mp3"/><SCENE ID="1" music="b.mp3"/><SCENE ID="2"/>)"));
    const ParsedElement sources(R"(<S><SOURCE file="a.plist"/><SOURCE/><SOURCE file="b.plist"/></S>)");
    std::vector<std::string> list;

    EXPECT_EQ(table.getSceneConf(1)->music, "a.mp3");
    EXPECT_EQ(table.getSceneConf(2)->music, "");
    // The list ends at the SOURCE without a file: a.plist is kept and b.plist never read.
    EXPECT_FALSE(BattleSceneConf::loadMissionResource(sources.get(), list));
    EXPECT_THAT(list, ElementsAre("a.plist"));
}

} // namespace
