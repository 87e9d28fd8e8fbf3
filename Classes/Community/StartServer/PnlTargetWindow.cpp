/*
 * Shows the seven event days with their targets and rewards, and claims the reward of the current
 * day. createOption builds a selectable option and a status mark for the days, then selects one;
 * onOptionSelect keeps a single option selected and has setContent fill the panel. Claims and
 * reached targets share the word serverStartTargets: claimed days from bit 0, the current day's
 * three targets from bit 16. After a claim, getBonusSucc records the day and swaps its mark.
 */
#include "Community/StartServer/PnlTargetWindow.h"

#include "Community/StartServer/EventRewards.h"
#include "Config/GameData.h"
#include "Controlls/DisabledButton.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PressedButton.h"
#include "Controlls/TipColours.h"
#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserDataEx.h"

using namespace engine;

namespace {

constexpr int kOptionPriority = -31;
constexpr int kWindowPriority = -30;
constexpr int kSlotPriority = -99;
constexpr int kGreyFontSize = 22;
constexpr uint32_t kTargetShift = 16;
// Three set bits, one for each target of the day.
constexpr uint32_t kAllTargets = 7;
constexpr int kDayOneStage = 16;
constexpr int kDaySixStage = 43;
const Point kMarkOffset{90, 15};
const Color kReached{0, 255, 0};
const Color kNotReached{255, 0, 0};
const char* const kFinishedMark = "StartServer/shade_finish_round.png";

// Falls back to the bare verb when the mission or its boss isn't in the tables, so the result is
// never built from a null name.
std::string beat(int stage) {
    const MissionConf_t* mission = GameData::getBattleMission(static_cast<unsigned>(stage));
    const MonsterUnitConf* boss = mission ? GameData::getMonsterConf(static_cast<unsigned>(mission->bossID)) : nullptr;
    return std::string("击败") + (boss ? boss->name : "");
}

// Day 1 is bit 0. The bounds keep the shift within 0 to 31, since shifting a 32-bit value by a
// negative amount or by 32 or more is undefined.
bool claimed(int day) {
    return day >= 1 && day <= 32 && (UserDataEx::shareInstance()->serverStartTargets & (1u << (day - 1))) != 0;
}

} // namespace

// The order within a day matters: text t stands beside the finish label for bit 16 + t, and
// ServerStartJudgeNode records its targets in the same order. On day 7, for instance, gold comes
// first and the level third, matching kTarget1 and kTarget3 there.
std::array<std::string, 3> PnlTargetWindow::targetTexts(int day) {
    switch (day) {
    case 1:
        return {"等级到达20级", "强化任意装备到下品", beat(kDayOneStage)};
    case 2:
        return {"等级到达30级", "强化任意装备到中品", "通关任意精英BOSS"};
    case 3:
        return {"等级到达35级", "强化任意装备到上品", "上阵任意伙伴"};
    case 4:
        return {"添加一名好友", "通关桃花园精英副本", "伙伴提升到20级"};
    case 5:
        return {"等级达到38级", "练气到1重3级", "消费黄金50"};
    case 6:
        return {beat(kDaySixStage), "打通任脉1重", "消费黄金100"};
    case 7:
        return {"消费黄金200", "伙伴提升到30级", "等级到达40级"};
    default:
        return {};
    }
}

PnlTargetWindow::PnlTargetWindow() {
    observe(note::GET_PLATFORM_BONUS_NOTE, &PnlTargetWindow::getBonusSucc);
}

// Day 8 gives 1, but 0 and negative days pass through unchanged, so the caller has to raise them
// before using the result as an index.
int PnlTargetWindow::shownToday() const {
    const int day = UserDataEx::shareInstance()->serverStartDay;
    return day > kDays ? 1 : day;
}

TouchLayer* PnlTargetWindow::loadLayer() {
    setPrority(kWindowPriority);
    createOption();
    return this;
}

