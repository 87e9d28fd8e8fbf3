// The jar lottery: a board of 16 jars kept per role, grown for silver or gold, broken one at a time with a hammer from
// the bag for a prize of the jar's level; hammers are bought in lots of five at a price that rises through the day.

#include "Config/GameData.h"
#include "Config/SwapItemConfig.h"
#include "Network/Protocol/Messages/JarMessages.h"
#include "StandIn/Database.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <random>

namespace {

constexpr uint32_t kHammerItem = 100002;
constexpr uint32_t kHammersPerLot = 5;
/// The daily-counter event of the day's hammer purchases.
constexpr uint32_t kHammerPurchases = 3006;
// The level is added to this to find the prize table: a level 1 jar draws from table 2001, a level
// 10 jar from 2010.
constexpr int kFirstPrizeTable = 2000;
constexpr uint8_t kTopLevel = 10;
/// A new board's jars are of these levels.
constexpr int kNewLowest = 1;
constexpr int kNewHighest = 3;

using Board = std::array<uint8_t, cli_user_get_jar_list_out::kCells>;

struct Grow {
    uint32_t silver = 0;
    uint32_t gold = 0;
    /// The chance that a jar grows one level, and the levels a growing jar gains.
    double chance = 0;
    uint8_t levels = 0;
};

// The three ways to grow: the prices the client shows.
constexpr std::array<Grow, 3> kGrows{{{2000, 0, 0.5, 1}, {0, 8, 1.0, 1}, {0, 88, 1.0, 3}}};

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// A cell without a row stays 0, which stands for no jar, so a role with no rows gets an empty
// board.
Board boardOf(Saves& saves, uint32_t roleId) {
    Board board{};
    if (auto rows = saves.database.run("SELECT cell, level FROM jar_cells WHERE role_id = ?", {roleId})) {
        for (const Database::Row& row : *rows) {
            // A cell number past the board is skipped, as it would write outside the array. The
            // level is capped before it is narrowed to a byte: 300 becomes 10, while narrowing
            // first would give 44.
            if (row.word(0) < board.size()) {
                board[row.word(0)] = static_cast<uint8_t>(std::min<uint32_t>(row.word(1), kTopLevel));
            }
        }
    }
    return board;
}

// Writes broken cells too, as 0, so that no old level stays behind. Callers open a transaction
// first and commit only when this returns true, because it stops at the first cell that fails.
bool saveBoard(Saves& saves, uint32_t roleId, const Board& board) {
    for (uint32_t cell = 0; cell < board.size(); ++cell) {
        if (!saves.database.exec("INSERT OR REPLACE INTO jar_cells (role_id, cell, level) VALUES (?, ?, ?)",
                                 {roleId, cell, static_cast<uint32_t>(board[cell])})) {
            return false;
        }
    }
    return true;
}

bool empty(const Board& board) {
    return std::ranges::all_of(board, [](uint8_t level) { return level == 0; });
}

GameReply boardReply(const Board& board) {
    cli_user_get_jar_list_out out;
    out.cells = board;
    return replyWith(out);
}

uint32_t hammersOf(Saves& saves, uint32_t roleId) {
    uint32_t hammers = 0;
    for (const Roles::Entry& entry : saves.roles.items(roleId)) {
        if (entry.itemId == kHammerItem) {
            hammers += entry.count;
        }
    }
    return hammers;
}

// Takes one hammer from the first stack that has any and returns at once, so the loop does not go
// on over entries read before the bag changed.
bool takeHammer(Saves& saves, uint32_t roleId) {
    for (const Roles::Entry& entry : saves.roles.items(roleId)) {
        if (entry.itemId == kHammerItem && entry.count > 0) {
            return saves.roles.takeFromBag(roleId, entry.key, 1);
        }
    }
    return false;
}

} // namespace

namespace jars {

// The count is of lots, not of hammers: the day's first lot costs 25, the second 30, the fourth
// 40.
uint32_t hammerPrice(uint32_t boughtToday) {
    return kHammersPerLot * boughtToday + 25;
}

// A new board is dealt only when no jar is left, whether the role never had one or broke the last.
// It is saved before it is shown, because breakJar compares the client's jar with the saved
// levels.
GameReply board(GameRequest& request) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    Board board = boardOf(saves, roleId);
    if (empty(board)) {
        std::uniform_int_distribution<int> level(kNewLowest, kNewHighest);
        for (uint8_t& cell : board) {
            cell = static_cast<uint8_t>(level(generator()));
        }
        Database::Transaction transaction(saves.database);
        if (!saveBoard(saves, roleId, board) || !transaction.commit()) {
            return refuse(code::kBadData);
        }
    }
    return boardReply(board);
}

