// The stage list of a town, today's counts of the daily events, and buying energy with gold.

#include "Config/GameData.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>

namespace {

/// The daily event that counts today's energy purchases.
constexpr uint32_t kEventEnergyPurchases = 3004;
constexpr uint32_t kEnergyPerPurchase = 25;
constexpr uint32_t kGoldPerPurchaseStep = 20;

} // namespace

namespace missions {

GameReply list(GameRequest& request) {
    cli_user_get_mission_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    // An unknown town leaves this null, and the reply is then an empty list, not a refusal.
    const CommunitymapConf_t* town = GameData::getCmdMapConf(in.town_id);
    cli_user_get_mission_out out;
    for (const Roles::Mission& won : request.saves.roles.missions(request.connection.roleId)) {
        // Only missions the role has won are sent, so the client gets no entry for the others of
        // the town.
        if (town && std::ranges::find(town->missions, static_cast<int>(won.missionId)) != town->missions.end()) {
            out.missions.push_back({won.missionId, won.stars, 0});
        }
    }
    return replyWith(out);
}

GameReply dailyEvent(GameRequest& request) {
    cli_user_get_daily_event_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    cli_user_get_daily_event_out out;
    out.type = in.type;
    // Asked for type 3004, this returns the count from which buyEnergy works out its next price.
    out.value = request.saves.roles.dailyCount(request.connection.roleId, in.type, request.saves.today());
    return replyWith(out);
}

GameReply buyEnergy(GameRequest& request) {
    cli_user_buy_enery_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    // Read once for both the lookup and the update of the count, so a purchase around the change
    // of day cannot read one day and write another.
    const int64_t day = saves.today();
    const uint32_t bought = saves.roles.dailyCount(roleId, kEventEnergyPurchases, day);
    // The n-th purchase of a day costs n x 20; a client that shows another price is refused, never charged.
    const uint32_t price = (bought + 1) * kGoldPerPurchaseStep;
    // After two purchases today the expected price is (2 + 1) x 20 = 60 gold. A price shown before
    // the day changed, or before another purchase, no longer matches.
    if (in.gold_price != price) {
        return refuse(code::kBadData);
    }
    // Must come before the subtraction: the gold is unsigned and would wrap around.
    if (role->gold < price) {
        return refuse(code::kNoGold);
    }
    Database::Transaction transaction(saves.database);
    role->gold -= price;
    role->energy += kEnergyPerPurchase;
    // The role and the count are committed together, so energy is never sold without raising the
    // next price.
    if (!saves.roles.save(*role) || !saves.roles.setDailyCount(roleId, kEventEnergyPurchases, day, bought + 1) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_buy_enery_out out;
    out.gold_spent = price;
    // The energy is the new total, whereas the gold is the amount spent.
    out.energy = role->energy;
    return replyWith(out);
}

} // namespace missions
