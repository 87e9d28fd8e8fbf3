#pragma once

#include "Community/Equipment/EquipmentDelegates.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Player/Formulas/EquipAttribute.h"

#include <string>

class CountDown;
class EquipmentButton;

/// The strengthen tab: the piece's first two attributes now and one level up, the silver the next level costs, and
/// the strengthen cool-down counting down, which gold clears.
class PnlStrengthenPartLayer : public Panel<PnlStrengthenPartLayer, IEquipmentLayer> {
public:
    static constexpr const char* kFile = "Equipment/StrengthenPartLayer.ccbi";
    static constexpr const char* kCountDownFormat = "冷却时间：%02d：%02d：%02d";

    void setItem(package_equipment_t* record) override;
    void playAction(const char* frameName, engine::Animate* action) override;
    /// Starts the count-down of the seconds, red while the server's lock is on; below 1 shows zeros in green.
    void setCDTime(int lockFlag, int seconds);
    /// The seconds the count-down still shows.
    int remainingSeconds() const;
    static std::string getAttrStr(EquipAttributeType_t type, int value);
    void setDelegate(PnlStrengthenPartLayerDelegate* delegate) { m_delegate = delegate; }

    void onStrengthen(engine::Node* sender, uint32_t event);
    void onCancelCoolDown(engine::Node* sender, uint32_t event);
    static constexpr Tap<PnlStrengthenPartLayer> kTaps[] = {
        {"onStrengthen", &PnlStrengthenPartLayer::onStrengthen},
        {"onCancelCoolDown", &PnlStrengthenPartLayer::onCancelCoolDown}};

private:
    TouchLayer* loadLayer() override;
    void actionOver(engine::Node* sprite);
    void setCDState(int lockFlag);
    void clockOver();

    Part<engine::Sprite> m_item{this, "Item"};
    Part<engine::LabelTTF> m_firstBefore{this, "FirstAttributeBefore"};
    Part<engine::LabelTTF> m_secondBefore{this, "SecondAttributeBefore"};
    Part<engine::LabelTTF> m_firstAfter{this, "FirstAttributeAfter"};
    Part<engine::LabelTTF> m_secondAfter{this, "SecondAttributeAfter"};
    Part<engine::LabelTTF> m_firstDelta{this, "FirstAttributeDelta"};
    Part<engine::LabelTTF> m_secondDelta{this, "SecondAttributeDelta"};
    Part<engine::LabelTTF> m_cost{this, "Cost"};
    Part<engine::LabelTTF> m_countDown{this, "CountDown"};
    Part<engine::Button> m_strengthen{this, "BtnStrengthen"};

    engine::Weak<EquipmentButton> m_piece; // made in code, on "Item"
    engine::Weak<CountDown> m_clock;
    PnlStrengthenPartLayerDelegate* m_delegate = nullptr;
};

using PnlStrengthenPartLayerLoader = PanelLoader<PnlStrengthenPartLayer>;
