/*
 * Runs the three recruit tiers of the tavern, each free once its cooldown has run out and paid in
 * gold before that. The info reply brings the seconds left for each tier; a tick per second then
 * counts them down in m_secondsLeft, where 0 means free. A recruit goes through enlist, and
 * through a confirmation box if it costs gold, to a request whose reply is matched to its tier by
 * m_pendingTier.
 */
#include "Community/Partner/PnlTavernLayer.h"

#include "Community/Partner/PnlPartnerCard.h"
#include "Community/StartServer/ServerStartJudgeNode.h"
#include "Config/GameData.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

// The price is in gold and the cooldown in seconds. Tier 1 costs 10 and rests for 630 seconds,
// which is 10 minutes and 30 seconds.
struct TierRule {
    int price;
    int coolDown;
};
constexpr std::array<TierRule, PnlTavernLayer::kTiers> kTierRules{{{10, 630}, {100, 86400}, {300, 172800}}};
constexpr int kFirstTier = 1;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr float kTickSeconds = 1.0f;
const Color kTimesLeft{0, 255, 0};
const Color kTimesUsedUp{255, 255, 255};

// Tiers count from 1 and the arrays from 0. The tier must be at least 1, since 0 would turn into a
// huge index.
size_t slot(int tier) {
    return static_cast<size_t>(tier - 1);
}

} // namespace

PnlTavernLayer::PnlTavernLayer() {
    observe(note::TAKE_PARTNER_INFO_NOTE, &PnlTavernLayer::takePartnerInfoSucc);
    observe(note::TAKE_PARTNER_CARD_NOTE, &PnlTavernLayer::takePartnerCardSucc);
}

PnlTavernLayer::~PnlTavernLayer() {
    // The ticks call methods of this object, so none may stay scheduled after it is gone.
    unscheduleAllSelectors();
}

TouchLayer* PnlTavernLayer::loadLayer() {
    setPrority(priority::kScreen);
    for (const Retained<Button>& button : m_buttons) {
        button->setTouchPriority(kButtonPriority);
    }
    OnlineManager::sharedManager()->userTakePartnerInfo();
    return this;
}

