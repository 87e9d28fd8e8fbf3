#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <array>

/// The dice event: the player stakes silver, or silver and gold, three times an event, and the server throws the
/// dice for 20 energy on a big result or 10 on a small one. The cup shakes while the request runs, then lifts on
/// three dice that agree with the result; a count-down shows the time left in the event's window.
class PnlDiceLayer : public Panel<PnlDiceLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPrestigeResource/PnlDiceLayer.ccbi";
    static constexpr int kDiceActivity = 1001;
    /// The daily event that counts the bets left.
    static constexpr uint32_t kBetsEvent = 1401;
    static constexpr int kBets = 3;
    static constexpr uint32_t kSilverStake = 50000;
    static constexpr uint32_t kGoldStake = 5;
    static constexpr int kBigEnergy = 20;
    static constexpr int kSmallEnergy = 10;

    /// Where the three dice stand and which faces they show for a throw: `roll` is 0 to 5999.
    struct Throw {
        std::array<bool, 3> big{};
        std::array<engine::Point, 3> places{};
    };
    static Throw throwFor(int roll, bool big);

    PnlDiceLayer();
    TouchLayer* loadLayer() override;
    void onEnter() override;

    /// The seconds left in the event's window; above 1 the count-down shows and runs.
    void setTimeCountDown(int seconds);

    void onLottery(engine::Node* sender);
    void onClose(engine::Node* sender);
    void onAddMoney(engine::Node* sender);
    void onGoldSelect(engine::Node* sender);
    /// Opens the VIP screen over this one. No control of the screen is wired to it.
    void onConfirmRecharge(engine::Node* sender);
    static constexpr Tap<PnlDiceLayer> kTaps[] = {{"onLottery", &PnlDiceLayer::onLottery},
                                                  {"onClose", &PnlDiceLayer::onClose},
                                                  {"onAddMoney", &PnlDiceLayer::onAddMoney}};

private:
    void refresh();
    void getPrestigeChallengeCount(engine::Object* value);
    void prestigeLottery(engine::Object* reply);
    void onLotterySharkOver(float dt);
    void resetLotteryTimesLabel(engine::Node* sender);
    void showDiceResult(bool big);
    void showTips(engine::Node* sender);
    void update(float dt) override;
    void clearResult();
    /// The bet came to nothing: the cup stops where it is and the button comes back.
    void giveBetBack();

    Part<engine::LabelTTF> m_times{this, "lblLotteryTimes"};
    Part<engine::LabelTTF> m_silver{this, "lblYXB"};
    Part<engine::LabelTTF> m_gold{this, "lblGold"};
    Part<engine::LabelTTF> m_countdown{this, "lbl_time_countdown"};
    Part<engine::Sprite> m_cup{this, "spriteDiceBox"};
    Part<engine::Sprite> m_bottom{this, "spriteDiceBottom"};
    Part<engine::Sprite> m_goldBox{this, "btnSelectFrame"};
    Part<engine::Button> m_bet{this, "btnLottery"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_addMoney{this, "add_money"};

    std::array<engine::Weak<engine::Sprite>, 3> m_dice;
    engine::Point m_cupPlace;
    int m_secondsLeft = 0;
    int m_betsLeft = 0;
    bool m_goldBet = false;
    bool m_big = false;
};

using PnlDiceLayerLoader = PanelLoader<PnlDiceLayer>;
