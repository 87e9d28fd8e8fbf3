/*
 * Plays the dice throw around a server reply. loadLayer builds the stake choices and asks for the
 * day's throw count; onLottery checks the throw, sends it and starts the box shaking. The reply
 * stores the outcome in m_big and sets a timer, and onLotterySharkOver then stops the box, shows
 * the dice and frees the button. The dice are only a picture of the outcome: the local random draw
 * picks their look, never the result.
 */
#include "Community/Prestige/PnlPrestigeDiceLayer.h"

#include "Controlls/DxUtils.h"
#include "Controlls/KvLblButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Network/Protocol/Messages/PrestigeMessages.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kPriority = -20;
constexpr uint32_t kThrowCountEvent = 3002;
constexpr float kShakeStep = 0.1f;
// Counted from the reply, so the box shakes at least this long even when the server answers at
// once.
constexpr float kResultDelay = 2.0f;
constexpr Point kShakeLeft{570, 324};
constexpr Point kShakeRight{770, 324};
constexpr Point kBoxRest{790, 400};
constexpr Point kResultFrom{660, 270};
constexpr Point kResultTo{480, 320};
constexpr Point kLightAt{665, 260};
const Rect kStakeTouch{-10, -30, 230, 70};
const Rect kGoldTouch{-10, -10, 200, 50};
const Color kBlinking{255, 0, 0};
const Color kSteady{255, 255, 255};
// Six arrangements of the three dice; placesOf picks one by the thousands of the draw.
constexpr std::array<std::array<Point, 3>, 6> kTriples = {{
    {{{620, 265}, {690, 275}, {675, 240}}},
    {{{700, 290}, {635, 270}, {690, 245}}},
    {{{665, 284}, {647, 257}, {708, 255}}},
    {{{664, 274}, {649, 242}, {720, 246}}},
    {{{664, 288}, {697, 259}, {645, 250}}},
    {{{650, 297}, {715, 272}, {667, 255}}},
}};

} // namespace

// The silver a stake needs. Other numbers give 0, which would pass a balance check, so onLottery
// first refuses stakes outside 1 to 3.
uint32_t PnlPrestigeDiceLayer::stakeSilver(int stake) {
    switch (stake) {
    case 1:
        return 50000;
    case 2:
        return 500000;
    case 3:
        return 1000000;
    default:
        return 0;
    }
}

// Chooses three faces, true for big, so that at least two agree with the result. In half of the
// draws one die differs: 4005 gives 5 by 20 and 0 by 3, so the first die is turned; 4015 gives 15
// by 20, and all three match.
std::array<bool, 3> PnlPrestigeDiceLayer::facesOf(bool big, int draw) {
    std::array<bool, 3> faces{big, big, big};
    if (draw % 20 <= 9) {
        faces[static_cast<size_t>(draw % 3)] = !big;
    }
    return faces;
}

std::array<Point, 3> PnlPrestigeDiceLayer::placesOf(int draw) {
    // Draw 4005 takes the fifth arrangement. The clamp keeps draws outside 0 to 5999 within the
    // table.
    return kTriples[static_cast<size_t>(std::clamp(draw / 1000, 0, 5))];
}

PnlPrestigeDiceLayer::PnlPrestigeDiceLayer() {
    m_stakes->setCallback({this, &PnlPrestigeDiceLayer::onSelectBtn});
    observe(note::GET_PRESTIGE_CHALLENGE_COUNT, &PnlPrestigeDiceLayer::getPrestigeChallengeCount);
    observe(note::PRESTIGE_LOTTERY, &PnlPrestigeDiceLayer::prestigeLottery);
}

