// The secret shop: goods drawn from the shop's own table for the hero's level, each sold once, replaced when their
// time is up or at once for gold.

#include "Config/GameData.h"
#include "Config/MagicStoreConf.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <array>

namespace {

constexpr const char* kTable = "config/magic_store.xml";
/// How long one list of goods stays, in seconds.
constexpr int64_t kListSeconds = 2 * 60 * 60;
constexpr uint32_t kReplacePrice = 30;

// The table is read on first use and kept for the life of the process, so a changed file shows
// only after a restart.
const MagicStoreConf& table() {
    static const MagicStoreConf loaded = [] {
        MagicStoreConf conf;
        conf.loadFromFile(kTable);
        return conf;
    }();
    return loaded;
}

/// Draws a new list for the hero's level, to be replaced at `due`.
std::vector<Roles::SecretGood> draw(const Roles::Role& role, int64_t due) {
    std::array<storeItemInfo_t, MagicStoreConf::kOffers> offers{};
    int count = 0;
    std::vector<Roles::SecretGood> goods;
    // An empty list stands for failure; both callers refuse it instead of saving it.
    if (table().getRandStoreArray(GameData::getLV(role.exp), offers, count) != 0) {
        return goods;
    }
    for (int i = 0; i < count; ++i) {
        const storeItemInfo_t& offer = offers[static_cast<size_t>(i)];
        // The offer's fields are signed, so they are tested before the casts, which would turn -1
        // into 4294967295. Rows that fail are skipped, and slots are numbered by what was kept: if
        // the second of three offers is dropped, the third becomes slot 2. That keeps slots free
        // of gaps, as buy needs when it indexes by slot - 1.
        if (offer.itemId > 0 && offer.count > 0 && offer.price >= 0 &&
            GameData::getItem(static_cast<uint32_t>(offer.itemId))) {
            goods.push_back({static_cast<uint32_t>(goods.size() + 1), static_cast<uint32_t>(offer.itemId),
                             static_cast<uint32_t>(offer.count), static_cast<uint32_t>(offer.price), false, due});
        }
    }
    return goods;
}

// The slot itself is not sent; a good's position in the list stands for it, so the order must be
// kept.
ListI32<sell_item_t> onTheWire(const std::vector<Roles::SecretGood>& goods) {
    ListI32<sell_item_t> out;
    for (const Roles::SecretGood& good : goods) {
        out.push_back({good.itemId, good.count, good.price, good.sold ? 1u : 0u});
    }
    return out;
}

// The floor of 1 is applied while the value is still signed, so a time already past cannot wrap
// into a huge unsigned number.
uint32_t secondsLeft(int64_t due, int64_t now) {
    return static_cast<uint32_t>(std::max<int64_t>(due - now, 1));
}

} // namespace

namespace secretShop {

GameReply goods(GameRequest& request) {
    if (request.body.get_size() != 0) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const int64_t now = saves.now();
    std::vector<Roles::SecretGood> goods = saves.roles.secretGoods(roleId);
    // draw gives all goods of a list the same due time, so the first one speaks for the whole
    // list. A list drawn at second 1000 is due at 8200: at 8199 it is sent with one second left,
    // at 8200 it is replaced.
    if (goods.empty() || goods.front().due <= now) {
        goods = draw(*role, now + kListSeconds);
        // Stored before it is sent, because buy checks the request against the saved list.
        if (goods.empty() || !saves.roles.saveSecretGoods(roleId, goods)) {
            return refuse(code::kBadData);
        }
    }
    cli_user_get_magic_store_out out;
    out.refresh_seconds = secondsLeft(goods.front().due, now);
    out.goods = onTheWire(goods);
    return replyWith(out);
}

GameReply buy(GameRequest& request) {
    cli_user_buy_magic_item_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    const std::vector<Roles::SecretGood> goods = saves.roles.secretGoods(roleId);
    // The slot and the price must be those of the list the player was shown, and each good sells once.
    if (!role || in.slot == 0 || in.slot > goods.size()) {
        return refuse(code::kBadData);
    }
    const Roles::SecretGood& good = goods[in.slot - 1];
    // The price check also catches a list replaced since the player saw it, when the new good in
    // that slot costs something else.
    if (good.sold || good.price != in.price) {
        return refuse(code::kBadData);
    }
    if (role->silver < good.price) {
        return refuse(code::kNoSilver);
    }
    // Opened before the first write, so the item, the sold mark and the payment are committed
    // together. The refusals below return without committing.
    Database::Transaction transaction(saves.database);
    // Ids up to rewards::kLast are handed to the role itself and take no bag room; the others need
    // a place in the bag.
    const bool stored = good.itemId <= rewards::kLast
                            ? rewards::grant(*role, good.itemId, good.count)
                            : saves.roles.addToBag(roleId, good.itemId, good.count, role->bagCapacity);
    if (!stored) {
        return refuse(code::kBagFull);
    }
    // Taken from the same role object that grant received, so the one save below stores both.
    role->silver -= good.price;
    if (!saves.roles.markSecretSold(roleId, good.slot) || !saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_buy_magic_item_out out;
    out.extra = good.slot;
    out.extra_b = good.itemId;
    out.silver_spent = good.price;
    return replyWith(out);
}

// Replaces the list at once, whether or not its time is up, and starts a full new period with
// nothing marked sold.
GameReply replace(GameRequest& request) {
    if (request.body.get_size() != 0) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    if (role->gold < kReplacePrice) {
        return refuse(code::kNoGold);
    }
    const int64_t now = saves.now();
    // Drawn before the gold is touched, so a failed draw costs nothing.
    const std::vector<Roles::SecretGood> goods = draw(*role, now + kListSeconds);
    if (goods.empty()) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    role->gold -= kReplacePrice;
    if (!saves.roles.saveSecretGoods(roleId, goods) || !saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_flush_magic_store_out out;
    out.gold_spent = kReplacePrice;
    out.refresh_seconds = secondsLeft(goods.front().due, now);
    out.goods = onTheWire(goods);
    return replyWith(out);
}

} // namespace secretShop
