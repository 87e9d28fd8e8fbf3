/*
 * Runs a card draw in phases, each limited by a countdown that acts for an idle player. setData
 * deals the cards face up, and onRemove sells the removal of unwanted ones while m_deck keeps the
 * rest. onStart turns the remaining cards over and shuffles them into random slots, after which
 * canClick opens the choice. pick reports the gold total and the removed cards to the delegate;
 * the prize comes back through setCardPrize, which reveals it and offers closing or another
 * battle.
 */
#include "BattleScene/SubLayer/PnlPanelCardSelectNew.h"

#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/Sprite.h"
#include "Player/UserData.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr float kTickSeconds = 1.0f;
constexpr float kFlipSeconds = 1.0f;
constexpr float kGatherSeconds = 0.5f;
constexpr float kShuffleDelay = 2.0f;
constexpr int32_t kPrizeZ = 200;
// The name stands under the prize's icon, which is 80 points high, on the card's lower part.
constexpr float kNameDrop = 58;
// Both tables are indexed by the cards left and must be changed together. With 5 left the first
// removal costs 5, then 25, 100 and 500; the totals after each are 5, 30, 130 and 630.
constexpr std::array<int, PnlPanelCardSelectNew::kCards + 1> kPrices{0, 0, 500, 100, 25, 5};
constexpr std::array<unsigned, PnlPanelCardSelectNew::kCards + 1> kSpent{0, 630, 130, 30, 5, 0};

} // namespace

PnlPanelCardSelectNew::~PnlPanelCardSelectNew() {
    unscheduleAllSelectors();
}

int PnlPanelCardSelectNew::removePrice(size_t cardsLeft) {
    return cardsLeft < kPrices.size() ? kPrices[cardsLeft] : 0;
}

unsigned PnlPanelCardSelectNew::getTotalGold(size_t cardsLeft) {
    return cardsLeft < kSpent.size() ? kSpent[cardsLeft] : 0;
}

TouchLayer* PnlPanelCardSelectNew::loadLayer() {
    setPrority(priority::kBattleResult);
    // Both buttons stay hidden until setCardPrize has shown the prize.
    m_close->setVisible(false);
    m_renew->setVisible(false);
    return this;
}

engine::Point PnlPanelCardSelectNew::slotPosition(size_t slot) const {
    return m_slotButtons[slot]->getPosition();
}

void PnlPanelCardSelectNew::hidePrice() {
    m_gold->setVisible(false);
    if (engine::Node* caption = m_gold->getParent() ? m_gold->getParent()->getChildByTag(kGoldCaptionTag) : nullptr) {
        caption->setVisible(false);
    }
}

engine::Node* PnlPanelCardSelectNew::createCard(const card_t& card, int32_t tag, engine::Point at, bool light) {
    // The holder has no picture of its own and carries the face, icon and name around its origin,
    // so a flip or scaling of the holder moves them as one card.
    engine::Sprite* holder = engine::Sprite::create();
    holder->setPosition(at);
    engine::Sprite* face =
        engine::Sprite::create(light ? "BattleResultNew/card_face_light.png" : "BattleResultNew/card_face.png");
    holder->addChild(face);
    holder->addChild(engine::Sprite::createWithSpriteFrameName(card.icon));
    engine::LabelTTF* name =
        engine::LabelTTF::create(engine::format("%sX%d", card.name.c_str(), card.count), "Arial-BoldMT", 18);
    name->setColor({0, 0, 0});
    name->setPosition(0, -kNameDrop);
    holder->addChild(name);
    m_bg->addChild(holder, 0, tag);
    return holder;
}

void PnlPanelCardSelectNew::flipCard(engine::Node* front, engine::Node* back, float duration) {
    if (!front || !back) {
        return;
    }
    // Both sides take four equal steps. With 1 second, the front grows until 0.25, turns edge-on
    // and hides at 0.5; at that moment the back appears edge-on, turns flat until 0.75 and shrinks
    // to normal size at 1. The front gets its scale back while hidden.
    const float q = duration / 4;
    back->setPosition(front->getPosition());
    back->setVisible(false);
    front->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(q, 1.5f), engine::OrbitCamera::create(q, 1, 0, 0, -90, 0, 0), engine::Hide::create(),
         engine::DelayTime::create(q), engine::ScaleTo::create(q, 1)}));
    back->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(q, 1.5f), engine::DelayTime::create(q), engine::Show::create(),
         engine::OrbitCamera::create(q, 1, 0, -270, -90, 0, 0), engine::ScaleTo::create(q, 1)}));
}