TouchLayer* PnlPrestigeDiceLayer::loadLayer() {
    setPrority(kPriority);
    KvSelectButton* first = nullptr;
    for (size_t i = 0; i < m_stakePlaces.size(); ++i) {
        Node* place = m_stakePlaces[i];
        KvSelectButton* stake = KvSelectButton::create("public/option_empty.png", "public/option_orange.png",
                                                       "public/option_empty.png", kPriority - 1, true);
        if (!stake) {
            continue;
        }
        // The tag is the stake itself, counted from 1: onSelectBtn stores it in m_stake and
        // onLottery sends it.
        stake->setTag(static_cast<int32_t>(i + 1));
        stake->setAnchorPoint(place->getAnchorPoint());
        stake->setPosition(place->getPosition());
        stake->setTouchRect(kStakeTouch);
        m_stakes->addBtn(stake);
        if (Node* parent = place->getParent()) {
            parent->addChild(stake);
        }
        if (!first) {
            first = stake;
        }
    }
    if (first) {
        m_stakes->setSelectButton(first);
        // Called directly so that m_stake matches the marked button whether or not the group
        // reports the selection.
        onSelectBtn(first);
    }
    // The label is a single blank, so the button shows nothing of its own; it only lays a touch
    // area over the gold option's place.
    if (KvLblButton* gold = KvLblButton::create(" ", "Arial", 32, kPriority - 2)) {
        gold->setAnchorPoint({0, 0});
        gold->setPosition(m_goldPlace->getPosition());
        gold->setTouchRect(kGoldTouch);
        gold->setEndCallback({this, &PnlPrestigeDiceLayer::onGoldSelect});
        if (Node* parent = m_goldPlace->getParent()) {
            parent->addChild(gold);
        }
    }
    if (Node* tick = m_goldPlace->getChildByTag(kTickTag)) {
        tick->setVisible(m_goldOption);
    }
    // Kept before any shaking moves the box; onLottery puts it back here, since a throw leaves it
    // at kBoxRest.
    m_boxHome = m_box->getPosition();
    m_box->setTag(kBoxTag);
    // The throws left are written when getPrestigeChallengeCount receives the answer.
    OnlineManager::sharedManager()->getDailyEvent(kThrowCountEvent);
    return this;
}

void PnlPrestigeDiceLayer::onSelectBtn(Node* button) {
    if (button) {
        m_stake = button->getTag();
    }
}

void PnlPrestigeDiceLayer::onGoldSelect([[maybe_unused]] Node* sender) {
    m_goldOption = !m_goldOption;
    if (Node* tick = m_goldPlace->getChildByTag(kTickTag)) {
        tick->setVisible(m_goldOption);
    }
}

void PnlPrestigeDiceLayer::showThrowsLeft() {
    // Never shows less than 0, even if m_throwsUsed has passed kThrowsADay.
    m_throwsLeft->setString(format("%d", m_throwsUsed > kThrowsADay - 1 ? 0 : kThrowsADay - m_throwsUsed));
}

void PnlPrestigeDiceLayer::getPrestigeChallengeCount(Object* reply) {
    const auto* payload = dynamic_cast<const NotificeObject*>(reply);
    const auto* count = payload ? payload->message<cli_user_get_daily_event_out>() : nullptr;
    if (!count) {
        return;
    }
    // The bound is applied while the value is still unsigned, so a very large count cannot become
    // negative in the cast.
    m_throwsUsed = std::min(static_cast<int>(std::min<uint32_t>(count->value, kThrowsADay)), kThrowsADay);
    showThrowsLeft();
}

// Clears the last result, then checks the day's throws, the stake, the silver and the gold in that
// order. The clearing comes first, so a refused throw also leaves the table empty. Nothing is
// deducted here.
void PnlPrestigeDiceLayer::onLottery([[maybe_unused]] Node* sender) {
    removeChildByTag(kResultTag);
    removeChildByTag(kLightTag);
    m_box->setPosition(m_boxHome);
    setDicesVisible(false);
    KvTopLayer* top = KvTopLayer::getInstance();
    if (m_throwsUsed > kThrowsADay - 1) {
        top->ShowTip("今日摇奖次数已经用完，明日在来哟！");
        return;
    }
    if (m_stake < 1 || m_stake > 3) {
        return;
    }
    const UserData* user = UserData::sharedInstance();
    if (user->getyxb() < stakeSilver(m_stake)) {
        top->ShowTip("银两不够！");
        return;
    }
    // The gold comes on top of the silver: stake 2 with the option needs 500000 silver and
    // kGoldOption gold.
    if (m_goldOption && user->getGold() < kGoldOption) {
        top->ShowTip("黄金不够!");
        return;
    }
    if (OnlineManager::sharedManager()->userPrestigeLottery(static_cast<uint32_t>(m_stake), m_goldOption) > 0) {
        // The button stays off until onLotterySharkOver, so a second throw cannot start while one
        // is playing.
        m_lottery->setEnabled(false);
        // This has no end of its own; onLotterySharkOver stops it.
        m_box->runAction(RepeatForever::create(
            Sequence::create({MoveTo::create(kShakeStep, kShakeLeft), MoveTo::create(kShakeStep, kShakeRight)})));
    }
}

