/*
 * Checks the task, bounty and bonus side of the player's state by writing fields of the shared
 * UserDataEx directly and then asking its queries. The TaskSide fixture binds that one instance
 * and owns the configuration tables, whose XML rows a test installs before it asks anything that
 * looks a task up. Tasks reach the state through the task and bounty builders, server words
 * through the three word setters. Where an announcement matters, a PostedNotes object is built
 * before the call, because it has to be listening when the note is posted.
 */
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/TaskState.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/player/PlayerFixtures.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The tests use state 1 for an accepted task and 2 for one that can be accepted; a task has
// reached its goal when progress equals goal.
task_info_t task(uint32_t id, uint8_t state, uint8_t progress, uint8_t goal) {
    task_info_t info;
    info.task_id = id;
    info.accept_state = state;
    info.progress = progress;
    info.goal = goal;
    return info;
}

award_task_info_t bounty(uint16_t id, uint8_t state, uint16_t progress, uint16_t goal) {
    award_task_info_t info;
    info.task_id = id;
    info.state = state;
    info.progress = progress;
    info.goal = goal;
    return info;
}

class TaskSide : public testing::Test {
protected:
    // Stored under the task's own id, so adding the same id twice replaces the first entry.
    void add(const task_info_t& info) { ex.tasks[static_cast<int>(info.task_id)] = info; }

    // Flattens the markers to (task id, marker state) pairs in the order getNpcTasks returns them,
    // so one comparison checks both the content and the sorting.
    std::vector<std::pair<int, int>> markersOf(int npc) const {
        std::vector<std::pair<int, int>> markers;
        for (const auto& marker : ex.getNpcTasks(npc)) {
            markers.emplace_back(marker->taskId, marker->state);
        }
        return markers;
    }

    UserDataEx& ex = *UserDataEx::shareInstance();
    PlayerTables tables;
};

} // namespace

TEST_F(TaskSide, TheCurrentTaskIsAnnouncedWhenSet) {
    const PostedNotes notes{note::CURRENT_TASK_NOTE};
    ex.setCurTask(105);
    EXPECT_EQ(ex.getCurTask(), 105);
    EXPECT_THAT(notes.names(), ElementsAre("CURRENT_TASK_NOTE"));
}

TEST_F(TaskSide, TheOptimalTaskPrefersAReachedGoalThenTheStateThenMainTasks) {
    // With no tasks there is no best one, and the answer is -1. This also relies on the shared
    // instance holding no tasks when the test starts.
    EXPECT_EQ(ex.getOptimalTask(), -1);

    // 101 scores 20 + 1, 702 scores 100 + 10.
    add(task(101, 2, 0, 1));
    add(task(702, 1, 3, 3));
    EXPECT_EQ(ex.getOptimalTask(), 702);

    // Clearing matters: 702 with its reached goal would outscore everything added below. The two
    // new tasks score the same, and the lower id wins.
    ex.tasks.clear();
    add(task(105, 2, 0, 1));
    add(task(120, 2, 0, 1));
    EXPECT_EQ(ex.getOptimalTask(), 105);

    // 699 is a main task and beats the branch task 700 of the same state.
    ex.tasks.clear();
    add(task(700, 1, 0, 2));
    add(task(699, 1, 0, 2));
    // Progress of 1 out of 2 earns 800 nothing over 699, because only a reached goal outranks the
    // state.
    add(task(800, 1, 1, 2));
    EXPECT_EQ(ex.getOptimalTask(), 699);
}

