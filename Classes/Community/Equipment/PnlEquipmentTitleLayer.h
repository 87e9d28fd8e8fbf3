#pragma once

#include "Community/Equipment/EquipmentDelegates.h"
#include "Controlls/EquipmentForgeSelect.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <array>

class EquipmentLayer;
class UserData;
struct EquipUpgradeConf_t;
class PressedButton;

/// The equipment forging screen: the hero's worn pieces on the left, and on the right the strengthen, upgrade or
/// wash tab for the selected one. The frame owns the forging rules: its tabs only show the piece and pass on the
/// player's taps, and the frame checks the money and the levels, sends the requests and applies the replies.
class PnlEquipmentTitleLayer : public Panel<PnlEquipmentTitleLayer, GrayLayer>,
                               public EquipmentForgeSelect,
                               public EquipmentLayerDelegate,
                               public PnlStrengthenPartLayerDelegate,
                               public PnlUpgradePartLayerDelegate,
                               public PnlWashPartLayerDelegate,
                               public TutorialUIDelegate {
public:
    static constexpr const char* kFile = "Equipment/EquipmentTitleLayer.ccbi";
    enum Tab { kStrengthenTab = 0, kUpgradeTab = 1, kWashTab = 2, kTabs = 3 };
    /// Wash kinds, the first word of the wash request.
    enum WashKind { kNoWash = -1, kSaveWash = 0, kSilverWash = 1, kGoldWash = 2 };
    static constexpr int kStrengthenCoolDown = 1000;
    static constexpr uint32_t kSilverWashPrice = 2000;
    static constexpr uint32_t kGoldWashPrice = 2;
    /// The frame effect played over a changed piece, and its first frame.
    static constexpr uint32_t kChangeEffect = 12;
    static constexpr const char* kChangeFrame = "effect_12_01.png";

    PnlEquipmentTitleLayer();
    ~PnlEquipmentTitleLayer() override;

    /// The equipment tip's strengthen button: the hero's role selects the slot; another role changes nothing.
    void setSelect(int roleId, int slot) override;
    /// Shows the selected slot's piece again, on its button and on the tab.
    void refreshPart();
    /// The bag changed: the tab's materials and their counts are shown anew.
    void updateBag() { refreshPart(); }
    /// Whether the bag holds the entry's reel; whether it holds every listed material at its count.
    static bool isUpgradeReelEnough(const UserData* user, const EquipUpgradeConf_t* entry);
    static bool isUpgradeMaterialEnough(const UserData* user, const EquipUpgradeConf_t* entry);
    void playChangeAction();
    virtual void onEquipmentPanelEquipmentUnselect();

    void onEquipmentLayerEquipmentSelect(int index) override;
    void onStrengthenPartLayerStrengthen(engine::Node* sender, uint32_t event) override;
    void onStrengthenPartLayerCancelCoolDown(engine::Node* sender, uint32_t event, int remainingSeconds) override;
    void onStrengthenPartLayerActionPlayOver() override;
    void onUpgradePartLayerUpgrade(engine::Node* sender, uint32_t event, int goldForMissing) override;
    void onUpgradePartLayerMaterialClick(int itemId) override;
    void onUpgradePartLayerActionPlayOver() override;
    bool onWashPartLayerWash(engine::Node* sender, uint32_t event, bool silverWash) override;
    void onWashPartLayerSave(engine::Node* sender, uint32_t event) override;
    void onWashPartLayerCancel(engine::Node* sender, uint32_t event) override;
    void onWashPartLayerActionPlayOver() override;

    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;

    void onClose(engine::Node* sender);
    void onGold(engine::Node* sender);
    void onMoney(engine::Node* sender);
    static constexpr Tap<PnlEquipmentTitleLayer> kTaps[] = {{"onClose", &PnlEquipmentTitleLayer::onClose},
                                                            {"onGold", &PnlEquipmentTitleLayer::onGold},
                                                            {"onMoney", &PnlEquipmentTitleLayer::onMoney}};

    void onEnter() override;

private:
    /// A request sent for one worn piece: its reply is applied to that slot, whatever is selected by then.
    struct Sent {
        int slot = 0;
        uint32_t uniqueId = 0;
        uint32_t itemId = 0;
    };

    TouchLayer* loadLayer() override;
    void onOptionSelect(engine::Node* button);
    /// The selected slot and its worn piece; null, with the log line, when none is selected.
    package_equipment_t* selectedPiece(int& slot);
    void updateDeposit();
    void showDeposit();
    void updateDepositAfterBlink(engine::Node* label);
    void floatPicture(const char* file);
    void skipForgeSteps();

    void onStrengthenSucc(engine::Object* payload);
    void onGetStrengthenCDSucc(engine::Object* payload);
    void onCancelStrengthenCoolDownSucc();
    void onConfirmCancelCoolDown(engine::Node* sender);
    void onUpgradeSucc(engine::Object* payload);
    void onGoldUpgradeConfirm(engine::Node* sender);
    void sendUpgrade();
    void getMissionComplete();
    void onWashSucc(engine::Object* payload);
    void onConfirmGoldWash(engine::Node* sender);
    void washFailed();

    Part<engine::Sprite> m_strengthenHolder{this, "Strengthen"};
    Part<engine::Sprite> m_upgradeHolder{this, "Upgrade"};
    Part<engine::Sprite> m_washHolder{this, "Wash"};
    Part<engine::LabelTTF> m_gold{this, "Gold"};
    Part<engine::LabelTTF> m_money{this, "Money"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_goldButton{this, "BtnGold"};
    Part<engine::Button> m_moneyButton{this, "BtnMoney"};

    std::array<engine::Weak<PressedButton>, kTabs> m_tabs; // made in code, on the three holders
    engine::Weak<EquipmentLayer> m_equipmentLayer;
    engine::Weak<IEquipmentLayer> m_partLayer;
    int m_tab = kStrengthenTab;
    bool m_entered = false;

    int m_washKind = kNoWash;
    Sent m_washed;
    std::array<equipment_attach_attr_t, package_equipment_t::kAttachedSlots> m_washResult{};
    /// The piece whose proposal arrived and may be saved; 0 when none may.
    uint32_t m_proposalFor = 0;
    Sent m_strengthened;
    int m_coolDownPrice = 0;
    int m_materialItem = 0;
    Sent m_upgradePending;
    int m_upgradeGold = 0;
    Sent m_upgradeSent;
    engine::Weak<engine::Node> m_liftedButton;
};

using PnlEquipmentTitleLayerLoader = PanelLoader<PnlEquipmentTitleLayer>;
