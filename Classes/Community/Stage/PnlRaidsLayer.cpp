/*
 * Runs the player's side of a sweep: it sends the requests, counts the time down and lists what
 * finished rounds brought. After onRaids has asked, the start notification leads to startRaids,
 * which starts a one-second tick. When a round's seconds are used up, updateTime asks for the
 * finished rounds and stops the tick; takeRounds then lists them and either starts the tick again
 * or ends the sweep. These handlers read the progress from the sweep record in UserDataEx, which
 * has to be filled before they run.
 */
#include "Community/Stage/PnlRaidsLayer.h"

#include "Community/Stage/RaidInfo.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Controlls/KvDownButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
/// The count-down shows at most a day less a second.
constexpr int kLongestShown = 86399;
constexpr float kTick = 1.0f;
constexpr float kHintGap = -120;

} // namespace

// The round in progress is among roundsLeft but has its own seconds, so one full round is taken
// off. With 120 seconds and 3 rounds left, 120 + 1800 - 600 = 1320 seconds, shown as 00:22:00. The
// sum is made in 64 bits so that many rounds can't overflow it.
std::optional<std::string> PnlRaidsLayer::countdownText(int roundSecondsLeft, int roundsLeft) {
    const int64_t total =
        static_cast<int64_t>(roundSecondsLeft) + static_cast<int64_t>(roundsLeft) * kRoundSeconds - kRoundSeconds;
    if (total > kLongestShown) {
        return std::nullopt;
    }
    // The last reply has no round left, which would count below zero.
    const int shown = static_cast<int>(std::max<int64_t>(total, 0));
    return engine::format("冷却时间:%02d:%02d:%02d", shown / kSecondsPerHour, shown / kSecondsPerMinute % 60,
                          shown % kSecondsPerMinute);
}

// The hint is only made here and gets a parent later, in setRaidCount or moveHintTo. It may be
// null, so its users test it first.
PnlRaidsLayer::PnlRaidsLayer() : m_hint(ControlTips::create()) {
    if (m_hint) {
        m_hint->setText("点击扫荡");
        m_hint->pointToRight();
    }
    observe(note::ATTRBITECHANGE_NOTE, &PnlRaidsLayer::refreshValue);
    observe(note::SETUSERATTR_NOTE, &PnlRaidsLayer::refreshValue);
    observe(note::AUTOBATTLESTART_NOTE, &PnlRaidsLayer::startRaids);
    observe(note::AUTOBATTLEEND_NOTE, &PnlRaidsLayer::endRaids);
    observe(note::SPEEDBATTLE_NOTE, &PnlRaidsLayer::speedBattle);
    observe(note::GET_ENERY_COUNT, &PnlRaidsLayer::onShowDialog);
}

TouchLayer* PnlRaidsLayer::loadLayer() {
    setPrority(priority::kWindow);
    // The round buttons are made in code, over their places, one below the panel as the file's buttons are.
    const int buttons = getPrority() - 1;
    // The gauges are put together from parts of the loaded panel, and this must come before
    // refreshValue, which refreshes them.
    m_gauges = HeroGauges(m_level, m_expBarPlace, m_exp, m_energyBarPlace, m_energyText);
    if (KvDownButton* plus = PnlUtils::createDownButton("public/public_btn_red_add.png",
                                                        "public/public_btn_red_add_light.png", buttons, m_addPlace)) {
        plus->setBeginCallback({this, &PnlRaidsLayer::onAddFightTimes});
        plus->setName("SprAdd");
    }
    if (KvDownButton* minus = PnlUtils::createDownButton(
            "public/public_btn_red_reduce.png", "public/public_btn_red_reduce_light.png", buttons, m_reducePlace)) {
        minus->setBeginCallback({this, &PnlRaidsLayer::onReduceFightTimes});
        minus->setName("SprReduce");
    }
    m_list = PnlUtils::createListView(getPrority() - 3, m_scrollPlace);
    setFightTime(1);
    refreshValue();
    setIsRaidsing(false);
    if (Node* vipHint = m_backdrop->getChildByTag(kVipHintTag)) {
        const int vip = UserData::sharedInstance()->getVipLevel();
        vipHint->setVisible(GameData::getVipFunction(vip, kFreeSpeedFunction) == 0);
    }
    // The price line is filled in; no box opens for this count.
    m_energy.ask(false);
    return this;
}

