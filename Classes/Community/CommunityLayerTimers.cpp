// The hub's two count-downs: the online bonus, whose stages the player claims one after another, and the lucky
// dial's daily refill.

#include "Community/CommunityLayer.h"
#include "Community/OnlineBonusClock.h"
#include "Config/GameData.h"
#include "Config/ItemConfig.h"
#include "Config/SwapItemConfig.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/OnlineTips.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"

using namespace engine;

namespace {

// Two count-downs run from one scheduled updateTimer. The dial's remaining time is worked out
// afresh from the login values and the current time, while the bonus keeps its own counter, which
// startBonusTimer sets and each update hands to OnlineBonusClock::tick. When that counter runs out
// the button is marked claimable, a tap sends the claim, and the server's reply in getOnlineBonus
// advances the stage in UserDataEx and starts the next count-down. With no stage and no wait left,
// the bonus button is removed.
constexpr float kCountdownFontSize = 17;
// The count-down hangs this far under its button, whose picture ends in the button's caption.
constexpr float kLabelDrop = 2;
constexpr float kGlowRise = 25;
constexpr uint32_t kClaimGlowEffect = 19;
// Added to the button's position in the holder's space: a button at (300, 200) puts the preview's
// top left corner at (340, 180).
constexpr Point kPreviewOffset{40, -20};
const Color kCountdownWhite{255, 255, 255};
const Color kClaimGreen{0, 255, 0};

int64_t now() {
    return Clock::current().unixTime();
}

LabelTTF* countdownLabel() {
    LabelTTF* label = LabelTTF::create("", "Arial-BoldMT", kCountdownFontSize);
    // Anchored at its top edge, the text grows downwards from its position, so a negative y in the
    // button's space places it below the picture.
    label->setAnchorPoint(kAnchorTop);
    label->setFontFillColor(kCountdownWhite);
    label->enableStroke(Color{0, 0, 0}, 1);
    return label;
}

/// "name X count" for each output of an exchange row.
std::vector<std::string> rewardLines(int exchangeId) {
    std::vector<std::string> lines;
    if (const SwapItem_t* exchange = GameData::getSwapItem(exchangeId)) {
        for (const ItemUnit_t& out : exchange->itemOut) {
            const item* row = GameData::getItem(static_cast<uint32_t>(out.itemId));
            // An item without a config row still gets its line, with an empty name: a count of 3
            // gives " X 3".
            lines.push_back(format("%s X %d", row ? row->item_name.c_str() : "", out.count));
        }
    }
    return lines;
}

} // namespace

int CommunityLayer::getOnlineTimerByID(int stage) {
    return OnlineBonusClock::stageWait(stage);
}

LabelTTF* CommunityLayer::getLblTimerInDial() const {
    return m_dialScreenLabel.get();
}

void CommunityLayer::setLblTimerInDial(LabelTTF* label) {
    m_dialScreenLabel = label;
}

void CommunityLayer::createLuckyDialLabel(KvScaleButton& dial) {
    LabelTTF* label = countdownLabel();
    label->setPosition(dial.getContentSize().width / 2, -kLabelDrop);
    dial.addChild(label);
    m_luckyDialLabel = label;
    UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    // Only the number is set here; the label stays empty until updateTimer writes its text.
    m_luckyDialRemaining =
        OnlineBonusClock::dialRemaining(extra->dialKind, extra->dialSecondsAtLogin, extra->loginClock, now());
}

void CommunityLayer::createOnlineBonusLabel(KvScaleButton& bonus) {
    const Size size = bonus.getContentSize();
    LabelTTF* label = countdownLabel();
    label->setPosition(size.width / 2, -kLabelDrop);
    bonus.addChild(label);
    m_onlineBonusLabel = label;
    // The glow is optional, and it stays hidden until finishBonusTimer shows it.
    if (Sprite* glow = EffectResource::sharedInstance()->spriteWithEffect(kClaimGlowEffect, true, false)) {
        glow->setPosition(size.width / 2, size.height / 2 + kGlowRise);
        glow->setVisible(false);
        bonus.addChild(glow);
        m_onlineBonusEffect = glow;
    }
}

void CommunityLayer::startBonusTimer() {
    const UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    // Stage and wait both at zero mean that no bonus is left; either one being non-zero starts a
    // count-down.
    if (extra->onlineBonusStage != 0 || extra->onlineBonusWait != 0) {
        if (LabelTTF* label = m_onlineBonusLabel.get()) {
            // finishBonusTimer turns the text green, so the next stage has to set it back to
            // white.
            label->setFontFillColor(kCountdownWhite);
        }
        m_onlineBonusRemaining = OnlineBonusClock::remaining(extra->onlineBonusOffset, extra->loginClock, now(),
                                                             static_cast<int>(extra->onlineBonusWait));
        return;
    }
    // The bar is laid out again only if a button was really there to remove.
    if (m_buttonBar && menuButton(kMenuOnlineBonus)) {
        m_buttonBar->removeChildByTag(kMenuOnlineBonus);
        // The event column closes up over the place the bonus took.
        placeMenuButtons();
    }
    // Label and glow belonged to the removed button; with both cleared, the checks in updateTimer
    // and getOnlineBonus skip them.
    m_onlineBonusLabel = nullptr;
    m_onlineBonusEffect = nullptr;
}