void PnlPanelCardSelectNew::setData(const std::vector<std::string>& icons, const std::vector<std::string>& names,
                                    const std::vector<int>& counts) {
    // The shortest list sets the number of cards, never above kCards, so no index runs past a list
    // or the slot arrays.
    const size_t cards = std::min({icons.size(), names.size(), counts.size(), kCards});
    for (size_t i = 0; i < cards; ++i) {
        const card_t card{icons[i], names[i], counts[i]};
        m_deck[static_cast<int>(i)] = card;
        // 0 marks a free slot; onStart later stores the tag of the card back that lands there.
        m_slots[i] = 0;
        createCard(card, kFaceTag + static_cast<int32_t>(i), slotPosition(i), false);
        m_slotButtons[i]->setTag(kSlotTag + static_cast<int32_t>(i));
        // The remove button carries the bare card index, which onRemove uses as the key into
        // m_deck; the card's face has the same index on top of kFaceTag.
        m_removeButtons[i]->setTag(static_cast<int32_t>(i));
    }
    for (size_t i = cards; i < kCards; ++i) {
        m_slotButtons[i]->setVisible(false);
        m_removeButtons[i]->setVisible(false);
    }
    m_gold->setString(engine::format("%d", removePrice(m_deck.size())));
    restartCountDown(kShowSeconds, &PnlPanelCardSelectNew::startAtEnd);
}

void PnlPanelCardSelectNew::restartCountDown(int seconds, void (PnlPanelCardSelectNew::*whenOut)()) {
    // The old timer and digits go first, so a single countdown runs at a time, whichever phase
    // asked for it.
    unschedule({this, &PnlPanelCardSelectNew::countDown});
    if (m_digits) {
        m_digits->removeFromParent();
    }
    m_digits = addCountDown(m_countDown, seconds);
    m_whenOut = whenOut;
    schedule({this, &PnlPanelCardSelectNew::countDown}, kTickSeconds);
}

void PnlPanelCardSelectNew::countDown(float /*dt*/) {
    if (tickCountDown(m_digits) && m_whenOut) {
        // The timer must stop before the handler runs: a handler may start the next countdown,
        // which a later unschedule would cancel.
        unschedule({this, &PnlPanelCardSelectNew::countDown});
        (this->*m_whenOut)();
    }
}

void PnlPanelCardSelectNew::startAtEnd() {
    onStart(nullptr);
}

void PnlPanelCardSelectNew::closeAtEnd() {
    onClose(nullptr);
}

void PnlPanelCardSelectNew::onRemove(engine::Node* button) {
    // Removal ends once the shuffle has begun, and the last card always stays, so the draw has
    // something to give.
    if (!button || m_started || m_deck.size() <= 1) {
        return;
    }
    const int index = button->getTag();
    if (!m_deck.contains(index)) {
        return;
    }
    // Every attempt to remove a card gives the player the full time again, even if the gold then
    // falls short.
    restartCountDown(kShowSeconds, &PnlPanelCardSelectNew::startAtEnd);
    // The price depends on the deck before the card leaves it: with 4 cards left the removal costs
    // 25.
    const int price = removePrice(m_deck.size());
    UserData* user = UserData::sharedInstance();
    if (user->getGold() < static_cast<uint32_t>(price)) {
        // Stops the countdown, so that the draw does not start by itself behind the offer to buy
        // gold.
        unschedule({this, &PnlPanelCardSelectNew::countDown});
        if (GoldGuideMessageBox* box = GoldGuideMessageBox::create("您的黄金不足，无法移除手牌，是否充值？")) {
            KvTopLayer::getInstance()->addChild(box);
        }
        return;
    }
    user->addGold(-price);
    button->setVisible(false);
    m_bg->removeChildByTag(kFaceTag + index);
    m_deck.erase(index);
    m_gold->setString(engine::format("%d", removePrice(m_deck.size())));
    if (m_deck.size() == 1) {
        m_removeButtons[static_cast<size_t>(m_deck.begin()->first)]->setVisible(false);
        hidePrice();
    }
}

