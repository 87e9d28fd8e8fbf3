// The money tree: a few shakes a day, as the VIP level allows, each for a price in gold that rises every third shake.

#include "Config/GameData.h"
#include "Config/VipConf.h"
#include "Network/Protocol/Messages/MoneyTreeMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>

namespace {

/// The daily-counter event of the day's shakes.
constexpr uint32_t kShakesEvent = 665;
constexpr int kShakesFunction = 7;
constexpr uint32_t kSilverPerLevel = 2000;
constexpr uint32_t kSilverBase = 5000;

} // namespace

namespace moneyTree {

uint32_t shakesToday(Saves& saves, uint32_t roleId) {
    return saves.roles.dailyCount(roleId, kShakesEvent, saves.today());
}

GameReply shake(GameRequest& request) {
    cli_user_shake_money_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    const VipConf* table = GameData::pVipConf;
    if (!role || !table) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    const int vip = std::max(0, table->getVipLvByCostGold(static_cast<int>(role->rechargeGold)));
    const uint32_t used = shakesToday(saves, roleId);
    if (static_cast<int>(used) >= GameData::getVipFunction(vip, kShakesFunction)) {
        return refuse(code::kTooFew);
    }
    // The price the client shows: 2 gold for the first two shakes, then 2 more every third.
    const uint32_t price = ((used + 1) / 3 + 1) * 2;
    if (in.price != price) {
        return refuse(code::kBadRequest);
    }
    if (role->gold < price) {
        return refuse(code::kNoGold);
    }
    const auto level = static_cast<uint32_t>(std::max(1, GameData::getLV(role->exp)));
    const uint32_t silver = level * kSilverPerLevel + kSilverBase;
    role->gold -= price;
    role->silver += silver;
    if (!saves.roles.setDailyCount(roleId, kShakesEvent, saves.today(), used + 1) || !saves.roles.save(*role) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_shake_money_out out;
    out.gold_spent = price;
    out.silver_gained = silver;
    return replyWith(out);
}

} // namespace moneyTree
