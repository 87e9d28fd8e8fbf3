/*
 * Evaluates the game's number rules from the constant tables at the top and from rows fetched
 * through `GameData`. The functions that look up an item or a partner by id copy the plain values
 * out of the row and leave the arithmetic to `equipmentBaseAttr`, `partnerMaxTrainAttr` and
 * `partnerInheritQualify`, which need no configuration. Attribute types are the
 * `EquipAttributeType_t` numbers throughout. Nothing is remembered between calls here, but
 * training, critical upgrades and travel draw from the shared generator through `roll`, so a call
 * that rolls also changes what later draws give.
 */
#include "Player/Formulas/LibFormula.h"

#include "Config/GameData.h"
#include "Engine/Core/Random.h"
#include "Network/Protocol/Records.h"
#include "Player/Formulas/EquipAttribute.h"

#include <array>
#include <cmath>
#include <optional>

namespace LIB_FORMULA {
namespace {

// These offsets are multiplied by the item's factor but not by the level, so a piece at level 0
// still has a base value.
constexpr float kHpBase = 85;
constexpr float kAttackBase = 45;
constexpr float kDefenceBase = 10;
// A row value closer to zero than this means that the item lacks the attribute, and then the
// offset is not granted either.
constexpr double kNoBaseValue = 0.000001;

constexpr unsigned kTrainingModes = 5;
constexpr unsigned kExactMode = 5;
constexpr unsigned kTrainingAttributes = 6;
// The roll runs from 1 to 100 and gains from this value up, which is 51 of the 100 results.
constexpr int kGainRollFrom = 50;

// Below `lowerPercent` of the maximum a roll gains, from `upperPercent` up it loses, and in
// between chance decides. `gainCeilings` is indexed by the attribute type minus 1, so its order
// must follow the enum from HP to toughness.
struct TrainingMode {
    int lowerPercent;
    int upperPercent;
    float lossFactor;
    std::array<int, kTrainingAttributes> gainCeilings;
};

// The thresholds of mode 5 are never read: it always gains.
constexpr std::array<TrainingMode, kTrainingModes> kTrainingModeTable{{
    {10, 20, 0.05f, {5, 4, 2, 4, 2, 1}},
    {20, 35, 0.02f, {8, 6, 4, 6, 4, 1}},
    {30, 50, 0.01f, {12, 8, 6, 8, 6, 1}},
    {40, 60, 0.007f, {16, 10, 8, 10, 8, 2}},
    {0, 0, 0, {16, 10, 8, 10, 8, 2}},
}};

// The level is divided by these, so a smaller number means more growth: 0.1 adds 10 per level and
// 0.05 adds 20, before the other multipliers.
struct TrainingDivisors {
    float outAttack;
    float inAttack;
    float outDefence;
    float inDefence;
    float toughness;
};

constexpr std::array<TrainingDivisors, 3> kPartnerTrainingDivisors{{
    {0.1f, 0.1f, 0.05f, 0.05f, 0.44f},
    {0.06f, 0.06f, 0.04f, 0.04f, 0.5f},
    {0.05f, 0.05f, 0.04f, 0.04f, 0.28f},
}};

constexpr unsigned kTravelModes = 4;
constexpr unsigned kTravelSteps = 31;
constexpr int kTravelChanceScale = 1000;

/// Success chances in thousandths, by mode and step.
constexpr std::array<std::array<int, kTravelSteps>, kTravelModes> kTravelTable{{
    {800, 600, 400, 200, 100, 50, 10, 5, 1},
    {1000, 800, 600, 400, 300, 250, 210, 200, 200, 200, 200, 100, 100, 100, 100, 100,
     50,   50,  50,  50,  50,  50,  50,  50,  50,  50,  50,  50,  50,  50,  50},
    {1000, 1000, 1000, 900, 800, 700, 600, 500, 400, 300, 300, 300, 300, 300, 300, 300,
     150,  150,  150,  150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150},
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 900, 800, 700, 600, 600, 600, 600, 600,
     300,  300,  300,  300,  300,  300,  300,  300,  300, 300, 300, 300, 300, 300, 300},
}};

constexpr std::array<uint32_t, 19> kExchangePartnerCards{60020, 60010, 60030, 60040, 60050, 60060, 60070,
                                                         60080, 60090, 60100, 60110, 60120, 60130, 60140,
                                                         60150, 60160, 60170, 60180, 60190};

constexpr unsigned kFirstExpandableLand = 3;
constexpr std::array<unsigned, 7> kLandPrices{120000, 250000, 450000, 735000, 1120000, 1620000, 2250000};

constexpr unsigned kLowestInheritingQuality = 2;
// The weights belong to qualities 2 to 5 in this order; inheritance uses the ratio between the
// receiver's weight and the giver's.
constexpr std::array<unsigned, 4> kInheritWeights{10, 20, 40, 60};

/// Role ids up to this are the hero's professions; larger ones are partners.
constexpr unsigned kLastProfession = 3;

constexpr unsigned kStrengthenCoolDown = 1000;
constexpr int kOtherCoolDown = 100;

/// A draw from 0 to `bound` - 1.
int roll(int bound) {
    // `bound` must not be 0, as the remainder would be undefined.
    return engine::nextRandom() % bound;
}

// `profession` must be 1 to 3, because it indexes the table unchecked; `partnerMaxTrainAttr` tests
// it first. HP has no divisor, since its maximum does not depend on the level argument.
std::optional<float> trainingDivisor(unsigned profession, unsigned type) {
    const TrainingDivisors& divisors = kPartnerTrainingDivisors[profession - 1];
    switch (type) {
    case kEquipAttrOutAttack:
        return divisors.outAttack;
    case kEquipAttrInAttack:
        return divisors.inAttack;
    case kEquipAttrOutDefence:
        return divisors.outDefence;
    case kEquipAttrInDefence:
        return divisors.inDefence;
    case kEquipAttrToughness:
        return divisors.toughness;
    default:
        return std::nullopt;
    }
}

std::optional<unsigned> inheritWeight(unsigned quality) {
    // Qualities 0 and 1 wrap round to huge indexes, so the single comparison below rejects values
    // on both sides of the range.
    const unsigned index = quality - kLowestInheritingQuality;
    return index < kInheritWeights.size() ? std::optional(kInheritWeights[index]) : std::nullopt;
}

} // namespace

