/*
 * Stores a role's bonus claims as rows of bonus_claims and pays out new ones. A caller reads the
 * kept arguments, turns them into a bit mask to see what is taken, and then has the claim paid.
 * The paying step does not look for an earlier claim itself, so the mask must be tested first.
 */
#include "StandIn/BonusClaims.h"

#include "Config/GameData.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

namespace bonusClaims {

std::vector<uint32_t> kept(Saves& saves, uint32_t roleId, uint32_t kind) {
    std::vector<uint32_t> arguments;
    // A query that fails gives the same empty list as a role without claims.
    for (const Database::Row& row :
         saves.database.run("SELECT argument FROM bonus_claims WHERE role_id = ? AND kind = ?", {roleId, kind})
             .value_or(std::vector<Database::Row>{})) {
        arguments.push_back(row.word(0));
    }
    return arguments;
}

uint32_t maskOf(const std::vector<uint32_t>& arguments) {
    uint32_t mask = 0;
    for (const uint32_t argument : arguments) {
        // The range keeps the shift between 0 and 31, as a shift by 32 is undefined; argument 3
        // sets bit 2, which is 4.
        if (argument >= 1 && argument <= 32) {
            mask |= 1u << (argument - 1);
        }
    }
    return mask;
}

GameReply pay(GameRequest& request, Roles::Role& role, uint32_t kind, uint32_t keptArgument, uint32_t exchangeId) {
    Saves& saves = request.saves;
    const SwapItem_t* exchange = GameData::getSwapItem(static_cast<int>(exchangeId));
    if (!exchange) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    if (!rewards::giveGains(saves, role, exchange->itemOut)) {
        return refuse(code::kBagFull);
    }
    // The chain stops at the first failure, so the commit is reached only once both the claim row
    // and the role are saved.
    if (!saves.database.exec("INSERT INTO bonus_claims (role_id, kind, argument) VALUES (?, ?, ?)",
                             {role.id, kind, keptArgument}) ||
        !saves.roles.save(role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_get_platform_bonus_out out;
    out.kind = kind;
    out.exchange_id = exchangeId;
    return replyWith(out);
}

} // namespace bonusClaims
