/*
 * Checks the rules that decide when monsters come, where the first ones stand and how long they
 * wait, without a scene or sprites. A small mission and a hand-made progress record go in, and the
 * returned step or number is compared with the expected one.
 */
#include "BattleScene/StageRules.h"
#include "Config/BattleMissionConf.h"

#include <gtest/gtest.h>

namespace {

using Step = StageRules::Step;

// Half of this, 480, is the middle that the hero has to pass before the next stage begins.
constexpr float kWidth = 960;

// Two stages: the first with a group of two and a group of one, the last with one group of one.
MissionConf_t twoStages() {
    MissionConf_t mission;
    mission.rolePos = {200, 150};
    MissionStage_t first;
    first.clips = {{MonsterUnit{}, MonsterUnit{}}, {MonsterUnit{}}};
    MissionStage_t last;
    last.clips = {{MonsterUnit{}}};
    mission.stages = {first, last};
    return mission;
}

// entry is the number of entries of the group that have already come: 1 of 2 leaves one to spawn,
// 2 of 2 means the group is complete.
StageProgress at(size_t stage, size_t group, uint16_t entry, bool started = true) {
    StageProgress progress;
    progress.stage = stage;
    progress.group = group;
    progress.entry = entry;
    progress.started = started;
    return progress;
}

TEST(StageRules, theWavesMoveOnByWhatIsLeftAlive) {
    const MissionConf_t mission = twoStages();
    struct Case {
        const char* what;
        StageProgress progress;
        int normalAlive;
        float heroScreenX;
        Step expected;
    };
    // Remaining entries come first, even with five alive. Once a group is complete, at most one
    // normal monster may live for the next group to come, but the last group of a stage has to be
    // cleared entirely. The middle itself does not count as passed: 480 waits, 481 moves on.
    const Case cases[] = {
        {"not started", at(0, 0, 0, false), 0, 500, Step::None},
        {"entries left", at(0, 0, 1), 5, 500, Step::SpawnEntry},
        {"two normal alive keep the group", at(0, 0, 2), 2, 500, Step::Respawn},
        {"one normal alive lets the next group come", at(0, 0, 2), 1, 500, Step::NextGroup},
        {"last group with a normal alive", at(0, 1, 1), 1, 500, Step::Respawn},
        {"stage cleared, hero left of the middle", at(0, 1, 1), 0, 480, Step::None},
        {"stage cleared, hero past the middle", at(0, 1, 1), 0, 481, Step::NextStage},
        {"the last stage keeps respawning", at(1, 0, 1), 0, 900, Step::Respawn},
        {"past the last stage", at(2, 0, 0), 0, 900, Step::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StageRules::judgeCreateMonster(mission, c.progress, c.normalAlive, c.heroScreenX, kWidth), c.expected)
            << c.what;
    }
}

TEST(StageRules, aStageWithoutGroupsSpawnsNothing) {
    MissionConf_t mission = twoStages();
    // Progress says started and the hero is far to the right, so the missing groups alone account
    // for the answer.
    mission.stages[0].clips.clear();
    EXPECT_EQ(StageRules::judgeCreateMonster(mission, at(0, 0, 0), 0, 900, kWidth), Step::None);
}

TEST(StageRules, firstStageEntriesStandBeyondTheScreen) {
    MissionConf_t mission = twoStages();
    // The hero starts within half a screen of the left end: one screen width, plus 100 and the jitter.
    EXPECT_FLOAT_EQ(StageRules::firstStagePlacedX(mission, kWidth, 7), 1067);
    // From here half a screen beyond the hero lies further out than one screen width: 1000 + 480 +
    // 100 gives 1580.
    mission.rolePos = {1000, 150};
    EXPECT_FLOAT_EQ(StageRules::firstStagePlacedX(mission, kWidth, 0), 1580);
}

TEST(StageRules, theSpawnDelayCountsFrames) {
    // Seconds times 60 plus the jitter in frames: 1.5 s and 4 give 90 + 4 = 94, and a delay of 0
    // leaves just the jitter.
    EXPECT_EQ(StageRules::spawnDelay(1.0f, 0), 60);
    EXPECT_EQ(StageRules::spawnDelay(1.5f, 4), 94);
    EXPECT_EQ(StageRules::spawnDelay(0, 3), 3);
}

} // namespace
