#pragma once

#include "Community/Equipment/EquipmentDelegates.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Player/Formulas/EquipAttribute.h"

#include <string>

class EquipmentButton;
class MaterialButton;

/// The upgrade tab: the piece, the silver and the role level that its next piece asks, and the reel and materials
/// it takes, each with what the player owns; what is missing is paid in gold.
class PnlUpgradePartLayer : public Panel<PnlUpgradePartLayer, IEquipmentLayer> {
public:
    static constexpr const char* kFile = "Equipment/UpgradePartLayer.ccbi";
    static constexpr int kPlaces = 6;
    /// What the tab says of a piece that is the last of its line.
    static constexpr const char* kMaxed = "已是最高品阶，无法进阶";
    static constexpr const char* kNoPiece = "请选择要进阶的装备";

    void setItem(package_equipment_t* record) override;
    void playAction(const char* frameName, engine::Animate* action) override;
    static int getNeedGold(int piecePrice, int owned, int needed);
    static std::string getAttrStr(EquipAttributeType_t type, int value);
    void setDelegate(PnlUpgradePartLayerDelegate* delegate) { m_delegate = delegate; }

    void onUpgrade(engine::Node* sender, uint32_t event);
    static constexpr Tap<PnlUpgradePartLayer> kTaps[] = {{"onUpgrade", &PnlUpgradePartLayer::onUpgrade}};

private:
    TouchLayer* loadLayer() override;
    void showEmpty(const char* why);
    void onMaterialSelect(engine::Node* button);
    void actionOver(engine::Node* sprite);

    Part<engine::Sprite> m_item{this, "Item"};
    Part<engine::LabelTTF> m_firstAttribute{this, "FirstAttribute"};
    Part<engine::LabelTTF> m_secondAttribute{this, "SecondAttribute"};
    Part<engine::LabelTTF> m_needSilver{this, "NeedYxb"};
    Part<engine::LabelTTF> m_levelLimit{this, "LevelLimit"};
    PartList<engine::Sprite, kPlaces> m_places{
        this, {"Material1", "Material2", "Material3", "Material4", "Material5", "Material6"}};
    Part<engine::Button> m_upgrade{this, "BtnUpgrade"};
    Part<engine::LabelTTF> m_empty{this, "LblEmpty"};

    engine::Weak<EquipmentButton> m_piece; // made in code, on "Item"
    std::array<engine::Weak<MaterialButton>, kPlaces> m_materials;
    int m_goldForMissing = 0;
    bool m_upgradable = false;
    PnlUpgradePartLayerDelegate* m_delegate = nullptr;
};

using PnlUpgradePartLayerLoader = PanelLoader<PnlUpgradePartLayer>;
