/*
 * Runs a dice bet from the stake to the prize tip. onLottery checks the bets left and the money,
 * sends the bet and shakes the cup; the reply fixes big or small, and after a delay the cup lifts,
 * dice that fit the outcome appear and the energy won is shown. The dice are decoration: the
 * server's energy figure decides, and throwFor builds a throw to match it. The bet button stays
 * off from sending until the reveal or a failure, so one bet runs at a time. A separate timer
 * shows the time left.
 */
#include "Community/Activity/PnlDiceLayer.h"

#include "Community/MenuTags.h"
#include "Config/ActivityConf.h"
#include "Config/GameData.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvLblButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/TextureCache.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/DiceMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "TownHub.h"
#include "Util/LocalCalendar.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

constexpr int kButtonPriority = -29;
constexpr int kSelectPriority = -22;
constexpr int32_t kCheckMarkTag = 200;
constexpr int32_t kResultTag = 23;
constexpr int32_t kGlowTag = 24;
constexpr int32_t kCupTag = 25;
constexpr int32_t kFirstDieTag = 20;
constexpr int32_t kCupLiftedZ = 2;
constexpr int32_t kShakeTag = 9;
constexpr float kShakeStep = 0.1f;
constexpr float kShakeReach = 30;
constexpr float kRevealDelay = 2.0f;
constexpr Point kCupLift{-100, 150};
constexpr Point kResultStart{300, 300};
constexpr Point kResultEnd{300, 250};
constexpr Point kGlowPlace{160, 100};
constexpr Point kDiceShift{-320, -50};
constexpr Color kRedText{255, 0, 0};
constexpr Color kGreenText{0, 255, 0};
constexpr Color kWhiteText{255, 255, 255};
constexpr int kMoneyTree = 252;
constexpr Point kLayouts[6][3] = {{{620, 265}, {690, 275}, {675, 240}}, {{700, 290}, {635, 270}, {690, 245}},
                                  {{665, 284}, {647, 257}, {708, 255}}, {{664, 274}, {649, 242}, {720, 246}},
                                  {{664, 288}, {697, 259}, {645, 250}}, {{650, 297}, {715, 272}, {667, 255}}};

// Turns HHMMSS into seconds so that two times can be subtracted: 125500 and 130000 lie 300 seconds
// apart, not 4500.
int hhmmssToSeconds(int value) {
    return value / 10000 * 3600 + value / 100 % 100 * 60 + value % 100;
}

} // namespace

// One roll settles both faces and places. A roll of 4321 has 4321 % 20 = 1, so the dice don't all
// agree; 4321 % 3 = 1 makes the middle die the odd one, and 4321 / 1000 picks layout 4. At least
// two dice show the outcome in any case.
PnlDiceLayer::Throw PnlDiceLayer::throwFor(int roll, bool big) {
    Throw made;
    // Brings any roll into 0 to 5999, negative ones too: -1 becomes 5999. That keeps a / 1000
    // within the six layouts.
    const int a = ((roll % 6000) + 6000) % 6000;
    const bool allAgree = a % 20 >= 10;
    for (int die = 0; die < 3; ++die) {
        made.big[static_cast<size_t>(die)] = allAgree || die != a % 3 ? big : !big;
        made.places[static_cast<size_t>(die)] = kLayouts[a / 1000][die] + kDiceShift;
    }
    return made;
}

PnlDiceLayer::PnlDiceLayer() {
    observe(note::ACTIVITY_DICE_COUNT_NOTE, &PnlDiceLayer::getPrestigeChallengeCount);
    observe(note::ACTIVITY_DICE_NOTE, &PnlDiceLayer::prestigeLottery);
    observe(note::SETUSERATTR_NOTE, &PnlDiceLayer::refresh);
    onRequestFailed(cmd::ACTIVITY_DICE, &PnlDiceLayer::giveBetBack);
}

// Ends a bet that brought no usable reply. The number of bets left is not touched, as it only
// drops when a reply arrives. The cup may stop off its place, which the next onLottery sets right.
void PnlDiceLayer::giveBetBack() {
    m_bet->setEnabled(true);
    m_cup->stopActionByTag(kShakeTag);
}

TouchLayer* PnlDiceLayer::loadLayer() {
    setPrority(priority::kScreen);
    for (Button* button : {m_bet.get(), m_close.get(), m_addMoney.get()}) {
        button->setTouchPriority(kButtonPriority);
    }
    if (KvLblButton* select = KvLblButton::create(" ", "Arial", 32, kSelectPriority)) {
        select->setAnchorPoint({0, 0});
        select->setPosition(m_goldBox->getPosition());
        select->setTouchRect({-20, -20, 300, 80});
        select->setEndCallback({this, &PnlDiceLayer::onGoldSelect});
        select->setName("BtnGoldBet");
        m_goldBox->getParent()->addChild(select);
    }
    if (Node* mark = m_goldBox->getChildByTag(kCheckMarkTag)) {
        mark->setVisible(m_goldBet);
    }
    // Kept because the reveal moves the cup by a relative step; onLottery needs the starting place
    // to put it back.
    m_cupPlace = m_cup->getPosition();
    m_cup->setTag(kCupTag);
    refresh();
    // Asks for the bets left; the label gets its number when the count note reaches
    // getPrestigeChallengeCount.
    OnlineManager::sharedManager()->getEventCountToOnline(kBetsEvent);
    return this;
}

