/*
 * Checks the calculations behind the stage map without opening a panel: page count, star
 * positions, which stages of a town are shown, and the goal of the current task. The page and star
 * cases use plain numbers, while the stage cases read the shipped tables, so they set the asset
 * root and load the configuration first. The last table test walks the main tasks in order,
 * keeping a count of won stages per town, to prove that the player can reach each stage a task
 * asks for.
 */
#include "Community/Stage/StageMap.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Config/MonsterConf.h"
#include "Config/TaskConfig.h"
#include "Engine/Core/FileUtils.h"
#include "Network/Protocol/Records.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

TEST(StageMap, PagesAreOneMoreThanTheWonTensAndAtLeastTwo) {
    // Pages are the won stages in tens, rounded up, plus one: 10 won give 1 + 1 = 2, 11 give 2 + 1
    // = 3. None won, or a negative count, still gives 2.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {10, 2}, {11, 3}, {20, 3}, {21, 4}, {-1, 2}};
    for (const auto& [won, pages] : cases) {
        EXPECT_EQ(StageMap::pageCount(won), pages) << won;
    }
}

TEST(StageMap, StarsStandAroundTheButtonsMiddle) {
    EXPECT_EQ(StageMap::starXs(1, 50), (std::vector<float>{50}));
    // Neighbouring stars stand 30 apart, so two lie 15 to either side of the middle and three put
    // one on it. Counts outside 1 to 3 give no stars.
    EXPECT_EQ(StageMap::starXs(2, 50), (std::vector<float>{35, 65}));
    EXPECT_EQ(StageMap::starXs(3, 50), (std::vector<float>{20, 50, 80}));
    EXPECT_TRUE(StageMap::starXs(0, 50).empty());
    EXPECT_TRUE(StageMap::starXs(4, 50).empty());
}

TEST(StageMap, OneStageMoreThanWonShowsUpToTheFirstAboveTheHerosLevel) {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    GameData::loadAllConf();
    // The first town's first two stages, the second of a higher entry level.
    const std::vector<int>& stages = GameData::getCmdMapConf(1)->missions;
    ASSERT_GE(stages.size(), 2u);
    const MissionConf_t* first = GameData::getBattleMission(static_cast<unsigned>(stages[0]));
    const MissionConf_t* second = GameData::getBattleMission(static_cast<unsigned>(stages[1]));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The level case below relies on this: one level under the second stage's entry must still
    // admit the first.
    ASSERT_LT(first->enterLevel, second->enterLevel);
    const std::vector<int> town = {first->id, second->id};

    EXPECT_EQ(StageMap::shownStages(town, 0, 99), (std::vector<const MissionConf_t*>{first}));
    EXPECT_EQ(StageMap::shownStages(town, 1, 99), (std::vector<const MissionConf_t*>{first, second}));
    // A stage above the hero's level ends the list even after a won one.
    EXPECT_EQ(StageMap::shownStages(town, 2, second->enterLevel - 1), (std::vector<const MissionConf_t*>{first}));
    // A stage without its row ends it too.
    EXPECT_EQ(StageMap::shownStages({first->id, 9999, second->id}, 5, 99), (std::vector<const MissionConf_t*>{first}));
}

TEST(StageMap, EachMainTasksStageShowsOnItsTownsMapWhenTheTaskIsOffered) {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    ASSERT_EQ(GameData::loadAllConf(), 1);
    constexpr int kKillTask = 1;
    constexpr int kStageTask = 2;
    // The main line in order, by a hero of the task's least level who has won only the stages of the tasks before.
    std::map<int, int> wonInTown;
    int checked = 0;
    // The walk ends at the first id without a row, so tasks are reached only while their ids run
    // on without a gap.
    for (unsigned id = 1; const TaskConfig_t* task = GameData::getTaskConf(id); ++id) {
        int stageId = 0;
        if (task->finishType == kStageTask) {
            stageId = task->needID;
        } else if (task->finishType == kKillTask) {
            // A kill task names a monster rather than a stage; the monster's row tells where it is
            // fought.
            const MonsterUnitConf* monster = GameData::getMonsterConf(static_cast<unsigned>(task->needID));
            ASSERT_NE(monster, nullptr) << "task " << id;
            stageId = monster->missionID;
        } else {
            continue;
        }
        const MissionConf_t* stage = GameData::getBattleMission(static_cast<unsigned>(stageId));
        ASSERT_NE(stage, nullptr) << "task " << id;
        const std::vector<int>& town = GameData::getCmdMapConf(stage->communityID)->missions;
        // A town met for the first time starts at 0 won. The count goes up only after the check,
        // and only for stage tasks, so a town's third stage task is tested with 2 won and may show
        // at most three stages.
        const std::vector<const MissionConf_t*> shown =
            StageMap::shownStages(town, wonInTown[stage->communityID], task->needLevel);
        EXPECT_NE(std::ranges::find(shown, stage), shown.end()) << "task " << id << " stage " << stageId;
        if (task->finishType == kStageTask) {
            ++wonInTown[stage->communityID];
        }
        ++checked;
    }
    // Keeps the test from passing when the walk ends early or skips nearly everything.
    EXPECT_GE(checked, 6);
}

TEST(StageMap, TheGoalOfAMissingCurrentTaskIsZeroAndAddsNoRecord) {
    // The record's last value is its goal, here 3.
    std::map<int, task_info_t> tasks = {{2, task_info_t{2, 0, 1, 0, 3}}};
    EXPECT_EQ(StageMap::currentGoal(tasks, 2), 3);
    EXPECT_EQ(StageMap::currentGoal(tasks, 7), 0);
    EXPECT_EQ(tasks.size(), 1u);
}

} // namespace
