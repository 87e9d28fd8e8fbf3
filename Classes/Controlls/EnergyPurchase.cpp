/*
 * Carries one purchase through three steps: `ask` requests the day's count, `countArrived` turns
 * the answer into the number of the next purchase and picks a box, and `buy` sends the price and
 * moves on. That number drives the price and the box text alike, and it is 0 until the first count
 * has come. The asked flag keeps a count that nobody asked for from opening a box.
 */
#include "Controlls/EnergyPurchase.h"

#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/OnlineManager.h"

#include <array>
#include <string>
#include <utility>

namespace {

constexpr const char* kFont = "Arial-BoldMT";
constexpr float kPriceFontSize = 18;
constexpr float kPriceLineGap = 40;
constexpr engine::Color kPlain{255, 255, 255};
constexpr engine::Color kAmount{255, 255, 0};

} // namespace

void EnergyPurchase::ask(bool playerAsked) {
    OnlineManager::sharedManager()->getDailyEvent(kEvent);
    if (playerAsked) {
        m_asked = true;
    }
}

// A count of 2 makes this the third purchase at 60 gold: with 59 gold the player gets the recharge
// box, with 60 the confirm box.
EnergyPurchase::Offer EnergyPurchase::countArrived(int todaysPurchases, uint32_t gold) {
    m_purchase = todaysPurchases + 1;
    if (!m_asked) {
        return Offer::None;
    }
    // Both sides are widened to 64 bits, so gold beyond the int range still compares correctly
    // with the signed price.
    if (m_rules.checksGold && static_cast<int64_t>(gold) < price()) {
        // A question left open here makes the next count that arrives pick an offer again.
        m_asked = !m_rules.rechargeAnswers;
        return Offer::Recharge;
    }
    m_asked = false;
    return Offer::Confirm;
}

void EnergyPurchase::buy() {
    // The price goes out before the number moves on; the other way round, the third purchase would
    // be sent at 80 instead of 60.
    OnlineManager::sharedManager()->userBuyEneryToOnline(price());
    ++m_purchase;
}

engine::Node* EnergyPurchase::showOffer(Offer offer, const engine::Callback<engine::Node*>& ok,
                                        const engine::Callback<engine::Node*>& cancel) const {
    KvTopLayer* top = KvTopLayer::getInstance();
    if (offer == Offer::Recharge) {
        GoldGuideMessageBox* box = GoldGuideMessageBox::create("您的黄金不足，无法购买体力，是否充值？");
        if (box) {
            top->addChild(box);
        }
        return box;
    }
    if (offer != Offer::Confirm) {
        return nullptr;
    }
    const std::string text = engine::format("是否消耗%d黄金购买25点体力?", price());
    KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", text.c_str(), ok, cancel);
    if (box) {
        box->setMsgAlignment(engine::TextAlignment::Center);
        top->addChild(box);
    }
    return box;
}

void EnergyPurchase::showPriceLine(engine::Node* button, int purchase) {
    engine::Node* parent = button ? button->getParent() : nullptr;
    if (!parent) {
        return;
    }
    // The old line goes first, so repeated calls never stack lines on each other.
    if (engine::Node* old = parent->getChildByTag(kPriceLineTag)) {
        old->removeFromParentAndCleanup(true);
    }
    engine::LabelTTF* line = engine::LabelTTF::create("消耗", kFont, kPriceFontSize);
    line->setColor(kPlain);
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(button->getPosition() + engine::Point(kPriceLineGap, 0));
    line->setTag(kPriceLineTag);
    parent->addChild(line);
    // The rest follows on the first part's base line, each part at the right edge of the one before.
    const std::array<std::pair<std::string, engine::Color>, 4> parts = {
        {{engine::format("%d", purchase * kGoldPerStep), kAmount},
         {"黄金购买", kPlain},
         {"25", kAmount},
         {"点体力.", kPlain}}};
    // Positions are in the first label's space: if it is 36 wide and the number 20, they start at
    // 0 and 36 and the next part at 56. As its children, the parts also leave with it.
    float right = line->getContentSize().width;
    for (const auto& [text, colour] : parts) {
        engine::LabelTTF* part = engine::LabelTTF::create(text, kFont, kPriceFontSize);
        part->setColor(colour);
        part->setAnchorPoint({0, 0});
        part->setPosition(right, 0);
        line->addChild(part);
        right += part->getContentSize().width;
    }
}
