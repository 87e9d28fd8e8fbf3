/*
 * Turns a partner's table row and server record into a stat block. `create` fills in his identity,
 * and `setInfo` his growth, seat and gear; neither computes attributes, so `refreshBaseAttr` has
 * to run before the getters give current numbers. That refresh takes its multipliers from the
 * relations, which look up the seated partners in the shared `UserData`. The result therefore
 * depends on who is in battle at that moment, and a changed line-up needs a new refresh.
 */
#include "Player/PartnerData.h"

#include "Config/GameData.h"
#include "Engine/Core/NotificationCenter.h"
#include "Notifications.h"
#include "Player/UserData.h"

#include <cmath>

PartnerData::PartnerData() {
    base.kind = kKindPartner;
}

PartnerData* PartnerData::create(int partnerId) {
    const PartnerConf_t* row = GameData::getPartnerConf(partnerId);
    if (!row) {
        return nullptr;
    }
    auto* partner = engine::make<PartnerData>();
    // The id is stored twice: `m_roleId` keys the table lookups, while `base.id` travels with the
    // stat block and is what `UserData` compares to find the partner behind a unit.
    partner->m_roleId = static_cast<uint32_t>(partnerId);
    partner->base.id = static_cast<uint32_t>(partnerId);
    partner->base.name = row->name;
    partner->resourceId = static_cast<uint32_t>(row->resourceID);
    partner->aiId = static_cast<uint16_t>(row->aiID);
    partner->m_quality = row->quarty;
    return partner;
}

void PartnerData::addExp(uint64_t n) {
    // Only the experience changes here. `getLV` follows it at once, but the block keeps its old
    // values until `refreshBaseAttr` runs.
    m_exp += n;
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
}

void PartnerData::setInfo(const partner_info_t& info) {
    m_exp = info.exp;
    levelWord = info.level;
    inheritFlags = info.inherit_flags;
    aptitude = info.aptitude;
    equippedSkill = info.skill;
    // The record's position counts only in battle. `isSeated` ignores this number and goes by the
    // battle map of `UserData`.
    m_seat = info.inBattle() ? static_cast<int>(info.position) : kReserve;
    // The order must match `TrainedValue`: outer values before inner ones, with force last, in the
    // toughness place.
    trained = {info.hp, info.outer_attack, info.outer_defence, info.inner_attack, info.inner_defence, info.force};
    m_equipment.clear();
    // The record lists slots 1 to 8 in order; an empty slot has no unique id.
    int slot = 1;
    for (const package_equipment_t& piece : info.equipment) {
        if (piece.unique_id != 0) {
            m_equipment[slot] = piece;
        }
        // Empty entries advance the slot too: unique ids 5, 0, 9 fill slots 1 and 3.
        ++slot;
    }
}

bool PartnerData::isSeated() const {
    for (const auto& [seat, partner] : UserData::sharedInstance()->battlePartners()) {
        if (partner.get() == this) {
            return true;
        }
    }
    return false;
}

bool PartnerData::isRelate(const PartnerRelate_t* relation) const {
    if (relation == nullptr || !isSeated()) {
        return false;
    }
    // A relation that names a skill is decided by that skill alone; its partner list is not read.
    if (relation->skill != 0) {
        return static_cast<int64_t>(equippedSkill.skill_id) == relation->skill;
    }
    const UserData* user = UserData::sharedInstance();
    for (const int id : relation->relate_partner) {
        // The first 0 ends the list: 12, 15, 0 asks for roles 12 and 15, and a list that starts
        // with 0 holds for any seated partner.
        if (id == 0) {
            break;
        }
        if (user->getBattleRoleByID(static_cast<unsigned>(id)) == nullptr) {
            return false;
        }
    }
    return true;
}

bool PartnerData::isRelateSkill() const {
    const PartnerConf_t* row = GameData::getPartnerConf(static_cast<int>(m_roleId));
    if (row == nullptr) {
        return false;
    }
    // Unlike `isRelate`, this does not ask for a seat. Relations with skill 0 are passed over, so
    // wearing no skill never matches them.
    for (const PartnerRelate_t& relation : row->relations) {
        if (relation.skill != 0 && static_cast<int64_t>(equippedSkill.skill_id) == relation.skill) {
            return true;
        }
    }
    return false;
}

float PartnerData::relatePrecent(int kind) const {
    const PartnerConf_t* row = GameData::getPartnerConf(static_cast<int>(m_roleId));
    float sum = 0;
    if (row == nullptr) {
        return sum;
    }
    for (const PartnerRelate_t& relation : row->relations) {
        if (relation.effect_type == kind && isRelate(&relation)) {
            sum += relation.effect_value;
        }
    }
    return sum;
}

void PartnerData::refreshBaseAttr() {
    const PartnerConf_t* partner = GameData::getPartnerConf(static_cast<int>(m_roleId));
    RoleAttrConf_t row;
    if (partner == nullptr || GameData::getPartnerAttrConf(getLV(), static_cast<int>(m_roleId), &row) == nullptr) {
        return;
    }
    m_quality = partner->quarty;
    // Each quality step adds the row's growth factor.
    const float k = 1 + static_cast<float>(partner->quarty) * partner->aptitude_fac;
    // With quality 3 and a growth factor of 0.1, k is 1.3; a row value of 100, gear 20 and
    // training 10 give 130 * 1.3 = 169.
    const auto grown = [&](int rowValue, EquipAttributeType_t kind, bool isTrained) {
        return static_cast<float>(rowValue + getEquipsAttr(kind) + (isTrained ? trainedOf(kind) : 0)) * k;
    };
    const auto related = [&](int effect) { return 1 + relatePrecent(effect); };

    base.id = m_roleId;
    base.level = getLV();
    // Health is cut to a whole number before the relation factor and again after it: 169.6 becomes
    // 169, and times 1.1 that is 185.9, stored as 185.
    const auto hp = static_cast<uint32_t>(grown(row.life, kEquipAttrHp, true));
    base.maxHp = static_cast<int32_t>(std::trunc(static_cast<float>(hp) * related(kRelateHp)));
    base.outAttack = grown(row.outAttack, kEquipAttrOutAttack, true) * related(kRelateOutAttack);
    base.outDefence = grown(row.outDef, kEquipAttrOutDefence, true) * related(kRelateOutDefence);
    base.inAttack = grown(row.inAttack, kEquipAttrInAttack, true) * related(kRelateInAttack);
    base.inDefence = grown(row.inDef, kEquipAttrInDefence, true) * related(kRelateInDefence);
    base.crit = grown(row.crit, kEquipAttrCrit, false) * related(kRelateCrit);
    base.toughness = grown(row.toughness, kEquipAttrToughness, true) * related(kRelateToughness);
    // The last four attributes take neither training nor a relation factor.
    base.reduceHurt = grown(row.reduceHurt, kEquipAttrReduceHurt, false);
    base.addHurt = grown(row.addhurt, kEquipAttrAddHurt, false);
    base.suckHp = grown(row.suckHP, kEquipAttrSuckHp, false);
    base.recoverHp = grown(row.recoverHP, kEquipAttrRecoverHp, false);
}
