// The bounty board of a role: four tasks of the bounty table kept in its saves, the day's claims by VIP level,
// accepting, the gold shortcuts, claiming with a card and buying a new set with silver; and the kills and stage wins
// that advance the accepted tasks.

#include "Config/AwardTaskConfig.h"
#include "Config/GameData.h"
#include "Config/SwapItemConfig.h"
#include "Network/Protocol/Messages/TaskMessages.h"
#include "StandIn/Bounty.h"
#include "StandIn/Database.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// The highest task id that dealing tries, and also the most ids it looks at for one set.
constexpr int kLastAwardTask = 600;
constexpr uint32_t kBaseClaims = 10;
// A task goes from offered to accepted to claimed. One that has reached its goal is still in the
// accepted state until its reward is claimed.
constexpr uint8_t kOffered = 0;
constexpr uint8_t kAccepted = 1;
constexpr uint8_t kClaimed = 2;
constexpr uint8_t kTopStars = 5;
constexpr uint32_t kFullStarsGold = 100;
constexpr uint16_t kFullStarsVip = 6;
constexpr uint32_t kFinishNowGold = 50;
constexpr uint32_t kRefreshSilver = 20000;
/// The cards handed in when claiming: items 10055 to 10058, which multiply the reward by 2 to 5.
constexpr uint32_t kFirstCard = 10055;
constexpr uint32_t kLastCard = 10058;
// Subtracted from a card's item id to get its multiplier, so card 10056 gives 3.
constexpr uint32_t kCardMultiplierBase = 10053;
/// The task kinds that the server counts itself: monster kills and stage wins.
constexpr int kKillKind = 1;
constexpr int kStageKind = 2;

/// The VIP tiers each add a claim a day: 3, 6, 9, 10, 11 and 12.
uint32_t claimsADay(uint32_t vipLevel) {
    // Each tier reached counts once on top of the base: VIP 0 gets 10 claims, VIP 9 gets 13 and
    // VIP 12 gets 16.
    constexpr std::array<uint32_t, 6> kTiers = {3, 6, 9, 10, 11, 12};
    return kBaseClaims +
           static_cast<uint32_t>(std::ranges::count_if(kTiers, [&](uint32_t tier) { return vipLevel >= tier; }));
}

struct Board {
    // The day the set was dealt. The default of -1 marks a role without a saved board, so that its
    // first look deals one.
    int64_t day = -1;
    uint32_t claimsUsed = 0;
    /// The first task id of the set; the next set starts after the last one taken.
    uint32_t nextId = 1;
};

Board boardOf(Saves& saves, uint32_t roleId) {
    const std::optional<Database::Row> row =
        saves.database.first("SELECT day, claims_used, next_id FROM bounty_roles WHERE role_id = ?", {roleId});
    return row ? Board{row->number(0), row->word(1), row->word(2)} : Board{};
}

bool saveBoard(Saves& saves, uint32_t roleId, const Board& board) {
    return saves.database.exec(
        "INSERT OR REPLACE INTO bounty_roles (role_id, day, claims_used, next_id) VALUES (?, ?, ?, ?)",
        {roleId, board.day, board.claimsUsed, board.nextId});
}

