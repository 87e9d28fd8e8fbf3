#pragma once

#include "BattleScene/SubLayer/BattleResultPanel.h"
#include "Engine/Controls/Button.h"

/// The failure panel of a stage battle: a retry, shortcuts to the town panels that make the hero stronger, and back
/// to the town after ten seconds.
class PnlPanelFailureNew : public Panel<PnlPanelFailureNew, GrayLayer>, public BattleResultPanel {
public:
    static constexpr int kTouchPriority = -10;
    static constexpr int kCountDownSeconds = 10;
    static constexpr int kPartnerPanel = 101;
    static constexpr int kStrengthenPanel = 102;
    static constexpr int kInforcePanel = 105;
    static constexpr int kPartnerFromLevel = 3;
    static constexpr int kInforceFromLevel = 7;

    PnlPanelFailureNew();
    ~PnlPanelFailureNew() override;

    TouchLayer* loadLayer() override;
    void setKind(int kind) { m_kind = kind; }
    int getKind() const { return m_kind; }

    void countDown(float dt);
    void onReturn(engine::Node* sender);
    void onRenew(engine::Node* sender);
    void onPartner(engine::Node* sender);
    void onStrengthen(engine::Node* sender);
    void onInforce(engine::Node* sender);
    void onShowDialog(engine::Object* count);
    void onAddConfirm(engine::Node* sender);
    void onCancel(engine::Node* sender);

    engine::Button* partnerButton() const { return m_partner.get(); }
    engine::Button* inforceButton() const { return m_inforce.get(); }

private:
    void bind(engine::Bindings& scene) override;
    void leaveFor(int panel);

    engine::Retained<engine::Sprite> m_countDown;
    engine::Retained<engine::Button> m_renew;
    engine::Retained<engine::Button> m_return;
    engine::Retained<engine::Button> m_partner;
    engine::Retained<engine::Button> m_strengthen;
    engine::Retained<engine::Button> m_inforce;
    engine::LabelAtlas* m_digits = nullptr;
    int m_kind = 1;
};
using PnlPanelFailureNewLoader = PanelLoader<PnlPanelFailureNew>;