int get_role_attr(unsigned) {
    return 0;
}

// HP is an integer in the row and has its own branch; the other attributes share the float formula
// at the end. An HP value of 10 at level 5 with factor 2 gives 2 x 50 + 2 x 85 = 270.
int equipmentBaseAttr(const EquipmentBase* item, unsigned level, unsigned type) {
    if (item == nullptr) {
        return -1;
    }
    const float f = item->factor;
    if (type == kEquipAttrHp) {
        if (item->hp == 0) {
            return 0;
        }
        // Multiplying without sign makes a very large product wrap in 32 bits, where a signed one
        // would be undefined.
        const uint32_t hpAtLevel = static_cast<uint32_t>(item->hp) * level;
        return static_cast<int>(f * static_cast<float>(hpAtLevel) + f * kHpBase);
    }
    float base = 0;
    // This offset serves both defences, toughness and crit; the two attack cases replace it.
    float offset = kDefenceBase;
    switch (type) {
    case kEquipAttrOutAttack:
        base = item->outAttack;
        offset = kAttackBase;
        break;
    case kEquipAttrInAttack:
        base = item->inAttack;
        offset = kAttackBase;
        break;
    case kEquipAttrOutDefence:
        base = item->outDefence;
        break;
    case kEquipAttrInDefence:
        base = item->inDefence;
        break;
    case kEquipAttrToughness:
        base = item->defCrit;
        break;
    case kEquipAttrCrit:
        base = item->crit;
        break;
    default:
        return 0;
    }
    if (std::fabs(base) < kNoBaseValue) {
        return 0;
    }
    // The fraction is cut off: an attack value of 2 at level 10 with factor 1.5 gives 30 + 67.5,
    // returned as 97.
    return static_cast<int>(base * static_cast<float>(level) * f + f * offset);
}

int get_equipment_base_attr(unsigned itemId, unsigned level, unsigned type) {
    const item* row = GameData::getItem(itemId);
    if (row == nullptr) {
        // Passing null on leaves the answer for a missing item to one place, `equipmentBaseAttr`.
        return equipmentBaseAttr(nullptr, level, type);
    }
    const EquipmentBase base{.factor = row->equip_fac,
                             .hp = row->base_hp,
                             .outAttack = row->base_outatt,
                             .inAttack = row->base_inatt,
                             .outDefence = row->base_outdef,
                             .inDefence = row->base_indef,
                             .crit = row->base_crit,
                             .defCrit = row->base_defcrit};
    return equipmentBaseAttr(&base, level, type);
}

