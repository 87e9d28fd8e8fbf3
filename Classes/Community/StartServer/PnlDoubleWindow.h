/*
 * Declares the recruiting gift's window, its server codes and the flag bits it reads. Taps named
 * in the layout reach the public handlers through kTaps, while the server's reply comes in
 * privately through getBonusSucc.
 */
#pragma once

#include "Config/TableRow.h"
#include "Controlls/Panel.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Controls/Button.h"

#include <array>

/// The event's gift for recruiting its five partners, each recruit marked as it is made.
class PnlDoubleWindow : public Panel<PnlDoubleWindow, TouchLayer> {
public:
    static constexpr const char* kFile = "StartServer/DoubleWindow.ccbi";
    static constexpr uint32_t kRecruitKind = 1112;
    static constexpr int kGift = 3165;
    // Bits 0 to 4, one for each partner; the gift is open only when all are set.
    static constexpr uint32_t kFivePartners = 0x1F;
    // Bit 7, apart from the partner bits, so both can be tested in the same flags word.
    static constexpr uint32_t kTakenBit = 0x80;

    PnlDoubleWindow();

    // The recruit button leads nowhere.
    void onRecruit([[maybe_unused]] engine::Node* sender) {}
    void onGet(engine::Node* sender);
    void onItem(engine::Node* slot);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlDoubleWindow> kTaps[] = {{"onRecruit", &PnlDoubleWindow::onRecruit},
                                                     {"onGet", &PnlDoubleWindow::onGet},
                                                     {"onItem", &PnlDoubleWindow::onItem},
                                                     {"onClose", &PnlDoubleWindow::onClose}};

private:
    TouchLayer* loadLayer() override;
    void getBonusSucc(engine::Object* payload);
    // Takes the place of onGet while the button is greyed out.
    void onBonusGetTip(engine::Node* sender, uint32_t event);

    PartList<engine::Button, 5> m_slots{this, {"BtnItem0", "BtnItem1", "BtnItem2", "BtnItem3", "BtnItem4"}};
    Part<engine::Button> m_recruit{this, "BtnRecruit"};
    Part<engine::Button> m_get{this, "BtnGet"};
    Part<engine::Button> m_close{this, "BtnClose"};
    // Runs parallel to m_slots: entry k is the reward drawn on slot k, and a count of 0 marks an
    // empty slot.
    std::array<ItemUnit_t, 5> m_slotItems{};
};

using PnlDoubleWindowLoader = PanelLoader<PnlDoubleWindow>;
