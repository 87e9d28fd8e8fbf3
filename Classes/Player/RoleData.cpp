/*
 * Holds what hero and partner share: experience, worn gear, skills and the stat block `base`.
 * Changes to the inputs do not touch the block; `refreshBaseAttr` folds them into it, and the
 * plain attribute getters only read what it left there. Gear and passive skill sums are not cached
 * but walked again on each call. After changing an input, refresh before reading an attribute, or
 * use `getFightPoint`, which does so itself.
 */
#include "Player/RoleData.h"

#include "Config/GameData.h"
#include "Engine/Core/NotificationCenter.h"
#include "Notifications.h"
#include "Player/Formulas/LibFormula.h"

namespace {

// Skill id and level share one code: skill 1010 at level 5 becomes 101005. Levels have to stay
// below 100, or the code would run into the next skill id.
constexpr int kSkillCodeLevels = 100;

} // namespace

uint64_t RoleData::getExp() const {
    return m_exp;
}

void RoleData::setExp(uint64_t exp) {
    // Replaces the total silently; only `addExp` tells listeners about a change.
    m_exp = exp;
}

void RoleData::addExp(uint64_t n) {
    m_exp += n;
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
}

int RoleData::getEquipsAttr(EquipAttributeType_t kind) const {
    int sum = 0;
    for (const auto& [slot, piece] : m_equipment) {
        if (GameData::getItem(piece.item_id) != nullptr) {
            sum += LIB_FORMULA::get_equipment_attr(&piece, kind);
        }
    }
    return sum;
}

int RoleData::getEquipMaxHp() const {
    return getEquipsAttr(kEquipAttrHp);
}

int RoleData::getEquipOutAttack() const {
    return getEquipsAttr(kEquipAttrOutAttack);
}

int RoleData::getEquipOutDefence() const {
    return getEquipsAttr(kEquipAttrOutDefence);
}

int RoleData::getEquipInAttack() const {
    return getEquipsAttr(kEquipAttrInAttack);
}

int RoleData::getEquipInDefence() const {
    return getEquipsAttr(kEquipAttrInDefence);
}

int RoleData::getPSkillAttr(EquipAttributeType_t kind) const {
    int sum = 0;
    for (const auto& [id, skill] : skills) {
        // The id comes from the record, not from the map key. 1007 itself still counts as active
        // and is skipped.
        if (skill.skill_id <= kLastActiveSkill) {
            continue;
        }
        const auto code = static_cast<int>(skill.skill_id * kSkillCodeLevels + skill.level);
        switch (kind) {
        case kEquipAttrHp:
            sum += base.getPSkillHp(code);
            break;
        case kEquipAttrOutAttack:
            sum += base.getPSkillOutAttack(code);
            break;
        case kEquipAttrOutDefence:
            sum += base.getPSkillOutDef(code);
            break;
        case kEquipAttrInAttack:
            sum += base.getPSkillInAttack(code);
            break;
        case kEquipAttrInDefence:
            sum += base.getPSkillInDef(code);
            break;
        case kEquipAttrToughness:
            sum += base.getPSkillToughness(code);
            break;
        case kEquipAttrCrit:
            sum += base.getPSkillCrit(code);
            break;
        case kEquipAttrReduceHurt:
            sum += base.getPSkillReduceHurt(code);
            break;
        case kEquipAttrAddHurt:
            sum += base.getPSkillAddHurt(code);
            break;
        // Attributes without a case above get nothing from passive skills, so `getPSkillSuckHp`
        // returns 0.
        default:
            break;
        }
    }
    return sum;
}

int RoleData::getPSkillInAttack() const {
    return getPSkillAttr(kEquipAttrInAttack);
}

int RoleData::getPSkillOutAttack() const {
    return getPSkillAttr(kEquipAttrOutAttack);
}

int RoleData::getPSkillCrit() const {
    return getPSkillAttr(kEquipAttrCrit);
}

int RoleData::getPSkillToughness() const {
    return getPSkillAttr(kEquipAttrToughness);
}

int RoleData::getPSkillHp() const {
    return getPSkillAttr(kEquipAttrHp);
}

int RoleData::getPSkillOutDefence() const {
    return getPSkillAttr(kEquipAttrOutDefence);
}

int RoleData::getPSkillInDefence() const {
    return getPSkillAttr(kEquipAttrInDefence);
}

int RoleData::getPSkillReduceHurt() const {
    return getPSkillAttr(kEquipAttrReduceHurt);
}

int RoleData::getPSkillAddHurt() const {
    return getPSkillAttr(kEquipAttrAddHurt);
}

int RoleData::getPSkillSuckHp() const {
    return getPSkillAttr(kEquipAttrSuckHp);
}

