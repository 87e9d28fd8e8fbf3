// The hero's growth: attribute training with its held offer, experience pills and inner-force cultivation.

#include "Config/GameData.h"
#include "Config/RoleForceConfig.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/Formulas/EquipAttribute.h"
#include "Player/Formulas/LibFormula.h"
#include "StandIn/Database.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>

namespace hero {

namespace {

// Role ids in requests up to this number stand for the hero's profession; partners have higher
// ones.
constexpr uint32_t kLastProfession = 3;
constexpr uint32_t kSilverPerLevel = 1000;
constexpr uint32_t kSilverTier = 1;
constexpr uint32_t kLastTier = 5;
/// Gold prices of the tiers 2 to 5, and the VIP functions that open them.
constexpr std::array<uint32_t, kLastTier + 1> kTierGold = {0, 0, 5, 10, 50, 200};
// Indexed by tier like the other tier tables. Entries 0 and 1 are fillers: tier 0 is refused, and
// tier 1 skips the VIP check.
constexpr std::array<int, kLastTier + 1> kTierVipFunction = {0, 0, 10, 11, 12, 13};
/// The cap kinds of the six trained values, in the saved order: hp, outer attack and defence, inner attack and
/// defence, force (which counts as toughness).
constexpr std::array<unsigned, 6> kCapKinds = {kEquipAttrHp,       kEquipAttrOutAttack, kEquipAttrOutDefence,
                                               kEquipAttrInAttack, kEquipAttrInDefence, kEquipAttrToughness};
/// What one training may move a value by, per tier: the lowest and the highest change. Life moves five times as far.
struct Spread {
    int low;
    int high;
};
// For tier 5 a value moves by 2 to 15, and life, with the factor 5, by 10 to 75.
constexpr std::array<Spread, kLastTier + 1> kSpreads = {{{0, 0}, {-1, 3}, {-1, 5}, {0, 6}, {0, 10}, {2, 15}}};
constexpr int kLifeFactor = 5;

constexpr uint32_t kForcePill = 10004;
constexpr uint32_t kForceGold = 10;
constexpr uint32_t kForceExpPerCultivation = 20;
/// One cultivation in this many is a great success, worth twice the experience.
constexpr uint32_t kGreatOneIn = 5;
/// Hero level needed while the inner force stands in a tier (2 to 7).
constexpr std::array<std::pair<unsigned, int>, 6> kForceGates = {
    {{2, 10}, {3, 15}, {4, 20}, {5, 30}, {6, 40}, {7, 50}}};
constexpr unsigned kForceStepsPerTier = 10;

/// A draw that follows from the role's state, the purse included, so that the same play meets the same numbers and
/// every paid training draws anew.
std::mt19937 drawFor(const Roles::Role& role, uint32_t salt) {
    std::seed_seq seed{role.id,
                       salt,
                       static_cast<uint32_t>(role.exp),
                       role.silver,
                       role.gold,
                       role.forceExp,
                       static_cast<uint32_t>(role.trained[0]),
                       static_cast<uint32_t>(role.trained[1]),
                       static_cast<uint32_t>(role.trained[5])};
    return std::mt19937(seed);
}

// Adds up all bag entries of the item, since one item may fill several. The sum is kept in 64 bits
// and capped, so it cannot wrap to a small count.
uint32_t countOf(Roles& roles, uint32_t roleId, uint32_t itemId) {
    uint64_t count = 0;
    for (const Roles::Entry& entry : roles.items(roleId)) {
        count += entry.itemId == itemId ? entry.count : 0;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(count, UINT32_MAX));
}

// Empties matching entries one after another until the count is met: 6 out of entries of 3 and 5
// takes 3 and then 3. When it returns false, some may already be gone, so callers run it inside a
// transaction and leave without committing.
bool take(Roles& roles, uint32_t roleId, uint32_t itemId, uint32_t count) {
    for (const Roles::Entry& entry : roles.items(roleId)) {
        if (count == 0) {
            break;
        }
        if (entry.itemId == itemId) {
            const uint32_t taken = std::min(entry.count, count);
            if (!roles.takeFromBag(roleId, entry.key, taken)) {
                return false;
            }
            count -= taken;
        }
    }
    return count == 0;
}

using Offer = std::array<int32_t, 6>;

// Reads the offer that train stored. The columns are selected in the order of Role::trained,
// because keepTraining adds them by index. No row means there is nothing to keep.
std::optional<Offer> heldOffer(Database& database, uint32_t roleId) {
    const std::optional<Database::Row> row = database.first(
        "SELECT hp, outer_attack, outer_defence, inner_attack, inner_defence, force"
        " FROM train_offers WHERE role_id = ?",
        {roleId});
    if (!row) {
        return std::nullopt;
    }
    Offer offer{};
    for (size_t i = 0; i < offer.size(); ++i) {
        offer[i] = static_cast<int32_t>(row->number(i));
    }
    return offer;
}

// Both training replies share this layout. The callers pass the profession as the role id, the
// same number the client names its hero by, not the id of the save.
cli_user_train_base_attr_out offerReply(uint32_t roleId, const Offer& offer) {
    cli_user_train_base_attr_out out;
    out.role_id = roleId;
    out.hp = offer[0];
    out.outer_attack = offer[1];
    out.outer_defence = offer[2];
    out.inner_attack = offer[3];
    out.inner_defence = offer[4];
    out.force = offer[5];
    return out;
}

int heroLevel(const Roles::Role& role) {
    return GameData::getLV(role.exp);
}

} // namespace

// Charges for one training and stores the drawn changes as an offer, leaving the trained values as
// they are until keepTraining applies them. The request names the hero by profession. Every check
// comes before the save, so a refused request costs nothing.
GameReply train(GameRequest& request) {
    cli_user_train_base_attr_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    // Only the hero trains here; partners' training belongs to their own screens.
    if (!role || in.role_id != role->profession || in.tier < kSilverTier || in.tier > kLastTier) {
        return refuse(code::kBadData);
    }
    const int level = heroLevel(*role);
    if (in.tier > kSilverTier &&
        GameData::getVipFunction(static_cast<int>(request.connection.vipLevel), kTierVipFunction[in.tier]) == 0) {
        return refuse(code::kNoVip);
    }
    if (in.tier == kSilverTier) {
        // The price grows with the level: a hero of level 30 pays 30000 silver. The 64-bit product
        // is compared before it is narrowed, so the subtraction cannot go below zero.
        const uint64_t price = uint64_t{kSilverPerLevel} * static_cast<uint64_t>(level);
        if (role->silver < price) {
            return refuse(code::kNoSilver);
        }
        role->silver -= static_cast<uint32_t>(price);
    } else {
        if (role->gold < kTierGold[in.tier]) {
            return refuse(code::kNoGold);
        }
        role->gold -= kTierGold[in.tier];
    }
    // Must come after the payment, because the purse is part of the seed: drawn before it, the
    // seed would not reflect this price.
    std::mt19937 draw = drawFor(*role, in.tier);
    Offer offer{};
    for (size_t i = 0; i < offer.size(); ++i) {
        const int factor = i == 0 ? kLifeFactor : 1;
        std::uniform_int_distribution<int> spread(kSpreads[in.tier].low * factor, kSpreads[in.tier].high * factor);
        const int cap = static_cast<int>(
            LIB_FORMULA::get_role_max_train_attr(kCapKinds[i], role->profession, static_cast<unsigned>(level)));
        // The offer never takes a value below 0 or above its cap.
        const int after = std::clamp(role->trained[i] + spread(draw), 0, std::max(cap, 0));
        // Stores the change, not the new value. With 98 trained, a cap of 100 and a roll of 5, the
        // result is held at 100 and the offer is 2. A value already above its cap is measured from
        // the cap, so 105 with a roll of 3 gives an offer of 0 instead of a loss of 5.
        offer[i] = after - std::min(role->trained[i], std::max(cap, 0));
    }
    Database::Transaction transaction(saves.database);
    // The payment and the offer are committed together, so neither is stored without the other.
    // Replacing the earlier offer relies on role_id being unique in train_offers.
    if (!saves.roles.save(*role) ||
        !saves.database.exec("INSERT OR REPLACE INTO train_offers (role_id, hp, outer_attack, outer_defence,"
                             " inner_attack, inner_defence, force) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             {role->id, offer[0], offer[1], offer[2], offer[3], offer[4], offer[5]}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(offerReply(role->profession, offer));
}

// Applies the offer held in the database and reads no numbers from the client, so the values kept
// are those the server drew.
GameReply keepTraining(GameRequest& request) {
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const std::optional<Offer> offer = heldOffer(saves.database, role->id);
    if (!offer) {
        return refuse(code::kBadData);
    }
    for (size_t i = 0; i < offer->size(); ++i) {
        // There is no clamp here: the limits were applied when train made the offer, against the
        // values the role had then.
        role->trained[i] += (*offer)[i];
    }
    Database::Transaction transaction(saves.database);
    // Deleting the offer in the same transaction as the save lets it be applied once; a repeated
    // request finds no row and is refused.
    if (!saves.roles.save(*role) || !saves.database.exec("DELETE FROM train_offers WHERE role_id = ?", {role->id}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(offerReply(role->profession, *offer));
}

// Trades pills or gold for inner-force experience, several cultivations at a time. The hero's
// level is checked against the tier the force stands in at the start, not against the one it may
// reach during the request.
GameReply cultivateForce(GameRequest& request) {
    cli_user_upgrade_force_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role || in.count == 0 ||
        (in.mode != cli_user_upgrade_force_in::kPills && in.mode != cli_user_upgrade_force_in::kGold)) {
        return refuse(code::kBadData);
    }
    const unsigned forceLevel = GameData::getRoleForceLevel(role->forceExp);
    // Ten levels make a tier, and a full ten still belongs to the lower one: levels 1 to 10 are
    // tier 1, 11 to 20 tier 2. Level 0 also gives tier 1.
    const unsigned tier = forceLevel % kForceStepsPerTier == 0 && forceLevel > 0 ? forceLevel / kForceStepsPerTier
                                                                                 : forceLevel / kForceStepsPerTier + 1;
    const int level = heroLevel(*role);
    // Every gate up to the current tier must be met. In tier 4 a hero of level 18 passes the gates
    // of 10 and 15 and is refused at 20.
    for (const auto& [gateTier, gateLevel] : kForceGates) {
        if (tier >= gateTier && level < gateLevel) {
            return refuse(code::kBadData);
        }
    }
    // Opened before the payment, because taking pills changes the bag at once, while the
    // experience is saved at the end. A return before the commit leaves both uncommitted.
    Database::Transaction transaction(saves.database);
    uint32_t spent = in.count;
    if (in.mode == cli_user_upgrade_force_in::kPills) {
        if (countOf(saves.roles, role->id, kForcePill) < in.count ||
            !take(saves.roles, role->id, kForcePill, in.count)) {
            return refuse(code::kTooFew);
        }
    } else {
        // Computed in 64 bits, so a huge count cannot wrap into a low price. Once it is known to
        // be covered by the gold, it fits the 32-bit amount below.
        const uint64_t price = uint64_t{kForceGold} * in.count;
        if (role->gold < price) {
            return refuse(code::kNoGold);
        }
        // What is reported as spent depends on the mode: the number of pills, or the gold paid, so
        // 3 cultivations with gold report 30.
        spent = static_cast<uint32_t>(price);
        role->gold -= spent;
    }
    std::mt19937 draw = drawFor(*role, in.mode);
    std::uniform_int_distribution<uint32_t> roll(1, kGreatOneIn);
    bool great = false;
    uint64_t gained = 0;
    for (uint32_t i = 0; i < in.count; ++i) {
        const bool thisGreat = roll(draw) == kGreatOneIn;
        great = great || thisGreat;
        // Three cultivations with one great success give 20 + 40 + 20 = 80.
        gained += thisGreat ? 2 * kForceExpPerCultivation : kForceExpPerCultivation;
    }
    // Limits the gain to the room left, so the 32-bit total stops at its maximum instead of
    // wrapping. The reply reports this limited gain.
    gained = std::min<uint64_t>(gained, UINT32_MAX - role->forceExp);
    role->forceExp += static_cast<uint32_t>(gained);
    if (!saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_upgrade_force_out out;
    // Set when at least one cultivation of the batch was a great success; it does not say how many
    // were.
    out.great_success = great ? 1 : 0;
    out.force_exp_gained = static_cast<uint32_t>(gained);
    out.mode = in.mode;
    out.spent = spent;
    return replyWith(out);
}

// Feeds experience items to the hero or to one owned partner, chosen by the role id in the
// request. The hero takes the full effect, while a partner stops at the hero's experience.
GameReply eatExp(GameRequest& request) {
    cli_user_partner_eat_exp_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    const item* pill = GameData::getItem(in.item_id);
    // The effect must be positive, as it is converted to an unsigned number below, where a
    // negative one would become enormous.
    if (!role || !pill || pill->effect <= 0 || in.count == 0) {
        return refuse(code::kBadData);
    }
    const bool forHero = in.role_id == role->profession;
    std::optional<Roles::Partner> partner;
    if (!forHero) {
        for (const Roles::Partner& owned : saves.roles.partners(role->id)) {
            // Ids up to the last profession are kept for heroes, so another profession's number is
            // refused and not looked up as a partner.
            if (owned.partnerId == in.role_id && in.role_id > kLastProfession) {
                partner = owned;
            }
        }
        // A partner never grows past the hero.
        if (!partner || partner->exp >= role->exp) {
            return refuse(code::kBadData);
        }
    }
    Database::Transaction transaction(saves.database);
    // The count is checked first, so a shortage is found before any entry is touched.
    if (countOf(saves.roles, role->id, in.item_id) < in.count || !take(saves.roles, role->id, in.item_id, in.count)) {
        return refuse(code::kTooFew);
    }
    const uint64_t effect = static_cast<uint64_t>(pill->effect) * in.count;
    uint64_t gained = effect;
    if (forHero) {
        role->exp += effect;
        if (!saves.roles.save(*role)) {
            return refuse(code::kBadData);
        }
    } else {
        // The subtraction cannot wrap, as a partner level with or ahead of the hero was refused
        // above. With the hero at 1000, the partner at 900 and an effect of 500, the gain is 100,
        // and all the requested items are still used up.
        gained = std::min(effect, role->exp - partner->exp);
        const uint64_t exp = partner->exp + gained;
        // The level is stored beside the experience it follows from, so both are written in one
        // statement to stay in step.
        if (!saves.database.exec("UPDATE partners SET exp = ?, level = ? WHERE role_id = ? AND partner_id = ?",
                                 {static_cast<int64_t>(exp), GameData::getLV(exp), role->id, partner->partnerId})) {
            return refuse(code::kBadData);
        }
    }
    if (!transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_partner_eat_exp_out out;
    out.role_id = in.role_id;
    // The reply's field has 32 bits, so a larger gain is reported as the maximum, while the stored
    // experience keeps the full amount.
    out.exp_gained = static_cast<uint32_t>(std::min<uint64_t>(gained, UINT32_MAX));
    return replyWith(out);
}

} // namespace hero
