/*
 * Declares the window for a single gift with up to five reward items. The claim is asynchronous:
 * onGet sends kVipSixKind, and getBonusSucc accepts a reply of that same kind and records it with
 * kTakenBit.
 */
#pragma once

#include "Config/TableRow.h"
#include "Controlls/Panel.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <array>

/// The event's gift for reaching VIP 6, with the way to the recharge panel.
class PnlVip6Window : public Panel<PnlVip6Window, TouchLayer> {
public:
    static constexpr const char* kFile = "StartServer/Vip6Window.ccbi";
    static constexpr uint32_t kVipSixKind = 1110;
    static constexpr int kGift = 3161;
    // Lies in serverStartFlags just above the aptitude byte in bits 16 to 23, so a change of
    // aptitude leaves it alone.
    static constexpr uint32_t kTakenBit = 1u << 24;

    PnlVip6Window();

    void onRecharge(engine::Node* sender);
    void onGet(engine::Node* sender);
    void onItem(engine::Node* slot);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlVip6Window> kTaps[] = {{"onRecharge", &PnlVip6Window::onRecharge},
                                                   {"onGet", &PnlVip6Window::onGet},
                                                   {"onItem", &PnlVip6Window::onItem},
                                                   {"onClose", &PnlVip6Window::onClose}};

private:
    TouchLayer* loadLayer() override;
    void getBonusSucc(engine::Object* payload);

    Part<engine::LabelTTF> m_vip{this, "LblVip"};
    PartList<engine::Button, 5> m_slots{this, {"BtnItem0", "BtnItem1", "BtnItem2", "BtnItem3", "BtnItem4"}};
    Part<engine::Button> m_goToVip{this, "BtnGoToVip"};
    Part<engine::Button> m_recharge{this, "BtnRecharge"};
    Part<engine::Button> m_get{this, "BtnGet"};
    Part<engine::Button> m_close{this, "BtnClose"};
    // Runs parallel to m_slots, so index k in both is the same item; onItem uses it to turn a
    // tapped button into an item tip.
    std::array<ItemUnit_t, 5> m_slotItems{};
};

using PnlVip6WindowLoader = PanelLoader<PnlVip6Window>;