void CommunityLayer::updateTimer([[maybe_unused]] float dt) {
    UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    if (extra->dialKind != 0) {
        // Computed from the clock instead of counted down, so late or skipped updates don't add up
        // to an error.
        m_luckyDialRemaining =
            OnlineBonusClock::dialRemaining(extra->dialKind, extra->dialSecondsAtLogin, extra->loginClock, now());
        if (LabelTTF* label = m_luckyDialLabel.get()) {
            label->setString(OnlineBonusClock::hms(m_luckyDialRemaining));
        }
        // The open dial screen may have lent its own label through setLblTimerInDial; it shows the
        // same seconds in a different format.
        if (LabelTTF* label = m_dialScreenLabel.get()) {
            label->setString(OnlineBonusClock::countdown(m_luckyDialRemaining));
        }
    }
    switch (OnlineBonusClock::tick(m_onlineBonusRemaining)) {
    case OnlineBonusClock::Tick::kTurnsClaimable:
        // Reached on the update where the counter turns claimable; later updates needn't repeat
        // the marking.
        finishBonusTimer();
        break;
    case OnlineBonusClock::Tick::kCounted:
        if (LabelTTF* label = m_onlineBonusLabel.get()) {
            label->setString(OnlineBonusClock::hms(m_onlineBonusRemaining));
        }
        break;
    case OnlineBonusClock::Tick::kNothing:
        break;
    }
    if (extra->dialKind == 0 && extra->onlineBonusStage == 0) {
        unschedule({this, &CommunityLayer::updateTimer});
        // The flag is cleared together with the schedule so that the two keep agreeing.
        m_timerRunning = false;
    }
}

void CommunityLayer::finishBonusTimer() {
    if (!menuButton(kMenuOnlineBonus)) {
        return;
    }
    if (LabelTTF* label = m_onlineBonusLabel.get()) {
        label->setString("点击领奖");
        label->setFontFillColor(kClaimGreen);
    }
    if (Sprite* glow = m_onlineBonusEffect.get()) {
        glow->setVisible(true);
    }
}

void CommunityLayer::onOnlineBonusTap() {
    const UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    // The tap has two meanings: at zero or below it claims the current stage, before that it
    // previews the reward. The claim changes nothing locally, since the stage moves on only when
    // getOnlineBonus handles the reply.
    if (m_onlineBonusRemaining <= 0) {
        OnlineManager::sharedManager()->userGetPlatformBonusToOnline(OnlineBonusClock::kBonusKind,
                                                                     extra->onlineBonusStage);
        return;
    }
    KvScaleButton* button = menuButton(kMenuOnlineBonus);
    // Preview rows are found by stage: stage 3 reads the exchange row kPreviewExchangeBase + 3.
    const SwapItem_t* exchange =
        GameData::getSwapItem(static_cast<int>(extra->onlineBonusStage) + OnlineBonusClock::kPreviewExchangeBase);
    if (!button || !exchange) {
        return;
    }
    std::vector<std::pair<int, std::string>> lines;
    for (const ItemUnit_t& out : exchange->itemOut) {
        const item* row = GameData::getItem(static_cast<uint32_t>(out.itemId));
        lines.emplace_back(out.itemId, format("%s X %s", row ? row->item_name.c_str() : "",
                                              UserData::getShortNum(static_cast<unsigned>(out.count)).c_str()));
    }
    OnlineTips* tips = OnlineTips::create();
    KvTipsLayer* holder = KvTipsLayer::create();
    if (!tips || !holder) {
        return;
    }
    tips->setContent(lines);
    holder->setTips(tips, nullptr);
    KvTopLayer::getInstance()->addChild(holder);
    tips->setAnchorPoint({0, 1});
    // The button's position is given in its parent's space, so the parent converts it to world
    // space. The holder is already attached to the top layer by now, so converting back takes its
    // final place into account.
    const Point world = button->getParent()->convertToWorldSpace(button->getPosition());
    const Point local = holder->convertToNodeSpace(world);
    tips->setPosition(local.x + kPreviewOffset.x, local.y + kPreviewOffset.y);
}

// Handles the server's answer to a claim. Other payloads and other kinds of bonus are ignored, so
// they can't advance the online stage.
void CommunityLayer::getOnlineBonus(Object* note) {
    const auto* payload = dynamic_cast<NotificeObject*>(note);
    const auto* reply = payload ? payload->message<cli_user_get_platform_bonus_out>() : nullptr;
    if (!reply || reply->kind != OnlineBonusClock::kBonusKind) {
        return;
    }
    const std::vector<std::string> lines = rewardLines(static_cast<int>(reply->exchange_id));
    // An unknown exchange row gives no lines; the toast is then left out, but the stage still
    // advances below.
    if (!lines.empty()) {
        Array* toast = Array::create();
        for (const std::string& line : lines) {
            toast->add(String::create(line));
        }
        KvTopLayer::getInstance()->ShowTip(toast);
    }
    if (Sprite* glow = m_onlineBonusEffect.get()) {
        glow->setVisible(false);
    }
    UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    // claim works on a copy of the three stage fields, which are then written back. This must
    // happen before startBonusTimer, which reads them from UserDataEx to choose between the next
    // count-down and removing the button.
    OnlineBonusClock::Stage stage{extra->onlineBonusOffset, extra->onlineBonusStage, extra->onlineBonusWait};
    OnlineBonusClock::claim(stage, extra->loginClock, now());
    extra->onlineBonusOffset = stage.offset;
    extra->onlineBonusStage = stage.stage;
    extra->onlineBonusWait = stage.wait;
    startBonusTimer();
}
