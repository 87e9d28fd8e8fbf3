/*
 * Runs the sign-in calendar: a row of day cells, a progress bar and a row of buttons for
 * cumulative rewards, all drawn from signInWord and signInTotalWord in UserDataEx. Touching a day
 * sends a claim; the reply in getBonusSucc marks the cell, updates the words and refreshes the
 * buttons through setBtnGetBonusState. That refresh itself claims each cumulative reward whose day
 * count is reached, and m_pending keeps one from being asked for twice while its reply is awaited.
 * Today's marker pulses until the day is signed.
 */
#include "Community/Bonus/PnlBookedWindow.h"

#include "Community/Bonus/SignInCalendar.h"
#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kControlPriority = -49;
constexpr int kMarkZ = 444;
constexpr float kCellStep = 99;
constexpr float kFirstCellX = -295;
constexpr float kCellY = 48.4f;
constexpr float kTakenY = 67;
constexpr float kTodayY = 68;
constexpr float kCumulativeStep = 140;
constexpr float kFirstCumulativeX = -43.4f;
constexpr float kCumulativeY = -152.2f;
constexpr float kCumulativeTakenY = -143.2f;
constexpr Point kBarAt{2, -155};
constexpr float kPulse = 0.25f;
constexpr float kPulseScale = 1.1f;
const char* const kTakenMark = "Bonus/have_get.png";
const char* const kSignedMark = "Bonus/ui_qd_12.png";
const Color kCountWhite{255, 255, 255};
const Color kCountRed{255, 0, 0};

// Horizontal place of a day's column, counted from day 1: day 1 is at -295, day 2 at -196 and day
// 7 at 299.
float cellX(int day) {
    return static_cast<float>(day - 1) * kCellStep + kFirstCellX;
}

// Bit of a cumulative reward in m_pending; kFirstCumulative gets bit 0. Only arguments from
// kFirstCumulative up may be passed, since a negative shift is undefined.
uint32_t pendingBit(int cumulative) {
    return 1u << (cumulative - signin::kFirstCumulative);
}

} // namespace

PnlBookedWindow::PnlBookedWindow() {
    observe(note::GET_PLATFORM_BONUS_NOTE, &PnlBookedWindow::getBonusSucc);
    // A refused cumulative claim is asked again at the next refresh.
    onRequestFailed(cmd::GET_PLATFORM_BONUS, &PnlBookedWindow::claimFailed);
}

TouchLayer* PnlBookedWindow::loadLayer() {
    setPrority(priority::kScreen);
    const UserDataEx* words = UserDataEx::shareInstance();
    // Read first: the loop, onBooked and scaleBig all compare with it or index by it.
    m_today = signin::todayOf(words->signInWord);
    for (int d = 1; d <= signin::kDays; ++d) {
        Day& day = m_days[static_cast<size_t>(d - 1)];
        const float x = cellX(d);
        BagItemButton* cell = BagItemButton::create("public/public_bag_frame.png", kControlPriority);
        cell->setName(format("BookedDay%d", d));
        cell->setTag(d);
        // An exchange that is missing from the table or gives nothing leaves the cell without a
        // picture, but touching it still sends the claim.
        if (const SwapItem_t* record = GameData::getSwapItem(signin::kExchangeBase + d);
            record && !record->itemOut.empty()) {
            const ItemUnit_t& gain = record->itemOut.front();
            cell->setImage(format("item_%d.png", gain.itemId).c_str(), 1);
            cell->setItemNum(gain.count);
        }
        cell->setPosition(x, kCellY);
        cell->setEndCallback({this, &PnlBookedWindow::onBooked});
        m_background->addChild(cell, kMarkZ);
        day.cell = cell;

        Sprite* taken = Sprite::create(kTakenMark);
        taken->setPosition(x, kTakenY);
        // Made for every day and hidden, so that markDaySigned only has to show it.
        taken->setVisible(false);
        m_background->addChild(taken, kMarkZ + 1);
        day.taken = taken;

        if (signin::isSigned(words->signInWord, d)) {
            Sprite* mark = Sprite::create(kSignedMark);
            mark->setPosition(x, kCellY);
            m_background->addChild(mark, kMarkZ);
            day.status = mark;
            taken->setVisible(true);
            cell->setEnable(false);
        } else if (d == m_today) {
            Sprite* mark = Sprite::create("Bonus/can_get.png");
            mark->setName("BookedToday");
            mark->setPosition(x, kTodayY);
            m_background->addChild(mark, kMarkZ);
            day.status = mark;
            // Needs day.status set above, since it looks the marker up there.
            scaleBig();
        }
    }
    updateCount();
    setBtnGetBonusState();
    return this;
}

void PnlBookedWindow::onBooked(Node* cell) {
    const int day = cell ? cell->getTag() : 0;
    // Later days cannot be claimed yet; earlier days that were missed can.
    if (day >= 1 && day <= signin::kDays && day <= m_today) {
        OnlineManager::sharedManager()->userGetPlatformBonusToOnline(kSignInKind, static_cast<uint32_t>(day));
    }
}

