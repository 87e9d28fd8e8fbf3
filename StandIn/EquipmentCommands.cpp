// The forge: strengthening a worn piece for silver under the strengthen cool-down, upgrading it with its reel and
// materials (what is missing paid in gold), and washing its attached attributes, the proposal held until saved.

#include "Config/EquipUpgradeConfig.h"
#include "Config/GameData.h"
#include "Network/Protocol/Messages/EquipmentMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <random>

namespace {

// Handles three actions on a piece of equipment; each loads the role, finds the piece through
// pieceOf and checks the price before taking it. A wash takes two requests: the first pays and
// stores the drawn attributes in wash_proposals, and a later kSave moves them to
// equipment_attached. Strengthening raises the level of the stored row and upgrading swaps its
// item id, and both leave the attached attributes alone. Payment and result share one transaction,
// so a return before commit undoes both.
constexpr uint32_t kSilverWashPrice = 2000;
constexpr uint32_t kGoldWashPrice = 2;
constexpr uint32_t kLevelsPerTier = 10;
/// What one strengthen adds to the forge's cool-down.
constexpr uint32_t kStrengthenSeconds = 120;
constexpr uint32_t kAttachedPlaces = 4;
/// Attached attributes are drawn from the first seven kinds (hp to crit).
constexpr uint32_t kWashKinds = 7;

using Pairs = std::array<std::pair<uint32_t, uint32_t>, kAttachedPlaces>;

// Both ids must match. An upgrade changes the item id and keeps the unique id, so a request that
// still names the old item finds nothing here.
std::optional<Roles::Entry> pieceOf(Saves& saves, uint32_t roleId, uint32_t uniqueId, uint32_t itemId) {
    for (const Roles::Entry& entry : saves.roles.equipment(roleId)) {
        if (entry.key == uniqueId && entry.itemId == itemId) {
            return entry;
        }
    }
    return std::nullopt;
}

// The attributes are passed in rather than read, so that wash can show a proposal on a piece whose
// saved attributes are still the old ones.
package_equipment_t recordOf(const Roles::Entry& entry, const Pairs& pairs) {
    package_equipment_t piece;
    piece.unique_id = entry.key;
    piece.item_id = entry.itemId;
    piece.level = entry.level;
    for (size_t i = 0; i < kAttachedPlaces; ++i) {
        piece.attached[i] = {pairs[i].first, pairs[i].second};
    }
    return piece;
}

// Replaces the piece's rows in the table: the old ones go first, then each place with a kind other
// than 0 is inserted. Passing empty pairs therefore just clears the piece. A failure can come
// after the delete, so callers run this inside a transaction.
bool writePairs(Saves& saves, const char* table, uint32_t roleId, uint32_t uniqueId, const Pairs& pairs) {
    // A table name cannot be a bound parameter, so it is joined into the text; it must stay a
    // literal from the code, as it is in each call below.
    const std::string clear = std::string("DELETE FROM ") + table + " WHERE role_id = ? AND unique_id = ?";
    if (!saves.database.exec(clear, {roleId, uniqueId})) {
        return false;
    }
    const std::string insert =
        std::string("INSERT INTO ") + table + " (role_id, unique_id, place, type, value) VALUES (?, ?, ?, ?, ?)";
    for (uint32_t place = 0; place < kAttachedPlaces; ++place) {
        if (pairs[place].first != 0 &&
            !saves.database.exec(insert, {roleId, uniqueId, place, pairs[place].first, pairs[place].second})) {
            return false;
        }
    }
    return true;
}

std::optional<Pairs> proposalOf(Saves& saves, uint32_t roleId, uint32_t uniqueId) {
    const auto rows = saves.database.run(
        "SELECT place, type, value FROM wash_proposals WHERE role_id = ? AND"
        " unique_id = ?",
        {roleId, uniqueId});
    if (!rows || rows->empty()) {
        return std::nullopt;
    }
    Pairs pairs{};
    for (const Database::Row& row : *rows) {
        // A place beyond the four would fall outside the array, so such a row is skipped.
        if (row.word(0) < kAttachedPlaces) {
            pairs[row.word(0)] = {row.word(1), row.word(2)};
        }
    }
    return pairs;
}

/// A silver wash draws one to four attributes anew; a gold wash keeps the kinds and draws their values. Values grow
/// with the item's required level.
Pairs draw(const Pairs& current, bool keepKinds, int itemLevel) {
    static std::mt19937 generator{20131};
    const auto roll = [](uint32_t top) { return std::uniform_int_distribution<uint32_t>(1, top)(generator); };
    // Values run from 1 to this top: an item level of 40 gives 10 + 40 * 2 = 90, and a level of 0
    // or less gives 10.
    const uint32_t top = 10 + static_cast<uint32_t>(std::max(itemLevel, 0)) * 2;
    Pairs drawn{};
    if (keepKinds) {
        for (size_t i = 0; i < kAttachedPlaces; ++i) {
            if (current[i].first != 0) {
                drawn[i] = {current[i].first, roll(top)};
            }
        }
        return drawn;
    }
    // Distinct kinds, in a drawn order.
    std::array<uint32_t, kWashKinds> kinds{};
    for (uint32_t i = 0; i < kWashKinds; ++i) {
        kinds[i] = i + 1;
    }
    std::shuffle(kinds.begin(), kinds.end(), generator);
    // One to four kinds are taken from the front of the shuffled seven, which keeps them distinct;
    // places from count on stay at kind 0, which means empty.
    const uint32_t count = roll(kAttachedPlaces);
    for (uint32_t i = 0; i < count; ++i) {
        drawn[i] = {kinds[i], roll(top)};
    }
    return drawn;
}

} // namespace