int RoleData::getLV() const {
    // The level is derived from the experience on each call, so it can be ahead of `base.level`
    // until the next refresh.
    return GameData::getLV(m_exp);
}

int RoleData::getMaxHp() const {
    return base.maxHp;
}

int RoleData::getOutAttack() const {
    // The block keeps fractions and the getters drop them: 185.9 reads as 185. Calculations that
    // need the fraction should use `base` directly.
    return static_cast<int>(base.outAttack);
}

int RoleData::getOutDefence() const {
    return static_cast<int>(base.outDefence);
}

int RoleData::getInAttack() const {
    return static_cast<int>(base.inAttack);
}

int RoleData::getInDefence() const {
    return static_cast<int>(base.inDefence);
}

int RoleData::getCrit() const {
    return static_cast<int>(base.crit);
}

int RoleData::getToughness() const {
    return static_cast<int>(base.toughness);
}

int RoleData::getSuckHP() const {
    return static_cast<int>(base.suckHp);
}

int RoleData::getReduceHurt() const {
    return static_cast<int>(base.reduceHurt);
}

int RoleData::getAddhurt() const {
    return static_cast<int>(base.addHurt);
}

int RoleData::getRecoverHP() const {
    return static_cast<int>(base.recoverHp);
}

int RoleData::getFightPoint() {
    // The call is virtual, so a hero or partner is rated by his own formula. It also means that
    // asking for the fight point rewrites the block.
    refreshBaseAttr();
    return base.getFightPoint();
}

void RoleData::refreshBaseAttr() {
    // Both concrete roles replace this; it keeps the plain sum of a partner's values with no multipliers.
    RoleAttrConf_t row;
    // Leaving before the first write keeps the previous block whole when the table has no row for
    // this role and level.
    if (GameData::getPartnerAttrConf(getLV(), static_cast<int>(m_roleId), &row) == nullptr) {
        return;
    }
    // `trainedOf` gives 0 for attributes that cannot be trained, so one helper serves trained and
    // untrained ones alike.
    const auto sum = [&](int value, EquipAttributeType_t kind) {
        return static_cast<float>(value + getEquipsAttr(kind) + trainedOf(kind));
    };
    base.level = getLV();
    base.maxHp = row.life + getEquipsAttr(kEquipAttrHp) + trainedOf(kEquipAttrHp);
    base.outAttack = sum(row.outAttack, kEquipAttrOutAttack) + static_cast<float>(getPSkillOutAttack());
    base.outDefence = sum(row.outDef, kEquipAttrOutDefence);
    base.inAttack = sum(row.inAttack, kEquipAttrInAttack) + static_cast<float>(getPSkillInAttack());
    base.inDefence = sum(row.inDef, kEquipAttrInDefence);
    base.crit = sum(row.crit, kEquipAttrCrit) + static_cast<float>(getPSkillCrit());
    base.toughness = sum(row.toughness, kEquipAttrToughness) + static_cast<float>(getPSkillToughness());
    base.reduceHurt = sum(row.reduceHurt, kEquipAttrReduceHurt);
    base.addHurt = sum(row.addhurt, kEquipAttrAddHurt);
    base.suckHp = sum(row.suckHP, kEquipAttrSuckHp);
    base.recoverHp = sum(row.recoverHP, kEquipAttrRecoverHp);
}

void RoleData::addEquipItem(const package_equipment_t& piece) {
    const item* row = GameData::getItem(piece.item_id);
    if (row == nullptr) {
        return;
    }
    // The slot comes from the item table, not from the caller. A piece already there is
    // overwritten and not handed back, so a caller who needs it must read it through `equipmentAt`
    // first.
    m_equipment[row->item_type] = piece;
    engine::postNotification(note::EQUIPCHANGE_NOTE);
}

void RoleData::removeEquipItem(int slot) {
    // `erase` returns how many entries went, so emptying an empty slot posts nothing.
    if (m_equipment.erase(slot) > 0) {
        engine::postNotification(note::EQUIPCHANGE_NOTE);
    }
}

package_equipment_t* RoleData::equipmentAt(int slot) {
    const auto found = m_equipment.find(slot);
    // The pointer leads into the map: writing through it changes the worn piece without any
    // notification. It stays valid while other slots change, but not after this slot is removed or
    // the map is cleared.
    return found != m_equipment.end() ? &found->second : nullptr;
}

int RoleData::trainedOf(EquipAttributeType_t kind) const {
    // Attribute kinds count from 1 and the array from 0, so kind 1 reads index 0 and kind 6 reads
    // index 5. Kind 0 would wrap to a huge index and fail the bound check like 7 and above, giving
    // 0.
    const auto index = static_cast<size_t>(kind) - 1;
    return index < trained.size() ? trained[index] : 0;
}
