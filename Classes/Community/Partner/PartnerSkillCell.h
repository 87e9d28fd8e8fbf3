#pragma once

#include "Controlls/KvSelectButton.h"
#include "Player/PartnerSkill.h"

class PnlPartnerSkillCell;

/// A selectable row of one partner skill: the skill's card inside, who wears it, and an equip or take-off button
/// when asked for.
class PartnerSkillCell : public KvSelectButton {
public:
    static constexpr const char* kSelectedImage = "PnlPartnerResource/partner_cell_sele.png";

    static PartnerSkillCell* create(const char* image, int priority);
    static PartnerSkillCell* create() { return engine::create<PartnerSkillCell>(); }

    void setPartnerSkill(PartnerSkill* skill, bool withButton);
    PartnerSkill* getPartnerSkill() const { return m_skill.get(); }

private:
    engine::Retained<PartnerSkill> m_skill;
    engine::Weak<PnlPartnerSkillCell> m_card;
};