// The rows come in order of task id, not in the order dealt: a set that wrapped round as 599, 600,
// 1, 2 is read as 1, 2, 599, 600. A failed query gives an empty list, like a role without tasks.
std::vector<award_task_info_t> tasksOf(Saves& saves, uint32_t roleId) {
    std::vector<award_task_info_t> tasks;
    const auto rows = saves.database.run(
        "SELECT task_id, progress, goal, stars, state FROM bounty_tasks WHERE role_id = ? ORDER BY task_id", {roleId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        award_task_info_t task;
        task.task_id = static_cast<uint16_t>(row.word(0));
        task.progress = static_cast<uint16_t>(row.word(1));
        task.goal = static_cast<uint16_t>(row.word(2));
        task.stars = static_cast<uint8_t>(row.word(3));
        task.state = static_cast<uint8_t>(row.word(4));
        tasks.push_back(task);
    }
    return tasks;
}

bool saveTask(Saves& saves, uint32_t roleId, const award_task_info_t& task) {
    return saves.database.exec(
        "INSERT OR REPLACE INTO bounty_tasks (role_id, task_id, progress, goal, stars, state) VALUES (?, ?, ?, ?, ?, "
        "?)",
        {roleId, static_cast<uint32_t>(task.task_id), static_cast<uint32_t>(task.progress),
         static_cast<uint32_t>(task.goal), static_cast<uint32_t>(task.stars), static_cast<uint32_t>(task.state)});
}

/// Four tasks of the table from `first` on, wrapping round to its start; their stars grow along the set.
bool dealSet(Saves& saves, uint32_t roleId, Board& board) {
    std::vector<award_task_info_t> set;
    uint32_t id = board.nextId;
    // Ids without a table row are skipped. The limit on ids looked at ends the loop even when the
    // table holds too few rows to fill the set.
    for (int looked = 0; looked < kLastAwardTask && set.size() < kWantedTasks; ++looked) {
        if (id > kLastAwardTask) {
            id = 1;
        }
        if (const AwardTask_t* row = GameData::getAwardTaskConfig(id)) {
            award_task_info_t task;
            task.task_id = static_cast<uint16_t>(id);
            // A goal of at least 1 keeps a new task from counting as finished at progress 0, and
            // the upper bound makes the value fit its 16 bits.
            task.goal = static_cast<uint16_t>(std::clamp(row->needCount, 1, static_cast<int>(UINT16_MAX)));
            // The size before the push decides the stars: 1, 2 and 3 for the first three tasks,
            // then 1 again for a fourth.
            task.stars = static_cast<uint8_t>(1 + set.size() % 3);
            task.state = kOffered;
            set.push_back(task);
        }
        ++id;
    }
    // This may be one past the last id, 601, when task 600 was taken; the wrap at the top of the
    // loop turns that into 1 on the next deal.
    board.nextId = id;
    if (!saves.database.exec("DELETE FROM bounty_tasks WHERE role_id = ?", {roleId})) {
        return false;
    }
    return std::ranges::all_of(set, [&](const award_task_info_t& task) { return saveTask(saves, roleId, task); });
}

/// The role's board, dealt on its first look of a day.
std::optional<Board> currentBoard(Saves& saves, uint32_t roleId) {
    Board board = boardOf(saves, roleId);
    // A board of today without tasks is dealt again as well, so the day alone is not enough to
    // keep it.
    if (board.day == saves.today() && !tasksOf(saves, roleId).empty()) {
        return board;
    }
    board.day = saves.today();
    board.claimsUsed = 0;
    // The deal comes first because it sets the nextId that saveBoard then writes.
    if (!dealSet(saves, roleId, board) || !saveBoard(saves, roleId, board)) {
        return std::nullopt;
    }
    return board;
}

uint32_t claimsLeftOf(const Board& board, uint32_t vipLevel) {
    const uint32_t allowed = claimsADay(vipLevel);
    // The comparison guards the unsigned subtraction: 12 claims used with 10 allowed gives 0, not
    // a huge number.
    return board.claimsUsed >= allowed ? 0 : allowed - board.claimsUsed;
}

uint32_t secondsToTomorrow(const Saves& saves) {
    // Days are counted in whole 86400-second steps of the saves' clock. An hour into the day
    // leaves 82800 seconds, and exactly at the change of day the result is a full 86400, not 0.
    return static_cast<uint32_t>(kSecondsPerDay - saves.now() % kSecondsPerDay);
}

/// The task of the day's board, which is dealt first when the day has none.
std::optional<award_task_info_t> taskOf(Saves& saves, uint32_t roleId, uint32_t taskId) {
    // Dealing first means that an id from yesterday's set is looked up among today's tasks, where
    // it is normally not found.
    if (!currentBoard(saves, roleId)) {
        return std::nullopt;
    }
    for (const award_task_info_t& task : tasksOf(saves, roleId)) {
        if (task.task_id == taskId) {
            return task;
        }
    }
    return std::nullopt;
}

uint32_t cardCount(Saves& saves, uint32_t roleId, uint32_t cardId) {
    uint32_t count = 0;
    // A card may lie in several bag entries, so their counts are added up.
    for (const Roles::Entry& entry : saves.roles.items(roleId)) {
        if (entry.itemId == cardId) {
            count += entry.count;
        }
    }
    return count;
}

bool takeCard(Saves& saves, uint32_t roleId, uint32_t cardId) {
    for (const Roles::Entry& entry : saves.roles.items(roleId)) {
        if (entry.itemId == cardId && entry.count > 0) {
            // One card is taken by the key of its entry, from the first entry that still has any;
            // false means the role has none or the bag refused.
            return saves.roles.takeFromBag(roleId, entry.key, 1);
        }
    }
    return false;
}

cli_user_get_award_task_out listOf(Saves& saves, uint32_t roleId, const Board& board, uint32_t vipLevel) {
    cli_user_get_award_task_out out;
    out.claims_left = claimsLeftOf(board, vipLevel);
    for (uint32_t card = kFirstCard; card <= kLastCard; ++card) {
        // Cards 10055 to 10058 fill slots 0 to 3.
        out.card_counts[card - kFirstCard] = cardCount(saves, roleId, card);
    }
    out.refresh_seconds = secondsToTomorrow(saves);
    const std::vector<award_task_info_t> tasks = tasksOf(saves, roleId);
    // Both sizes bound the copy, as the reply has a fixed number of slots; with fewer tasks, the
    // remaining slots keep their defaults.
    for (size_t i = 0; i < tasks.size() && i < out.tasks.size(); ++i) {
        out.tasks[i] = tasks[i];
    }
    return out;
}

/// Takes the gold for a change made to the role's task and saves both together; the refusal, or the reply that
/// names the task and the gold spent.
GameReply payForTask(Saves& saves, Roles::Role& role, const award_task_info_t& task, uint32_t gold) {
    // Tested before the subtraction so that the gold cannot fall below zero. The caller has
    // already changed its own copy of the task, and nothing of that is stored when this refuses.
    if (role.gold < gold) {
        return refuse(code::kNoGold);
    }
    role.gold -= gold;
    Database::Transaction transaction(saves.database);
    if (!saves.roles.save(role) || !saveTask(saves, role.id, task) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_upgrade_award_task_out out;
    out.task_id = task.task_id;
    out.gold_spent = gold;
    return replyWith(out);
}

} // namespace

namespace bounty {

std::optional<Offer> offer(Saves& saves, uint32_t roleId, uint32_t vipLevel) {
    const std::optional<Board> board = currentBoard(saves, roleId);
    if (!board) {
        return std::nullopt;
    }
    // Built from the same listing as the board's own window, so the login and the window show the
    // same claims and tasks.
    const cli_user_get_award_task_out list = listOf(saves, roleId, *board, vipLevel);
    return Offer{list.claims_left, list.tasks};
}

// Works on the stored tasks as they are and does not deal a new day's board, so a battle never
// replaces the set.
void advance(Saves& saves, uint32_t roleId, uint32_t missionId, const std::map<uint32_t, uint32_t>& kills) {
    for (award_task_info_t task : tasksOf(saves, roleId)) {
        const AwardTask_t* row = GameData::getAwardTaskConfig(task.task_id);
        // Tasks that are only offered, already claimed or at their goal gain nothing.
        if (!row || task.state != kAccepted || task.progress >= task.goal) {
            continue;
        }
        uint32_t gained = 0;
        if (row->finishType == kKillKind) {
            // For kill tasks needID is the monster's id, looked up in the kills of this battle;
            // for stage tasks it is the mission's id, and each call adds one win.
            const auto found = kills.find(static_cast<uint32_t>(row->needID));
            gained = found == kills.end() ? 0 : found->second;
        } else if (row->finishType == kStageKind && static_cast<uint32_t>(row->needID) == missionId) {
            gained = 1;
        }
        if (gained > 0) {
            // The sum is made in 32 bits and capped at the goal before it is narrowed: 8 of 10
            // with 5 kills ends at 10.
            task.progress = static_cast<uint16_t>(std::min<uint32_t>(task.progress + gained, task.goal));
            saveTask(saves, roleId, task);
        }
    }
}

GameReply list(GameRequest& request) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const std::optional<Board> board = currentBoard(saves, roleId);
    if (!board) {
        return refuse(code::kBadData);
    }
    return replyWith(listOf(saves, roleId, *board, request.connection.vipLevel));
}

GameReply accept(GameRequest& request) {
    cli_user_accept_award_task_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const std::optional<Board> board = currentBoard(saves, roleId);
    std::optional<award_task_info_t> task = taskOf(saves, roleId, in.task_id);
    if (!board || !task || task->state != kOffered) {
        return refuse(code::kBadData);
    }
    const std::vector<award_task_info_t> tasks = tasksOf(saves, roleId);
    const auto accepted = static_cast<uint32_t>(
        std::ranges::count_if(tasks, [](const award_task_info_t& t) { return t.state == kAccepted; }));
    // Accepted tasks reserve the claims they will use. With 2 claims left and 2 tasks accepted, a
    // third is refused, even if one of the two has already reached its goal.
    if (accepted >= claimsLeftOf(*board, request.connection.vipLevel)) {
        return refuse(code::kLimitReached);
    }
    task->state = kAccepted;
    if (!saveTask(saves, roleId, *task)) {
        return refuse(code::kBadData);
    }
    // The reply carries nothing: the board marks the task accepted itself.
    return GameReply{};
}

GameReply fullStars(GameRequest& request) {
    cli_user_upgrade_award_task_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    std::optional<award_task_info_t> task = taskOf(saves, roleId, in.task_id);
    // Stars can be bought only while the task is still offered, so this has to happen before it is
    // accepted.
    if (!role || !task || task->state != kOffered || task->stars >= kTopStars) {
        return refuse(code::kBadData);
    }
    if (request.connection.vipLevel < kFullStarsVip) {
        return refuse(code::kNoVip);
    }
    task->stars = kTopStars;
    return payForTask(saves, *role, *task, kFullStarsGold);
}

GameReply finishNow(GameRequest& request) {
    cli_user_set_award_task_finish_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    std::optional<award_task_info_t> task = taskOf(saves, roleId, in.task_id);
    if (!role || !task || task->state != kAccepted || task->progress >= task->goal) {
        return refuse(code::kBadData);
    }
    // Only the progress is filled up. The task stays accepted, and the reward and the day's claim
    // are still settled by claim.
    task->progress = task->goal;
    return payForTask(saves, *role, *task, kFinishNowGold);
}

GameReply claim(GameRequest& request) {
    cli_user_finish_award_task_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    std::optional<Board> board = currentBoard(saves, roleId);
    std::optional<award_task_info_t> task = taskOf(saves, roleId, in.task_id);
    const AwardTask_t* row = task ? GameData::getAwardTaskConfig(task->task_id) : nullptr;
    const SwapItem_t* reward = row ? GameData::getSwapItem(row->swapID) : nullptr;
    // The pointers above are null when the task, its table row or its reward row is missing, so
    // testing reward covers the row too. A finished task must also still be accepted, which stops
    // a second claim.
    if (!role || !board || !task || !reward || task->state != kAccepted || task->progress < task->goal) {
        return refuse(code::kBadData);
    }
    if (claimsLeftOf(*board, request.connection.vipLevel) == 0) {
        return refuse(code::kLimitReached);
    }
    uint32_t multiplier = 1;
    // Item id 0 means no card and leaves the multiplier at 1. The range test comes before the
    // subtraction, so the multiplier stays between 2 and 5.
    if (in.card_item_id != 0) {
        if (in.card_item_id < kFirstCard || in.card_item_id > kLastCard) {
            return refuse(code::kBadRequest);
        }
        multiplier = in.card_item_id - kCardMultiplierBase;
    }
    // Opened before the card is taken, so that the card, the reward, the task's state and the used
    // claim are committed together.
    Database::Transaction transaction(saves.database);
    if (in.card_item_id != 0 && !takeCard(saves, roleId, in.card_item_id)) {
        return refuse(code::kTooFew);
    }
    cli_user_finish_award_task_out out;
    out.task_id = in.task_id;
    // The board pays the silver and experience of its reward row, by the stars and the card.
    for (const ItemUnit_t& gain : reward->itemOut) {
        const auto type = static_cast<uint32_t>(gain.itemId);
        // Other gains of the reward row are neither paid nor listed in the reply.
        if (type != rewards::kSilver && type != rewards::kExp) {
            continue;
        }
        // A gain of 100 on a 3-star task with card 10057 pays 100 * 3 * 4 = 1200.
        const uint32_t amount = static_cast<uint32_t>(gain.count) * task->stars * multiplier;
        // Experience is added to the role directly, while silver goes through grant, whose failure
        // refuses the whole claim.
        if (type == rewards::kExp) {
            role->exp += amount;
        } else if (!rewards::grant(*role, type, amount)) {
            return refuse(code::kBadData);
        }
        out.rewards.push_back({type, amount});
    }
    task->state = kClaimed;
    board->claimsUsed += 1;
    if (!saves.roles.save(*role) || !saveTask(saves, roleId, *task) || !saveBoard(saves, roleId, *board) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

GameReply refresh(GameRequest& request) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    std::optional<Board> board = currentBoard(saves, roleId);
    if (!role || !board) {
        return refuse(code::kBadData);
    }
    // Without claims left today, a new set could not be claimed, so no silver is taken for it.
    if (claimsLeftOf(*board, request.connection.vipLevel) == 0) {
        return refuse(code::kLimitReached);
    }
    if (role->silver < kRefreshSilver) {
        return refuse(code::kNoSilver);
    }
    role->silver -= kRefreshSilver;
    Database::Transaction transaction(saves.database);
    // The deal drops the old set together with its accepted tasks and their progress. The board
    // keeps its day and claimsUsed, so buying a set gives no claims back. It is saved after the
    // deal to store the new nextId.
    if (!saves.roles.save(*role) || !dealSet(saves, roleId, *board) || !saveBoard(saves, roleId, *board) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_refresh_award_task_out out;
    out.silver_spent = kRefreshSilver;
    out.refresh_seconds = secondsToTomorrow(saves);
    // Read back from the saves, so the reply lists the new set in the same id order as later
    // listings.
    const std::vector<award_task_info_t> tasks = tasksOf(saves, roleId);
    for (size_t i = 0; i < tasks.size() && i < out.tasks.size(); ++i) {
        out.tasks[i] = tasks[i];
    }
    return replyWith(out);
}

} // namespace bounty