void PnlRaidsLayer::onEnter() {
    // The backdrop is centred on entering because the conversion to its parent's space depends on
    // where the parent then stands in the scene.
    GrayLayer::onEnter();
    if (m_backdrop->getParent()) {
        const Size screen = Director::sharedDirector()->getWinSize();
        m_backdrop->setPosition(m_backdrop->getParent()->convertToNodeSpace({screen.width / 2, screen.height / 2}));
    }
}

// An unknown stage gets an empty name, but its id is still kept and is what onRaids sends.
void PnlRaidsLayer::setMissionID(int stageId) {
    m_stage = stageId;
    const MissionConf_t* stage = GameData::getBattleMission(static_cast<unsigned>(stageId));
    m_missionName->setString(stage ? stage->name : std::string());
}

void PnlRaidsLayer::setRaidCount(int count) {
    m_proposed = count;
    // A count below 1 is remembered as no proposal and leaves the chosen rounds and the hint
    // alone.
    if (count < 1) {
        return;
    }
    if (m_hint && m_raids->getParent()) {
        // A node can have only one parent, so the hint is taken off its old one first; m_hint
        // keeps it alive in between.
        m_hint->removeFromParentAndCleanup(false);
        m_hint->setPosition(m_raids->getPosition() + Point(kHintGap, 0));
        m_raids->getParent()->addChild(m_hint.get());
    }
    setFightTime(count);
}

void PnlRaidsLayer::refreshValue() {
    m_gauges.refresh();
    const UserData* user = UserData::sharedInstance();
    m_gold->setString(UserData::getShortNum(user->getGold()));
    // The difference is unsigned, so a bag holding more than its capacity, say 60 in 50 places,
    // must give 0 and not wrap to a huge number.
    const uint32_t free = user->bagCapacity > user->bagUsed ? user->bagCapacity - user->bagUsed : 0;
    m_bagSpace->setString(engine::format("%u", free));
}

// Keeps the chosen rounds and both labels in step, so changes to m_chosen should go through here.
// 4 rounds show a cost of 20 energy.
void PnlRaidsLayer::setFightTime(int rounds) {
    m_chosen = rounds;
    m_times->setString(engine::format("%d", rounds));
    m_costEnergy->setString(engine::format("%d", rounds * kEnergyPerRound));
}

void PnlRaidsLayer::onAddFightTimes([[maybe_unused]] Node* sender) {
    // With 20 energy and 3 rounds chosen, 15 is below 20 and a fourth is added; at 4 rounds 20 is
    // not below 20 and the tip appears.
    if (!canAddRound(m_chosen, UserData::sharedInstance()->getEnery())) {
        KvTopLayer::getInstance()->ShowTip("您的体力不足！");
        return;
    }
    setFightTime(m_chosen + 1);
}

void PnlRaidsLayer::onReduceFightTimes([[maybe_unused]] Node* sender) {
    // The choice can go down to 0, which onRaids then refuses, but not below, as it is sent as an
    // unsigned number.
    if (m_chosen > 0) {
        setFightTime(m_chosen - 1);
    }
}

void PnlRaidsLayer::onRaids([[maybe_unused]] Node* sender) {
    if (m_chosen == 0) {
        KvTopLayer::getInstance()->ShowTip("扫荡次数不能为0");
        return;
    }
    if (m_proposed > 0) {
        removeHint();
    }
    OnlineManager* online = OnlineManager::sharedManager();
    online->userStartAutoBattle(static_cast<uint32_t>(m_stage), static_cast<uint32_t>(m_chosen));
    online->getUserAttrToOnline();
}

