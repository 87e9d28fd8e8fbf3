// The main line and branch tasks: the list, accepting, a talk's end, handing in with its rewards, giving up; and the
// progress that won stages and sweeps make.

#include "Config/GameData.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/TaskMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <limits>

namespace {

// These two are stored as a task's state and sent to the client unchanged.
constexpr uint32_t kAccepted = 1;
constexpr uint32_t kAvailable = 2;
// Ids from here on are branch tasks and lower ones belong to the main line. The two are remembered
// differently once handed in and only branch tasks can be dropped, so the border matters
// throughout.
constexpr uint32_t kFirstBranchTask = 700;
// These match the finish type in a task's table row and decide what moves its progress.
constexpr int kFinishKillMonster = 1;
constexpr int kFinishClearMission = 2;
constexpr int kFinishCollectItem = 3;
constexpr int kFinishTalk = 4;
/// The wire keeps progress and goal in one byte each.
constexpr uint32_t kMostOnWire = std::numeric_limits<uint8_t>::max();

task_info_t recordOf(const Roles::Task& task) {
    // Capping comes before the narrowing, since a progress of 300 would otherwise wrap to 44 in
    // its byte instead of showing 255.
    return {task.taskId, 0, static_cast<uint8_t>(task.acceptState),
            static_cast<uint8_t>(std::min(task.progress, kMostOnWire)),
            static_cast<uint8_t>(std::min(task.goal, kMostOnWire))};
}

uint32_t goalOf(const TaskConfig_t& row) {
    // A needed count of zero or less becomes 1, so a newly accepted task is not complete at once.
    // The upper bound keeps the stored goal equal to what the client is shown.
    return static_cast<uint32_t>(std::clamp(row.needCount, 1, static_cast<int>(kMostOnWire)));
}

/// Tells the client of changed tasks before anything that depends on them.
void pushTasks(GameRequest& request, const std::vector<Roles::Task>& changed) {
    if (changed.empty()) {
        return;
    }
    // The push has the same body as the reply to list(), but holds just the changed tasks.
    cli_user_get_task_list_out push;
    for (const Roles::Task& task : changed) {
        push.tasks.push_back(recordOf(task));
    }
    request.connection.send(static_cast<uint16_t>(cmd::SET_TASK), 0, request.connection.roleId, 0, bodyOf(push));
}

/// Grants one exchange's gains: currencies to the role, items to the bag; the granted pairs are added to `granted`.
bool grantExchange(Saves& saves, Roles::Role& role, int exchangeId, std::vector<item_unit_t>& granted) {
    const SwapItem_t* swap = GameData::getSwapItem(exchangeId);
    // An exchange the tables lack grants nothing and counts as success, so it does not block the
    // hand-in.
    if (!swap) {
        return true;
    }
    return rewards::giveGains(saves, role, swap->itemOut, &granted);
}

/// Whether the role has handed in the task: a branch task is remembered as handed in; the main line runs in one
/// order, so a main task is behind the role once its current main task has a later id or the line is over.
bool handedIn(const std::vector<Roles::Task>& all, uint32_t taskId) {
    if (taskId >= kFirstBranchTask) {
        return std::ranges::any_of(all, [taskId](const Roles::Task& task) {
            return task.taskId == taskId && task.acceptState == Roles::Task::kHandedIn;
        });
    }
    // With main task 7 current, task 5 is behind the role and task 7 is not. A role without any
    // main task has finished the line, so each main id counts as handed in.
    return std::ranges::none_of(
        all, [taskId](const Roles::Task& task) { return task.taskId < kFirstBranchTask && task.taskId <= taskId; });
}

} // namespace

