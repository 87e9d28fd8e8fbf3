// The lucky dial: its kind follows the day, one of four prize tables in turn; a spin costs 5 gold and pays one
// prize of the day's table, picked by the table's chances.

#include "Config/GameData.h"
#include "Config/SwapItemConfig.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "StandIn/Database.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <random>

namespace {

// Works out the day's dial kind from the clock and runs a spin against that kind's row of the swap
// item table. A spin makes its checks against the loaded role, then draws the slot, and only then
// opens the transaction in which cost and prize are saved. A refusal after that point leaves the
// saves as they were, since the transaction rolls back unless it is committed.
constexpr int64_t kSecondsPerDay = 86400;
constexpr uint32_t kKinds = 4;
constexpr int kFirstTable = 3060;
constexpr uint32_t kSlots = 10;

} // namespace

namespace dial {

// Kinds run from 1 to 4 and follow the whole days on the clock: at 90000, 90000 / 86400 is 1, so
// the kind is 2 and spin uses table 3062.
uint32_t kindOf(int64_t now) {
    return static_cast<uint32_t>((now / kSecondsPerDay) % kKinds) + 1;
}

// At 90000 this gives 86400 - 3600 = 82800; exactly at a day's start it gives a full day, not 0.
uint32_t secondsToNextKind(int64_t now) {
    return static_cast<uint32_t>(kSecondsPerDay - now % kSecondsPerDay);
}

GameReply spin(GameRequest& request, const cli_user_get_platform_bonus_in& in) {
    Saves& saves = request.saves;
    // Only today's table is on the wheel: a dial left open across the day's turn asks for yesterday's.
    if (in.argument != kindOf(saves.now())) {
        return refuse(code::kWrongDate);
    }
    const int tableId = kFirstTable + static_cast<int>(in.argument);
    const SwapItem_t* table = GameData::getSwapItem(tableId);
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!table || table->randItemOut.empty() || !role) {
        return refuse(code::kBadData);
    }
    // The bag is checked before the draw, so a full one refuses the spin even if a currency would
    // have come up; a capacity of 0 skips the check.
    if (role->bagCapacity > 0 && saves.roles.bagUsed(role->id) >= role->bagCapacity) {
        return refuse(code::kBagFull);
    }
    for (const ItemUnit_t& cost : table->itemIn) {
        const uint32_t* counter = rewards::counterOf(*role, static_cast<uint32_t>(cost.itemId));
        if (cost.count > 0 && (!counter || *counter < static_cast<uint32_t>(cost.count))) {
            return refuse(code::kNoGold);
        }
    }
    const size_t slots = std::min<size_t>(table->randItemOut.size(), kSlots);
    std::vector<double> chances;
    for (size_t i = 0; i < slots; ++i) {
        const RandItemUint_t& prize = table->randItemOut[i];
        // A prize's weight is the width of its range: 100 to 350 weighs 250, and a range that runs
        // backwards weighs 0.
        chances.push_back(std::max(0.0, static_cast<double>(prize.randEnd - prize.randStart)));
    }
    static std::mt19937 engine{std::random_device{}()};
    const size_t index = std::discrete_distribution<size_t>(chances.begin(), chances.end())(engine);
    const RandItemUint_t& prize = table->randItemOut[index];
    Database::Transaction transaction(saves.database);
    for (const ItemUnit_t& cost : table->itemIn) {
        if (uint32_t* counter = rewards::counterOf(*role, static_cast<uint32_t>(cost.itemId))) {
            *counter -= static_cast<uint32_t>(std::max(cost.count, 0));
        }
    }
    const auto type = static_cast<uint32_t>(prize.itemId);
    const auto count = static_cast<uint32_t>(std::max(prize.count, 0));
    const bool granted = type <= rewards::kLast ? rewards::grant(*role, type, count)
                                                : saves.roles.addToBag(role->id, type, count, role->bagCapacity);
    if (!granted || !saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_get_platform_bonus_out out;
    out.kind = in.kind;
    out.exchange_id = static_cast<uint32_t>(tableId);
    out.value = static_cast<uint32_t>(index);
    return replyWith(out);
}

} // namespace dial
