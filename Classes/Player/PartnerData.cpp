#include "Player/PartnerData.h"

#include "Config/GameData.h"
#include "Engine/Core/NotificationCenter.h"
#include "Notifications.h"

PartnerData::PartnerData() {
    base.kind = kKindPartner;
}

PartnerData* PartnerData::create(int partnerId) {
    const PartnerConf_t* row = GameData::getPartnerConf(partnerId);
    if (!row) {
        return nullptr;
    }
    auto* partner = engine::make<PartnerData>();
    partner->m_roleId = static_cast<uint32_t>(partnerId);
    partner->base.id = static_cast<uint32_t>(partnerId);
    partner->base.name = row->name;
    partner->resourceId = static_cast<uint32_t>(row->resourceID);
    partner->aiId = static_cast<uint16_t>(row->aiID);
    partner->m_quality = row->quarty;
    return partner;
}

void PartnerData::addExp(uint64_t n) {
    m_exp += n;
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
}

void PartnerData::setInfo(const partner_info_t& info) {
    m_exp = info.exp;
    levelWord = info.level;
    inheritFlags = info.inherit_flags;
    aptitude = info.aptitude;
    equippedSkill = info.skill;
    m_seat = info.inBattle() ? static_cast<int>(info.position) : kReserve;
    trained = {info.hp, info.outer_attack, info.outer_defence, info.inner_attack, info.inner_defence, info.force};
    m_equipment.clear();
    // The record lists slots 1 to 8 in order; an empty slot has no unique id.
    int slot = 1;
    for (const package_equipment_t& piece : info.equipment) {
        if (piece.unique_id != 0) {
            m_equipment[slot] = piece;
        }
        ++slot;
    }
}