void PnlTargetWindow::createOption() {
    const int d = UserDataEx::shareInstance()->serverStartDay;
    for (int b = 0; b < kDays; ++b) {
        Sprite* day = m_days[static_cast<size_t>(b)];
        PressedButton* option =
            PressedButton::create("StartServer/bottom_blue.png", "StartServer/bottom_red.png", kOptionPriority, true);
        option->setName(format("EventDay%d", b + 1));
        option->setPosition(day->getContentSize().width / 2, day->getContentSize().height / 2);
        option->setEndCallback({this, &PnlTargetWindow::onOptionSelect});
        day->addChild(option, -1);
        // The day's sprite holds the option as its child; m_options only points to it weakly.
        m_options[static_cast<size_t>(b)] = option;
        // The mark is added to the day's parent rather than to the day, so its position is worked
        // out in the parent's coordinates.
        const Point markAt = day->getPosition() + kMarkOffset;
        const char* mark = nullptr;
        int32_t tag = -1;
        // On day 3, days 1 and 2 are marked finished or expired, day 3 gets a mark if its reward
        // is waiting or claimed, and days 4 to 7 get none. Past day 7 all seven count as gone by.
        if (b + 1 < d) {
            mark = claimed(b + 1) ? kFinishedMark : "StartServer/shade_expire_round.png";
        } else if (b + 1 == d) {
            if (UserDataEx::shareInstance()->hasOpenTargetBonus()) {
                mark = "Bonus/can_get.png";
                // The tag lets getBonusSucc find this one mark later; the others keep -1.
                tag = kCanGetTag;
            } else if (claimed(d)) {
                mark = kFinishedMark;
            }
        }
        if (mark) {
            Sprite* sprite = Sprite::create(mark);
            sprite->setPosition(markAt);
            day->getParent()->addChild(sprite, 2, tag);
        }
    }
    // A day below the first has no content of its own: the first day's is shown, and nothing can be claimed.
    const int today = std::max(1, shownToday());
    if (PressedButton* option = m_options[static_cast<size_t>(today - 1)].get()) {
        onOptionSelect(option);
    }
}

void PnlTargetWindow::onOptionSelect(Node* option) {
    if (auto* pressed = dynamic_cast<PressedButton*>(option)) {
        // Needed for the call from createOption, where no touch has put the button into its
        // selected state.
        pressed->setSelected(true);
    }
    for (int i = 0; i < kDays; ++i) {
        setToggleButton(option, i);
    }
}

void PnlTargetWindow::setToggleButton(Node* option, int dayIndex) {
    PressedButton* each = m_options[static_cast<size_t>(dayIndex)].get();
    if (!each) {
        return;
    }
    // The chosen option fills the panel and the others are released, which leaves exactly one
    // selected.
    if (each == option) {
        setContent(dayIndex);
    } else {
        each->setSelected(false);
    }
}

void PnlTargetWindow::setFinishText(LabelTTF* label, bool reached) {
    label->setString(reached ? "(已达成)" : "(未达成)");
    label->setColor(reached ? kReached : kNotReached);
}

