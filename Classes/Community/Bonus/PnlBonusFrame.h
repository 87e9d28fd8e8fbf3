/*
 * Declares a panel that plays three parts: a screen laid out by a scene file, the listener its
 * window tells of a successful claim, and the tutorial's delegate, whose step calls it accepts
 * without acting on them. The tab is made in code, inside the holder the scene file supplies.
 */
#pragma once

#include "Community/Bonus/BonusFrameDelegate.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"
#include "Tutorial/TutorialUIDelegate.h"

class PnlBonusWindow;
class PressedButton;

/// The town's bonus panel: one tab, whose window lists the weekly-login, level, power and ranking rewards.
class PnlBonusFrame : public Panel<PnlBonusFrame, GrayLayer>, public BonusFrameDelegate, public TutorialUIDelegate {
public:
    static constexpr const char* kFile = "Bonus/BonusFrame.ccbi";
    static constexpr int32_t kGlowTag = 2000;

    PnlBonusFrame();
    ~PnlBonusFrame() override;

    void onGetBonusSucc(int kind) override;
    void onShowTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) override {}
    void onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) override {}
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlBonusFrame> kTaps[] = {{"onClose", &PnlBonusFrame::onClose}};

private:
    TouchLayer* loadLayer() override;
    void createOption();
    void onOptionSelect(engine::Node* button);

    Part<engine::Sprite> m_holder{this, "Bonus"};
    Part<engine::Button> m_close{this, "BtnClose"};

    // Weak references, null once the node is freed: the scene tree keeps the tab and the window
    // alive.
    engine::Weak<PressedButton> m_tab;
    engine::Weak<PnlBonusWindow> m_window;
};

using PnlBonusFrameLoader = PanelLoader<PnlBonusFrame>;
