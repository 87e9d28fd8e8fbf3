/*
 * Declares a window of three aptitude stages with three reward slots apiece. A stage index from 0
 * to 2 picks the button in m_stages, the limit in kOpensAt and a run of three entries in m_slots
 * and m_slotItems. onGet sends the claim and getBonusSucc handles the later answer, with m_pressed
 * linking the two.
 */
#pragma once

#include "Config/TableRow.h"
#include "Controlls/Panel.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"

#include <array>

/// The event's gifts for a partner's aptitude: three stages, open from aptitude 3, 5 and 10.
class PnlOneWindow : public Panel<PnlOneWindow, TouchLayer> {
public:
    static constexpr const char* kFile = "StartServer/OneWindow.ccbi";
    static constexpr uint32_t kAptitudeKind = 1111;
    // Stage s shows exchange kFirstGift + s, so 3162 to 3164.
    static constexpr int kFirstGift = 3162;
    static constexpr int kStages = 3;
    static constexpr int kSlotsPerStage = 3;

    /// The aptitude each stage opens at.
    static constexpr std::array<uint32_t, 3> kOpensAt{3, 5, 10};

    PnlOneWindow();

    void onRaiseAptitude(engine::Node* sender);
    void onGet(engine::Node* button);
    void onItem(engine::Node* slot);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlOneWindow> kTaps[] = {{"onRaiseAptitude", &PnlOneWindow::onRaiseAptitude},
                                                  {"onGet", &PnlOneWindow::onGet},
                                                  {"onItem", &PnlOneWindow::onItem},
                                                  {"onClose", &PnlOneWindow::onClose}};

private:
    TouchLayer* loadLayer() override;
    void getBonusSucc(engine::Object* payload);
    void onBonusGetTip(engine::Node* sender, uint32_t event);
    void createItem(int exchangeId, size_t first);

    Part<engine::Sprite> m_arrow{this, "ArrowDown"};
    PartList<engine::Button, 9> m_slots{
        this,
        {"BtnItem0", "BtnItem1", "BtnItem2", "BtnItem3", "BtnItem4", "BtnItem5", "BtnItem6", "BtnItem7", "BtnItem8"}};
    Part<engine::Button> m_raise{this, "BtnRaiseAptitude"};
    PartList<engine::Button, 3> m_stages{this, {"BtnGet", "BtnGet1", "BtnGet2"}};
    Part<engine::Button> m_close{this, "BtnClose"};
    // Runs parallel to m_slots; an entry whose count is 0 has no reward, and onItem ignores it.
    std::array<ItemUnit_t, 9> m_slotItems{};
    // Weak, so a button destroyed before the reply arrives reads as null.
    engine::Weak<engine::Button> m_pressed;
};

using PnlOneWindowLoader = PanelLoader<PnlOneWindow>;
