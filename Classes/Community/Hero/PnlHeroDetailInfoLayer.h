#pragma once

#include "Controlls/Panel.h"
#include "Engine/Scene/LabelTTF.h"
#include "Player/RoleData.h"

/// The detail tab of the hero panel: head, profession, level and eleven fighting values of the role.
class PnlHeroDetailInfoLayer : public Panel<PnlHeroDetailInfoLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlHeroResource/HeroDetailInfo.ccbi";
    static constexpr int32_t kHeadTag = 501;

    /// Fills the page from the role; the page keeps no role of its own.
    void refreshInfo(RoleData* role);

private:
    TouchLayer* loadLayer() override;

    Part<engine::LabelTTF> m_crit{this, "lblCrit"};
    Part<engine::LabelTTF> m_toughness{this, "lblToughness"};
    Part<engine::LabelTTF> m_suck{this, "lblSuck"};
    Part<engine::LabelTTF> m_recover{this, "lblRecover"};
    Part<engine::LabelTTF> m_addHurt{this, "lblAddhurt"};
    Part<engine::LabelTTF> m_reduceHurt{this, "lblReducehurt"};
    Part<engine::LabelTTF> m_profession{this, "lblRoleType"};
    Part<engine::LabelTTF> m_level{this, "lbllevel"};
    Part<engine::LabelTTF> m_life{this, "lbllife"};
    Part<engine::LabelTTF> m_outDefence{this, "lbloutdefence"};
    Part<engine::LabelTTF> m_inDefence{this, "lblindefence"};
    Part<engine::LabelTTF> m_outAttack{this, "lbloutattack"};
    Part<engine::LabelTTF> m_inAttack{this, "lblinattack"};
};

using PnlHeroDetailInfoLayerLoader = PanelLoader<PnlHeroDetailInfoLayer>;