void PnlBookedWindow::setBtnGetBonusState() {
    const UserDataEx* words = UserDataEx::shareInstance();
    const int count = signin::shownCount(words->signInWord, words->signInTotalWord);
    // Bar and buttons are created on the first call and only updated afterwards, so this can be
    // called after every change of the words.
    if (!m_bar) {
        ProgressTimer* bar = ProgressTimer::create(Sprite::create("Bonus/ui_qd_5.png"));
        bar->setName("BookedProgress");
        bar->setType(ProgressTimer::Type::Bar);
        bar->setMidpoint({0, 0});
        // A horizontal rate with the midpoint at the left edge makes the bar grow from left to
        // right.
        bar->setBarChangeRate({1, 0});
        bar->setPosition(kBarAt);
        m_background->addChild(bar);
        m_bar = bar;
    }
    // Capped at kDays, so a larger count still gives 100 percent.
    m_bar->setPercentage(static_cast<float>(std::min(count, signin::kDays)) * 100 / signin::kDays);
    for (int t = signin::kFirstCumulative; t <= signin::kLastCumulative; ++t) {
        Cumulative& reward = m_cumulative[static_cast<size_t>(t - signin::kFirstCumulative)];
        const float x = static_cast<float>(t - signin::kFirstCumulative) * kCumulativeStep + kFirstCumulativeX;
        if (!reward.button) {
            const std::string normal = format("Bonus/ui_qd_%d.png", t + 1);
            KvSelectButton* button = KvSelectButton::create(normal.c_str(), format("Bonus/ui_qd_%d.png", t - 2).c_str(),
                                                            normal.c_str(), kControlPriority, true);
            button->setName(format("BookedTotal%d", signin::daysNeeded(t)));
            button->setTag(t);
            button->setPosition(x, kCumulativeY);
            m_background->addChild(button, kMarkZ);
            reward.button = button;
            Sprite* taken = Sprite::create(kTakenMark);
            taken->setPosition(x, kCumulativeTakenY);
            m_background->addChild(taken, kMarkZ + 1);
            reward.taken = taken;
        }
        KvSelectButton* button = reward.button.get();
        // Taken is tested before reached, otherwise a reward already claimed would be requested
        // again at a refresh.
        if (signin::cumulativeTaken(words->signInTotalWord, t)) {
            button->unselet();
            button->setEnable(false);
            reward.taken->setVisible(true);
        } else if (count >= signin::daysNeeded(t)) {
            button->unselet();
            button->setEnable(true);
            reward.taken->setVisible(false);
            // The reward is claimed without a touch. The bit is set only when the send returns a
            // positive value, so a request that did not go out is tried at the next refresh.
            if ((m_pending & pendingBit(t)) == 0 && OnlineManager::sharedManager()->userGetPlatformBonusToOnline(
                                                        kSignInKind, static_cast<uint32_t>(t)) > 0) {
                m_pending |= pendingBit(t);
            }
        } else {
            button->selet();
            button->setEnable(true);
            reward.taken->setVisible(false);
        }
    }
}

void PnlBookedWindow::updateCount() {
    const UserDataEx* words = UserDataEx::shareInstance();
    const int count = signin::shownCount(words->signInWord, words->signInTotalWord);
    m_count->setString(UserData::getShortNum(static_cast<unsigned>(count)));
    m_count->setColor(kCountWhite);
    m_count->setVisible(true);
}

// Blinks the number red three times in one second, then countShown restores it. Earlier actions
// are stopped first, so overlapping calls leave a single run; updateCount also makes the label
// visible again, as a stopped blink can leave it hidden.
void PnlBookedWindow::showCount() {
    m_count->stopAllActions();
    m_count->setColor(kCountRed);
    m_count->runAction(
        Sequence::create({Blink::create(1.0f, 3), CallFunc::create({this, &PnlBookedWindow::countShown})}));
}

void PnlBookedWindow::countShown([[maybe_unused]] Node* sender) {
    updateCount();
}

// Half of the pulse: grows the marker to 1.1 in 0.25 seconds, then calls scaleSmall, which shrinks
// it and calls back here. The loop ends when the marker's actions are stopped, as markDaySigned
// does.
void PnlBookedWindow::scaleBig([[maybe_unused]] Node* sender) {
    Sprite* mark = m_today >= 1 ? m_days[static_cast<size_t>(m_today - 1)].status.get() : nullptr;
    if (!mark) {
        return;
    }
    mark->stopAllActions();
    mark->runAction(Sequence::create(
        {ScaleTo::create(kPulse, kPulseScale), CallFunc::create({this, &PnlBookedWindow::scaleSmall})}));
}

