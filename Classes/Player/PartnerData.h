#pragma once

#include "Player/RoleData.h"

struct PartnerRelate_t;

/// A partner of the player, seated for battle or in reserve. His attributes grow with his quality and with the
/// relations his row names, while the partners they ask for fight beside him.
class PartnerData : public RoleData {
public:
    static constexpr int32_t kKindPartner = 7;
    static constexpr int kReserve = 0;

    /// What a relation raises.
    enum RelateEffect {
        kRelateDamage = 1,
        kRelateHp,
        kRelateInAttack,
        kRelateInDefence,
        kRelateOutAttack,
        kRelateOutDefence,
        kRelateToughness,
        kRelateCrit,
        kRelateCritChance,
    };

    PartnerData();
    /// A partner built from his table row; null when the table has none.
    static PartnerData* create(int partnerId);

    /// Posts "ATTRBITECHANGE_NOTE".
    void addExp(uint64_t n) override;
    /// Keeps the last block when the tables lack the partner or his level.
    void refreshBaseAttr() override;
    /// Takes what the server keeps of the partner: experience, words, training, seat and worn pieces.
    void setInfo(const partner_info_t& info);

    /// Whether a relation holds: only for a seated partner, by the partner skill he wears or by the roles it names
    /// all fighting beside him.
    bool isRelate(const PartnerRelate_t* relation) const;
    /// Whether a relation of his row holds by the partner skill he wears.
    bool isRelateSkill() const;
    /// The sum of the values of his holding relations of one effect.
    float relatePrecent(int kind) const;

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
    bool isSeated() const;

    uint32_t m_quality = 0;
    int m_seat = kReserve;
};
