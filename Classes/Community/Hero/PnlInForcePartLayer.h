#pragma once

#include "Controlls/Panel.h"
#include "Engine/Scene/LabelTTF.h"

/// One of the internal-force panel's two attribute cards: the summed bonuses of a level.
class PnlInForcePartLayer : public Panel<PnlInForcePartLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "InForceResources/InForcePartLayer.ccbi";
    static constexpr int kValues = 10;

    /// Fills the card with the bonuses of the level, titled as the current or the next level's.
    void setAttr(bool current, int level);
    void setContentColor(engine::Color title, engine::Color values);

private:
    Part<engine::LabelTTF> m_title{this, "lblTitle"};
    PartList<engine::LabelTTF, kValues> m_values{
        this,
        {"lblHp", "lblOutAttack", "lblOutDef", "lblInAttack", "lblInDef", "lblCrit", "lblToughness", "lblReduceHurt",
         "lblAddHurt", "lblRecoverHp"}};
};

using PnlInForcePartLayerLoader = PanelLoader<PnlInForcePartLayer>;