int get_equipment_attr(const package_equipment_t* piece, unsigned type) {
    if (piece == nullptr) {
        return 0;
    }
    // The strengthen level raises the base part alone; the attached value counts as it is stored
    // in the piece.
    return get_equipment_base_attr(piece->item_id, piece->level, type) + get_equipment_attach_attr(piece, type);
}

float get_partner_max_train_attr(unsigned type, unsigned partnerId, unsigned level) {
    const PartnerConf_t* partner = GameData::getPartnerConf(static_cast<int>(partnerId));
    if (partner == nullptr) {
        return 0;
    }
    const RoleAttrConf_t* row = GameData::getRoleAttrConf(static_cast<int>(level), partner->profession);
    if (row == nullptr) {
        return 0;
    }
    const PartnerTrainingBase base{.profession = partner->profession,
                                   .partnerFactor = partner->partner_fac,
                                   .life = row->life,
                                   .outAttack = row->outAttack,
                                   .outDefence = row->outDef,
                                   .inAttack = row->inAttack,
                                   .inDefence = row->inDef,
                                   .toughness = row->toughness};
    // The level goes in twice: it has already chosen the row, and it is also a term of its own in
    // the formula.
    return partnerMaxTrainAttr(type, level, &base);
}

float get_role_max_train_attr(unsigned type, unsigned roleId, unsigned level) {
    // `getPartnerAttrConf` is given this object to work with, so it must stay in scope for as long
    // as `row` is read.
    RoleAttrConf_t partnerRow;
    const RoleAttrConf_t* row =
        roleId > kLastProfession
            ? GameData::getPartnerAttrConf(static_cast<int>(level), static_cast<int>(roleId), &partnerRow)
            : GameData::getRoleAttrConf(static_cast<int>(level), static_cast<int>(roleId));
    if (row == nullptr) {
        return 0;
    }
    switch (type) {
    case kEquipAttrHp:
        return row->maxLife;
    case kEquipAttrOutAttack:
        return row->maxOutAttack;
    case kEquipAttrOutDefence:
        return row->maxOutDef;
    case kEquipAttrInAttack:
        return row->maxInAttack;
    case kEquipAttrInDefence:
        return row->maxInDef;
    case kEquipAttrToughness:
        return row->maxToughness;
    default:
        return 0;
    }
}

unsigned cal_partner_inherit_qualify(unsigned toPartner, unsigned fromPartner, unsigned value, float factor,
                                     unsigned* out) {
    const PartnerConf_t* to = GameData::getPartnerConf(static_cast<int>(toPartner));
    const PartnerConf_t* from = GameData::getPartnerConf(static_cast<int>(fromPartner));
    const unsigned inherited =
        to != nullptr && from != nullptr ? partnerInheritQualify(to->quarty, from->quarty, value, factor) : 0;
    // `out` may be null. Otherwise it is written on failure too, so the caller finds 0 there and
    // not an old value.
    if (out != nullptr) {
        *out = inherited;
    }
    return inherited;
}

int get_equipment_attach_attr(const package_equipment_t* piece, unsigned type) {
    if (piece == nullptr) {
        return 0;
    }
    // Walked here rather than through the record's own helper, so that the rules link without the protocol.
    for (const equipment_attach_attr_t& pair : piece->attached) {
        // An entry of type none ends the list, so anything stored behind it is ignored, even an
        // entry of the wanted type.
        if (pair.type == kEquipAttrNone) {
            break;
        }
        if (pair.type == type) {
            return static_cast<int>(pair.value);
        }
    }
    return 0;
}

