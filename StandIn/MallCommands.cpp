// The mall: its goods a page at a time, and purchases for gold at the server's own prices and limits.

#include "Config/GameData.h"
#include "Config/VipConf.h"
#include "Network/Protocol/Messages/MallMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/MallGoods.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <limits>

namespace {

/// Four goods fill one page of the client's list.
constexpr size_t kPageSize = 4;
constexpr uint32_t kPackTab = 2;
constexpr uint32_t kLastTab = 2;
/// More than anyone buys at once; a larger count is refused before it can overflow a price.
constexpr uint32_t kLargestCount = 9999;
constexpr int32_t kSoldOut = -1;
constexpr uint32_t kOverLimit = 10042;

uint32_t vipLevelOf(const Roles::Role& role) {
    const VipConf* table = GameData::pVipConf;
    return table ? static_cast<uint32_t>(std::max(0, table->getVipLvByCostGold(static_cast<int>(role.rechargeGold))))
                 : 0;
}

uint32_t boughtBy(Saves& saves, uint32_t roleId, uint32_t goodId) {
    const std::optional<Database::Row> row =
        saves.database.first("SELECT count FROM mall_buys WHERE role_id = ? AND good_id = ?", {roleId, goodId});
    return row ? row->word(0) : 0;
}

/// The units still allowed as the client shows them: 0 for no limit, -1 once they are all bought.
int32_t remainingOf(const MallGoods::Good& good, uint32_t bought) {
    if (good.limit == 0) {
        return 0;
    }
    return bought >= good.limit ? kSoldOut : static_cast<int32_t>(good.limit - bought);
}

shop_item_info_t recordOf(const MallGoods::Good& good, uint32_t bought, int64_t now) {
    shop_item_info_t record;
    record.good_id = good.id;
    record.name = good.name;
    record.description = good.description;
    record.badge = good.badge;
    record.sale_price = good.salePrice;
    record.current_price = good.currentPrice;
    record.vip_price = good.vipPrice;
    record.vip_level = good.vipLevel;
    record.remaining_limit = remainingOf(good, bought);
    // A daily offer ends at the end of its period, and starts again.
    record.seconds_left = good.period != 0 ? good.period - static_cast<uint32_t>(now % good.period) : 0;
    for (const ItemUnit_t& unit : good.contents) {
        record.contents.push_back({static_cast<uint32_t>(unit.itemId), static_cast<uint32_t>(unit.count)});
    }
    return record;
}

/// Puts the items of `count` units into the bag; false, with the bag as it was, when they do not all fit.
bool intoBag(Saves& saves, const Roles::Role& role, const MallGoods::Good& good, uint32_t count) {
    Database::Transaction bag(saves.database);
    for (const ItemUnit_t& unit : good.contents) {
        const auto type = static_cast<uint32_t>(unit.itemId);
        if (type > rewards::kLast &&
            !saves.roles.addToBag(role.id, type, static_cast<uint32_t>(unit.count) * count, role.bagCapacity)) {
            return false;
        }
    }
    return bag.commit();
}

bool intoGiftPack(Saves& saves, uint32_t roleId, const MallGoods::Good& good, uint32_t count) {
    for (const ItemUnit_t& unit : good.contents) {
        const auto type = static_cast<uint32_t>(unit.itemId);
        if (type > rewards::kLast &&
            !saves.database.exec("INSERT INTO gift_pack (role_id, item_id, count) VALUES (?, ?, ?)"
                                 " ON CONFLICT (role_id, item_id) DO UPDATE SET count = count + excluded.count",
                                 {roleId, type, static_cast<int64_t>(unit.count) * count})) {
            return false;
        }
    }
    return true;
}

} // namespace

namespace mall {

GameReply page(GameRequest& request) {
    cli_user_shop_info_in in;
    if (!request.read(in) || in.tab < 1 || in.tab > kLastTab) {
        return refuse(code::kBadRequest);
    }
    const std::vector<const MallGoods::Good*> goods = MallGoods::shipped().tab(in.tab);
    // A tab that was just switched to asks for page 0, and is answered with its first page.
    const uint32_t page = std::max(in.page, 1u);
    cli_user_shop_info_out out;
    out.tab = in.tab;
    out.page = page;
    out.total_goods = static_cast<uint32_t>(goods.size());
    const size_t first = (static_cast<size_t>(page) - 1) * kPageSize;
    const int64_t now = request.saves.now();
    for (size_t i = first; i < goods.size() && i < first + kPageSize; ++i) {
        out.goods.push_back(recordOf(*goods[i], boughtBy(request.saves, request.connection.roleId, goods[i]->id), now));
    }
    return replyWith(out);
}

GameReply buy(GameRequest& request) {
    cli_user_shop_buy_in in;
    if (!request.read(in) || in.count == 0 || in.count > kLargestCount) {
        return refuse(code::kBadRequest);
    }
    const MallGoods::Good* good = MallGoods::shipped().find(in.good_id);
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!good || !role) {
        return refuse(code::kBadData);
    }
    const uint32_t vip = vipLevelOf(*role);
    if (good->tab == kPackTab && vip < good->vipLevel) {
        return refuse(code::kNoVip);
    }
    Database::Transaction transaction(saves.database);
    const uint32_t bought = boughtBy(saves, roleId, good->id);
    if (good->limit != 0 && (bought >= good->limit || in.count > good->limit - bought)) {
        return refuse(kOverLimit);
    }
    const uint64_t cost = static_cast<uint64_t>(MallGoods::priceFor(*good, vip)) * in.count;
    if (role->gold < cost) {
        return refuse(code::kNoGold);
    }
    role->gold -= static_cast<uint32_t>(cost);
    for (const ItemUnit_t& unit : good->contents) {
        const auto type = static_cast<uint32_t>(unit.itemId);
        if (type <= rewards::kLast && !rewards::grant(*role, type, static_cast<uint32_t>(unit.count) * in.count)) {
            return refuse(code::kBadData);
        }
    }
    // Items the bag cannot hold go whole into the personal gift pack.
    const bool bagFull = !intoBag(saves, *role, *good, in.count);
    if ((bagFull && !intoGiftPack(saves, roleId, *good, in.count)) || !saves.roles.save(*role) ||
        !saves.database.exec("INSERT INTO mall_buys (role_id, good_id, count) VALUES (?, ?, ?)"
                             " ON CONFLICT (role_id, good_id) DO UPDATE SET count = count + excluded.count",
                             {roleId, good->id, in.count}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_shop_buy_out out;
    out.good_id = good->id;
    out.count = in.count;
    out.gold_spent = static_cast<uint32_t>(cost);
    out.bag_full = bagFull ? 1 : 0;
    for (const ItemUnit_t& unit : good->contents) {
        out.goods.push_back({static_cast<uint32_t>(unit.itemId), static_cast<uint32_t>(unit.count)});
    }
    return replyWith(out);
}

} // namespace mall
