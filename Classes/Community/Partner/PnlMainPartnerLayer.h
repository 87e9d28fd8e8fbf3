#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/Panel.h"
#include "Controlls/PartnerHubTabs.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Tutorial/TutorialUIDelegate.h"

/// The partner hub: the player's silver and gold, and four tabs that each put a page into the frame: the battle
/// seats, the partners carried, the card exchange and the recall of dismissed partners. The first page waits for the
/// partner skills; the hub also points the tutorial at the controls of its pages.
class PnlMainPartnerLayer : public Panel<PnlMainPartnerLayer, GrayLayer>,
                            public PartnerHubTabs,
                            public TutorialUIDelegate {
public:
    static constexpr const char* kFile = "PnlPartnerResource/PnlMainPartnerLayer.ccbi";
    static constexpr int32_t kTabStripTag = 501;
    // The tabs' tags.
    static constexpr int kMyPartnersTab = 1;
    static constexpr int kDeployTab = 2;
    static constexpr int kExchangeTab = 4;
    static constexpr int kRecallTab = 5;
    // The pages' tags under the frame: those of the first two tabs are swapped.
    static constexpr int32_t kDeployPage = 1;
    static constexpr int32_t kRosterPage = 2;
    static constexpr int32_t kExchangePage = 4;
    static constexpr int32_t kRecallPage = 5;
    /// The slot picker that the deploy page opens carries this tag.
    static constexpr int32_t kPickerTag = 5566;
    /// The experience-pill panel that the roster page opens carries this tag.
    static constexpr int32_t kPillPanelTag = 12306;

    PnlMainPartnerLayer();
    ~PnlMainPartnerLayer() override;
    TouchLayer* loadLayer() override;

    KvSelectButton* getMyPartnersTab() const override;
    KvSelectButton* getseleBtn() const { return m_seleBtn.get(); }
    void setseleBtn(KvSelectButton* tab) override { m_seleBtn = tab; }
    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;

    void selectLayer(engine::Node* tab);
    void refresh();
    void getSkillComplete();

    void onClose(engine::Node* sender);
    void onAddYXB(engine::Node* sender);
    void onAddGold(engine::Node* sender);
    static constexpr Tap<PnlMainPartnerLayer> kTaps[] = {{"onClose", &PnlMainPartnerLayer::onClose},
                                                         {"onAddYXB", &PnlMainPartnerLayer::onAddYXB},
                                                         {"onAddGold", &PnlMainPartnerLayer::onAddGold}};

private:
    KvSelectButton* tab(int tag) const;
    /// The control that a tutorial sub-step points at, and whether the arrow stands on its left; null when it is not
    /// on screen.
    engine::Node* tutorialTarget(int step, int subStep, bool& onLeft) const;

    Part<engine::Sprite> m_frame{this, "sprBg"};
    Part<engine::LabelTTF> m_silver{this, "lblYXB"};
    Part<engine::LabelTTF> m_gold{this, "lblGold"};
    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Button> m_addSilver{this, "m_pAddYXB"};
    Part<engine::Button> m_addGold{this, "m_pAddGold"};

    engine::Retained<KvGroup> m_tabs;
    /// The tab to press when the partner skills arrive; the deploy tab when none.
    engine::Weak<KvSelectButton> m_seleBtn;
    int m_shownTab = 0;
};

using PnlMainPartnerLayerLoader = PanelLoader<PnlMainPartnerLayer>;
