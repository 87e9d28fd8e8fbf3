// Main tasks and bounty tasks.

#include "Config/GameData.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/TaskMessages.h"
#include "Network/SessionEvents.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <algorithm>

namespace {

/// Task rewards of these types are currencies; the others are shown but not stored.
constexpr uint32_t kLastCurrencyReward = 6;
/// Main tasks of this type walk to their target once their goal is reached; types 1 to 3 end on the spot.
constexpr int kTaskTypeWalk = 4;
constexpr int kTaskTypeRaidFirst = 1;
constexpr int kTaskTypeRaidLast = 3;
/// A bounty task upgraded with gold takes the top grade.
constexpr uint8_t kTopWantedGrade = 5;
/// The state of a bounty task whose reward was taken.
constexpr uint8_t kWantedTaskDone = 2;
/// The accept state of a task that may be taken up.
constexpr uint8_t kTaskAvailableAgain = 2;

} // namespace

// Books the currencies among the rewards and returns the lines that show all named rewards to the
// player. The finish handlers of main and bounty tasks share it. Each call adds the currencies
// again, so call it once per reply and keep the lines if they are needed later. An empty reward
// list gives an empty result.
std::vector<std::string> OnlineManager::grantTaskRewards(const std::vector<item_unit_t>& rewards) {
    std::vector<std::string> lines;
    for (const item_unit_t& reward : rewards) {
        if (reward.item_id <= kLastCurrencyReward) {
            addItem(reward.item_id, static_cast<int>(reward.count));
        }
        // A reward without an item row is not named.
        if (const item* row = GameData::getItem(reward.item_id)) {
            // A count of 50 gives the item's name followed by " X 50". Naming does not depend on
            // the type, so currencies and other items both get a line, and the result can be
            // shorter than the reward list.
            lines.push_back(engine::format("%s X %d", row->item_name.c_str(), static_cast<int>(reward.count)));
        }
    }
    return lines;
}

int OnlineManager::userGetTaskList() {
    return send(cmd::GET_TASK_LIST, nullptr);
}

int OnlineManager::userAcceptTask(uint32_t taskId) {
    cli_user_accept_task_in request;
    request.task_id = taskId;
    return send(cmd::ACCEPT_TASK, &request);
}

int OnlineManager::userSetTask(uint32_t taskId, uint32_t value) {
    cli_user_set_task_in request;
    request.task_id = taskId;
    request.value = value;
    return send(cmd::SET_TASK, &request);
}

// The task stays in the list until the reply arrives; userFinishTaskCbk then removes it and grants
// the rewards.
int OnlineManager::userFinishTask(uint32_t taskId, uint32_t value) {
    cli_user_finish_task_in request;
    request.task_id = taskId;
    request.value = value;
    return send(cmd::FINISH_TASK, &request);
}

int OnlineManager::userDropTask(uint32_t taskId) {
    cli_user_drop_task_in request;
    request.task_id = taskId;
    // Stored before the send, so that the id is in place whenever the reply comes. The field holds
    // a single id, so only one drop can be pending at a time.
    m_droppingTask = taskId;
    return send(cmd::DROP_TASK, &request);
}

int OnlineManager::userGetWantedTaskList() {
    return send(cmd::GET_WANTED_TASK_LIST, nullptr);
}

int OnlineManager::userAcceptWantedTask(uint32_t taskId) {
    cli_user_accept_award_task_in request;
    request.task_id = taskId;
    return send(cmd::ACCEPT_WANTED_TASK, &request);
}

int OnlineManager::userUpgradeWantedTask(uint32_t taskId) {
    cli_user_upgrade_award_task_in request;
    request.task_id = taskId;
    return send(cmd::UPGRADE_WANTED_TASK, &request);
}

int OnlineManager::userSetWantedTaskFinish(uint32_t taskId) {
    cli_user_set_award_task_finish_in request;
    request.task_id = taskId;
    return send(cmd::SET_WANTED_TASK_FINISH, &request);
}

int OnlineManager::userFinishWantedTask(uint32_t taskId, uint32_t cardItemId) {
    cli_user_finish_award_task_in request;
    request.task_id = taskId;
    request.card_item_id = cardItemId;
    return send(cmd::FINISH_WANTED_TASK, &request);
}

int OnlineManager::userRefreshWantedTask() {
    return send(cmd::REFRESH_WANTED_TASK, nullptr);
}