void PnlTargetWindow::setContent(int dayIndex) {
    m_shown = dayIndex;
    const std::array<std::string, 3> texts = targetTexts(dayIndex + 1);
    for (size_t t = 0; t < m_targets.size(); ++t) {
        m_targets[t]->setString(texts[t]);
    }
    const UserDataEx* words = UserDataEx::shareInstance();
    const int today = words->serverStartDay;
    // Compares with the raw event day, not shownToday. On day 8 the window opens on day 1, yet no
    // day counts as today and no claim button appears.
    const bool isToday = dayIndex + 1 == today;
    for (size_t t = 0; t < m_finish.size(); ++t) {
        const bool reached = (words->serverStartTargets & (1u << (kTargetShift + t))) != 0;
        // The target bits describe the current day alone, so the reached labels are hidden on
        // other days.
        m_finish[t]->setVisible(isToday);
        setFinishText(m_finish[t], reached);
    }
    // With 0x70003 the shift gives 7: all three targets are reached, while the low bits say that
    // days 1 and 2 are claimed.
    const bool allReached = ((words->serverStartTargets >> kTargetShift) & kAllTargets) == kAllTargets;
    // Both buttons start hidden, and a branch below brings back at most one of them, so nothing is
    // left over from the day shown before.
    if (Button* grey = m_greyGet.get()) {
        grey->setVisible(false);
    }
    m_get->setVisible(false);
    if (isToday && allReached) {
        if (claimed(today)) {
            // The grey stand-in is made once and shown again on later visits to today.
            if (!m_greyGet) {
                eventrewards::showClaimed(m_get);
                m_greyGet = CommonUtility::setDisabledButton(m_get, "public/public_btn_gray.png", kGreyFontSize,
                                                             {this, &PnlTargetWindow::showHaveGetTip});
            }
            if (Button* grey = m_greyGet.get()) {
                grey->setVisible(true);
            }
        } else {
            m_get->setVisible(true);
            m_get->setEnabled(true);
        }
    }
    // The third day has dayIndex 2 and shows exchange 3153.
    const std::vector<ItemUnit_t> gains = eventrewards::gainsOf(kRewardBase + dayIndex + 1, m_slots.size());
    for (size_t k = 0; k < m_slots.size(); ++k) {
        Button* slot = m_slots[k];
        // A day with fewer rewards leaves nothing of the day before, not even an empty frame.
        slot->setVisible(k < gains.size());
        if (k >= gains.size()) {
            eventrewards::clearSlot(slot);
            // A zero count makes onItem ignore the emptied slot.
            m_slotItems[k] = {};
            m_names[k]->setString("");
            m_descs[k]->setString("");
            continue;
        }
        slot->setTouchPriority(kSlotPriority);
        eventrewards::fillSlot(slot, gains[k]);
        m_slotItems[k] = gains[k];
        const item* known = GameData::getItem(static_cast<uint32_t>(gains[k].itemId));
        m_names[k]->setString(format("%s:", known ? known->item_name.c_str() : ""));
        m_names[k]->setColor(rewardColour(gains[k].itemId));
        m_descs[k]->setString(known ? known->description : "");
        // The description starts where the name ends, so the name's text must be set first for its
        // width to be right.
        m_descs[k]->setPosition(m_names[k]->getPositionX() + m_names[k]->getContentSize().width,
                                m_descs[k]->getPositionY());
    }
}

void PnlTargetWindow::onGet([[maybe_unused]] Node* sender) {
    const int day = UserDataEx::shareInstance()->serverStartDay;
    // Outside the seven days there is no reward to ask for, and no request is sent.
    if (day >= 1 && day <= kDays) {
        OnlineManager::sharedManager()->userGetPlatformBonusToOnline(kTargetKind, static_cast<uint32_t>(day));
    }
}

void PnlTargetWindow::onItem(Node* slot) {
    for (size_t k = 0; k < m_slots.size(); ++k) {
        if (m_slots[k] == slot && m_slotItems[k].count > 0) {
            KvTips::showItemTip(0, m_slotItems[k].itemId, -1, m_slotItems[k].count, slot);
        }
    }
}

void PnlTargetWindow::showHaveGetTip([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event) {
    KvTopLayer::getInstance()->ShowTip("该奖励已领取过！");
}

void PnlTargetWindow::getBonusSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_platform_bonus_out>() : nullptr;
    // Replies for the other event gifts arrive under the same note and are told apart by kind.
    if (!reply || reply->kind != kTargetKind) {
        return;
    }
    eventrewards::showClaimed(m_get);
    eventrewards::toastGains(static_cast<int>(reply->exchange_id));
    UserDataEx* words = UserDataEx::shareInstance();
    const int day = words->serverStartDay;
    if (day >= 1 && day <= 32) {
        // Sets the bit that claimed reads, ahead of refreshGlows, so that glows worked out from it
        // see the claim. The day range keeps the shift valid.
        words->serverStartTargets |= 1u << (day - 1);
    }
    eventrewards::refreshGlows(this);
    // Replaces the waiting mark at the same spot. The old mark goes last because its position and
    // parent are still needed; if there is none, nothing is swapped.
    if (Node* canGet = m_days[0]->getParent()->getChildByTag(kCanGetTag)) {
        Sprite* finished = Sprite::create(kFinishedMark);
        finished->setPosition(canGet->getPosition());
        canGet->getParent()->addChild(finished, 2);
        canGet->removeFromParentAndCleanup(true);
    }
}

void PnlTargetWindow::onClose([[maybe_unused]] Node* sender) {
    removeFromParentAndCleanup(true);
}
