// The bag: its contents, item counts, using, exchanging, buying, selling and more places.

#include "Config/GameData.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <limits>
#include <random>

namespace {

// Answers a player's bag requests against the saved role and bag entries: listing, counting,
// using, exchanging, buying, selling and adding places. The handlers that change something load
// the role, check the request against the game tables and the saves, and only then write.
// Currencies change in the loaded Role and reach the saves through a later save, while stacks
// change through calls on the saves themselves. Handlers that touch both therefore open a
// Database::Transaction first, save the role after its last change and commit before they reply. A
// refusal on the way returns without the commit.
constexpr uint32_t kClassDivisor = 10000;
constexpr uint32_t kClassItem = 1;
constexpr uint32_t kClassMaterial = 2;
constexpr uint32_t kClassRareMaterial = 3;
constexpr uint32_t kClassCard = 6;

// What an item of the item class does when used, by its "item_type".
constexpr int kUseEnergy = 1;
constexpr int kUseExp = 2;
// For this type the row's effect is the key of an exchange, not an amount as for energy and
// experience.
constexpr int kUseGift = 3;

// More bag places cost 2 gold for each place above 59, at most 200.
constexpr uint32_t kPlacePriceStep = 2;
constexpr uint32_t kFreePlaces = 59;
// Reached at a capacity of 159: 100 places above the free ones, at 2 gold each.
constexpr uint32_t kMostPlacePrice = 200;

/// The shop of the town's NPCs, the only one that sells for silver.
constexpr int kNpcShop = 1;

constexpr uint32_t kMaxWord = std::numeric_limits<uint32_t>::max();
/// An exchange of this type gives one of its outcomes, by a roll from 0 to 100.
constexpr uint8_t kRandomSwap = 2;
constexpr float kRollRange = 100;

// Integer division leaves the leading digits of the id as its class: 20015 / 10000 is 2, a
// material, and 9999 gives 0, which is none of the classes above.
uint32_t classOf(uint32_t itemId) {
    return itemId / kClassDivisor;
}

/// Whether the NPC shop's table offers the item; what a client asks for beyond that is not for sale.
bool npcShopSells(uint32_t itemId) {
    const std::vector<ItemUnit_t>* goods = GameData::getShopItem(kNpcShop);
    return goods && std::ranges::any_of(*goods, [itemId](const ItemUnit_t& entry) {
               // The sign is tested before the cast, since an entry of -1 would otherwise turn
               // into 4294967295 and match that id.
               return entry.itemId >= 0 && static_cast<uint32_t>(entry.itemId) == itemId && entry.count > 0;
           });
}

/// The sum, or nothing when it would not fit the word the client keeps it in.
std::optional<uint32_t> added(uint32_t value, uint64_t amount) {
    // Compares with the room that is left instead of adding first, so the test itself can't wrap.
    // With a value of 4294967290 there is room for 5, and an amount of 6 yields nothing.
    if (amount > kMaxWord - value) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(value + amount);
}

/// How many of the item the bag holds, equipment included.
uint32_t countInBag(Roles& roles, uint32_t roleId, uint32_t itemId) {
    // Summed in 64 bits and capped on return, so that many large stacks read as the largest word
    // and not as a small wrapped number.
    uint64_t count = 0;
    for (const Roles::Entry& entry : roles.items(roleId)) {
        count += entry.itemId == itemId ? entry.count : 0;
    }
    for (const Roles::Entry& entry : roles.equipment(roleId)) {
        // Each piece of equipment is an entry of its own and counts as one; worn pieces are left
        // out.
        count += entry.itemId == itemId && entry.worn == 0 ? 1 : 0;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(count, kMaxWord));
}

/// Takes `count` of the item from the bag's stacks in key order; the caller has checked that there are enough.
/// False when a stack could not be saved.
bool takeItems(Roles& roles, uint32_t roleId, uint32_t itemId, uint32_t count) {
    for (const Roles::Entry& entry : roles.items(roleId)) {
        if (count == 0) {
            break;
        }
        if (entry.itemId == itemId) {
            // A stack gives at most what it holds and the rest comes from the next ones: for 12
            // out of stacks of 5 and 20, the first gives 5 and the second 7. Each take is written
            // at once, so the caller needs an open transaction in case a later one fails.
            const uint32_t taken = std::min(entry.count, count);
            if (!roles.takeFromBag(roleId, entry.key, taken)) {
                return false;
            }
            count -= taken;
        }
    }
    return true;
}

/// Applies gains: currencies to the role, items to the bag. False when the bag has no room or a sum overflows;
/// the caller then leaves the saves as they were.
bool applyGains(Saves& saves, Roles::Role& role, const std::vector<ItemUnit_t>& gains,
                ListI32<package_item_t>& records) {
    for (const ItemUnit_t& gain : gains) {
        // Entries without an item or a count are skipped, not treated as failures. This also keeps
        // negative numbers away from the unsigned casts below.
        if (gain.count <= 0 || gain.itemId < 0) {
            continue;
        }
        const auto type = static_cast<uint32_t>(gain.itemId);
        const auto count = static_cast<uint32_t>(gain.count);
        // The role may change here only in memory, so the caller has to save it after this method
        // returns true.
        if (!rewards::give(saves, role, type, count)) {
            return false;
        }
        // The key is 0 because the record tells what was gained, not which stack of the bag holds
        // it.
        records.push_back({0, type, count});
    }
    return true;
}

/// What an exchange gives: all of its outcomes, or for a random one the outcome that the roll lands in.
std::vector<ItemUnit_t> gainsOf(const SwapItem_t& swap) {
    if (swap.swapType != kRandomSwap) {
        return swap.itemOut;
    }
    // Seeded once, on the first random exchange, and then kept, so later rolls continue the same
    // sequence.
    static std::mt19937 generator{std::random_device{}()};
    const float roll = std::uniform_real_distribution<float>(0, kRollRange)(generator);
    for (const RandItemUint_t& outcome : swap.randItemOut) {
        // The start belongs to the range and the end doesn't, so ranges that touch never both
        // match: with 0 to 30 and 30 to 100, a roll of exactly 30 takes the second.
        if (roll >= outcome.randStart && roll < outcome.randEnd) {
            return {{outcome.itemId, outcome.count}};
        }
    }
    // A roll outside the listed ranges gives an empty list, which applyGains accepts as a success
    // without gains.
    return {};
}

} // namespace