// Works out the time left from the activity table, so the count-down runs even when the opener
// passes none. Outside the time windows no count is started.
void PnlDiceLayer::onEnter() {
    TouchLayer::onEnter();
    const ActivityConf_t* activity = GameData::getActivityConf(kDiceActivity);
    if (!activity) {
        return;
    }
    const int now = calendar::localtime(UserDataEx::shareInstance()->serverTime).now;
    for (const StartEndTime_t& window : activity->times) {
        if (window.start < now && now < window.end) {
            setTimeCountDown(hhmmssToSeconds(window.end) - hhmmssToSeconds(now));
            break;
        }
    }
}

// Can be called again while a count runs: the old timer is removed first, and the direct update
// shows the new time at once. That call uses up one second, so 90 first reads 00:01:29.
void PnlDiceLayer::setTimeCountDown(int seconds) {
    m_secondsLeft = seconds;
    if (seconds > 1) {
        unschedule({this, &PnlDiceLayer::update});
        update(0);
        schedule({this, &PnlDiceLayer::update}, 1.0f);
    }
}

// Stops on the tick after zero, leaving 00:00:00 on the label.
void PnlDiceLayer::update([[maybe_unused]] float dt) {
    if (m_secondsLeft <= 0) {
        unschedule({this, &PnlDiceLayer::update});
        return;
    }
    --m_secondsLeft;
    m_countdown->setString(
        engine::format("活动倒计时:%02d:%02d:%02d", m_secondsLeft / 3600, m_secondsLeft / 60 % 60, m_secondsLeft % 60));
}

void PnlDiceLayer::refresh() {
    const UserData* user = UserData::sharedInstance();
    m_gold->setString(UserData::getShortNum(user->getGold()));
    m_silver->setString(UserData::getShortNum(user->getyxb()));
}

void PnlDiceLayer::getPrestigeChallengeCount(Object* value) {
    // The number comes from outside, so it is held between 0 and kBets before the label and the
    // tests in onLottery use it.
    m_betsLeft = std::clamp(engine::intValueOf(value), 0, kBets);
    resetLotteryTimesLabel(nullptr);
    if (m_betsLeft == 0) {
        // All three states get the grey picture, so the button looks spent whatever its state. It
        // is not disabled here: a tap still reaches onLottery, which explains that no bets are
        // left.
        for (const Button::State state : {Button::State::Normal, Button::State::Highlighted, Button::State::Disabled}) {
            m_bet->setBackgroundSpriteForState(Scale9Sprite::create("public/public_btn_gray.png", {14, 14, 14, 14}),
                                               state);
        }
    }
}

void PnlDiceLayer::resetLotteryTimesLabel([[maybe_unused]] Node* sender) {
    m_times->setColor(kWhiteText);
    m_times->setString(engine::format("%d/3", m_betsLeft));
    m_times->setColor(m_betsLeft == 0 ? kRedText : kGreenText);
}

void PnlDiceLayer::onGoldSelect([[maybe_unused]] Node* sender) {
    m_goldBet = !m_goldBet;
    if (Node* mark = m_goldBox->getChildByTag(kCheckMarkTag)) {
        mark->setVisible(m_goldBet);
    }
}

void PnlDiceLayer::clearResult() {
    if (Node* parent = m_cup->getParent()) {
        parent->removeChildByTag(kResultTag);
        parent->removeChildByTag(kGlowTag);
    }
}

void PnlDiceLayer::onLottery([[maybe_unused]] Node* sender) {
    // The last result is cleared and the cup put back before any test, so the table is tidy even
    // when the bet is then refused.
    clearResult();
    m_cup->setPosition(m_cupPlace);
    for (const Weak<Sprite>& die : m_dice) {
        if (Sprite* shown = die.get()) {
            shown->setVisible(false);
        }
    }
    const UserData* user = UserData::sharedInstance();
    if (m_betsLeft <= 0) {
        return KvTopLayer::getInstance()->ShowTip("您本次活动的押宝次数已用完，请下次再来。");
    }
    if (user->getyxb() < kSilverStake) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行押宝！");
        return;
    }
    // Gold matters only when the gold box is ticked; silver is required for either kind of bet.
    if (m_goldBet && user->getGold() < kGoldStake) {
        if (GoldGuideMessageBox* box = GoldGuideMessageBox::create("您的黄金不足，无法进行黄金押宝，是否充值？")) {
            KvTopLayer::getInstance()->addChild(box);
        }
        return;
    }
    // The button is locked and the cup shaken only if the request was sent. Each shake goes 30
    // right and 30 left, so the cup doesn't drift, and it repeats until its tag is used to stop
    // it.
    if (OnlineManager::sharedManager()->userActivityDice(m_goldBet ? 1 : 0) > 0) {
        m_bet->setEnabled(false);
        auto* shake = RepeatForever::create(Sequence::create(
            {MoveBy::create(kShakeStep, {kShakeReach, 0}), MoveBy::create(kShakeStep, {-kShakeReach, 0})}));
        shake->setTag(kShakeTag);
        m_cup->runAction(shake);
    }
}