void OnlineManager::userGetTaskListCbk(byte_array_t& reader) {
    cli_user_get_task_list_out reply;
    readReply(reader, reply, false);
    UserDataEx* taskSide = UserDataEx::shareInstance();
    // The reply replaces the whole list. Without the clearing, tasks that the server no longer
    // lists would stay.
    taskSide->tasks.clear();
    for (const task_info_t& task : reply.tasks) {
        taskSide->tasks[static_cast<int>(task.task_id)] = task;
    }
    // Chosen only after the map is filled, and before the notification, so listeners find the list
    // and the current task in step.
    taskSide->setCurTask(taskSide->getOptimalTask());
    post(note::UPDATE_TASK_LIST_NOTE);
}

void OnlineManager::userAcceptTaskCbk([[maybe_unused]] byte_array_t& reader) {
    post(note::ACCEPT_TASK_COMPLETE_NOTE);
}

// Merges the reply into the task list instead of replacing it, so tasks that it does not mention
// stay. Then it checks whether the current task has reached its goal, even when the reply was
// about other tasks.
void OnlineManager::userSetTaskCbk(byte_array_t& reader) {
    cli_user_get_task_list_out reply;
    readReply(reader, reply, false);
    UserDataEx* taskSide = UserDataEx::shareInstance();
    for (const task_info_t& task : reply.tasks) {
        // try_emplace leaves a known task untouched, and only its accept state and progress are
        // then taken over; the goal already held stays. A task held at 2 of 5 that comes back with
        // progress 5 becomes 5 of 5 and passes the completion test below.
        auto [entry, added] = taskSide->tasks.try_emplace(static_cast<int>(task.task_id), task);
        if (!added) {
            entry->second.accept_state = task.accept_state;
            entry->second.progress = task.progress;
        }
    }
    const int current = taskSide->getCurTask();
    // Without a current task one is chosen, and the completion test waits for a later reply.
    if (current == UserDataEx::kNone) {
        taskSide->setCurTask(taskSide->getOptimalTask());
    } else if (const auto found = taskSide->tasks.find(current); found != taskSide->tasks.end()) {
        const task_info_t& task = found->second;
        const TaskConfig_t* row = GameData::getTaskConf(static_cast<unsigned>(current));
        // The goal counts as reached only when both numbers are equal: 3 of 3 acts, 2 of 3 does
        // not. A task without a table row has no type to go by and is left alone.
        if (row && task.progress == task.goal) {
            if (row->taskType == kTaskTypeWalk) {
                // The walking task stays current, since the hero still has to get to its target.
                events().taskFindRoad(current);
            } else if (row->taskType >= kTaskTypeRaidFirst && row->taskType <= kTaskTypeRaidLast) {
                post(note::RAIDTASK_COMPLETELNOTE);
                // The completed task stays in the list; only the choice of the current task is
                // made anew.
                taskSide->setCurTask(taskSide->getOptimalTask());
            }
        }
    }
    post(note::UPDATE_TASK_LIST_NOTE);
}

void OnlineManager::userFinishTaskCbk(byte_array_t& reader) {
    cli_user_finish_task_out reply;
    readReply(reader, reply, false);
    UserDataEx* taskSide = UserDataEx::shareInstance();
    // Removed before the current task is checked: if the finished task was the current one, the
    // lookup below fails and another is chosen. If a different task was finished, the current one
    // is kept.
    taskSide->tasks.erase(static_cast<int>(reply.task_id));
    const std::vector<std::string> lines = grantTaskRewards(reply.rewards);
    if (!taskSide->tasks.contains(taskSide->getCurTask())) {
        taskSide->setCurTask(taskSide->getOptimalTask());
    }
    const int current = taskSide->getCurTask();
    if (current != UserDataEx::kNone) {
        const TaskConfig_t* row = GameData::getTaskConf(static_cast<unsigned>(current));
        // Here types 1 to 3 also set the hero walking, not just type 4 as in userSetTaskCbk,
        // because this leads him on to the task that is current now.
        if (row && row->taskType <= kTaskTypeWalk) {
            events().taskFindRoad(current);
        }
    }
    post(note::UPDATE_TASK_LIST_NOTE);
    post(note::GET_TASK_AWARD_NOTE);
    // Carries the id of the task just finished, not of the one that has become current.
    post(note::POST_TASK_DATA_TUTORIAL, engine::String::fromInt(static_cast<int32_t>(reply.task_id)));
    post(note::POST_DATA_SHOWTIPS, stringArray(lines));
}