TEST_F(TaskSide, AnNpcShowsTheMarkersOfItsTasksMostPressingFirst) {
    // The rows vary which NPC gives the task, which one takes it back and which one its stage
    // points at. The marker depends on how the asked NPC relates to the task in its present state.
    tables.install(GameData::pTaskConfig, R"(
        <Task ID="1" name="a" desc="a" taskType="1" accpeptNPC="101" finishNPC="102"/>
        <Task ID="2" name="b" desc="b" taskType="2" accpeptNPC="101" finishNPC="101"/>
        <Task ID="3" name="c" desc="c" taskType="1" accpeptNPC="102" finishNPC="101"/>
        <Task ID="4" name="d" desc="d" taskType="3" accpeptNPC="101" finishNPC="101"><Stage stageType="1" npcID="101"/></Task>
        <Task ID="5" name="e" desc="e" taskType="1" accpeptNPC="101" finishNPC="103"><Stage stageType="1" npcID="104"/></Task>
        <Task ID="6" name="f" desc="f" taskType="1" accpeptNPC="101" finishNPC="101"/>)");
    add(task(1, 2, 0, 1)); // can be accepted at 101: 2 x 10 - 1 = 19
    add(task(2, 1, 0, 2)); // in progress, taken at 101: 10 - 2 = 8
    add(task(3, 1, 2, 2)); // done, handed in at 101: 30 - 1 = 29
    add(task(4, 1, 1, 2)); // 101 is its target: 40 - 3 = 37
    add(task(5, 1, 0, 1)); // its target is 104, so 101 shows it in progress: 10 - 1 = 9
    add(task(6, 1, 3, 2)); // beyond its goal: no marker
    add(task(9, 2, 0, 1)); // no row

    // The sort key is marker state x 10 minus the task type, so the keys run 37, 29, 19, 9, 8. The
    // type merely breaks ties within one state: tasks 5 and 2 are both in progress, and type 1
    // comes before type 2.
    EXPECT_THAT(markersOf(101),
                ElementsAre(std::pair(4, 4), std::pair(3, 3), std::pair(1, 2), std::pair(5, 1), std::pair(2, 1)));
    // The same task looks different from each side: 5 is in progress for 101 but has marker state
    // 4 for 104, its stage target.
    EXPECT_THAT(markersOf(104), ElementsAre(std::pair(5, 4)));
    // 102 would take back task 1, which is not accepted yet, and gave out task 3, which is already
    // done, so neither shows here.
    EXPECT_THAT(markersOf(102), IsEmpty());
}

TEST_F(TaskSide, EqualMarkersKeepTheOrderOfTheTaskIds) {
    tables.install(GameData::pTaskConfig, R"(
        <Task ID="7" name="a" desc="a" taskType="2" accpeptNPC="101"/>
        <Task ID="3" name="b" desc="b" taskType="2" accpeptNPC="101"/>
        <Task ID="5" name="c" desc="c" taskType="2" accpeptNPC="101"/>)");
    // Rows and tasks both arrive as 7, 3, 5, so the expected 3, 5, 7 cannot come from either
    // insertion order. Accept state 0 gives marker state 2, the same as accept state 2 does.
    for (uint32_t id : {7u, 3u, 5u}) {
        add(task(id, 0, 0, 1));
    }
    EXPECT_THAT(markersOf(101), ElementsAre(std::pair(3, 2), std::pair(5, 2), std::pair(7, 2)));
}

TEST_F(TaskSide, AMissionsStoryBelongsToTheFirstAcceptedTaskThatTalksInIt) {
    // Task 1 has no lines and is passed over; 2 says both lines at the start; 3 none at the start; 4 splits them.
    tables.install(GameData::pTaskConfig, R"(
        <Task ID="1" name="a" desc="a" finishType="2"><Stage npcID="10001"/></Task>
        <Task ID="2" name="b" desc="b" finishType="2"><Stage npcID="10001" overIndex="2"><Talk msg="x"/><Talk msg="y"/></Stage></Task>
        <Task ID="3" name="c" desc="c" finishType="2"><Stage npcID="10002" overIndex="0"><Talk msg="x"/></Stage></Task>
        <Task ID="4" name="d" desc="d" finishType="2"><Stage npcID="10003" overIndex="1"><Talk msg="x"/><Talk msg="y"/></Stage></Task>
        <Task ID="5" name="e" desc="e" finishType="1"><Stage npcID="10004" overIndex="1"><Talk msg="x"/></Stage></Task>)");
    for (uint32_t id = 1; id <= 5; ++id) {
        add(task(id, 1, 0, 1));
    }
    // Holds the ids of the tasks expected to speak before and after the mission's battle, with -1
    // where nobody does.
    struct Case {
        int mission;
        int atStart;
        int atEnd;
    };
    // overIndex is the number of lines said at the start, and the rest follow at the end. Task 2
    // has 2 of 2 at the start, so nothing is left for the end; task 3 has 0 of 1, so all is left;
    // task 4 has 1 of 2 and appears in both. Mission 10004 stays silent although its task has a
    // line, since its finishType is 1, and no task names 10009.
    for (const Case& each :
         {Case{10001, 2, -1}, Case{10002, -1, 3}, Case{10003, 4, 4}, Case{10004, -1, -1}, Case{10009, -1, -1}}) {
        SCOPED_TRACE(each.mission);
        EXPECT_EQ(ex.getTaskClipByMissionID(each.mission, true), each.atStart);
        EXPECT_EQ(ex.getTaskClipByMissionID(each.mission, false), each.atEnd);
    }

    // A task that is not accepted, or whose goal is reached, tells no story.
    ex.tasks[2].accept_state = 2;
    ex.tasks[4].progress = 1;
    EXPECT_EQ(ex.getTaskClipByMissionID(10001, true), -1);
    EXPECT_EQ(ex.getTaskClipByMissionID(10003, true), -1);
}

