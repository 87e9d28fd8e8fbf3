/*
 * Ranks the player's tasks for the town, turns them into NPC markers and battle stories, advances
 * bounty tasks and unpacks the login words. Main and branch tasks are read from the task map
 * together with their configuration rows, and a task without a row gets no marker and no story.
 * Bounty tasks live in a map of their own, and their mission kind depends on the last battle's
 * stage, which must be stored before progress is added. The word blocks are copied by position, so
 * their order is fixed by the sender.
 */
#include "Player/UserDataEx.h"

#include "Config/GameData.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/NotificationCenter.h"
#include "Notifications.h"
#include "Player/TaskState.h"

#include <algorithm>

namespace {

constexpr uint8_t kAccepted = 1;
constexpr int kFirstBranchTask = 700;
constexpr int kGoalScore = 100;
constexpr int kStateScore = 10;
constexpr int kMainTaskScore = 1;

constexpr int kStageTypeNpc = 1;
constexpr int kFinishByMission = 2;
/// Kill tasks count on the server; the client only clamps and announces them.
constexpr int kWantedKill = 1;
constexpr int kWantedMission = 2;

} // namespace

UserDataEx* UserDataEx::shareInstance() {
    return &engine::immortal<UserDataEx>();
}

void UserDataEx::setCurTask(int taskId) {
    m_curTask = taskId;
    engine::postNotification(note::CURRENT_TASK_NOTE);
}

int UserDataEx::getOptimalTask() const {
    int best = kNone;
    int bestScore = 0;
    for (const auto& [id, task] : tasks) {
        // The weights keep the criteria apart: a branch task accepted with its goal reached scores
        // 100 + 10 = 110, a main task accepted but unfinished 10 + 1 = 11. Being a main task
        // decides only between tasks otherwise equal.
        const int score = (task.progress == task.goal ? kGoalScore : 0) + kStateScore * task.accept_state +
                          (id < kFirstBranchTask ? kMainTaskScore : 0);
        // The test for kNone lets a first task with score 0 be chosen. The strict comparison keeps
        // the lowest id among equals, since the map runs in id order.
        if (best == kNone || score > bestScore) {
            best = id;
            bestScore = score;
        }
    }
    return best;
}

std::vector<engine::Retained<TaskState>> UserDataEx::getNpcTasks(int npcId) const {
    struct Marker {
        int taskId;
        kNpcTaskState state;
        int key;
    };
    std::vector<Marker> markers;
    for (const auto& [taskId, task] : tasks) {
        const TaskConfig_t* row = GameData::getTaskConf(taskId);
        if (!row) {
            continue;
        }
        // Copied, since clang 14 lets no lambda capture a structured binding.
        const int id = taskId;
        // The state weighs ten times the task type, so a higher state goes first while the types
        // differ by less than 10; within one state the lower type leads.
        const auto mark = [&](kNpcTaskState state) { markers.push_back({id, state, state * 10 - row->taskType}); };
        if (task.accept_state == kAccepted && task.progress < task.goal) {
            // A task gives an NPC at most one marker. Where the target NPC is also the one who
            // gave the task, the target marker wins.
            if (row->stageType == kStageTypeNpc && row->npcID == npcId) {
                mark(kNpcTaskTarget);
            } else if (row->accpeptNPC == npcId) {
                mark(kNpcTaskDoing);
            }
        } else if (task.accept_state == kAccepted && task.progress == task.goal) {
            if (row->finishNPC == npcId) {
                mark(kNpcTaskFinished);
            }
        } else if (task.accept_state != kAccepted && row->accpeptNPC == npcId) {
            mark(kNpcTaskCanAccept);
        }
    }
    // Equal keys keep the order of the task ids.
    std::stable_sort(markers.begin(), markers.end(), [](const Marker& a, const Marker& b) { return a.key > b.key; });

    std::vector<engine::Retained<TaskState>> result;
    result.reserve(markers.size());
    for (const Marker& marker : markers) {
        result.emplace_back(TaskState::create(marker.taskId, marker.state));
    }
    return result;
}