// Runs when the server's start is announced, not on the tap itself, so the panel stays idle until
// then.
void PnlRaidsLayer::startRaids() {
    const UserDataEx::Sweep& sweep = UserDataEx::shareInstance()->sweep;
    m_secondsLeft = sweep.roundSecondsLeft;
    m_roundsLeft = sweep.roundsLeft;
    showTime();
    m_fightTime->setString("0");
    m_fightTips->setString(engine::format("第%d轮战斗:", 1));
    schedule({this, &PnlRaidsLayer::updateTime}, kTick);
    setIsRaidsing(true);
    // onRaids has taken the hint away from the start button; during the guide it comes back beside
    // the speed-up button.
    if (guiding() && m_hint) {
        m_hint->setText("点击加速");
        m_hint->pointToRight();
        moveHintTo(m_speed.get());
        m_hint->replay();
    }
}

// The caller has to make sure that m_hint exists. The hint is placed in the button's parent, so
// the button's position can be used without conversion.
void PnlRaidsLayer::moveHintTo(Button* button) {
    if (!button || !button->getParent()) {
        return;
    }
    m_hint->removeFromParentAndCleanup(true);
    m_hint->setPosition(button->getPosition() + Point(kHintGap, 0));
    button->getParent()->addChild(m_hint.get());
}

void PnlRaidsLayer::updateTime([[maybe_unused]] float dt) {
    // With 3 seconds left the ticks give 2, 1 and 0, and the third one asks for the rounds.
    --m_secondsLeft;
    showTime();
    if (m_secondsLeft >= 1) {
        return;
    }
    // Without a connection the tick goes on and asks again next second.
    if (OnlineManager::sharedManager()->userGetRoundsBattle() > 0) {
        unschedule({this, &PnlRaidsLayer::updateTime});
    }
}

void PnlRaidsLayer::showTime() {
    // A time too long to show gives no text, and the label keeps what it had.
    if (const auto text = countdownText(m_secondsLeft, m_roundsLeft); text && m_lastTime) {
        m_lastTime->setString(*text);
    }
}

// Shared by the rounds reply and the speed-up reply. The new rounds are charged and listed first,
// and only then is it decided whether the sweep goes on.
void PnlRaidsLayer::takeRounds(bool setRunning) {
    const UserDataEx::Sweep& sweep = UserDataEx::shareInstance()->sweep;
    const std::vector<one_round_battle_prize_t>& rounds = sweep.newRounds;
    UserData* user = UserData::sharedInstance();
    // The panel itself takes the rounds' energy, which the server has already charged, but never below nothing.
    const uint64_t charged = static_cast<uint64_t>(rounds.size()) * kEnergyPerRound;
    // Three rounds cost 15, but with 12 energy left only 12 are taken. The smaller value is chosen
    // while still unsigned and is negated afterwards.
    user->addEnery(-static_cast<int>(std::min<uint64_t>(charged, user->getEnery())));
    for (const one_round_battle_prize_t& round : rounds) {
        if (RaidInfo* row = RaidInfo::create(round)) {
            m_rows.emplace_back(row);
        }
    }
    if (KvListView* list = m_list.get()) {
        std::vector<Node*> items;
        items.reserve(m_rows.size());
        // m_rows keeps the earlier rounds too, and the list is given the whole set each time, not
        // just the new rows.
        for (const Retained<Node>& row : m_rows) {
            items.push_back(row.get());
        }
        list->resetarr(items, KvListView::Axis::Vertical, KvListView::Container::Drop);
    }
    m_secondsLeft = sweep.roundSecondsLeft;
    m_roundsLeft = sweep.roundsLeft;
    showTime();
    m_fightTime->setString(engine::format("%d", sweep.roundsFinished));
    // The text names the round now being fought, so after 2 finished rounds it says 3.
    m_fightTips->setString(engine::format("第%d轮战斗:", sweep.roundsFinished + 1));
    // Returning here keeps the tick from being started again after the last round.
    if (m_roundsLeft == 0) {
        endRaids();
        return;
    }
    // A rounds reply also switches the panel to its running view, whatever it showed before; a
    // speed-up leaves the view as it is.
    if (setRunning) {
        setIsRaidsing(true);
    }
    // updateTime took itself off the schedule when it asked for the rounds, so the next round's
    // count-down has to be started anew.
    schedule({this, &PnlRaidsLayer::updateTime}, kTick);
}

void PnlRaidsLayer::getRoundsBattle() {
    takeRounds(true);
}