TEST_F(TaskSide, BountyTasksAdvanceByKindAndAnnounceTheirGoalOnce) {
    tables.install(GameData::pAwardTaskConfig, R"(
        <Task ID="1" finishType="5" desc="a"/><Task ID="2" finishType="2" needID="1005" desc="b"/>
        <Task ID="3" finishType="1" desc="c"/><Task ID="4" finishType="5" desc="d"/>
        <Task ID="5" finishType="2" needID="1004" desc="e"/>)");
    // Task 4 is of the same kind as task 1 but not accepted, and task 9 has no row in the table,
    // so neither may move.
    ex.setWantedTasks({bounty(1, 1, 2, 3), bounty(2, 1, 0, 2), bounty(3, 1, 1, 3), bounty(4, 0, 0, 3),
                       bounty(5, 1, 0, 2), bounty(9, 1, 0, 1)});
    // Has to be set before the mission kind is executed: it is compared with needID, which matches
    // task 5 (1004) and not task 2 (1005).
    ex.lastBattleMission = 1004;
    const PostedNotes notes{note::WANTED_TASK_FINISH_NODE};

    // Only accepted tasks of the kind move, and progress stops at the goal.
    ex.execWantedTask(5, 5);
    EXPECT_EQ(ex.wantedTasks.at(1).progress, 3);
    EXPECT_EQ(ex.wantedTasks.at(4).progress, 0);
    EXPECT_THAT(notes.names(), ElementsAre("WANTED_TASK_FINISH_NODE"));
    ex.execWantedTask(5, 1);
    EXPECT_EQ(ex.wantedTasks.at(1).progress, 3);
    EXPECT_EQ(notes.names().size(), 1u);

    // A mission task counts only the battle of its own mission.
    ex.execWantedTask(2, 1);
    EXPECT_EQ(ex.wantedTasks.at(2).progress, 0);
    EXPECT_EQ(ex.wantedTasks.at(5).progress, 1);

    // Kills are counted by the server.
    ex.execWantedTask(1, 1);
    EXPECT_EQ(ex.wantedTasks.at(3).progress, 1);
    EXPECT_EQ(notes.names().size(), 1u);
    EXPECT_EQ(ex.wantedTasks.at(9).progress, 0);
}

TEST_F(TaskSide, AFinishedBountyTaskIsOneAcceptedAtItsGoal) {
    // Task 2 stands at 3 of 3 but in state 2, so a full count alone does not make it finished.
    // Task 1 has the right state and is short of its goal.
    ex.setWantedTasks({bounty(1, 1, 1, 3), bounty(2, 2, 3, 3)});
    EXPECT_FALSE(ex.hasFinishWantedTask());
    ex.wantedTasks[1].progress = 3;
    EXPECT_TRUE(ex.hasFinishWantedTask());
}

