/*
 * Declares a panel that ties three inputs together: button taps through kTaps, a timer through
 * countDown and the energy note through onShowDialog. loadLayer sets up the level-dependent
 * buttons and the countdown digits; m_kind is read only when the player returns, so setKind may
 * come before or after it.
 */
#pragma once

#include "BattleScene/SubLayer/BattleResultPanel.h"
#include "Engine/Controls/Button.h"

/// The failure panel of a stage battle: a retry, shortcuts to the town panels that make the hero stronger, and back
/// to the town after ten seconds.
class PnlPanelFailureNew : public Panel<PnlPanelFailureNew, GrayLayer>, public BattleResultPanel {
public:
    static constexpr const char* kFile = "BattleResultNew/PanelFailureNew.ccbi";
    static constexpr int kCountDownSeconds = 10;
    static constexpr int kPartnerPanel = 101;
    static constexpr int kStrengthenPanel = 102;
    static constexpr int kInforcePanel = 105;
    // The lowest level that sees the shortcut: a hero at level 2 has no partner button, one at
    // level 3 has.
    static constexpr int kPartnerFromLevel = 3;
    static constexpr int kInforceFromLevel = 7;

    PnlPanelFailureNew();
    ~PnlPanelFailureNew() override;

    TouchLayer* loadLayer() override;
    // Kind 4 makes onReturn open town panel 307; other kinds return with panel 0.
    void setKind(int kind) { m_kind = kind; }

    void countDown(float dt);
    void onReturn(engine::Node* sender);
    void onRenew(engine::Node* sender);
    void onPartner(engine::Node* sender);
    void onStrengthen(engine::Node* sender);
    void onInforce(engine::Node* sender);
    void onShowDialog(engine::Object* count);
    void onAddConfirm(engine::Node* sender);
    void onCancel(engine::Node* sender);
    // Lists the panel's own buttons only; the energy box is handed onAddConfirm and onCancel
    // directly, and countDown belongs to the timer.
    static constexpr Tap<PnlPanelFailureNew> kTaps[] = {{"onReturn", &PnlPanelFailureNew::onReturn},
                                                        {"onRenew", &PnlPanelFailureNew::onRenew},
                                                        {"onPartner", &PnlPanelFailureNew::onPartner},
                                                        {"onStrengthen", &PnlPanelFailureNew::onStrengthen},
                                                        {"onInforce", &PnlPanelFailureNew::onInforce}};

private:
    void leaveFor(int panel);

    Part<engine::Sprite> m_countDown{this, "CountDown"};
    Part<engine::Button> m_renew{this, "BtnRenew"};
    Part<engine::Button> m_return{this, "BtnReturn"};
    Part<engine::Button> m_partner{this, "BtnPartner"};
    Part<engine::Button> m_strengthen{this, "BtnStrengthen"};
    Part<engine::Button> m_inforce{this, "BtnInforce"};
    // Null until loadLayer adds the countdown.
    engine::LabelAtlas* m_digits = nullptr;
    int m_kind = 1;
};
using PnlPanelFailureNewLoader = PanelLoader<PnlPanelFailureNew>;
