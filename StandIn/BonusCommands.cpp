// The platform bonuses: the VIP growth gifts, one a level, claimed once the level is reached.

#include "Config/GameData.h"
#include "Config/VipConf.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

namespace {

constexpr uint32_t kGrowthGift = 1105;
constexpr uint32_t kDialSpin = 1101;
constexpr uint32_t kTopVipLevel = 12;
/// The VIP function that names a level's growth gift.
constexpr int kGiftFunction = 1;

} // namespace

namespace bonus {

uint32_t vipGiftsTaken(Saves& saves, uint32_t roleId) {
    uint32_t mask = 0;
    for (const Database::Row& row : saves.database.run("SELECT level FROM vip_gifts WHERE role_id = ?", {roleId})
                                        .value_or(std::vector<Database::Row>{})) {
        const uint32_t level = row.word(0);
        if (level >= 1 && level <= kTopVipLevel) {
            mask |= 1u << (level - 1);
        }
    }
    return mask;
}

GameReply platform(GameRequest& request) {
    cli_user_get_platform_bonus_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    if (in.kind == kDialSpin) {
        return dial::spin(request, in);
    }
    if (bonusWindow::handles(in.kind)) {
        return bonusWindow::claim(request, in.kind, in.argument);
    }
    if (sealedBonus::handles(in.kind)) {
        return sealedBonus::claim(request, in.kind, in.argument);
    }
    if (std::optional<GameReply> claimed = events::platformBonus(request, in)) {
        return std::move(*claimed);
    }
    // The other kinds are the windows of the events, which this server does not hold.
    if (in.kind != kGrowthGift || in.argument < 1 || in.argument > kTopVipLevel) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const int level = static_cast<int>(in.argument);
    // The level follows the recharge total, which a payment may have raised since the login.
    const VipConf* table = GameData::pVipConf;
    if (!table || table->getVipLvByCostGold(static_cast<int>(role->rechargeGold)) < level) {
        return refuse(code::kNoVip);
    }
    const int exchangeId = GameData::getVipFunction(level, kGiftFunction);
    const SwapItem_t* gift = GameData::getSwapItem(exchangeId);
    if (!gift) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    if ((vipGiftsTaken(saves, roleId) & (1u << (level - 1))) != 0) {
        return refuse(code::kTaken);
    }
    // As the client applies it: the costs come off, the gains go on.
    if (!rewards::payCosts(*role, gift->itemIn)) {
        return refuse(code::kTooFew);
    }
    if (!rewards::giveGains(saves, *role, gift->itemOut)) {
        return refuse(code::kBagFull);
    }
    if (!saves.database.exec("INSERT INTO vip_gifts (role_id, level) VALUES (?, ?)", {roleId, in.argument}) ||
        !saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_get_platform_bonus_out out;
    out.kind = kGrowthGift;
    out.exchange_id = static_cast<uint32_t>(exchangeId);
    out.value = vipGiftsTaken(saves, roleId);
    return replyWith(out);
}

} // namespace bonus