TEST_F(TaskSide, TheEventBlockSplitsItsSharedWordsFromTheLowestByte) {
    // Words five and six are shared. 0x00050003 holds the mask 3 in its low half and 5 days in its
    // high half; 0x7F3F0201 gives 1, 2, 0x3F and 0x7F from the lowest byte up.
    ex.setEventWords({12, 3, 0x70001, 0x0103001F, 0x00050003, 0x7F3F0201, 4, 2});
    EXPECT_EQ(ex.moneyTreeShakes, 12u);
    EXPECT_EQ(ex.serverStartDay, 3);
    EXPECT_EQ(ex.serverStartTargets, 0x70001u);
    EXPECT_EQ(ex.serverStartFlags, 0x0103001Fu);
    EXPECT_EQ(ex.sealedLoginMask, 3);
    EXPECT_EQ(ex.sealedLoginDays, 5);
    EXPECT_EQ(ex.powerRankState, 1);
    EXPECT_EQ(ex.levelRankState, 2);
    EXPECT_EQ(ex.powerTargetMask, 0x3F);
    EXPECT_EQ(ex.sealedLevelMask, 0x7F);
    EXPECT_EQ(ex.unreadFriendMessages, 4u);
    EXPECT_EQ(ex.friendNotices, 2u);

    ex.setBonusWords({300, 2, 1, 600, 30002, 0x30003, 0x20000, 1});
    EXPECT_EQ(ex.onlineBonusStage, 2u);
    EXPECT_EQ(ex.dialKind, 1u);
    EXPECT_EQ(ex.dialSecondsAtLogin, 600u);
    EXPECT_EQ(ex.weekLoginWord, 30002u);
    EXPECT_EQ(ex.levelBonusMask, 1u);

    // Each word equals its position in the block, so a field's expected value tells which word it
    // must come from: bookedDaysMask is the second, compensateSilver the tenth.
    ex.setDailyWords({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(ex.bookedDaysMask, 2u);
    EXPECT_EQ(ex.welfareTaken, 4u);
    EXPECT_EQ(ex.vipGiftTaken, 5u);
    EXPECT_EQ(ex.offlineExp, 7u);
    EXPECT_EQ(ex.compensateSilver, 10u);
}

TEST_F(TaskSide, TheBonusTestsReadTheirWords) {
    // The cases run one after another on the same instance with no reset between them, so set has
    // to write whatever its test reads or a value from an earlier case leaks in.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<bool()> test;
        bool expected;
    };
    // Bits 16 and up hold the reached targets and must equal exactly 7, so 0xF0000 fails. The low
    // bits mark claimed days, day n at bit n - 1: 0x70004 has day 3 taken, 0x70003 days 1 and 2.
    const auto targets = [&](int day, uint32_t word) {
        // Day and word are copied because they are parameters that end when the outer lambda
        // returns, while the inner one is called later from the table.
        return [&ex = ex, day, word] {
            ex.serverStartDay = day;
            ex.serverStartTargets = word;
        };
    };
    // Bits 0 to 4 are the partners and bit 7 their taken reward, so 0x9F is 0x1F already claimed.
    // The second byte is the mask of taken gifts, the third the aptitude that opens them.
    const auto flags = [&](uint32_t word) { return [&ex = ex, word] { ex.serverStartFlags = word; }; };
    const auto hasTarget = [&] { return ex.hasOpenTargetBonus(); };
    const auto hasCountry = [&] { return ex.hasOpenCountryBonus(); };
    const auto hasDouble = [&] { return ex.hasOpenDoubleBonus(); };
    const auto hasSealedLogin = [&] { return ex.hasSealedLogInBonus(); };
    const auto hasLogin = [&] { return ex.hasLoginBonus(); };
    const auto hasBooked = [&] { return ex.hasBookedBonus(); };
    const auto hasWelfare = [&] { return ex.hasWelfareBonus(); };

    // weekLoginWord is packed in decimal, logins x 10000 plus the taken mask: 30003 is three
    // logins with days 1 and 2 taken, which leaves nothing open. bookedDaysMask counts by set bits
    // wherever they stand, so 0b101 is two days. The INT_MIN row is there because taking 1 from it
    // would overflow an int.
    const Case cases[] = {
        {"all targets, day 3 untaken", targets(3, 0x70003), hasTarget, true},
        {"all targets, day 3 taken", targets(3, 0x70004), hasTarget, false},
        {"two targets", targets(3, 0x30000), hasTarget, false},
        {"a stray high bit", targets(3, 0xF0000), hasTarget, false},
        // A day with no claimed bit leaves only the targets to test.
        {"day 0", targets(0, 0x7FFFF), hasTarget, true},
        {"day 40", targets(40, 0x7FFFF), hasTarget, true},
        {"lowest day", targets(INT_MIN, 0x70000), hasTarget, true},
        {"aptitude 3", flags(0x030000), hasCountry, true},
        {"aptitude 3, first gift taken", flags(0x030100), hasCountry, false},
        {"aptitude 5, first gift taken", flags(0x050100), hasCountry, true},
        {"aptitude 10, two gifts taken", flags(0x0A0300), hasCountry, true},
        {"aptitude 10, all gifts taken", flags(0x0A0700), hasCountry, false},
        {"five partners", flags(0x1F), hasDouble, true},
        {"four partners", flags(0x1E), hasDouble, false},
        {"five partners, reward taken", flags(0x9F), hasDouble, false},
        {"3 login days, 1 and 2 taken", [&] { ex.sealedLoginDays = 3, ex.sealedLoginMask = 3; }, hasSealedLogin, true},
        {"3 login days, all taken", [&] { ex.sealedLoginDays = 3, ex.sealedLoginMask = 7; }, hasSealedLogin, false},
        {"no login days", [&] { ex.sealedLoginDays = 0, ex.sealedLoginMask = 0; }, hasSealedLogin, false},
        {"3 logins, day 1 taken", [&] { ex.weekLoginWord = 30001; }, hasLogin, true},
        {"3 logins, days 1 and 2 taken", [&] { ex.weekLoginWord = 30003; }, hasLogin, false},
        {"1 login", [&] { ex.weekLoginWord = 10000; }, hasLogin, false},
        {"3 signed days, stage 0 taken", [&] { ex.bookedDaysMask = 0b111, ex.bookedTakenStage = 0; }, hasBooked, true},
        {"2 signed days", [&] { ex.bookedDaysMask = 0b101, ex.bookedTakenStage = 0; }, hasBooked, false},
        {"28 signed days, 5 taken", [&] { ex.bookedDaysMask = 0x0FFFFFFF, ex.bookedTakenStage = 5; }, hasBooked, true},
        {"28 signed days, 6 taken", [&] { ex.bookedDaysMask = 0x0FFFFFFF, ex.bookedTakenStage = 6; }, hasBooked, false},
        {"welfare untaken", [&] { ex.welfareTaken = 0; }, hasWelfare, true},
        {"welfare taken", [&] { ex.welfareTaken = 1, ex.offlineExp = 0, ex.offlineTotal = 0; }, hasWelfare, false},
        {"offline experience waiting", [&] { ex.welfareTaken = 1, ex.offlineExp = 5; }, hasWelfare, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.set();
        EXPECT_EQ(each.test(), each.expected);
    }
}

TEST_F(TaskSide, LevelAndFightPointBonusesWaitForTheirThresholds) {
    // Levels 1 to 30 in steps of 10 experience.
    std::string rows;
    // Level n starts at (n - 1) x 10 experience, so 95 is level 10, 235 level 24 and 245 level 25.
    for (int level = 1; level <= 30; ++level) {
        rows += "<LEVEL LV=\"" + std::to_string(level) + "\" EXP=\"10\"/>";
    }
    tables.install(GameData::pLVConf, rows);
    HeroData& hero = *UserData::sharedInstance()->getHero();

    hero.setExp(95); // level 10
    ex.levelBonusMask = 0;
    EXPECT_TRUE(ex.hasLvBonus());
    EXPECT_TRUE(ex.hasPlatformBonus());
    ex.levelBonusMask = 1;
    // No logins means no login bonus is pending either, so hasPlatformBonus has nothing left to
    // report once the level bonus is taken.
    ex.weekLoginWord = 0;
    EXPECT_FALSE(ex.hasLvBonus());
    EXPECT_FALSE(ex.hasPlatformBonus());

    hero.setExp(235); // level 24, not above the first threshold
    ex.sealedLevelMask = 0;
    EXPECT_FALSE(ex.hasSealedLvBonus());
    hero.setExp(245); // level 25
    EXPECT_TRUE(ex.hasSealedLvBonus());
    ex.sealedLevelMask = 1;
    EXPECT_FALSE(ex.hasSealedLvBonus());

    hero.base.maxHp = 5000; // 10000 fight points
    ex.powerTargetMask = 0;
    EXPECT_TRUE(ex.hasSealedBattleValueBonus());
    ex.powerTargetMask = 1;
    EXPECT_FALSE(ex.hasSealedBattleValueBonus());
    // By the same rate this is 50000 fight points, which opens a target beyond the one that mask 1
    // marks as taken.
    hero.base.maxHp = 25000;
    EXPECT_TRUE(ex.hasSealedBattleValueBonus());

    // State 1 is a reward waiting and 2 is not. The two ranks get different values so that reading
    // the wrong field would show.
    ex.levelRankState = 1;
    ex.powerRankState = 2;
    EXPECT_TRUE(ex.hasSealedTopLevelBonus());
    EXPECT_FALSE(ex.hasSealedTopBattleBonus());
}

TEST_F(TaskSide, TheVipSixGiftWaitsForVipSixUntilTaken) {
    UserData& user = *UserData::sharedInstance();
    ex.serverStartFlags = 0;
    user.setVipLevel(5);
    EXPECT_FALSE(ex.hasOpenVip6Bonus());
    user.setVipLevel(6);
    EXPECT_TRUE(ex.hasOpenVip6Bonus());
    // Bit 24 marks the gift as taken; it lies just above the aptitude byte of the same word.
    ex.serverStartFlags = 1u << 24;
    EXPECT_FALSE(ex.hasOpenVip6Bonus());
}
