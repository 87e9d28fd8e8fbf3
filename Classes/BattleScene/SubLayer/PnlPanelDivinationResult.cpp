/*
 * Shows what a battle dropped and trades silver or gold for a multiplied haul. A tap on a tier
 * checks the price, and for the gold tiers the VIP level as well, then sends a ballot; the items
 * change only when the completion note brings divinationComplete its reply. That reply either
 * redraws the items, the multiplier and the sign or, once onSure has sent the plain ballot, takes
 * the player to the town. Two flags steer this: m_leaveAfterReply picks the branch, and m_divined
 * refuses further tiers after a reply with an outcome.
 */
#include "BattleScene/SubLayer/PnlPanelDivinationResult.h"

#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/DivinationOutcome.h"
#include "Player/UserData.h"

#include <cmath>

namespace {

constexpr uint32_t kDigitWidth = 40;
constexpr uint32_t kDigitHeight = 66;
// The glyph strip starts at the full stop, so it also covers the digits, which follow in ASCII
// after the slash; a text such as 1.5 can be drawn from it.
constexpr char kFirstDigit = '.';
constexpr int kCaptionSize = 18;
constexpr int kAwardSize = 18;
constexpr float kIconScale = 0.6f;
constexpr size_t kAwardsPerRow = 3;
constexpr float kSignStartScale = 3;
constexpr float kSignShrinkSeconds = 0.5f;
constexpr float kSignHoldSeconds = 0.2f;
constexpr long kUpperFrom = 6;
constexpr long kMiddle = 5;
constexpr long kTenths = 10;

bool unlocks(int function) {
    return GameData::getVipFunction(UserData::sharedInstance()->getVipLevel(), function) != 0;
}

void tip(const char* text) {
    KvTopLayer::getInstance()->ShowTip(text);
}

} // namespace

PnlPanelDivinationResult::PnlPanelDivinationResult() {
    observe(note::BALLOTCOMPLETE_NOTE, &PnlPanelDivinationResult::divinationComplete);
}

TouchLayer* PnlPanelDivinationResult::loadLayer() {
    setPrority(priority::kScreen);
    if (engine::Node* holder = m_background->getChildByTag(kMultiplierHolderTag)) {
        // Without the holder the label stays null, which divinationComplete checks before writing
        // to it.
        m_multiplier =
            engine::LabelAtlas::create("1", "PnlSkillMissionResource/num.png", kDigitWidth, kDigitHeight, kFirstDigit);
        // Anchored on its right edge, the text grows to the left, so 1 and 2.5 end at the same
        // place.
        m_multiplier->setAnchorPoint(engine::kAnchorRight);
        m_multiplier->setPosition(0, holder->getContentSize().height / 2);
        holder->addChild(m_multiplier);
    }
    lockTier(kThreeTimesFunction, kThreeTimesCaptionTag, "VIP2开启", m_threeTimes);
    lockTier(kFiveTimesFunction, kFiveTimesCaptionTag, "VIP4开启", m_fiveTimes);
    return this;
}

void PnlPanelDivinationResult::lockTier(int function, int32_t captionTag, const char* caption, engine::Button* button) {
    engine::Node* holder = m_background->getChildByTag(captionTag);
    if (!holder || unlocks(function)) {
        return;
    }
    holder->removeAllChildren();
    engine::LabelTTF* label = engine::LabelTTF::create(caption, "Arial-BoldMT", kCaptionSize);
    label->setColor({255, 250, 0});
    label->setAnchorPoint(engine::kAnchorLeft);
    holder->addChild(label);
    // goldBallot checks the level again, so the disabled button is not the only guard.
    button->setEnabled(false);
}

// Fills rows of three from the left, each row 30 lower: index 4 is column 1 of row 1, at 60 + 100
// = 160 and 50 - 30 = 20.
engine::Point PnlPanelDivinationResult::awardPosition(size_t index) {
    constexpr float kLeft = 60;
    constexpr float kColumn = 100;
    constexpr float kTop = 50;
    constexpr float kRow = 30;
    return {kLeft + kColumn * static_cast<float>(index % kAwardsPerRow),
            kTop - kRow * static_cast<float>(index / kAwardsPerRow)};
}

// Adds to whatever the area holds, so both callers empty it first.
void PnlPanelDivinationResult::showAward(size_t index, uint32_t itemId, uint32_t count) {
    engine::Node* area = m_background->getChildByTag(kRewardAreaTag);
    if (!area) {
        return;
    }
    engine::LabelTTF* label = engine::LabelTTF::create(engine::format("%u", count), "Arial-BoldMT", kAwardSize);
    label->setAnchorPoint(engine::kAnchorLeft);
    label->setPosition(awardPosition(index));
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(engine::format("item_%u.png", itemId));
    icon->setScale(kIconScale);
    // The icon is a child of the count label and ends 5 to the left of it, so placing the label
    // places both.
    icon->setAnchorPoint(engine::kAnchorRight);
    icon->setPosition(-5, label->getContentSize().height / 2);
    label->addChild(icon);
    area->addChild(label);
}

