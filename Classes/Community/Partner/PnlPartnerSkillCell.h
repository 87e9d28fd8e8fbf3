#pragma once

#include "Controlls/Panel.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

class PartnerSkill;

/// The card of one partner skill: its frame and icon on a background of its quality, its level, its damage and
/// name, and who wears it.
class PnlPartnerSkillCell : public Panel<PnlPartnerSkillCell, engine::Sprite> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/PnlPartnerSkillCell.ccbi";

    void setPartnerSkill(const PartnerSkill& skill);

private:
    Part<engine::LabelTTF> m_level{this, "lblLv"};
    Part<engine::LabelTTF> m_name{this, "lblName"};
    Part<engine::LabelTTF> m_desc{this, "lblDesc"};
};

using PnlPartnerSkillCellLoader = PanelLoader<PnlPartnerSkillCell>;
