#pragma once

#include <cstdint>
#include <string>

/// The attribute numbering of equipment, passive skills, meridians and item tips.
/// Values outside the numbering come from files and the server, so every 32-bit value is a valid one.
enum EquipAttributeType_t : int32_t {
    /// Also ends an attached-attribute list.
    kEquipAttrNone = 0,
    kEquipAttrHp = 1,
    kEquipAttrOutAttack = 2,
    kEquipAttrOutDefence = 3,
    kEquipAttrInAttack = 4,
    kEquipAttrInDefence = 5,
    kEquipAttrToughness = 6,
    kEquipAttrCrit = 7,
    kEquipAttrRecoverHp = 8,
    kEquipAttrReduceHurt = 9,
    kEquipAttrAddHurt = 10,
    kEquipAttrSuckHp = 11,
};

/// Display names of equipment attributes and quality tiers.
namespace attrcal::EquipAttribute {

/// The tier name of an equipment level followed by the level within its tier (1 to 10), as "下品1级".
std::string getQualityName(unsigned level);
/// The attribute's short name; empty for none and for values outside the numbering.
const char* getTypeName(EquipAttributeType_t type);

} // namespace attrcal::EquipAttribute