int UserDataEx::getTaskClipByMissionID(int missionId, bool atStart) const {
    for (const auto& [id, task] : tasks) {
        if (task.accept_state != kAccepted || task.progress >= task.goal) {
            continue;
        }
        const TaskConfig_t* row = GameData::getTaskConf(id);
        // For tasks finished by a mission, npcID is compared with the mission id, not with an NPC.
        if (!row || row->finishType != kFinishByMission || row->npcID != missionId || row->talks.empty()) {
            continue;
        }
        // The first overIndex lines are said as the battle starts, the rest once it is won.
        const int lines = static_cast<int>(row->talks.size());
        // With 5 lines, an overIndex of 5 puts them all at the start, 0 all at the end, and 2
        // makes the task answer both calls. The first matching task settles the answer, even when
        // that is kNone.
        if (row->overIndex == lines) {
            return atStart ? id : kNone;
        }
        if (row->overIndex == 0) {
            return atStart ? kNone : id;
        }
        return id;
    }
    return kNone;
}

void UserDataEx::execWantedTask(int kind, int amount) {
    for (auto& [id, task] : wantedTasks) {
        // A task already at its goal is passed over, so later calls do not announce it again.
        if (task.state != kAccepted || task.progress >= task.goal) {
            continue;
        }
        const AwardTask_t* row = GameData::getAwardTaskConfig(id);
        if (!row || row->finishType != kind) {
            continue;
        }
        // The sum is made in 64 bits so that a large amount cannot overflow before it is clamped.
        // With progress 3, goal 5 and amount 4 it reaches 7, and 5 is stored.
        int64_t progress = task.progress;
        // A mission task advances only if the last battle was fought on the stage it needs;
        // otherwise its old progress is written back.
        if (kind != kWantedKill && (kind != kWantedMission || row->needID == static_cast<int>(lastBattleMission))) {
            progress += amount;
        }
        if (progress >= task.goal) {
            task.progress = task.goal;
            engine::postNotification(note::WANTED_TASK_FINISH_NODE);
        } else {
            // A negative amount stops at 0 instead of wrapping round in the unsigned 16-bit field.
            // The upper end fits because the value is below the goal here.
            task.progress = static_cast<uint16_t>(std::max<int64_t>(progress, 0));
        }
    }
}

bool UserDataEx::hasFinishWantedTask() const {
    return std::ranges::any_of(wantedTasks, [](const auto& entry) {
        return entry.second.state == kAccepted && entry.second.progress == entry.second.goal;
    });
}

void UserDataEx::setWantedTasks(const std::vector<award_task_info_t>& offered) {
    // Tasks absent from the new list disappear together with their local progress; an empty list
    // leaves none.
    wantedTasks.clear();
    for (const award_task_info_t& task : offered) {
        wantedTasks[task.task_id] = task;
    }
}

void UserDataEx::setBonusWords(const std::array<uint32_t, kBonusWords>& words) {
    // The position in the block is the only link between a word and its field, so a reordering
    // here would silently swap values.
    onlineBonusWait = words[0];
    onlineBonusStage = words[1];
    dialKind = words[2];
    dialSecondsAtLogin = words[3];
    weekLoginWord = words[4];
    signInWord = words[5];
    signInTotalWord = words[6];
    levelBonusMask = words[7];
}

void UserDataEx::setDailyWords(const std::array<uint32_t, kDailyWords>& words) {
    dailyWord = words[0];
    bookedDaysMask = words[1];
    bookedTakenStage = words[2];
    welfareTaken = words[3];
    vipGiftTaken = words[4];
    offlineHoursNow = words[5];
    offlineExp = words[6];
    offlineTotal = words[7];
    compensateExp = words[8];
    compensateSilver = words[9];
    dailyWindowWord = words[10];
}

void UserDataEx::setEventWords(const std::array<uint32_t, kEventWords>& words) {
    constexpr int kHalf = 16;
    constexpr uint32_t kByte = 0xFF;
    moneyTreeShakes = words[0];
    serverStartDay = static_cast<int32_t>(words[1]);
    serverStartTargets = words[2];
    serverStartFlags = words[3];
    // The low half is the mask and the high half the day count: 0x00030005 gives mask 5 and 3
    // days.
    sealedLoginMask = static_cast<uint16_t>(words[4]);
    sealedLoginDays = static_cast<uint16_t>(words[4] >> kHalf);
    // Four bytes of one word, from the lowest.
    powerRankState = static_cast<uint8_t>(words[5] & kByte);
    levelRankState = static_cast<uint8_t>((words[5] >> 8) & kByte);
    powerTargetMask = static_cast<uint8_t>((words[5] >> 16) & kByte);
    sealedLevelMask = static_cast<uint8_t>((words[5] >> 24) & kByte);
    unreadFriendMessages = words[6];
    friendNotices = words[7];
}