// Checks the price against the loaded role, grows the board in memory, then saves board and role
// under one transaction, so the client sees the grown board only after the commit.
GameReply grow(GameRequest& request) {
    cli_user_upgrade_jar_in in;
    if (!request.read(in) || in.option >= kGrows.size()) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const Grow& way = kGrows[in.option];
    if (role->silver < way.silver) {
        return refuse(code::kNoSilver);
    }
    if (role->gold < way.gold) {
        return refuse(code::kNoGold);
    }
    Board board = boardOf(saves, roleId);
    std::bernoulli_distribution grows(way.chance);
    // Each jar left on the board gets its own draw, and a broken cell stays 0. With option 2 a jar
    // of level 8 would reach 11 and is held at 10.
    for (uint8_t& cell : board) {
        if (cell > 0 && grows(generator())) {
            cell = static_cast<uint8_t>(std::min<int>(cell + way.levels, kTopLevel));
        }
    }
    role->silver -= way.silver;
    role->gold -= way.gold;
    Database::Transaction transaction(saves.database);
    if (!saveBoard(saves, roleId, board) || !saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return boardReply(board);
}

// The refusals and the draw come before the transaction; the spent hammer, the prize and the
// emptied cell are then committed together.
GameReply breakJar(GameRequest& request) {
    cli_user_break_jar_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    // The jar number packs the cell above the level: 770 is 3 * 256 + 2, so cell 3 and level 2,
    // which is board[2].
    const uint32_t cell = in.jar / 256;
    const uint32_t level = in.jar % 256;
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    Board board = boardOf(saves, roleId);
    // The cell is counted from 1; the level must be the one the board holds there.
    if (cell < 1 || cell > board.size() || level == 0 || board[cell - 1] != level) {
        return refuse(code::kBadRequest);
    }
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    const SwapItem_t* table = GameData::getSwapItem(kFirstPrizeTable + static_cast<int>(level));
    if (!role || !table || table->randItemOut.empty()) {
        return refuse(code::kBadData);
    }
    if (hammersOf(saves, roleId) == 0) {
        return refuse(code::kTooFew);
    }
    // The prize is not drawn yet, so a full bag refuses whatever it might have been. A capacity of
    // 0 skips this check.
    if (role->bagCapacity > 0 && saves.roles.bagUsed(roleId) >= role->bagCapacity) {
        return refuse(code::kBagFull);
    }
    std::vector<double> chances;
    for (const RandItemUint_t& prize : table->randItemOut) {
        // A prize's weight is the width of its range: 0 to 30 and 30 to 100 weigh 30 and 70. A
        // reversed range weighs 0, since a distribution takes no negative weights.
        chances.push_back(std::max(0.0, static_cast<double>(prize.randEnd - prize.randStart)));
    }
    const bool anyChance = std::ranges::any_of(chances, [](double chance) { return chance > 0; });
    // Weights that are all 0 have no sum to divide by, so the draw is then even. The table was
    // checked to hold prizes, so size() - 1 cannot wrap.
    const size_t index = anyChance ? std::discrete_distribution<size_t>(chances.begin(), chances.end())(generator())
                                   : std::uniform_int_distribution<size_t>(0, chances.size() - 1)(generator());
    const RandItemUint_t& prize = table->randItemOut[index];
    const auto type = static_cast<uint32_t>(std::max(prize.itemId, 0));
    const auto count = static_cast<uint32_t>(std::max(prize.count, 0));
    Database::Transaction transaction(saves.database);
    if (!takeHammer(saves, roleId)) {
        return refuse(code::kBadData);
    }
    // Types up to rewards::kLast are credited to the loaded role, which the save below writes;
    // higher ones are item ids for the bag.
    const bool granted = type <= rewards::kLast ? rewards::grant(*role, type, count)
                                                : saves.roles.addToBag(roleId, type, count, role->bagCapacity);
    board[cell - 1] = 0;
    if (!granted || !saveBoard(saves, roleId, board) || !saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_break_jar_out out;
    out.prize_item_id = type;
    out.prize_count = count;
    return replyWith(out);
}

GameReply buyHammers(GameRequest& request) {
    cli_user_buy_hammer_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    // The day is read once, so the count is read and written for the same day even if midnight
    // passes in between.
    const int64_t day = saves.today();
    const uint32_t bought = saves.roles.dailyCount(roleId, kHammerPurchases, day);
    // Only the price the client shows is charged.
    const uint32_t price = hammerPrice(bought);
    if (in.price != price) {
        return refuse(code::kBadRequest);
    }
    if (role->gold < price) {
        return refuse(code::kNoGold);
    }
    role->gold -= price;
    Database::Transaction transaction(saves.database);
    if (!saves.roles.addToBag(roleId, kHammerItem, kHammersPerLot, role->bagCapacity) || !saves.roles.save(*role) ||
        !saves.roles.setDailyCount(roleId, kHammerPurchases, day, bought + 1) || !transaction.commit()) {
        return refuse(code::kBagFull);
    }
    cli_user_buy_hammer_out out;
    out.gold_spent = price;
    return replyWith(out);
}

} // namespace jars
