#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

class PressedButton;

/// The recruit frame: the player's gold, and two tabs, the tavern where partner cards are recruited and the card
/// exchange; the ways to the mall and to recharging stand beside them.
class PnlEnlistFrame : public Panel<PnlEnlistFrame, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/EnlistFrame.ccbi";
    static constexpr int kControlPriority = -50;

    PnlEnlistFrame();
    TouchLayer* loadLayer() override;

    void createOption();
    void onOptionSelect(engine::Node* tabButton);
    void updateDeposit();
    void showDeposit();

    void onClose(engine::Node* sender);
    void onShop(engine::Node* sender);
    void onRecharge(engine::Node* sender);
    static constexpr Tap<PnlEnlistFrame> kTaps[] = {{"onClose", &PnlEnlistFrame::onClose},
                                                    {"onShop", &PnlEnlistFrame::onShop},
                                                    {"onRecharge", &PnlEnlistFrame::onRecharge}};

private:
    void blinked(engine::Node* label);

    Part<engine::Sprite> m_tavernTab{this, "Tavern"};
    Part<engine::Sprite> m_exchangeTab{this, "Exchange"};
    Part<engine::LabelTTF> m_gold{this, "Gold"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_shop{this, "BtnShop"};
    Part<engine::Button> m_recharge{this, "BtnRecharge"};

    engine::Weak<PressedButton> m_tavernButton;
    engine::Weak<PressedButton> m_exchangeButton;
    engine::Weak<engine::Node> m_page;
};

using PnlEnlistFrameLoader = PanelLoader<PnlEnlistFrame>;
