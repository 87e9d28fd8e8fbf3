#pragma once

#include "Community/Equipment/EquipmentDelegates.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"

#include <string>

class EquipmentButton;
class PressedButton;

/// The wash tab: the piece's attached attributes, a silver or a gold wash, and the server's proposal beside the
/// current ones until the player saves or drops it.
class PnlWashPartLayer : public Panel<PnlWashPartLayer, IEquipmentLayer> {
public:
    static constexpr const char* kFile = "Equipment/WashPartLayer.ccbi";
    static constexpr int kLines = 4;
    static constexpr int32_t kSilverOptionTag = 273;
    static constexpr int32_t kGoldOptionTag = 274;

    void setItem(package_equipment_t* record) override;
    void playAction(const char* frameName, engine::Animate* action) override;
    /// Shows a proposal of four pairs; pairs of type 0 are left out.
    void setResult(const equipment_attach_attr_t* pairs);
    /// Between choosing a wash (false) and deciding on its proposal (true).
    void switchPanel(bool showProposal);
    void setOptionSelected(bool silver);
    bool isSilverSelected() const;
    /// The value beside an attribute line: "%+d", or nothing for -1.
    static void setAttrValue(engine::LabelTTF* label, int value, bool current);
    static std::string getAttrStr(unsigned type);
    void setDelegate(PnlWashPartLayerDelegate* delegate) { m_delegate = delegate; }

    void onWash(engine::Node* sender, uint32_t event);
    void onSave(engine::Node* sender, uint32_t event);
    void onCancel(engine::Node* sender, uint32_t event);
    void onMoneyText(engine::Node* sender);
    void onGoldText(engine::Node* sender);
    static constexpr Tap<PnlWashPartLayer> kTaps[] = {{"onWash", &PnlWashPartLayer::onWash},
                                                      {"onSave", &PnlWashPartLayer::onSave},
                                                      {"onCancel", &PnlWashPartLayer::onCancel},
                                                      {"onMoneyText", &PnlWashPartLayer::onMoneyText},
                                                      {"onGoldText", &PnlWashPartLayer::onGoldText}};

private:
    TouchLayer* loadLayer() override;
    PressedButton* replaceOption(engine::Sprite* place, int32_t tag);
    void onOptionSelect(engine::Node* button);
    void actionOver(engine::Node* sprite);

    Part<engine::Sprite> m_item{this, "Item"};
    Part<engine::Sprite> m_silverPlace{this, "OptMoney"};
    Part<engine::Sprite> m_goldPlace{this, "OptGold"};
    Part<engine::Sprite> m_selection{this, "PanelSelection"};
    PartList<engine::LabelTTF, kLines> m_before{this, {"AttrBefore1", "AttrBefore2", "AttrBefore3", "AttrBefore4"}};
    PartList<engine::LabelTTF, kLines> m_after{this, {"AttrAfter1", "AttrAfter2", "AttrAfter3", "AttrAfter4"}};
    Part<engine::Button> m_silverText{this, "BtnMoneyText"};
    Part<engine::Button> m_goldText{this, "BtnGoldText"};
    Part<engine::Button> m_wash{this, "BtnWash"};
    Part<engine::Button> m_save{this, "BtnSave"};
    Part<engine::Button> m_cancel{this, "BtnCancel"};

    engine::Weak<EquipmentButton> m_piece; // made in code, on "Item"
    engine::Weak<PressedButton> m_silverOption;
    engine::Weak<PressedButton> m_goldOption;
    PnlWashPartLayerDelegate* m_delegate = nullptr;
};

using PnlWashPartLayerLoader = PanelLoader<PnlWashPartLayer>;
