#pragma once

#include "Community/Nerve/NervePanelNew.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <array>
#include <string>

class KvToggleButton;
class PnlNerveTip;

/// The meridian screen: qi is injected into the hero's next meridian point for nerve points, or in the gold mode for
/// 5 gold besides; the server decides whether the point opens and may start a rest, which gold clears. The strip of
/// the eight meridians shows what is open, and a touched point explains itself.
class PnlNerveDetailNew : public Panel<PnlNerveDetailNew, GrayLayer>,
                          public NervePanelNewDelegate,
                          public TutorialUIDelegate {
public:
    static constexpr const char* kFile = "NerveNew/NerveDetailNew.ccbi";
    static constexpr uint32_t kCoolDownKind = 1001;
    static constexpr uint32_t kGoldModePrice = 5;
    static constexpr const char* kMaxed = "已满级";

    PnlNerveDetailNew();
    ~PnlNerveDetailNew() override;
    TouchLayer* loadLayer() override;

    /// Builds the strip on the page for the hero's level and asks for the rest.
    void setIndex(int page);

    void onNervePanelNewScrollOver(int page) override;
    void onNervePanelNewUpgradeItemOver() override;
    void onNervePanelNewSlotClick(engine::Point point, int slot) override;
    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;

    void onTab(engine::Node* sender);
    void onClose(engine::Node* sender);
    void onInject(engine::Node* sender);
    void onCancelCoolDown(engine::Node* sender);
    static constexpr Tap<PnlNerveDetailNew> kTaps[] = {{"onTab", &PnlNerveDetailNew::onTab},
                                                       {"onClose", &PnlNerveDetailNew::onClose},
                                                       {"onInject", &PnlNerveDetailNew::onInject},
                                                       {"onCancelCoolDown", &PnlNerveDetailNew::onCancelCoolDown}};

    /// The gold that clears a rest: a started minute costs a whole gold.
    static int clearingCost(int seconds);
    static std::string getNerveName(int page, int n);
    static std::array<std::string, 8> getAttrNames(int page, int n);
    static std::array<std::string, 8> getSlotNames(int page, int n);

private:
    void onGetNerveUpgradeCDSucc(engine::Object* payload);
    void onCancelNerveUpgradeCoolDownSucc();
    void onNerveUpgradeSucc(engine::Object* payload);
    void showDeposit();
    /// A changed amount goes back to its own colour once it has blinked.
    void settleColour(engine::Node* label);
    void updateDeposit();
    void setCDTime(int locked, int seconds);
    void updateCD(float dt);
    void showCountDown(int seconds);
    void sendInjection(engine::Node* sender);
    void confirmClearing(engine::Node* sender);
    void giveClearingBack(engine::Node* sender);
    void setButtonsEnabled(bool enabled);
    int nerveLevel() const;

    Part<engine::LabelTTF> m_rate{this, "Rate"};
    Part<engine::LabelTTF> m_coolDown{this, "CoolDownTime"};
    Part<engine::LabelTTF> m_cost{this, "NerveValueCost"};
    Part<engine::LabelTTF> m_nerve{this, "NerveValueHave"};
    Part<engine::LabelTTF> m_gold{this, "GoldHave"};
    Part<engine::LabelTTF> m_name{this, "LblNerveName"};
    Part<engine::Node> m_optGold{this, "OptGold"};
    Part<engine::Button> m_tab{this, "BtnTab"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_inject{this, "BtnInject"};
    Part<engine::Button> m_cancelCoolDown{this, "BtnCancelCoolDown"};

    engine::Weak<KvToggleButton> m_goldMode;
    engine::Weak<NervePanelNew> m_strip;
    engine::Weak<PnlNerveTip> m_tip;
    int m_remaining = 0;
    int m_clearingCost = 0;
    bool m_rateChanged = false;
};

using PnlNerveDetailNewLoader = PanelLoader<PnlNerveDetailNew>;
