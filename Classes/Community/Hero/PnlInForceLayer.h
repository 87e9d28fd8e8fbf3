#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <array>
#include <cstdint>

class ExpBar;
class PnlInForcePartLayer;

/// The hero's internal force: cultivated with pills or gold, once or in a batch, for experience that raises its level
/// (ten balls to a tier) and with it the bonuses shown for this level and the next. Past tier 1 each tier waits for
/// a hero level. A tab leads to the meridians.
class PnlInForceLayer : public Panel<PnlInForceLayer, GrayLayer>, public TutorialUIDelegate {
public:
    static constexpr const char* kFile = "InForceResources/InForceLayer.ccbi";
    static constexpr uint32_t kPill = 10004;
    static constexpr uint32_t kGoldPerCultivation = 10;
    static constexpr int kBalls = 10;

    /// A level as its tier and its step within the tier: 10 is tier 1 step 10, 11 tier 2 step 1.
    struct TierStep {
        int tier;
        int step;
    };
    static TierStep tierStep(int level);
    /// The picture number of ball 1 to 10 at a level.
    static int ballPicture(int level, int ball);
    /// The hero level the level's tier waits for, or 0 when the hero may cultivate on.
    static int gateLevel(int heroLevel, int forceLevel);

    PnlInForceLayer();
    ~PnlInForceLayer() override;

    void refresh(bool animate);
    /// Checks and sends one request for `count` cultivations; the batch picker calls it too.
    void onUpgradeFroce(int count, bool pill, bool fromBatch);

    void onTab();
    void onClose();
    void onMedicineCultivate();
    void onGoldCultivate();
    void onBatchCultivate();
    static constexpr Tap<PnlInForceLayer> kTaps[] = {{"onTab", &PnlInForceLayer::onTab},
                                                     {"onClose", &PnlInForceLayer::onClose},
                                                     {"onMedicineCultivate", &PnlInForceLayer::onMedicineCultivate},
                                                     {"onGoldCultivate", &PnlInForceLayer::onGoldCultivate},
                                                     {"onBatchCultivate", &PnlInForceLayer::onBatchCultivate}};

    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;

private:
    TouchLayer* loadLayer() override;
    void upgradeFroceSucc(engine::Object* payload);
    void getPillCount(engine::Object* payload);
    void onLvTip(engine::Node* sender, uint32_t event);
    void sendGold(engine::Node* sender);
    void lightBall(int level, bool pulse);
    void gateButtons(int gate);
    void onSetExpBarEnd(engine::Node* sender);

    PartList<engine::Sprite, kBalls> m_balls{
        this, {"slot1", "slot2", "slot3", "slot4", "slot5", "slot6", "slot7", "slot8", "slot9", "slot10"}};
    Part<engine::Sprite> m_body{this, "spriteBg"};
    Part<engine::Node> m_heroPicture{this, "heroPic"};
    Part<engine::Node> m_heroBottom{this, "sprHeroBottom"};
    Part<engine::LabelTTF> m_level{this, "lblLevel"};
    Part<engine::LabelTTF> m_pillCount{this, "labelPillCnt"};
    Part<engine::LabelTTF> m_gold{this, "lblGoldNum"};
    Part<engine::Sprite> m_expPlace{this, "spriteExp"};
    Part<engine::Button> m_tab{this, "BtnTab"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_pillButton{this, "btnMedicineCultivate"};
    Part<engine::Button> m_goldButton{this, "btnGoldCultivate"};
    Part<engine::Button> m_batchButton{this, "btnBatchCultivate"};

    engine::Weak<PnlInForcePartLayer> m_current;
    engine::Weak<PnlInForcePartLayer> m_next;
    engine::Weak<ExpBar> m_bar;
    /// The grey stand-ins of the three cultivation buttons, made once, shown while a gate holds.
    std::array<engine::Weak<engine::Button>, 3> m_locked;
    int m_shownLevel = 0;
    uint32_t m_exp = 0;
    uint32_t m_pills = 0;
    bool m_pillMode = false;
    int m_count = 0;
    int m_gate = 0;
};

using PnlInForceLayerLoader = PanelLoader<PnlInForceLayer>;
