#include "Config/AwardTaskConfig.h"
#include "Config/CommunitymapConf.h"
#include "Config/TaskConfig.h"
#include "Config/TutorialConfig.h"
#include "Engine/Core/Log.h"
#include "tests/config/TableFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(CommunitymapConf, ATownKeepsTheNpcsBeforeABrokenOneAndReadsOn) {
    const TableFiles files;
    CommunitymapConf table;

    ASSERT_TRUE(files.load(table, R"(
        <COMMUNITY ID="1" needLevel="1" name="临安城">
          <NPCS>
            <NPC npcID="101" ResourceID="1" name="王五" say="你好"/>
            <NPC npcID="102" ResourceID="1" name="李四" say="走过路过" pos="-10.5,20"/>
            <NPC npcID="103" ResourceID="1" name="无话"/>
            <NPC npcID="104" ResourceID="1" name="后来" say="迟了"/>
          </NPCS>
          <MISSIONS><MISSION ID="10001"/><MISSION/><MISSION ID="10003"/></MISSIONS>
          <MISSIONS><MISSION ID="10002"/></MISSIONS>
          <BOSS_MISSIONS ID="10021,10010,10022"/>
        </COMMUNITY>
        <COMMUNITY ID="2" needLevel="5" name="洛阳城"><NPCS><NPC npcID="101" ResourceID="2" name="别人" say="哦"/></NPCS></COMMUNITY>)"));

    const CommunitymapConf_t* town = table.getCommunity(1);
    ASSERT_NE(town, nullptr);
    EXPECT_THAT(town->npcs, ElementsAre(101, 102));
    EXPECT_THAT(town->missions, ElementsAre(10001, 10002));
    ASSERT_EQ(town->bossMissions.size(), 2u);
    EXPECT_EQ(town->bossMissions[0].bossMissionId, 10021);
    EXPECT_EQ(town->bossMissions[0].unlockMissionId, 10010);
    EXPECT_EQ(town->bossMissions[1].unlockMissionId, -1);
    EXPECT_EQ(town->cityFile, "Community/city_1.ccbi");
    EXPECT_THAT(table.getNpc(102)->pos, ElementsAre(-10.5f, 20.0f));
    EXPECT_EQ(table.getNpc(103), nullptr);
    // Both towns list NPC 101; the first town's NPC is the one found.
    EXPECT_THAT(table.getCommunity(2)->npcs, ElementsAre(101));
    EXPECT_EQ(table.getNpc(101)->name, "王五");
    EXPECT_EQ(table.getNpc(999), nullptr);
    EXPECT_EQ(table.getNpc(999), nullptr);
}

TEST(CommunitymapConf, ABrokenTownOrNpcLookFailsTheTable) {
    const auto resource = [](const char* extra) {
        return engine::format(R"(<NPCRESOURCE><NPC ResourceID="1" roleFile="r" headImage="h" resFile="f" plistFile="p"
                                 frameStart="1" %s/></NPCRESOURCE>)",
                              extra);
    };
    for (const std::string& broken : {std::string(R"(<COMMUNITY ID="2" name="无级"/>)"), resource("")}) {
        const TableFiles files;
        CommunitymapConf table;

        EXPECT_FALSE(files.load(table, R"(<COMMUNITY ID="1" needLevel="1" name="a"/>)" + broken)) << broken;
        EXPECT_NE(table.getCommunity(1), nullptr);
    }
    const TableFiles files;
    CommunitymapConf table;
    ASSERT_TRUE(files.load(table, resource(R"(frameCount="70000" contentSize="80,160")")));
    EXPECT_EQ(table.getNpcResource(1)->frameCount, 70000 % 65536);
    EXPECT_THAT(table.getNpcResource(1)->contentSize, ElementsAre(80.0f, 160.0f));
}

TEST(CommunitymapConf, NameListReadersStopAtAnEntryWithoutItsName) {
    const ParsedElement element(R"(<E><PLIST name="a.plist"/><PLIST/><PICTURE pic="b.png"/></E>)");
    std::vector<std::string> plists;
    std::vector<std::string> pictures;

    EXPECT_FALSE(CommunitymapConf::loadPlist(element.get(), plists));
    EXPECT_THAT(plists, ElementsAre("a.plist"));
    EXPECT_TRUE(CommunitymapConf::loadCommunityBgScene(element.get(), pictures));
    EXPECT_THAT(pictures, ElementsAre("b.png"));
}

TEST(TaskConfig, RewardExchangesGoToTheirProfessionSlots) {
    struct Case {
        const char* swaps;
        std::array<int, 4> slots;
    };
    for (const Case& each : {Case{"0,5001", {5001, 0, 0, 0}}, Case{"0,5001,1,5002", {5001, 0, 0, 0}},
                             Case{"1,5001,2,5002,3,5003", {0, 5001, 5002, 5003}},
                             Case{"1,5001,2,5002,3,5003,0,5004", {0, 5001, 5002, 5003}},
                             // A slot the task does not have is left out.
                             Case{"1,5001,7,5002,3,5003", {0, 5001, 0, 5003}}, Case{"", {0, 0, 0, 0}}}) {
        const TableFiles files;
        TaskConfig table;

        ASSERT_TRUE(files.load(table, engine::format(R"(<Task ID="1" name="a" desc="b" swapID="%s"/>)", each.swaps)));
        EXPECT_EQ(table.getTaskConfig(1)->swapID, each.slots) << each.swaps;
    }
}

