#pragma once

#include "Controlls/EnergyPurchase.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/HeroGauges.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Tutorial/ControlTips.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class KvListView;

/// The sweep panel over the stage panel: the player picks how many rounds of a won stage the server fights for
/// him, watches the count-down and each finished round's gains, stops or speeds the sweep up, and buys energy.
class PnlRaidsLayer : public Panel<PnlRaidsLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlRaidsResource/PnlRaidsLayer.ccbi";
    static constexpr int kRoundSeconds = 600;
    static constexpr int kEnergyPerRound = 5;
    /// The speed-up's price; below it the panel does not ask.
    static constexpr uint32_t kSpeedGold = 20;
    /// The VIP hint under the backdrop, shown to players whose VIP level lacks the free speed-up.
    static constexpr int32_t kVipHintTag = 301;
    static constexpr int kFreeSpeedFunction = 21;
    /// The branch task whose guide walks the player through a sweep.
    static constexpr int kSweepGuideTask = 701;

    PnlRaidsLayer();
    TouchLayer* loadLayer() override;
    void onEnter() override;

    /// The rounds that the stage panel proposes, from the current task's goal; 0 proposes none.
    void setRaidCount(int count);
    int getRaidCount() const { return m_proposed; }
    /// The stage to sweep.
    void setMissionID(int stageId);
    /// A rounds reply has come: the sweep's progress and its new rounds are in the player's state.
    void getRoundsBattle();

    void onClose(engine::Node* sender);
    void onCloseConfirm(engine::Node* sender);
    void onRaids(engine::Node* sender);
    void onCancel(engine::Node* sender);
    void onBack(engine::Node* sender);
    void onSpeed(engine::Node* sender);
    void onSpeedConfirm(engine::Node* sender);
    void onAddEnergy(engine::Node* sender);
    void onShowDialog(engine::Object* countText);
    void onAddConfirm(engine::Node* sender);
    void onAddFightTimes(engine::Node* sender);
    void onReduceFightTimes(engine::Node* sender);
    static constexpr Tap<PnlRaidsLayer> kTaps[] = {
        {"onClose", &PnlRaidsLayer::onClose},   {"onRaids", &PnlRaidsLayer::onRaids},
        {"onCancel", &PnlRaidsLayer::onCancel}, {"onAddEnergy", &PnlRaidsLayer::onAddEnergy},
        {"onSpeed", &PnlRaidsLayer::onSpeed},   {"onBack", &PnlRaidsLayer::onBack}};

    void refreshValue();
    void startRaids();
    void endRaids();
    void speedBattle();
    void setIsRaidsing(bool running);
    void setFightTime(int rounds);
    void showTime();
    void updateTime(float dt);
    /// The price line beside the add-energy button, for the n-th purchase of the day.
    void refreshEnery(int purchase);

    /// The count-down of the whole sweep: the current round's seconds and 600 for each later round; nothing for a
    /// day or more. A sweep with no round left shows zero.
    static std::optional<std::string> countdownText(int roundSecondsLeft, int roundsLeft);
    /// Whether one round more fits the energy: the rounds already chosen must cost less than it.
    static bool canAddRound(int chosen, uint32_t energy) {
        return static_cast<int64_t>(chosen) * kEnergyPerRound < static_cast<int64_t>(energy);
    }

private:
    bool isSweeping() const;
    /// Lists the rounds that the last rounds or speed-up reply finished and shows where the sweep stands.
    void takeRounds(bool setRunning);
    void removeHint();
    /// Whether the sweep guide of the branch task is on.
    bool guiding() const;
    void moveHintTo(engine::Button* button);

    Part<engine::LabelTTF> m_missionName{this, "LblMissionName"};
    Part<engine::LabelTTF> m_level{this, "LblLv"};
    Part<engine::LabelTTF> m_exp{this, "LblExp"};
    Part<engine::LabelTTF> m_energyText{this, "LblEnergy"};
    Part<engine::LabelTTF> m_gold{this, "lblGold"};
    Part<engine::LabelTTF> m_bagSpace{this, "LblBagSpace"};
    Part<engine::LabelTTF> m_times{this, "LblTimes"};
    Part<engine::LabelTTF> m_costEnergy{this, "LblCostEnergy"};
    Part<engine::LabelTTF> m_lastTime{this, "LblLastTime"};
    Part<engine::LabelTTF> m_fightTime{this, "LblFightTIme"};
    Part<engine::LabelTTF> m_fighting{this, "LblFighting"};
    Part<engine::LabelTTF> m_fightTips{this, "LblFightTips"};
    Part<engine::Sprite> m_expBarPlace{this, "SprExpBar"};
    Part<engine::Sprite> m_energyBarPlace{this, "SprEnergyBar"};
    Part<engine::Sprite> m_addPlace{this, "SprAdd"};
    Part<engine::Sprite> m_reducePlace{this, "SprReduce"};
    Part<engine::Sprite> m_backdrop{this, "sprBg"};
    Part<engine::Node> m_scrollPlace{this, "NodeScroll"};
    Part<engine::Node> m_idle{this, "NodeRaids"};
    Part<engine::Node> m_running{this, "NodeRaidsing"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_addEnergy{this, "BtnAddEnergy"};
    Part<engine::Button> m_raids{this, "BtnRaids"};
    Part<engine::Button> m_speed{this, "BtnSpeed"};

    HeroGauges m_gauges;
    engine::Weak<KvListView> m_list;

    int m_chosen = 1;
    int m_stage = 0;
    int m_secondsLeft = 0;
    int m_roundsLeft = 0;
    int m_proposed = 0;
    engine::Retained<ControlTips> m_hint;
    std::vector<engine::Retained<engine::Node>> m_rows;
    EnergyPurchase m_energy;
};

using PnlRaidsLayerLoader = PanelLoader<PnlRaidsLayer>;