namespace forging {

GameReply wash(GameRequest& request) {
    cli_user_train_equipment_in in;
    if (!request.read(in) || in.kind > cli_user_train_equipment_in::kGoldWash) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    const std::optional<Roles::Entry> piece = pieceOf(saves, roleId, in.unique_id, in.item_id);
    const item* row = piece ? GameData::getItem(piece->itemId) : nullptr;
    if (!role || !row) {
        return refuse(code::kBadData);
    }
    // Opened ahead of the branch, so that on a kSave the proposal is read under the same lock that
    // covers its move.
    Database::Transaction transaction(saves.database);
    if (in.kind == cli_user_train_equipment_in::kSave) {
        const std::optional<Pairs> proposal = proposalOf(saves, roleId, in.unique_id);
        if (!proposal) {
            return refuse(code::kBadRequest);
        }
        // The proposal is cleared together with the move, so it can be saved only once: another
        // kSave finds none and is refused.
        if (!writePairs(saves, "equipment_attached", roleId, in.unique_id, *proposal) ||
            !writePairs(saves, "wash_proposals", roleId, in.unique_id, {}) || !transaction.commit()) {
            return refuse(code::kBadData);
        }
        cli_user_train_equipment_out out;
        out.equipment = recordOf(*piece, *proposal);
        return replyWith(out);
    }
    // A gold wash keeps the kinds saved on the piece, not those of a proposal still waiting, which
    // the new one replaces.
    const Pairs current = saves.roles.attached(roleId, in.unique_id);
    const bool gold = in.kind == cli_user_train_equipment_in::kGoldWash;
    if (gold) {
        // A gold wash keeps the kinds, so a piece needs some.
        if (std::none_of(current.begin(), current.end(), [](const auto& pair) { return pair.first != 0; })) {
            return refuse(code::kBadRequest);
        }
        if (role->gold < kGoldWashPrice) {
            return refuse(code::kNoGold);
        }
        role->gold -= kGoldWashPrice;
    } else {
        if (role->silver < kSilverWashPrice) {
            return refuse(code::kNoSilver);
        }
        role->silver -= kSilverWashPrice;
    }
    // The wash is paid for whether or not the proposal is ever saved; until then the piece's own
    // attributes do not change.
    const Pairs proposal = draw(current, gold, row->level);
    if (!saves.roles.save(*role) || !writePairs(saves, "wash_proposals", roleId, in.unique_id, proposal) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_train_equipment_out out;
    out.equipment = recordOf(*piece, proposal);
    return replyWith(out);
}

GameReply strengthen(GameRequest& request) {
    cli_user_strengthen_equipment_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    const std::optional<Roles::Entry> piece = pieceOf(saves, roleId, in.unique_id, in.item_id);
    const item* row = piece ? GameData::getItem(piece->itemId) : nullptr;
    if (!role || !row || piece->worn == 0) {
        return refuse(code::kBadData);
    }
    // A piece may not pass the role's level: at role level 30 a piece of level 29 can still go to
    // 30, while one of level 30 is refused.
    if (static_cast<int>(piece->level) >= GameData::getLV(role->exp)) {
        return refuse(code::kBadRequest);
    }
    // The lock is the server's own: the client does not check it.
    if (coolDowns::locked(saves, roleId, coolDowns::kStrengthen)) {
        return refuse(code::kBadRequest);
    }
    // Integer division puts levels 0 to 9 in tier 1 and 10 to 19 in tier 2; level 35 gives 35 / 10
    // + 1 = 4. The cost is worked out from the piece's level before this strengthen.
    const uint32_t tier = static_cast<uint32_t>(std::max(row->level, 0)) / kLevelsPerTier + 1;
    const uint32_t cost = LIB_FORMULA::get_equipment_strengthen_cost(tier, piece->level);
    if (role->silver < cost) {
        return refuse(code::kNoSilver);
    }
    Database::Transaction transaction(saves.database);
    role->silver -= cost;
    if (!saves.roles.save(*role) ||
        !saves.database.exec("UPDATE equipment SET level = level + 1 WHERE role_id = ? AND unique_id = ?",
                             {roleId, in.unique_id}) ||
        !coolDowns::lengthen(saves, roleId, coolDowns::kStrengthen, kStrengthenSeconds) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_strengthen_equipment_out out;
    out.silver_spent = cost;
    // Read after lengthen, so the time told to the client takes in the 120 seconds just added.
    out.cooldown_seconds = coolDowns::remaining(saves, roleId, coolDowns::kStrengthen);
    out.locked = coolDowns::locked(saves, roleId, coolDowns::kStrengthen) ? 1 : 0;
    return replyWith(out);
}

GameReply upgrade(GameRequest& request) {
    cli_user_upgrade_equipment_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    const std::optional<Roles::Entry> piece = pieceOf(saves, roleId, in.unique_id, in.item_id);
    const EquipUpgradeConf_t* entry =
        piece ? GameData::getEquipmentUpgradeConf(static_cast<int>(piece->itemId)) : nullptr;
    const item* next = entry ? GameData::getItem(static_cast<uint32_t>(entry->next_equip)) : nullptr;
    // The lookups are chained: no piece gives no entry, and no entry gives no next item, so
    // testing next covers all three.
    if (!role || !next) {
        return refuse(code::kBadData);
    }
    if (GameData::getLV(role->exp) < next->level) {
        return refuse(code::kBadRequest);
    }
    if (role->silver < static_cast<uint32_t>(std::max(entry->money, 0))) {
        return refuse(code::kNoSilver);
    }
    // The reel and the materials, with the gold for each piece that is missing.
    std::vector<std::pair<uint32_t, uint32_t>> needs = {{static_cast<uint32_t>(entry->book_id), 1}};
    for (const ItemUnit_t& need : entry->need) {
        if (need.itemId != 0 && need.count > 0) {
            needs.emplace_back(static_cast<uint32_t>(need.itemId), static_cast<uint32_t>(need.count));
        }
    }
    const std::vector<Roles::Entry> bag = saves.roles.items(roleId);
    std::map<uint32_t, uint32_t> owned;
    for (const Roles::Entry& stack : bag) {
        owned[stack.itemId] += stack.count;
    }
    uint32_t gold = 0;
    std::map<uint32_t, uint32_t> taken;
    for (const auto& [itemId, count] : needs) {
        const item* material = GameData::getItem(itemId);
        if (!material) {
            return refuse(code::kBadData);
        }
        // The same item can stand in needs more than once, so what earlier needs took is set
        // aside. With 4 owned and two needs of 3, the first takes 3, the second takes 1 and pays
        // gold for 2.
        const uint32_t have = owned[itemId] > taken[itemId] ? owned[itemId] - taken[itemId] : 0;
        const uint32_t used = std::min(have, count);
        taken[itemId] += used;
        // Needing 5 with 3 in the bag, at a piece_gold of 4, adds (5 - 3) * 4 = 8 gold.
        gold += (count - used) * static_cast<uint32_t>(std::max(material->piece_gold, 0));
    }
    // The client shows the gold it sends; a sum that differs from what is missing is refused.
    if (in.gold != gold) {
        return refuse(code::kBadRequest);
    }
    if (role->gold < gold) {
        return refuse(code::kNoGold);
    }
    Database::Transaction transaction(saves.database);
    // Empties stacks in bag order until the amount is met: taking 5 from stacks of 3 and 4 removes
    // 3, then 2. Here count refers into taken and runs down to 0.
    for (auto& [itemId, count] : taken) {
        for (const Roles::Entry& stack : bag) {
            if (count == 0) {
                break;
            }
            if (stack.itemId != itemId) {
                continue;
            }
            const uint32_t part = std::min(count, stack.count);
            if (!saves.roles.takeFromBag(roleId, stack.key, part)) {
                return refuse(code::kBadData);
            }
            count -= part;
        }
    }
    role->silver -= static_cast<uint32_t>(entry->money);
    role->gold -= gold;
    // Only item_id changes in the stored piece, so it keeps its unique id, its level and the
    // attached attributes stored under that id.
    if (!saves.roles.save(*role) ||
        !saves.database.exec("UPDATE equipment SET item_id = ? WHERE role_id = ? AND unique_id = ?",
                             {static_cast<uint32_t>(entry->next_equip), roleId, in.unique_id}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_upgrade_equipment_out out;
    out.gold_spent = gold;
    out.unique_id = in.unique_id;
    out.item_id = static_cast<uint32_t>(entry->next_equip);
    out.level = piece->level;
    return replyWith(out);
}

} // namespace forging
