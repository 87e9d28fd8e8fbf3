#pragma once

#include "Player/RoleData.h"

/// A partner of the player, seated for battle or in reserve.
class PartnerData : public RoleData {
public:
    static constexpr int32_t kKindPartner = 7;
    static constexpr int kReserve = 0;

    PartnerData();
    /// A partner built from his table row; null when the table has none.
    static PartnerData* create(int partnerId);

    /// Posts "ATTRBITECHANGE_NOTE".
    void addExp(uint64_t n) override;
    /// Takes what the server keeps of the partner: experience, words, training, seat and worn pieces.
    void setInfo(const partner_info_t& info);

    /// The partner row's quality, 0 to 5.
    uint32_t getQuality() const { return m_quality; }
    void setQuality(uint32_t quality) { m_quality = quality; }
    /// 1 to 6 in battle, 0 in reserve.
    int getSeat() const { return m_seat; }
    void setSeat(int seat) { m_seat = seat; }

    /// The level word as the server sent it.
    uint32_t levelWord = 0;
    /// The partner skill he wears.
    partner_skill_t equippedSkill;
    uint32_t inheritFlags = 0;
    uint32_t aptitude = 0;

private:
    uint32_t m_quality = 0;
    int m_seat = kReserve;
};