TEST(TaskConfig, TalksFillTheirPlacesAndStagesAppendTheirLines) {
    const TableFiles files;
    TaskConfig table;

    ASSERT_TRUE(files.load(table, R"(<Task ID="3" name="a" desc="b">
        <NpcTalk idx="1" msg="第一句"/><NpcTalk idx="3" msg="第三句"/><NpcTalk idx="4" msg="多余"/><NpcTalk idx="0"/>
        <Stage stageType="1" npcID="7" overIndex="1"><Talk talkRoleID="7" msg="来了"/><Talk msg="嗯"/></Stage>
        <Stage stageType="2"><Talk talkRoleID="8" msg="又来了"/></Stage>
      </Task>)"));

    const TaskConfig_t* task = table.getTaskConfig(3);
    ASSERT_NE(task, nullptr);
    EXPECT_THAT(task->npcTalk, ElementsAre("第一句", "", "第三句"));
    EXPECT_EQ(task->talks.size(), 3u);
    EXPECT_EQ(task->talks[1].talkRoleID, 0);
    EXPECT_EQ(task->stageType, 2);
    EXPECT_EQ(task->npcID, 0);
    EXPECT_EQ(task->taskType, 1);
}

TEST(TaskConfig, ATaskWithoutNameOrDescriptionFailsTheTable) {
    for (const char* broken :
         {R"(<Task ID="2" desc="b"/>)", R"(<Task ID="2" name="a"/>)", R"(<Task name="a" desc="b"/>)"}) {
        const TableFiles files;
        TaskConfig table;

        EXPECT_FALSE(files.load(table, std::string(R"(<Task ID="1" name="a" desc="b"/>)") + broken)) << broken;
        EXPECT_NE(table.getTaskConfig(1), nullptr);
        EXPECT_EQ(table.getTaskConfig(2), nullptr);
    }
}

TEST(AwardTaskConfig, TasksLiveAtTheirIdsAndTheFirstOfAnIdStays) {
    const TableFiles files;
    AwardTaskConfig table;

    ASSERT_TRUE(
        files.load(table, R"(<Task ID="0" desc="零"/><Task ID="5" desc="先" needCount="3"/><Task ID="5" desc="后"/>
        <Task ID="601" desc="超出"/><Task ID="-3" desc="负"/><Task ID="600" desc="末"/><Task ID="9" name="名字很长很长很长很长很长很长" desc="九"/>)"));

    EXPECT_EQ(table.getAwardTaskConfig(0), nullptr);
    ASSERT_NE(table.getAwardTaskConfig(5), nullptr);
    EXPECT_EQ(table.getAwardTaskConfig(5)->desc, "先");
    EXPECT_EQ(table.getAwardTaskConfig(5)->needCount, 3);
    EXPECT_EQ(table.getAwardTaskConfig(601), nullptr);
    EXPECT_NE(table.getAwardTaskConfig(600), nullptr);
    // Thirty-one bytes hold ten of the three-byte characters.
    EXPECT_EQ(table.getAwardTaskConfig(9)->name, "名字很长很长很长很长");
}

TEST(AwardTaskConfig, ATaskWithoutDescriptionFailsTheTable) {
    const TableFiles files;
    AwardTaskConfig table;

    EXPECT_FALSE(files.load(table, R"(<Task ID="1" desc="a"/><Task ID="2"/><Task ID="3" desc="c"/>)"));
    EXPECT_NE(table.getAwardTaskConfig(1), nullptr);
    EXPECT_EQ(table.getAwardTaskConfig(3), nullptr);
}

TEST(TutorialConfig, StepsAreFoundByStepTaskOrLevelInStepOrder) {
    const TableFiles files;
    TutorialConfig table;

    ASSERT_TRUE(files.load(table, R"(
        <tutorial step="3" task_id="7" need_level="2" need_item_id="40001,40002"><operate sub_step="1" force="1"/></tutorial>
        <tutorial step="2" task_id="7" need_level="4"/>
        <tutorial type="1"/><tutorial type="2"/>)"));

    EXPECT_EQ(table.steps().size(), 3u);
    EXPECT_EQ(table.getTutorialConfByStep(0)->type, 1);
    EXPECT_EQ(table.getTutorialConfWithTask(7)->step, 2);
    EXPECT_EQ(table.getTutorialConfWithLevel(2)->step, 3);
    EXPECT_EQ(table.getTutorialConfWithLevel(9), nullptr);
    EXPECT_THAT(table.getTutorialConfByStep(3)->need_item_id, ElementsAre(40001, 40002));
    ASSERT_EQ(table.getTutorialConfByStep(3)->operations.size(), 1u);
    EXPECT_EQ(table.getTutorialConfByStep(3)->operations[0].force, 1);
    EXPECT_EQ(table.getTutorialConfByStep(5), nullptr);
}

} // namespace