void PnlRaidsLayer::speedBattle() {
    // The panel itself takes the speed-up's gold.
    UserData::sharedInstance()->spendGold(UserDataEx::shareInstance()->sweep.goldSpent);
    takeRounds(false);
}

// Reached from the end notification and from takeRounds when no round is left. It stops the tick
// along with anything else scheduled on this panel and sets the choice back to one round.
void PnlRaidsLayer::endRaids() {
    setIsRaidsing(false);
    unscheduleAllSelectors();
    setFightTime(1);
}

// There is no separate flag for a running sweep: isSweeping reads the visibility set here, so
// hiding m_running for another reason would change what onClose does.
void PnlRaidsLayer::setIsRaidsing(bool running) {
    for (Node* node : {static_cast<Node*>(m_fighting.get()), static_cast<Node*>(m_fightTips.get()), m_running.get()}) {
        node->setVisible(running);
    }
    m_idle->setVisible(!running);
}

bool PnlRaidsLayer::isSweeping() const {
    return m_running->isVisible();
}

bool PnlRaidsLayer::guiding() const {
    return m_proposed > 0 && UserDataEx::shareInstance()->getCurTask() == kSweepGuideTask;
}

void PnlRaidsLayer::removeHint() {
    if (m_hint) {
        m_hint->removeFromParentAndCleanup(true);
    }
}

void PnlRaidsLayer::onCancel([[maybe_unused]] Node* sender) {
    if (guiding()) {
        removeHint();
    }
    // This only asks for the stop; the panel returns to its idle view when the end notification
    // calls endRaids.
    OnlineManager::sharedManager()->userStopAutoBattle();
}

void PnlRaidsLayer::onBack([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userStopAutoBattle();
}

void PnlRaidsLayer::onSpeed([[maybe_unused]] Node* sender) {
    // The gold is checked before the box opens, but it is taken only in speedBattle, by the amount
    // that the reply names.
    if (UserData::sharedInstance()->getGold() < kSpeedGold) {
        KvTopLayer::getInstance()->ShowTip("您的黄金不足，无法使用加速扫荡功能。VIP4将开启免费快速扫荡");
        return;
    }
    if (KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "确定消耗20黄金加速半小时吗?",
                                                 {this, &PnlRaidsLayer::onSpeedConfirm}, {})) {
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

void PnlRaidsLayer::onSpeedConfirm([[maybe_unused]] Node* sender) {
    if (guiding()) {
        removeHint();
    }
    OnlineManager::sharedManager()->userSpeedAotoBattle();
}

void PnlRaidsLayer::onClose([[maybe_unused]] Node* sender) {
    // An idle panel closes at once, while a running sweep needs a confirmation first. Both ways
    // send the stop request before the panel is removed, as the removal may destroy it.
    if (!isSweeping()) {
        OnlineManager::sharedManager()->userStopAutoBattle();
        removeFromParent();
        return;
    }
    if (KvMessageBox* box =
            KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "提示", "关闭窗口将停止扫荡，确认关闭么？",
                                 {this, &PnlRaidsLayer::onCloseConfirm}, {})) {
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

void PnlRaidsLayer::onCloseConfirm([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userStopAutoBattle();
    removeFromParent();
}

void PnlRaidsLayer::onAddEnergy([[maybe_unused]] Node* sender) {
    m_energy.ask(true);
}

// Handles the answer to both requests, the silent one from loadLayer and the one from the
// add-energy button. The price line is refreshed in either case, and the offer decides what
// showOffer does.
void PnlRaidsLayer::onShowDialog(Object* countText) {
    const EnergyPurchase::Offer offer =
        m_energy.countArrived(engine::intValueOf(countText), UserData::sharedInstance()->getGold());
    refreshEnery(m_energy.purchase());
    m_energy.showOffer(offer, {this, &PnlRaidsLayer::onAddConfirm});
}

void PnlRaidsLayer::onAddConfirm([[maybe_unused]] Node* sender) {
    // The purchase goes first, so the price line is drawn from the number that m_energy holds
    // after it.
    m_energy.buy();
    refreshEnery(m_energy.purchase());
}

void PnlRaidsLayer::refreshEnery(int purchase) {
    EnergyPurchase::showPriceLine(m_addEnergy.get(), purchase);
}
