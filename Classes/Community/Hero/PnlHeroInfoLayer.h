#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Player/RoleData.h"

/// The hero card above the hero panel's tabs: standing picture, name, profession, level, fight point, the
/// experience bar, the eight worn pieces (a tap shows the piece's tip) and the way to the experience pills.
class PnlHeroInfoLayer : public Panel<PnlHeroInfoLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlHeroResource/HeroInfoLayer.ccbi";
    /// The child of the file that holds the experience bar, and the bar's placeholder inside it.
    static constexpr int32_t kExpHolderTag = 501;
    static constexpr int32_t kExpPlaceTag = 101;
    static constexpr int kSlots = 8;

    void setHeroData(RoleData* role);
    void refreshHeroData();
    void showAttrbuite();
    void createUserItem();
    void onEquipInfo(engine::Node* button);
    void onUpgrade();
    static constexpr Tap<PnlHeroInfoLayer> kTaps[] = {{"onUpgrade", &PnlHeroInfoLayer::onUpgrade}};

private:
    TouchLayer* loadLayer() override;

    Part<engine::Sprite> m_hero{this, "spriteHero"};
    /// The slot places, slot number n at index n - 1.
    PartList<engine::Sprite, kSlots> m_slots{
        this, {"Weapon", "Hat", "Clothes", "Shoe", "Wrist", "Ring", "Amulet", "Reserve"}};
    Part<engine::LabelTTF> m_profession{this, "lblRoleType"};
    Part<engine::LabelTTF> m_level{this, "lbllevel"};
    Part<engine::LabelTTF> m_exp{this, "lblexp"};
    Part<engine::LabelTTF> m_name{this, "lblName"};
    Part<engine::LabelTTF> m_fightPoint{this, "lblFightPoint"};

    engine::Weak<engine::ProgressTimer> m_expBar;
    engine::Weak<RoleData> m_role;
};

using PnlHeroInfoLayerLoader = PanelLoader<PnlHeroInfoLayer>;