namespace tasks {

std::vector<Roles::Task> offerBranches(Saves& saves, const Roles::Role& role) {
    std::vector<Roles::Task> offered;
    // The search needs the handed-in tasks as well, both to judge what a branch depends on and to
    // keep a finished branch from being offered again.
    const std::vector<Roles::Task> all = saves.roles.allTasks(role.id);
    const int level = GameData::getLV(role.exp);
    for (const auto& entry : GameData::pTaskConfig->tasks()) {
        const unsigned id = entry.first;
        const TaskConfig_t& row = entry.second;
        const bool known = std::ranges::any_of(all, [id](const Roles::Task& task) { return task.taskId == id; });
        // A branch is offered when the role does not hold it in any state, has reached its level
        // and has handed in the task before it, if there is one.
        if (id < kFirstBranchTask || known || row.needLevel > level ||
            (row.preTaskID > 0 && !handedIn(all, static_cast<uint32_t>(row.preTaskID)))) {
            continue;
        }
        const Roles::Task fresh{id, kAvailable, 0, goalOf(row)};
        if (saves.roles.saveTask(role.id, fresh)) {
            offered.push_back(fresh);
        }
    }
    return offered;
}

GameReply list(GameRequest& request) {
    cli_user_get_task_list_out out;
    for (const Roles::Task& task : request.saves.roles.tasks(request.connection.roleId)) {
        out.tasks.push_back(recordOf(task));
    }
    return replyWith(out);
}

GameReply accept(GameRequest& request) {
    cli_user_accept_task_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Task> task = request.saves.roles.task(roleId, in.task_id);
    if (!task || task->acceptState != kAvailable) {
        return refuse(code::kBadData);
    }
    task->acceptState = kAccepted;
    // The goal stays as it was set when the task was offered, and counting starts from zero.
    task->progress = 0;
    if (!request.saves.roles.saveTask(roleId, *task)) {
        return refuse(code::kBadData);
    }
    return {};
}

GameReply talked(GameRequest& request) {
    cli_user_set_task_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Task> task = request.saves.roles.task(roleId, in.task_id);
    const TaskConfig_t* row = GameData::getTaskConf(in.task_id);
    // Only a talk task is finished by the client's word; the others advance on what the server saw.
    if (!task || !row || task->acceptState != kAccepted || row->finishType != kFinishTalk) {
        return refuse(code::kBadData);
    }
    // The task stays accepted and becomes ready for finish(), which pays the rewards.
    task->progress = task->goal;
    request.saves.roles.saveTask(roleId, *task);
    cli_user_get_task_list_out out;
    out.tasks.push_back(recordOf(*task));
    return replyWith(out);
}

GameReply finish(GameRequest& request) {
    cli_user_finish_task_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const std::optional<Roles::Task> task = saves.roles.task(roleId, in.task_id);
    const TaskConfig_t* row = GameData::getTaskConf(in.task_id);
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!task || !row || !role || task->acceptState != kAccepted || task->progress < task->goal) {
        return refuse(code::kBadData);
    }
    // The rewards, the task's new state and the follow-up offers belong together. A refusal below
    // returns before the commit, for example when the bag is full after an earlier exchange was
    // already granted.
    Database::Transaction transaction(saves.database);
    cli_user_finish_task_out out;
    out.task_id = in.task_id;
    // A role of profession 2 gets the exchanges in slots 0 and 2, and an entry of 0 means that the
    // slot has none.
    for (size_t slot = 0; slot < row->swapID.size(); ++slot) {
        // Slot 0 rewards everyone; the others only their own profession.
        if (row->swapID[slot] == 0 || (slot != 0 && slot != role->profession)) {
            continue;
        }
        if (!grantExchange(saves, *role, row->swapID[slot], out.rewards)) {
            return refuse(code::kBagFull);
        }
    }
    // handedIn() relies on this difference: it looks for a branch task's kHandedIn row, but takes
    // a main task as done when no main row with its id or a lower one is left.
    const bool removed =
        in.task_id >= kFirstBranchTask
            ? saves.roles.saveTask(roleId, {in.task_id, Roles::Task::kHandedIn, task->progress, task->goal})
            : saves.roles.removeTask(roleId, in.task_id);
    if (!saves.roles.save(*role) || !removed) {
        return refuse(code::kBadData);
    }
    std::vector<Roles::Task> offered;
    // The next main task must be stored before the branches are looked at. With no main row
    // present, handedIn() would take the whole line as over and offer branches that depend on
    // later main tasks. A follow-up the role already has is left as it is.
    if (const TaskConfig_t* next = GameData::getTaskConf(static_cast<unsigned>(std::max(row->afterTaskID, 0)));
        next && row->afterTaskID > 0 && !saves.roles.task(roleId, next->id)) {
        const Roles::Task fresh{next->id, kAvailable, 0, goalOf(*next)};
        saves.roles.saveTask(roleId, fresh);
        offered.push_back(fresh);
    }
    // The role's experience already includes the rewards granted above, so a level gained by this
    // hand-in can open branches at once.
    for (const Roles::Task& branch : offerBranches(saves, *role)) {
        offered.push_back(branch);
    }
    if (!transaction.commit()) {
        return refuse(code::kBadData);
    }
    // The push waits for the commit, so the client does not hear of tasks that were not stored,
    // and it is sent ahead of the reply.
    pushTasks(request, offered);
    return replyWith(out);
}

GameReply drop(GameRequest& request) {
    cli_user_drop_task_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Task> task = request.saves.roles.task(roleId, in.task_id);
    // Main tasks cannot be given up.
    if (!task || in.task_id < kFirstBranchTask || task->acceptState != kAccepted) {
        return refuse(code::kBadData);
    }
    // The row is kept and made available again, because offerBranches() skips only tasks the role
    // still has on record and the player may accept this one later.
    task->acceptState = kAvailable;
    task->progress = 0;
    request.saves.roles.saveTask(roleId, *task);
    return {};
}

void advance(GameRequest& request, uint32_t missionId, uint32_t rounds, const std::map<uint32_t, uint32_t>& kills,
             const std::map<uint32_t, uint32_t>& picked) {
    const uint32_t roleId = request.connection.roleId;
    std::vector<Roles::Task> changed;
    for (Roles::Task task : request.saves.roles.tasks(roleId)) {
        const TaskConfig_t* row = GameData::getTaskConf(task.taskId);
        // Tasks already at their goal are passed over, so they are neither saved nor pushed again.
        if (!row || task.acceptState != kAccepted || task.progress >= task.goal) {
            continue;
        }
        uint32_t gained = 0;
        // For a stage task the needed id is a stage and each round counts as one clear. For the
        // other two kinds it is the key to look up in the kills or the picked items.
        if (row->finishType == kFinishClearMission && static_cast<uint32_t>(row->needID) == missionId) {
            gained = rounds;
        } else if (row->finishType == kFinishKillMonster || row->finishType == kFinishCollectItem) {
            const std::map<uint32_t, uint32_t>& counted = row->finishType == kFinishKillMonster ? kills : picked;
            const auto found = counted.find(static_cast<uint32_t>(row->needID));
            gained = found == counted.end() ? 0 : found->second;
        }
        if (gained == 0) {
            continue;
        }
        // Surplus is dropped: progress 3 of 5 with 4 gained becomes 5.
        task.progress = std::min(task.goal, task.progress + gained);
        request.saves.roles.saveTask(roleId, task);
        changed.push_back(task);
    }
    // All changes go out in one push, and nothing is sent if no task moved.
    pushTasks(request, changed);
}

} // namespace tasks
