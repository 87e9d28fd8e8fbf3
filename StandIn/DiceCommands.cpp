// The dice event: three bets a day, each staking 50000 silver (and 5 gold for a gold bet), for 20 energy on a big
// throw or 10 on a small one.

#include "Network/Protocol/Messages/DiceMessages.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "StandIn/Database.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <random>

namespace {

// Answers how far a daily event has been used and plays the dice bet, both reading the same
// per-day counter of the role. A bet passes its checks before the throw, then saves the new
// balances and the raised counter in one transaction, so a failed save neither takes the stake nor
// uses up a bet.
constexpr uint32_t kBetsEvent = 1401;
constexpr uint32_t kBets = 3;
constexpr uint32_t kSilverStake = 50000;
constexpr uint32_t kGoldStake = 5;
constexpr uint32_t kBigEnergy = 20;
constexpr uint32_t kSmallEnergy = 10;

} // namespace

namespace dice {

GameReply eventCount(GameRequest& request) {
    cli_user_get_daily_event_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t used = request.saves.roles.dailyCount(request.connection.roleId, in.type, request.saves.today());
    cli_user_get_daily_event_out out;
    out.type = in.type;
    // The dice count the bets left; other events count what was used today.
    out.value = in.type == kBetsEvent ? (used < kBets ? kBets - used : 0) : used;
    return replyWith(out);
}

GameReply bet(GameRequest& request) {
    cli_user_activity_dice_in in;
    if (!request.read(in) || in.gold_bet > 1) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    // The day is read once, so the count checked here and the count written below belong to the
    // same day even if the day turns in between.
    const int64_t day = saves.today();
    const uint32_t used = saves.roles.dailyCount(roleId, kBetsEvent, day);
    if (used >= kBets) {
        return refuse(code::kTooFew);
    }
    const uint32_t gold = in.gold_bet == 1 ? kGoldStake : 0;
    if (role->silver < kSilverStake) {
        return refuse(code::kNoSilver);
    }
    if (role->gold < gold) {
        return refuse(code::kNoGold);
    }
    static std::mt19937 engine{std::random_device{}()};
    const bool big = std::bernoulli_distribution(0.5)(engine);
    cli_user_activity_dice_out out;
    out.energy_gained = big ? kBigEnergy : kSmallEnergy;
    out.gold_spent = gold;
    out.silver_spent = kSilverStake;
    Database::Transaction transaction(saves.database);
    role->silver -= kSilverStake;
    role->gold -= gold;
    // The energy won is not capped: 195 plus 20 gives 215, and energy::recover leaves a role at or
    // above kFull at its amount.
    role->energy += out.energy_gained;
    if (!saves.roles.save(*role) || !saves.roles.setDailyCount(roleId, kBetsEvent, day, used + 1) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

} // namespace dice