namespace bag {

GameReply package(GameRequest& request) {
    const uint32_t roleId = request.connection.roleId;
    const std::optional<Roles::Role> role = request.saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    cli_user_get_package_out out;
    out.bag_used = request.saves.roles.bagUsed(roleId);
    out.bag_capacity = role->bagCapacity;
    for (const Roles::Entry& entry : request.saves.roles.items(roleId)) {
        const package_item_t record{entry.key, entry.itemId, entry.count};
        // Sorts the stacks into the reply's lists by class; both material classes share one list,
        // and a stack of another class is not sent.
        switch (classOf(entry.itemId)) {
        case kClassItem:
            out.items.push_back(record);
            break;
        case kClassCard:
            out.cards.push_back(record);
            break;
        case kClassMaterial:
        case kClassRareMaterial:
            out.materials.push_back(record);
            break;
        default:
            break;
        }
    }
    for (const Roles::Entry& entry : request.saves.roles.equipment(roleId)) {
        // Worn pieces are not part of the bag's list, in line with countInBag.
        if (entry.worn == 0) {
            package_equipment_t piece;
            piece.unique_id = entry.key;
            piece.item_id = entry.itemId;
            piece.level = entry.level;
            const auto attached = request.saves.roles.attached(roleId, entry.key);
            for (size_t i = 0; i < piece.attached.size(); ++i) {
                piece.attached[i] = {attached[i].first, attached[i].second};
            }
            out.equipment.push_back(piece);
        }
    }
    return replyWith(out);
}

GameReply itemCounts(GameRequest& request) {
    cli_user_get_item_list_count_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    cli_user_get_item_list_count_out out;
    // The answers keep the order of the request, and an item that the bag lacks is answered with
    // 0.
    for (const uint32_t itemId : in.item_ids) {
        out.items.push_back({itemId, countInBag(request.saves.roles, request.connection.roleId, itemId)});
    }
    return replyWith(out);
}

GameReply useItem(GameRequest& request) {
    cli_user_use_item_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const std::optional<Roles::Entry> entry = saves.roles.bagEntry(roleId, in.key);
    const item* row = GameData::getItem(in.item_id);
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    // The client names both the stack and the item. They must agree, because the effect is read
    // from the named item's row while the unit is taken from the stack.
    if (!entry || entry->itemId != in.item_id || !row || !role || classOf(in.item_id) != kClassItem) {
        return refuse(code::kBadData);
    }
    std::vector<ItemUnit_t> gains;
    switch (row->item_type) {
    case kUseEnergy:
        gains.push_back({static_cast<int>(rewards::kEnergy), row->effect});
        break;
    case kUseExp:
        gains.push_back({static_cast<int>(rewards::kExp), row->effect});
        break;
    case kUseGift:
        if (const SwapItem_t* gift = GameData::getSwapItem(row->effect)) {
            gains = gainsOf(*gift);
        }
        break;
    default:
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    cli_user_use_item_out out;
    out.item_id = in.item_id;
    // The order matters: the item is taken first, its gains are applied next, and the role is
    // saved last so that the save includes the currencies gained. The first failure skips the
    // rest.
    if (!saves.roles.takeFromBag(roleId, in.key, 1) || !applyGains(saves, *role, gains, out.results) ||
        !saves.roles.save(*role)) {
        return refuse(code::kBagFull);
    }
    if (!transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

GameReply exchange(GameRequest& request) {
    cli_user_swap_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const SwapItem_t* swap = GameData::getSwapItem(static_cast<int>(in.exchange_id));
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    // An exchange that costs nothing is a reward that the server hands out itself, never one to ask for.
    const bool costs = std::ranges::any_of(swap ? swap->itemIn : std::vector<ItemUnit_t>{},
                                           [](const ItemUnit_t& cost) { return cost.count > 0; });
    // The cost test above uses an empty list when the exchange is unknown, so the null pointer is
    // not read before it is refused here.
    if (!swap || !role || !costs) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    // Costs are paid one by one, and each check sees what the earlier ones left. With 200 silver
    // and two costs of 150 and 100 silver, the second finds only 50 and refuses; the reduced role
    // is then dropped unsaved.
    for (const ItemUnit_t& cost : swap->itemIn) {
        if (cost.count <= 0 || cost.itemId < 0) {
            continue;
        }
        const auto type = static_cast<uint32_t>(cost.itemId);
        const auto count = static_cast<uint32_t>(cost.count);
        if (type == rewards::kExp) {
            return refuse(code::kBadData);
        }
        // A counter means that the role itself holds this type; a null one sends the cost to the
        // bag's stacks.
        if (uint32_t* counter = rewards::counterOf(*role, type)) {
            if (*counter < count) {
                return refuse(type == rewards::kGold     ? code::kNoGold
                              : type == rewards::kSilver ? code::kNoSilver
                                                         : code::kTooFew);
            }
            *counter -= count;
        } else if (countInBag(saves.roles, roleId, type) < count) {
            return refuse(code::kTooFew);
        } else if (!takeItems(saves.roles, roleId, type, count)) {
            return refuse(code::kBadData);
        }
    }
    cli_user_swap_out out;
    out.exchange_id = in.exchange_id;
    // One save writes the costs and the gains together: 500 silver, less a cost of 300 and plus a
    // gain of 50, is stored as 250.
    if (!applyGains(saves, *role, gainsOf(*swap), out.gains) || !saves.roles.save(*role)) {
        return refuse(code::kBagFull);
    }
    if (!transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

GameReply buyItem(GameRequest& request) {
    cli_user_buy_item_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const item* row = GameData::getItem(in.item_id);
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    // Ids up to rewards::kLast are currencies, which belong to the role and can't be bought as bag
    // items.
    if (!row || !role || row->price_buy <= 0 || in.count == 0 || in.item_id <= rewards::kLast ||
        !npcShopSells(in.item_id)) {
        return refuse(code::kBadData);
    }
    // Multiplied in 64 bits: 50 silver times 100000000 is 5000000000, which would wrap to
    // 705032704 in 32 bits and pass the check below.
    const uint64_t price = static_cast<uint64_t>(row->price_buy) * in.count;
    if (price > role->silver) {
        return refuse(code::kNoSilver);
    }
    Database::Transaction transaction(saves.database);
    // Kept apart from the later writes so that a full bag gets its own code. The silver is reduced
    // only once the items are in.
    if (!saves.roles.addToBag(role->id, in.item_id, in.count, role->bagCapacity)) {
        return refuse(code::kBagFull);
    }
    role->silver -= static_cast<uint32_t>(price);
    if (!saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_buy_item_out out;
    out.silver_spent = static_cast<uint32_t>(price);
    return replyWith(out);
}

GameReply expand(GameRequest& request) {
    cli_user_expand_package_in in;
    if (!request.read(in) || in.slots != cli_user_expand_package_in::kOneSlot) {
        return refuse(code::kBadRequest);
    }
    // Gold and capacity are both fields of the role, so the single save below stores them together
    // and no transaction is opened.
    std::optional<Roles::Role> role = request.saves.roles.load(request.connection.roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    // The price the bag screen shows for the next place.
    const uint32_t above = role->bagCapacity > kFreePlaces ? role->bagCapacity - kFreePlaces : 0;
    // A capacity of 59 or less pays nothing, 60 pays 2 and 100 pays 82. The product is 64 bits
    // wide so that it can't wrap before the cap applies.
    const uint32_t price = std::min<uint64_t>(uint64_t{kPlacePriceStep} * above, kMostPlacePrice);
    if (role->gold < price) {
        return refuse(code::kNoGold);
    }
    role->gold -= price;
    role->bagCapacity += 1;
    if (!request.saves.roles.save(*role)) {
        return refuse(code::kBadData);
    }
    cli_user_expand_package_out out;
    out.gold_spent = price;
    return replyWith(out);
}

GameReply sellItem(GameRequest& request) {
    cli_user_sell_item_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const std::optional<Roles::Entry> entry = saves.roles.bagEntry(roleId, in.key);
    const item* row = GameData::getItem(in.item_id);
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    // The stack must hold the named item, since the price comes from that item's row. Worn pieces
    // can't be sold.
    if (!entry || entry->itemId != in.item_id || entry->worn != 0 || !row || !role || in.count == 0) {
        return refuse(code::kBadData);
    }
    if (entry->count < in.count) {
        return refuse(code::kTooFew);
    }
    // A negative price counts as 0; cast as it is, it would become a huge unsigned number.
    const uint64_t gained = static_cast<uint64_t>(std::max(row->price_sell, 0)) * in.count;
    const std::optional<uint32_t> silver = added(role->silver, gained);
    if (!silver) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    role->silver = *silver;
    if (!saves.roles.takeFromBag(roleId, in.key, in.count) || !saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_sell_item_out out;
    out.key = in.key;
    out.item_id = in.item_id;
    out.count = in.count;
    // The cast loses nothing, because added has already shown that the gain fits a word on top of
    // the silver held.
    out.silver_gained = static_cast<uint32_t>(gained);
    return replyWith(out);
}

} // namespace bag