void PnlBookedWindow::scaleSmall([[maybe_unused]] Node* sender) {
    Sprite* mark = m_today >= 1 ? m_days[static_cast<size_t>(m_today - 1)].status.get() : nullptr;
    if (!mark) {
        return;
    }
    mark->stopAllActions();
    mark->runAction(
        Sequence::create({ScaleTo::create(kPulse, 1.0f), CallFunc::create({this, &PnlBookedWindow::scaleBig})}));
}

// Expects a day from 1 to kDays, which getBonusSucc checks before the call.
void PnlBookedWindow::markDaySigned(int d) {
    Day& day = m_days[static_cast<size_t>(d - 1)];
    if (BagItemButton* cell = day.cell.get()) {
        cell->setEnable(false);
    }
    if (Sprite* taken = day.taken.get()) {
        taken->setVisible(true);
    }
    if (Sprite* mark = day.status.get()) {
        // Today's pulsing marker turns into the signed marker, on the cell.
        mark->stopAllActions();
        mark->removeFromParentAndCleanup(true);
        Sprite* signedMark = Sprite::create(kSignedMark);
        signedMark->setPosition(cellX(d), kCellY);
        m_background->addChild(signedMark, kMarkZ);
        day.status = signedMark;
    }
}

void PnlBookedWindow::getBonusSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_platform_bonus_out>() : nullptr;
    // Claims of other kinds arrive under the same note and are ignored here.
    if (!reply || reply->kind != kSignInKind) {
        return;
    }
    const auto exchangeId = static_cast<int>(reply->exchange_id);
    if (const SwapItem_t* record = GameData::getSwapItem(exchangeId)) {
        Array* lines = Array::create();
        for (const ItemUnit_t& gain : record->itemOut) {
            const item* known = GameData::getItem(static_cast<uint32_t>(gain.itemId));
            lines->add(String::create(format("%sX%s  ", known ? known->item_name.c_str() : "",
                                             UserData::getShortNum(static_cast<unsigned>(gain.count)).c_str())));
        }
        KvTopLayer::getInstance()->ShowTip(lines);
    }
    UserDataEx* words = UserDataEx::shareInstance();
    // The exchange id is kExchangeBase plus the argument of the claim, so the difference tells a
    // day from a cumulative reward.
    const int argument = exchangeId - signin::kExchangeBase;
    if (argument >= 1 && argument <= signin::kDays) {
        markDaySigned(argument);
        setTicket();
        // The claimed day is signed, which need not be today: a missed day may be claimed later. The total already
        // counts today's sign-in, so only a missed day adds to it.
        if (argument != m_today && !signin::isSigned(words->signInWord, argument)) {
            words->signInTotalWord += 1u << signin::kDayShift;
        }
        // Follows the test above, which must see the word without this day. Day 3 sets bit 2, a
        // value of 4.
        words->signInWord |= 1u << (argument - 1);
        // Runs after both words changed, as the new count may reach a cumulative reward and claim
        // it now.
        setBtnGetBonusState();
    } else if (argument >= signin::kFirstCumulative && argument <= signin::kLastCumulative) {
        // The wait for the reply ends here; the taken bit set below is what stops further requests
        // from the next refresh on.
        m_pending &= ~pendingBit(argument);
        Cumulative& reward = m_cumulative[static_cast<size_t>(argument - signin::kFirstCumulative)];
        if (KvSelectButton* button = reward.button.get()) {
            button->setEnable(false);
        }
        if (Sprite* taken = reward.taken.get()) {
            taken->setVisible(true);
        }
        // The low bits of the total word flag the taken rewards, the first one in bit 0, while the
        // days are counted from kDayShift up.
        words->signInTotalWord |= 1u << (argument - signin::kFirstCumulative);
    }
}

void PnlBookedWindow::showSignedTip() {
    KvTopLayer::getInstance()->ShowTip("你今日已签到，请明日再来！");
}

void PnlBookedWindow::showTakenTip() {
    KvTopLayer::getInstance()->ShowTip("此礼包已领取！");
}

// Local midnight of a date written as digits: 20010203 gives year 101, month 1 and day 3 in the
// terms of std::tm. mktime normalises fields out of range and returns -1 when the time cannot be
// represented.
std::time_t PnlBookedWindow::GetTimeStamp(int yyyymmdd) {
    constexpr int kYear = 10000;
    constexpr int kMonth = 100;
    std::tm date{};
    date.tm_year = yyyymmdd / kYear - 1900;
    date.tm_mon = yyyymmdd / kMonth % kMonth - 1;
    date.tm_mday = yyyymmdd % kMonth;
    // Lets mktime work out whether daylight saving applies on that date.
    date.tm_isdst = -1;
    return std::mktime(&date);
}

void PnlBookedWindow::onClose([[maybe_unused]] Node* sender) {
    const int task = UserDataEx::shareInstance()->getCurTask();
    if (task != -1) {
        GameManager::sharedInstance()->taskFindRoad(task);
    }
    // Comes last, because leaving the parent may free this panel.
    removeFromParent();
}