// Hours are not wrapped into days: 172800 seconds read 48:00:00, and 3661 read 01:01:01.
std::string PnlTavernLayer::coolDownText(int seconds) {
    return format("%02d:%02d:%02d后可免费招募", seconds / kSecondsPerHour,
                  seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void PnlTavernLayer::takePartnerInfoSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_take_partner_info_out>() : nullptr;
    if (!reply) {
        return;
    }
    for (int tier = 1; tier <= kTiers; ++tier) {
        // The value -1 tells setCd to leave the counter alone; only the first tier takes a count
        // from the reply.
        const int timesLeft = tier == kFirstTier ? static_cast<int>(reply->free_recruits_left[0]) : -1;
        setCd(tier, static_cast<int>(reply->cooldown_seconds[slot(tier)]), timesLeft);
    }
}

void PnlTavernLayer::setCd(int tier, int seconds, int timesLeft) {
    if (timesLeft != -1) {
        LabelTTF* times = m_times[slot(tier)];
        times->setString(timesLeft > 0 ? format("%d/%d", timesLeft, kFreeRecruitsADay) : std::string("用完"));
        times->setColor(timesLeft > 0 ? kTimesLeft : kTimesUsedUp);
        m_freeLeft = timesLeft;
    }
    // A tier at 0 is already free and needs no tick.
    if (seconds > 0) {
        scheduleTick(tier);
    }
    setLabel(tier, seconds);
}

// Draws one tier and stores its seconds, which enlist and showCd read later. At 0 the button
// offers a free recruit and the price is hidden; above 0 the price and the countdown show instead.
void PnlTavernLayer::setLabel(int tier, int seconds) {
    Button* button = m_buttons[slot(tier)];
    LabelTTF* countDown = m_countDowns[slot(tier)];
    LabelTTF* times = m_times[slot(tier)];
    Node* price = m_prices[slot(tier)];
    const char* title = seconds == 0 ? "免费招募" : "招募";
    for (const Button::State state : {Button::State::Normal, Button::State::Highlighted, Button::State::Disabled}) {
        button->setTitleForState(title, state);
    }
    m_secondsLeft[slot(tier)] = seconds;
    if (times->getParent()) {
        times->getParent()->setVisible(seconds == 0);
    }
    price->setVisible(seconds > 0);
    if (seconds == 0) {
        countDown->setVisible(tier != kFirstTier);
        countDown->setString(tier != kFirstTier ? "今日1次免费机会" : "");
        return;
    }
    countDown->setString(coolDownText(seconds));
    countDown->setVisible(true);
}

// A tick passes only the elapsed time, so each tier has a method of its own that supplies its
// number. unscheduleTick must name the same methods, or the tick would go on.
void PnlTavernLayer::scheduleTick(int tier) {
    switch (tier) {
    case 1:
        schedule(Tick(this, &PnlTavernLayer::onCountDown10Over), kTickSeconds);
        break;
    case 2:
        schedule(Tick(this, &PnlTavernLayer::onCountDown100Over), kTickSeconds);
        break;
    default:
        schedule(Tick(this, &PnlTavernLayer::onCountDown300Over), kTickSeconds);
        break;
    }
}

void PnlTavernLayer::unscheduleTick(int tier) {
    switch (tier) {
    case 1:
        unschedule(Tick(this, &PnlTavernLayer::onCountDown10Over));
        break;
    case 2:
        unschedule(Tick(this, &PnlTavernLayer::onCountDown100Over));
        break;
    default:
        unschedule(Tick(this, &PnlTavernLayer::onCountDown300Over));
        break;
    }
}

void PnlTavernLayer::onCountDown10Over([[maybe_unused]] float dt) {
    showCd(1);
}

void PnlTavernLayer::onCountDown100Over([[maybe_unused]] float dt) {
    showCd(2);
}

void PnlTavernLayer::onCountDown300Over([[maybe_unused]] float dt) {
    showCd(3);
}

void PnlTavernLayer::showCd(int tier) {
    // From 1 this gives 0: the tick is stopped and setLabel turns the tier to free. The floor
    // keeps the value from falling below 0.
    const int seconds = std::max(0, m_secondsLeft[slot(tier)] - 1);
    if (seconds == 0) {
        unscheduleTick(tier);
    }
    setLabel(tier, seconds);
}

void PnlTavernLayer::onEnlist10([[maybe_unused]] Node* sender) {
    enlist(1);
}

void PnlTavernLayer::onEnlist100([[maybe_unused]] Node* sender) {
    enlist(2);
}

void PnlTavernLayer::onEnlist300([[maybe_unused]] Node* sender) {
    enlist(3);
}

void PnlTavernLayer::enlist(int tier) {
    const UserData* user = UserData::sharedInstance();
    // A bag that has no place left, or fewer than none, is full.
    if (user->bagUsed >= user->bagCapacity) {
        KvTopLayer::getInstance()->ShowTip("您的背包已满，无法招募伙伴！");
        return;
    }
    if (m_secondsLeft[slot(tier)] != 0) {
        showCostTip(tier);
        return;
    }
    // Set before the request, as the reply handler takes the tier from here. The 0 in the call
    // stands where a paid recruit passes its price.
    m_pendingTier = tier;
    OnlineManager::sharedManager()->userTakePartnerCard(tier, 0);
}

void PnlTavernLayer::showCostTip(int tier) {
    // The confirm callback receives only a node, so the tier is kept here for onConfirmEnlist.
    m_pendingTier = tier;
    const int price = kTierRules[slot(tier)].price;
    if (UserData::sharedInstance()->getGold() < static_cast<uint32_t>(price)) {
        KvTopLayer::getInstance()->addChild(GoldGuideMessageBox::create("您的黄金不足，无法使用黄金招募，是否充值？"));
        return;
    }
    const std::string text = format("冷却时间尚未结束，是否花费%d黄金招募伙伴", price);
    RemindMessageBox* box = RemindMessageBox::create(RemindMessageBox::kTavernRecruit, text.c_str(),
                                                     {this, &PnlTavernLayer::onConfirmEnlist}, {});
    if (box) {
        box->showMessageBox();
    }
}

void PnlTavernLayer::onConfirmEnlist([[maybe_unused]] Node* sender) {
    // takePartnerCardSucc sets the pending tier back to 0, and this test keeps that value away
    // from slot.
    if (m_pendingTier < 1 || m_pendingTier > kTiers) {
        return;
    }
    OnlineManager::sharedManager()->userTakePartnerCard(m_pendingTier, kTierRules[slot(m_pendingTier)].price);
}

void PnlTavernLayer::takePartnerCardSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_take_partner_card_out>() : nullptr;
    if (!reply) {
        return;
    }
    const auto card = static_cast<int>(reply->card_item_id);
    const item* row = GameData::getItem(reply->card_item_id);
    if (row) {
        ServerStartJudgeNode::partnerEnlist(card);
    } else {
        // A card the tables lack shows nothing; the tier still counts the recruit.
        engine::log("the recruited card %d is not in the item table", card);
    }
    // The amount comes from the reply and not from the price table, and it is taken off even when
    // the card has no row.
    UserData::sharedInstance()->addGold(-static_cast<int>(reply->gold_spent));
    if (row) {
        PnlPartnerCard::present(this, card, row->partnerID, reply->bring_flag == 0, false);
    }
    const int tier = m_pendingTier;
    if (tier >= 1 && tier <= kTiers) {
        const int running = m_secondsLeft[slot(tier)];
        // A countdown that is still running is kept, so a paid recruit does not start it over.
        // From 0 the full cooldown begins, for example 86400 seconds for tier 2.
        const int seconds = running != 0 ? running : kTierRules[slot(tier)].coolDown;
        setCd(tier, seconds, tier == kFirstTier ? m_freeLeft - 1 : -1);
    }
    m_pendingTier = 0;
}