void OnlineManager::userDropTaskCbk([[maybe_unused]] byte_array_t& reader) {
    // The reply names no task: the one given up is the one last asked for, which is available again from the start.
    auto& tasks = UserDataEx::shareInstance()->tasks;
    // The list may have been replaced since the request, so the task is looked up again and
    // skipped if it is gone.
    if (const auto found = tasks.find(static_cast<int>(m_droppingTask)); found != tasks.end()) {
        found->second.accept_state = kTaskAvailableAgain;
        found->second.progress = 0;
    }
    m_droppingTask = 0;
    post(note::DROP_TASK_COMPLETE_NOTE);
    post(note::UPDATE_TASK_LIST_NOTE);
}

void OnlineManager::userGetWantedTaskListCbk(byte_array_t& reader) {
    cli_user_get_award_task_out reply;
    readReply(reader, reply, false);
    UserDataEx* taskSide = UserDataEx::shareInstance();
    taskSide->wantedClaimsLeft = reply.claims_left;
    taskSide->wantedRefreshSeconds = reply.refresh_seconds;
    taskSide->wantedCardCounts = reply.card_counts;
    // Replaces the offered bounty tasks with those of the reply. The upgrade, finish and refresh
    // handlers post the same notification as this one, so a single listener can follow all these
    // changes.
    taskSide->setWantedTasks({reply.tasks.begin(), reply.tasks.end()});
    post(note::GET_WANTED_TASK_LIST);
}

void OnlineManager::userAcceptWantedTaskCbk([[maybe_unused]] byte_array_t& reader) {
    post(note::ACCEPT_WANTED_TASK_COMPLETE_NOTE);
}

void OnlineManager::userUpgradeWantedTaskCbk(byte_array_t& reader) {
    cli_user_upgrade_award_task_out reply;
    readReply(reader, reply, false);
    UserData::sharedInstance()->spendGold(reply.gold_spent);
    auto& offered = UserDataEx::shareInstance()->wantedTasks;
    if (const auto found = offered.find(static_cast<int>(reply.task_id)); found != offered.end()) {
        // The grade is set here and not taken from the reply. An entry that is no longer offered
        // is skipped, but the gold is booked all the same.
        found->second.stars = kTopWantedGrade;
    }
    post(note::GET_WANTED_TASK_LIST);
}

void OnlineManager::userSetWantedTaskFinishCbk(byte_array_t& reader) {
    // Read with the record of the upgrade reply; the handler needs just the gold spent and the
    // task id from it.
    cli_user_upgrade_award_task_out reply;
    readReply(reader, reply, false);
    UserData::sharedInstance()->spendGold(reply.gold_spent);
    auto& offered = UserDataEx::shareInstance()->wantedTasks;
    if (const auto found = offered.find(static_cast<int>(reply.task_id)); found != offered.end()) {
        // Paying fills the progress, for example from 2 of 10 to 10 of 10. The state is left as it
        // is: the reward is granted later, in userFinishWantedTaskCbk.
        found->second.progress = found->second.goal;
    }
    post(note::GET_WANTED_TASK_LIST);
}

void OnlineManager::userFinishWantedTaskCbk(byte_array_t& reader) {
    cli_user_finish_award_task_out reply;
    readReply(reader, reply, false);
    UserDataEx* taskSide = UserDataEx::shareInstance();
    // The count stops at zero: 1 becomes 0, and 0 stays 0.
    if (taskSide->wantedClaimsLeft > 0) {
        taskSide->wantedClaimsLeft -= 1;
    }
    if (const auto found = taskSide->wantedTasks.find(static_cast<int>(reply.task_id));
        found != taskSide->wantedTasks.end()) {
        // A finished bounty task keeps its entry and is only marked, whereas a finished main task
        // is erased from its list.
        found->second.state = kWantedTaskDone;
    }
    // The rewards are booked while the argument is built, so the currencies are added before any
    // listener runs.
    post(note::FINISH_WANTED_TASK_NODE, stringArray(grantTaskRewards(reply.rewards)));
    post(note::GET_WANTED_TASK_LIST);
}

void OnlineManager::userRefreshWantedTaskCbk(byte_array_t& reader) {
    cli_user_refresh_award_task_out reply;
    readReply(reader, reply, false);
    UserDataEx* taskSide = UserDataEx::shareInstance();
    // The silver is booked from the reply. The claims left and the card counts are not touched by
    // a refresh, only by the handlers that set them.
    UserData::sharedInstance()->spendYXB(reply.silver_spent);
    taskSide->wantedRefreshSeconds = reply.refresh_seconds;
    taskSide->setWantedTasks({reply.tasks.begin(), reply.tasks.end()});
    post(note::GET_WANTED_TASK_LIST);
}