// The reply is not shown at once: the cup goes on shaking for kRevealDelay while the outcome waits
// in m_big. An energy other than kBigEnergy counts as small.
void PnlDiceLayer::prestigeLottery(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_activity_dice_out>() : nullptr;
    if (!reply) {
        return giveBetBack();
    }
    scheduleOnce({this, &PnlDiceLayer::onLotterySharkOver}, kRevealDelay);
    m_betsLeft = std::max(0, m_betsLeft - 1);
    m_big = reply->energy_gained == kBigEnergy;
}

// The shaking must stop before the lift, or both would move the cup together. The lift, the
// blinking count, the dice, the result picture and the glow then start side by side.
void PnlDiceLayer::onLotterySharkOver([[maybe_unused]] float dt) {
    clearResult();
    if (Node* parent = m_cup->getParent()) {
        parent->reorderChild(m_cup, kCupLiftedZ);
    }
    m_cup->stopActionByTag(kShakeTag);
    m_cup->runAction(MoveBy::create(0.1f, kCupLift));
    m_bet->setEnabled(true);
    m_times->setColor(kRedText);
    // The label still shows the old count while it blinks; the new number, already lowered in
    // prestigeLottery, is written when the blinking ends.
    m_times->runAction(
        Sequence::create({Blink::create(1.0f, 3), CallFunc::create({this, &PnlDiceLayer::resetLotteryTimesLabel})}));
    showDiceResult(m_big);
    Node* parent = m_cup->getParent();
    if (!parent) {
        return;
    }
    Sprite* result =
        Sprite::create(m_big ? "PnlPrestigeResource/dice_result_big.png" : "PnlPrestigeResource/dice_result_small.png");
    result->setPosition(kResultStart);
    result->setScale(0.1f);
    result->setOpacity(0);
    parent->addChild(result, kCupLiftedZ + 1, kResultTag);
    result->runAction(
        Spawn::create({FadeIn::create(1.5f), MoveTo::create(1.5f, kResultEnd), ScaleTo::create(1.5f, 2.0f)}));
    Sprite* glow = Sprite::create("PnlPrestigeResource/light_effect.png");
    glow->setPosition(kGlowPlace);
    glow->setScale(0.2f);
    parent->addChild(glow, kCupLiftedZ + 1, kGlowTag);
    // The tip hangs on the end of the glow, a second after the reveal, and the glow then removes
    // itself. The result picture stays until clearResult.
    glow->runAction(Sequence::create(
        {ScaleTo::create(1.0f, 1.3f), CallFunc::create({this, &PnlDiceLayer::showTips}), RemoveSelf::create()}));
}

// The amount shown follows from m_big, not from the reply's own number, so m_big may be reset only
// after the line is built.
void PnlDiceLayer::showTips([[maybe_unused]] Node* sender) {
    Array* lines = Array::create();
    lines->add(String::create(engine::format("体力 X %d", m_big ? kBigEnergy : kSmallEnergy)));
    KvTopLayer::getInstance()->ShowTip(lines);
    m_big = false;
}

// Dice are made on the first throw and reused later with a new picture and place, so repeated bets
// add no sprites. Their tags run from 20 to 22, just below the result's 23.
void PnlDiceLayer::showDiceResult(bool big) {
    const Throw made = throwFor(static_cast<int>(lrand48() % 6000), big);
    for (size_t i = 0; i < m_dice.size(); ++i) {
        const char* face = made.big[i] ? "PnlPrestigeResource/dice_big.png" : "PnlPrestigeResource/dice_small.png";
        Sprite* die = m_dice[i].get();
        if (!die) {
            die = Sprite::create(face);
            addChild(die, 3, kFirstDieTag + static_cast<int32_t>(i));
            m_dice[i] = die;
        } else {
            die->setTexture(TextureCache::sharedTextureCache()->addImage(face));
        }
        die->setPosition(made.places[i]);
        die->setVisible(true);
    }
}

void PnlDiceLayer::onAddMoney([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMoneyTree, kSubLayerOnTop);
}

void PnlDiceLayer::onConfirmRecharge([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuVip, kSubLayerOnTop);
}

void PnlDiceLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