void PnlPrestigeDiceLayer::prestigeLottery(Object* reply) {
    const auto* payload = dynamic_cast<const NotificeObject*>(reply);
    const auto* result = payload ? payload->message<cli_user_prestige_lottery_out>() : nullptr;
    if (!result) {
        return;
    }
    // Outcome 1 is big, and any other value is shown as small.
    m_big = result->outcome == 1;
    scheduleOnce({this, &PnlPrestigeDiceLayer::onLotterySharkOver}, kResultDelay);
    // The count goes up with the reply, but the label keeps the old number until
    // resetLotteryTimesLabel runs.
    ++m_throwsUsed;
}

void PnlPrestigeDiceLayer::onLotterySharkOver([[maybe_unused]] float dt) {
    // The endless shake has to stop first, or it would go on moving the box against the step to
    // its resting place.
    m_box->stopAllActions();
    m_box->runAction(MoveTo::create(kShakeStep, kBoxRest));
    m_lottery->setEnabled(true);
    m_throwsLeft->setColor(kBlinking);
    // The old number blinks red three times in one second, and only then is the new one written.
    m_throwsLeft->runAction(Sequence::create(
        {Blink::create(1.0f, 3), CallFunc::create({this, &PnlPrestigeDiceLayer::resetLotteryTimesLabel})}));
    showDiceResult(m_big);
    Sprite* picture =
        Sprite::create(m_big ? "PnlPrestigeResource/dice_result_big.png" : "PnlPrestigeResource/dice_result_small.png");
    picture->setPosition(kResultFrom);
    picture->setScale(0.5f);
    // Starts clear and at half size, then fades in while it moves and grows to double size.
    picture->setOpacity(0);
    addChild(picture, 2, kResultTag);
    picture->runAction(
        Spawn::create({FadeIn::create(1.5f), MoveTo::create(1.5f, kResultTo), ScaleTo::create(1.5f, 2.0f)}));
    Sprite* light = Sprite::create("PnlPrestigeResource/light_effect.png");
    light->setPosition(kLightAt);
    light->setScale(0.2f);
    addChild(light, 1, kLightTag);
    // The light removes itself after a second; onLottery also removes it by tag, in case the next
    // throw comes sooner.
    light->runAction(Sequence::create({ScaleTo::create(1.0f, 1.3f), RemoveSelf::create()}));
}

void PnlPrestigeDiceLayer::resetLotteryTimesLabel([[maybe_unused]] Node* sender) {
    m_throwsLeft->stopAllActions();
    // A blink that is cut short can leave the label hidden.
    m_throwsLeft->setVisible(true);
    m_throwsLeft->setColor(kSteady);
    showThrowsLeft();
}

void PnlPrestigeDiceLayer::showDiceResult(bool big) {
    // The cast to unsigned comes before the remainder, so a negative random number still gives a
    // draw from 0 to 5999. The same draw feeds both facesOf and placesOf.
    const int draw = static_cast<int>(static_cast<uint32_t>(engine::nextRandom()) % 6000);
    const std::array<bool, 3> faces = facesOf(big, draw);
    const std::array<Point, 3> places = placesOf(draw);
    for (int i = 0; i < 3; ++i) {
        // Goes before the positioning, because on the first throw it creates the die that is then
        // placed.
        setOneDiceResult(faces[static_cast<size_t>(i)], i);
        if (Sprite* die = m_dice[static_cast<size_t>(i)].get()) {
            die->setPosition(places[static_cast<size_t>(i)]);
        }
    }
    setDicesVisible(true);
}

// Creates the die on the first throw and only swaps its picture on later ones. The slot is weak;
// the layer owns the die as its child.
void PnlPrestigeDiceLayer::setOneDiceResult(bool big, int index) {
    const char* face = big ? "PnlPrestigeResource/dice_big.png" : "PnlPrestigeResource/dice_small.png";
    engine::Weak<Sprite>& slot = m_dice[static_cast<size_t>(index)];
    if (Sprite* die = slot.get()) {
        die->setDisplayFrame(DxUtils::initSpriteFrameWithName(face));
        return;
    }
    Sprite* die = Sprite::create(face);
    addChild(die, 1, kFirstDieTag + index);
    slot = die;
}

// Dice are hidden between throws, not removed. Before the first throw the slots are empty and
// nothing happens.
void PnlPrestigeDiceLayer::setDicesVisible(bool show) {
    for (const engine::Weak<Sprite>& die : m_dice) {
        if (Sprite* sprite = die.get()) {
            sprite->setVisible(show);
        }
    }
}