void PnlPanelDivinationResult::createMapAward(const std::map<int, int>& drops) {
    if (engine::Node* area = m_background->getChildByTag(kRewardAreaTag)) {
        area->removeAllChildren();
    }
    size_t index = 0;
    // The map iterates by ascending id, so the drops stand in id order, while a reply keeps the
    // order of its items.
    for (const auto& [id, count] : drops) {
        showAward(index++, static_cast<uint32_t>(id), static_cast<uint32_t>(count));
    }
}

void PnlPanelDivinationResult::createVectorAward(const std::vector<item_unit_t>& items) {
    if (engine::Node* area = m_background->getChildByTag(kRewardAreaTag)) {
        area->removeAllChildren();
    }
    for (size_t i = 0; i < items.size(); ++i) {
        showAward(i, items[i].item_id, items[i].count);
    }
}

void PnlPanelDivinationResult::onSure(engine::Node* /*sender*/) {
    // The panel stays until the reply arrives; with a result of zero or less the flag is left
    // alone.
    if (OnlineManager::sharedManager()->userBallot(kPlain) > 0) {
        m_leaveAfterReply = true;
    }
}

void PnlPanelDivinationResult::onTwoTimes(engine::Node* /*sender*/) {
    if (m_divined) {
        return;
    }
    // The bound is exclusive, so 1000 silver is the least that passes.
    if (UserData::sharedInstance()->getyxb() > kTwoTimesSilverAbove) {
        OnlineManager::sharedManager()->userBallot(kTwoTimes);
    } else {
        tip(kNoSilverTip);
    }
}

// The level is checked before the gold, so a player short of both sees the VIP tip. For three
// times, 19 gold is refused and 20 is enough.
void PnlPanelDivinationResult::goldBallot(int function, uint32_t goldAbove, uint32_t tier) {
    if (m_divined) {
        return;
    }
    if (!unlocks(function)) {
        tip(kNoVipTip);
    } else if (UserData::sharedInstance()->getGold() <= goldAbove) {
        tip(kNoGoldTip);
    } else {
        OnlineManager::sharedManager()->userBallot(tier);
    }
}

void PnlPanelDivinationResult::onThreeTimes(engine::Node* /*sender*/) {
    goldBallot(kThreeTimesFunction, kThreeTimesGoldAbove, kThreeTimes);
}

void PnlPanelDivinationResult::onFiveTimes(engine::Node* /*sender*/) {
    goldBallot(kFiveTimesFunction, kFiveTimesGoldAbove, kFiveTimes);
}

const char* PnlPanelDivinationResult::signOf(float multiplier) {
    // The tenth as "%.1f" shows it: 2.6 is held as 2.5999999 and would otherwise read as the middle sign.
    const long tenth = std::lround(static_cast<double>(multiplier) * kTenths) % kTenths;
    // 2.6 gives 26 and the digit 6, the upper sign; 1.5 gives 5, the middle; 2.0 gives 0, the
    // lower. Rounding can carry: 1.96 becomes 20, so its digit is 0 and not 9.
    if (tenth >= kUpperFrom) {
        return "PnlSkillMissionResource/upsign.png";
    }
    return tenth == kMiddle ? "PnlSkillMissionResource/middlesign.png" : "PnlSkillMissionResource/downsign.png";
}

void PnlPanelDivinationResult::playSign(float multiplier) {
    // A sign still playing is replaced rather than joined by a second one.
    m_background->removeChildByTag(kSignTag);
    engine::Sprite* sign = engine::Sprite::create(signOf(multiplier));
    const engine::Size size = m_background->getContentSize();
    sign->setPosition(size.width / 2, size.height / 2);
    sign->setScale(kSignStartScale);
    m_background->addChild(sign, 0, kSignTag);
    // Shrinks from three times its size to one in 0.5 seconds, holds for 0.2 and then removes
    // itself.
    sign->runAction(
        engine::Sequence::create({engine::EaseExponentialIn::create(engine::ScaleTo::create(kSignShrinkSeconds, 1)),
                                  engine::DelayTime::create(kSignHoldSeconds), engine::RemoveSelf::create()}));
}

void PnlPanelDivinationResult::divinationComplete(engine::Object* outcome) {
    // Tested before the outcome is looked at, so after onSure the note alone is enough to leave.
    if (m_leaveAfterReply) {
        GameManager::sharedInstance()->replaceScene(kSceneCommunity, true, kSkillMissionPanel);
        return;
    }
    const auto* ballot = dynamic_cast<DivinationOutcome*>(outcome);
    // A null or foreign object leaves the items as they are and m_divined false, so the tiers can
    // still be tried.
    if (!ballot) {
        return;
    }
    createVectorAward(ballot->items);
    if (m_multiplier) {
        m_multiplier->setString(engine::format("%.1f", static_cast<double>(ballot->multiplier)));
    }
    playSign(ballot->multiplier);
    // The server multiplies a battle's drops once; what is left is to take them.
    m_divined = true;
    // The sure button stays enabled, being the way out to the town.
    for (engine::Button* button : {m_twoTimes.get(), m_threeTimes.get(), m_fiveTimes.get()}) {
        button->setEnabled(false);
    }
}