float partnerMaxTrainAttr(unsigned type, unsigned level, const PartnerTrainingBase* base) {
    if (base == nullptr || base->profession < 1 || base->profession > kPartnerTrainingDivisors.size()) {
        return 0;
    }
    const auto& r = *base;
    double value = 0;
    if (type == kEquipAttrHp) {
        // HP comes from the row's life alone, 7.2 times its value: a life of 100 gives 720 before
        // the partner's factor.
        value = (r.life * 12) * 0.6;
    } else if (const std::optional<float> divisor = trainingDivisor(r.profession, type)) {
        // For profession 1 at level 20, outer attack adds 20 / 0.1 = 200. With a row value of 50
        // the maximum is (1000 + 200) x 0.8 x 1.2, about 1152 before the partner's factor.
        const double perLevel = level / static_cast<double>(*divisor);
        switch (type) {
        case kEquipAttrOutAttack:
            value = (r.outAttack * 20 + perLevel) * 0.8 * 1.2;
            break;
        case kEquipAttrInAttack:
            value = (r.inAttack * 20 + perLevel) * 0.8 * 1.2;
            break;
        case kEquipAttrOutDefence:
            value = (r.outDefence * 20 + perLevel) * 1.8 * 0.8;
            break;
        case kEquipAttrInDefence:
            value = (r.inDefence * 20 + perLevel) * 1.8 * 0.8;
            break;
        // Only toughness can arrive here, because `trainingDivisor` has a value for just the five
        // types of this switch. A new divisor there needs a case of its own here.
        default:
            value = (r.toughness * 20 + perLevel) * 5 * 2;
            break;
        }
    }
    return static_cast<float>(value * r.partnerFactor);
}

int get_role_train_attr_value(unsigned mode, unsigned attribute, unsigned current, float maximum, unsigned,
                              bool noLoss) {
    if (mode < 1 || mode > kTrainingModes || attribute < 1 || attribute > kTrainingAttributes) {
        return 0;
    }
    const TrainingMode& rule = kTrainingModeTable[mode - 1];
    const auto value = static_cast<float>(current);
    bool gains = true;
    if (mode != kExactMode && !noLoss) {
        // In mode 1 with a maximum of 1000, a value below 100 gains, one from 100 to 199 depends
        // on the roll, and one from 200 up loses.
        if (value < maximum * static_cast<float>(rule.lowerPercent) / 100) {
            gains = true;
        } else if (value < maximum * static_cast<float>(rule.upperPercent) / 100) {
            gains = roll(100) + 1 >= kGainRollFrom;
        } else {
            gains = false;
        }
    }
    if (!gains) {
        // The loss grows with the trained value: 240 in mode 1 allows 12, so the result is -1 to
        // -12. A product below 1 is raised to 1, since `roll` cannot take 0; such small values
        // lose exactly 1.
        int most = static_cast<int>(value * rule.lossFactor);
        if (most == 0) {
            most = 1;
        }
        return -roll(most) - 1;
    }
    const int ceiling = rule.gainCeilings[attribute - 1];
    // Mode 5 returns its ceiling without drawing, so it leaves the generator untouched. The result
    // is a change to add to the current value, and it is not capped at `maximum` here.
    return mode == kExactMode ? ceiling : roll(ceiling) + 1;
}

bool is_role_upgrade_force_crit(unsigned flag) {
    // The roll is 0 to 99, so 85 of 100 results succeed with a nonzero flag and 25 without.
    return roll(100) < (flag != 0 ? 85 : 25);
}

unsigned get_equipment_strengthen_cost(unsigned a, unsigned b) {
    // The cost is linear in `a` but quadratic in `b`: 2 and 10 give 50 x 2 x 100 = 10000.
    return 50 * a * b * b;
}

int get_equipment_train_attr_count(unsigned n) {
    // Only the last two decimal digits count: 103 is treated as 3 and gives 2, while 100 is
    // treated as 0 and gives 1.
    const unsigned m = n % 100;
    if (m <= 2) {
        return 1;
    }
    if (m <= 5) {
        return 2;
    }
    if (m <= 9) {
        return 3;
    }
    return 4;
}