void PnlPanelCardSelectNew::onStart(engine::Node* /*sender*/) {
    // The button and the countdown both lead here; the flag keeps a second call from dealing the
    // backs twice.
    if (m_started) {
        return;
    }
    m_started = true;
    unschedule({this, &PnlPanelCardSelectNew::countDown});
    for (const auto& button : m_removeButtons) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    m_start->setVisible(false);
    m_start->setEnabled(false);
    hidePrice();
    for (const auto& [index, card] : m_deck) {
        engine::Sprite* back = engine::Sprite::create("BattleResultNew/card_back.png");
        // The back gets a tag of its own because the face stays in m_bg, only hidden. The tag must
        // never be 0, which stands for a free slot.
        const int32_t backTag = index - kFaceTag;
        m_bg->addChild(back, 0, backTag);
        flipCard(m_bg->getChildByTag(kFaceTag + index), back, kFlipSeconds);
        // Runs beside the flip: the card turns over in the first second and reaches the third slot
        // at 1.5. At 2 it leaves for its random slot and arrives at 2.5.
        back->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kFlipSeconds), engine::MoveTo::create(kGatherSeconds, slotPosition(2))}));
        size_t slot = 0;
        do {
            // Draws again until the slot is free. The loop ends because there are never more cards
            // than slots and each card takes one.
            slot = static_cast<size_t>(engine::nextRandom()) % kCards;
        } while (m_slots[slot] != 0);
        m_slots[slot] = backTag;
        back->runAction(engine::Sequence::create({engine::DelayTime::create(kShuffleDelay),
                                                  engine::MoveTo::create(kGatherSeconds, slotPosition(slot)),
                                                  engine::CallFunc::create({this, &PnlPanelCardSelectNew::canClick})}));
    }
}

void PnlPanelCardSelectNew::canClick(engine::Node* /*sender*/) {
    // Every card calls this when it arrives, but the first call alone opens the choice; once a
    // card is picked, a late call cannot open it again.
    if (m_canClickSlot || m_pickedTag != 0) {
        return;
    }
    m_canClickSlot = true;
    restartCountDown(kPickSeconds, &PnlPanelCardSelectNew::onAutoSelectCard);
}

void PnlPanelCardSelectNew::onAutoSelectCard() {
    // The slots were filled at random, so taking the first occupied one is still a random draw.
    for (size_t slot = 0; slot < kCards; ++slot) {
        if (m_slots[slot] != 0) {
            pick(slot);
            return;
        }
    }
}

void PnlPanelCardSelectNew::onSlotClick(engine::Node* slot) {
    if (!slot) {
        return;
    }
    const int index = slot->getTag() - kSlotTag;
    if (index >= 0 && static_cast<size_t>(index) < kCards) {
        pick(static_cast<size_t>(index));
    }
}

void PnlPanelCardSelectNew::pick(size_t slot) {
    if (!m_canClickSlot || m_slots[slot] == 0) {
        return;
    }
    m_pickedTag = m_slots[slot];
    // Closing the choice here allows one pick only, by click or by countdown.
    m_canClickSlot = false;
    unschedule({this, &PnlPanelCardSelectNew::countDown});
    unsigned mask = 0;
    for (int i = 0; i < static_cast<int>(kCards); ++i) {
        if (!m_deck.contains(i)) {
            // Each card no longer in the deck sets the bit of its index. With cards 0 and 3
            // removed the mask is 1 + 8 = 9, and the gold reported for the 3 cards left is 30.
            mask |= 1U << static_cast<unsigned>(i);
        }
    }
    if (m_delegate) {
        m_delegate->onPanelCardSelectNewSlotClick(getTotalGold(m_deck.size()), mask);
    }
}

void PnlPanelCardSelectNew::setCardPrize(const std::string& icon, const std::string& name, int count) {
    engine::Node* picked = m_bg->getChildByTag(m_pickedTag);
    // Without a picked card on the table there is nothing to turn over, and the prize is not
    // shown.
    if (!picked) {
        return;
    }
    // The position has to be read before the node is removed, since removal may destroy it.
    const engine::Point at = picked->getPosition();
    picked->removeFromParent();
    engine::Sprite* back = engine::Sprite::create("BattleResultNew/card_back_light.png");
    back->setPosition(at);
    m_bg->addChild(back, kPrizeZ, m_pickedTag);
    engine::Node* prize = createCard({icon, name, count}, kPrizeTag, at, true);
    // createCard adds at the lowest level, so the prize is raised to the level of its lit back,
    // above the other cards while it turns.
    m_bg->reorderChild(prize, kPrizeZ);
    flipCard(back, prize, kFlipSeconds);
    m_close->setVisible(true);
    m_renew->setVisible(true);
    restartCountDown(kPickSeconds, &PnlPanelCardSelectNew::closeAtEnd);
}

void PnlPanelCardSelectNew::onClose(engine::Node* /*sender*/) {
    unschedule({this, &PnlPanelCardSelectNew::countDown});
    // Removing the panel may destroy it, so the delegate is copied first and no member is touched
    // afterwards. Clearing the member keeps a second call from reporting the close again.
    PnlPanelCardSelectNewDelegate* delegate = m_delegate;
    m_delegate = nullptr;
    removeFromParent();
    if (delegate) {
        delegate->onPanelCardSelectNewClose();
    }
}

void PnlPanelCardSelectNew::onRenew(engine::Node* /*sender*/) {
    // The panel goes only when the battle restarts; without energy it stays, since the purchase
    // box still needs it.
    if (renewOrAskEnergy()) {
        removeFromParent();
    }
}
