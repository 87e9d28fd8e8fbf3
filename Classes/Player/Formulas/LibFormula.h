#pragma once

#include <cstdint>

struct package_equipment_t;

/// The numeric rules that the client evaluates itself: equipment, training, cool-downs, travel, arena prizes,
/// exchange, inheritance and prices. Only the random rolls have an effect: they draw from the game's generator.
namespace LIB_FORMULA {

/// The equipment words of an item row.
struct EquipmentBase {
    float factor = 0;
    int32_t hp = 0;
    float outAttack = 0;
    float inAttack = 0;
    float outDefence = 0;
    float inDefence = 0;
    float crit = 0;
    float defCrit = 0;
};

/// What a partner's training maximum is made of: the role attribute row of his level and profession, and his
/// own factor.
struct PartnerTrainingBase {
    uint32_t profession = 0;
    float partnerFactor = 0;
    int32_t life = 0;
    int32_t outAttack = 0;
    int32_t outDefence = 0;
    int32_t inAttack = 0;
    int32_t inDefence = 0;
    int32_t toughness = 0;
};

int get_role_attr(unsigned);

/// The base attribute of an equipment item at a strengthen level; -1 without an item.
int equipmentBaseAttr(const EquipmentBase* item, unsigned level, unsigned type);
/// The base attribute of an equipment item at a strengthen level, from the item table; -1 for an unknown item.
int get_equipment_base_attr(unsigned itemId, unsigned level, unsigned type);
/// The base attribute of the piece's item and level plus its attached attribute.
int get_equipment_attr(const package_equipment_t* piece, unsigned type);
/// A partner's training maximum, from his row and the role attribute row of his level and profession.
float get_partner_max_train_attr(unsigned type, unsigned partnerId, unsigned level);
/// The training maximum of a hero (role ids 1 to 3, the profession) or of a partner (any larger id); 0 without a row.
float get_role_max_train_attr(unsigned type, unsigned roleId, unsigned level);
/// What `toPartner` inherits of `value` from `fromPartner`, by their qualities; stored in `out` and returned. 0 when
/// either partner is unknown or of a quality outside 2 to 5.
unsigned cal_partner_inherit_qualify(unsigned toPartner, unsigned fromPartner, unsigned value, float factor,
                                     unsigned* out);
/// The value of the piece's first attached attribute of `type`; 0 when the list ends before one.
int get_equipment_attach_attr(const package_equipment_t* piece, unsigned type);
/// A partner's training maximum of a training attribute (1 to 6); 0 without a row or with a profession outside 1 to 3.
float partnerMaxTrainAttr(unsigned type, unsigned level, const PartnerTrainingBase* base);

/// The change one training roll makes to a trained value: a gain of 1 to the mode's ceiling, or a loss. Mode 5 and
/// `noLoss` never lose; modes outside 1 to 5 and attributes outside 1 to 6 change nothing.
int get_role_train_attr_value(unsigned mode, unsigned attribute, unsigned current, float maximum, unsigned,
                              bool noLoss);
bool is_role_upgrade_force_crit(unsigned flag);

unsigned get_equipment_strengthen_cost(unsigned a, unsigned b);
int get_equipment_train_attr_count(unsigned n);
int get_equipment_train_max_attr(unsigned n, unsigned type);
int get_cooldown_time(unsigned type, unsigned n);

bool is_partner_travel_succ(unsigned step, unsigned mode);
unsigned get_partner_travel_cost(unsigned a, unsigned b);

int get_arena_rank_prize(unsigned rank, unsigned& silver, unsigned& innerForce);
/// The partner cards that can be exchanged; `count` receives their number.
const uint32_t* get_exchange_partner_list(unsigned& count);
/// The silver price of the next land for a land count of 3 to 9; 0 for any other count.
unsigned get_expand_land_cost_yxb(unsigned n);
/// What a partner of quality `toQuality` inherits of `value` from one of quality `fromQuality`; 0 when either
/// quality is outside 2 to 5.
unsigned partnerInheritQualify(unsigned toQuality, unsigned fromQuality, unsigned value, float factor);
unsigned cal_buy_hammer_cost_gold(unsigned n);

} // namespace LIB_FORMULA