int get_equipment_train_max_attr(unsigned n, unsigned type) {
    // The same remainder as in `get_equipment_train_attr_count`; a multiple of 100 makes every
    // power 0, and so the result. With a remainder of 1 the powers are 1, and HP gives 100 / 0.8 =
    // 125.
    const auto x = static_cast<double>(n % 100);
    double value = 0;
    switch (type) {
    case kEquipAttrHp:
        value = std::pow(x, 1.22) * 100 / 0.8;
        break;
    case kEquipAttrOutAttack:
    case kEquipAttrInAttack:
        value = std::pow(x, 1.23) * 23 / 1.2;
        break;
    case kEquipAttrOutDefence:
        value = std::pow(x, 1.15) * 10 / 0.4;
        break;
    case kEquipAttrInDefence:
        value = std::pow(x, 1.15) * 10 * 0.125;
        break;
    case kEquipAttrToughness:
        value = std::pow(x, 1.23) * 8 * 2;
        break;
    case kEquipAttrCrit:
        value = std::pow(x, 1.23) * 8 * 0.5;
        break;
    case kEquipAttrRecoverHp:
        value = std::pow(x, 0.8) * 8 / 1.2;
        break;
    case kEquipAttrReduceHurt:
        value = std::pow(x, 0.8) * 8 * 2;
        break;
    case kEquipAttrAddHurt:
        value = std::pow(x, 0.9) * 8 * 2;
        break;
    case kEquipAttrSuckHp:
        value = std::pow(x, 0.9) * 8 * 0.25;
        break;
    default:
        return 0;
    }
    // Going through float rounds first, so that a double a hair below a whole number can reach it
    // before the fraction is cut off.
    return static_cast<int>(static_cast<float>(value));
}

int get_cooldown_time(unsigned type, unsigned n) {
    // For the strengthen type, `n` of 1, 2 and 3 gives 10, 30 and 50; for other types `n` has no
    // influence.
    return type == kStrengthenCoolDown ? 20 * static_cast<int>(n) - 10 : kOtherCoolDown;
}

bool is_partner_travel_succ(unsigned step, unsigned mode) {
    if (mode >= kTravelModes || step >= kTravelSteps) {
        return false;
    }
    // The roll runs from 1 to 1000, so a chance of 1000 cannot fail and one of 0 cannot succeed.
    // Mode 0 lists nine chances and the rest of its row is zero, so its steps from 9 up fail.
    return kTravelTable[mode][step] >= roll(kTravelChanceScale) + 1;
}

unsigned get_partner_travel_cost(unsigned a, unsigned b) {
    // `a` counts from 0, hence the added 1: 2 and 3 give 2000 x 3 x 3 = 18000.
    return 2000 * b * (a + 1);
}

int get_arena_rank_prize(unsigned rank, unsigned& silver, unsigned& innerForce) {
    // Rank 1 gives 500000 silver and 9900 inner force; rank 1999 gives 10100 and 501, the half
    // being cut off. The subtractions are unsigned, so each formula must stay within its bracket:
    // stretched to larger ranks it would wrap to a huge prize.
    if (rank <= 50) {
        silver = 505000 - 5000 * rank;
        innerForce = 10000 - 100 * rank;
    } else if (rank <= 100) {
        silver = 300000 - 1000 * rank;
        innerForce = 7500 - 50 * rank;
    } else if (rank < 2000) {
        silver = 210000 - 100 * rank;
        innerForce = static_cast<unsigned>(3500 - 1.5 * rank);
    } else {
        silver = 10000;
        innerForce = 500;
    }
    // The prizes leave through the two references; the return value is the same for every rank.
    return 0;
}

const uint32_t* get_exchange_partner_list(unsigned& count) {
    count = kExchangePartnerCards.size();
    // The pointer leads into a constant table that lives as long as the program, so the caller
    // must not free it.
    return kExchangePartnerCards.data();
}

unsigned get_expand_land_cost_yxb(unsigned n) {
    // A count below 3 wraps to a huge index and fails the same comparison as one above 9.
    const unsigned index = n - kFirstExpandableLand;
    return index < kLandPrices.size() ? kLandPrices[index] : 0;
}

unsigned partnerInheritQualify(unsigned toQuality, unsigned fromQuality, unsigned value, float factor) {
    const std::optional<unsigned> to = inheritWeight(toQuality);
    const std::optional<unsigned> from = inheritWeight(fromQuality);
    if (!to || !from) {
        return 0;
    }
    // The product wraps in 32 bits before it becomes a float. From quality 2 to quality 5, a value
    // of 100 with factor 0.5 gives 60 x 100 x 0.5 / 10 = 300.
    const uint32_t weighted = *to * value;
    return static_cast<unsigned>(static_cast<float>(weighted) * factor / static_cast<float>(*from));
}

unsigned cal_buy_hammer_cost_gold(unsigned n) {
    // The price starts at 25 for `n` = 0 and rises by 5 each time, so 3 costs 40.
    return 5 * n + 25;
}

} // namespace LIB_FORMULA
