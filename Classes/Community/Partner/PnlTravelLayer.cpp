/*
 * Shows one partner's travel map, sends single or tenfold travel requests and plays their outcome
 * back. setItem fills the dialog; onTravel and onTravelBatch check the price, note in m_pending
 * how many travels are on their way and hand over to OnlineManager. The outcome enters through
 * setAptitude, which reads m_pending to choose between showing it at once and letting animate
 * replay it on a timer. A success then runs through tureOn, playSpot and spotPlayed, with
 * levelShown closing a full map. During a replay m_aptitude is the word shown so far and
 * m_batchTarget the word to reach.
 */
#include "Community/Partner/PnlTravelLayer.h"

#include "Controlls/DxUtils.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/UserData.h"
#include "ResourcesManager/EffectResource.h"

using namespace engine;

namespace {

constexpr int kDialogPriority = -100;
constexpr int kSpotPriority = 0;
// These two effects draw on the effect_16 and effect_18 frames that the constructor loads; a new
// number here needs its plist loaded and removed there too.
constexpr uint32_t kSpotEffect = 16;
constexpr uint32_t kArrowEffect = 18;
constexpr int kWordsPerLevel = 100;
// From spot 15 the next success opens a level: the word jumps past the unused values to the next hundred.
constexpr int kLevelJump = kWordsPerLevel - PnlTravelLayer::kSpots;
constexpr float kStepSeconds = 0.5f;
// Indexed by the spot's place along the path: spot 4 takes picture 8 and spot 7 picture 5, then
// spot 8 goes on with picture 9.
constexpr int kSpotPictures[PnlTravelLayer::kSpots] = {1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12, 16, 15, 14, 13};
constexpr const char* kLevelPicture = "effect/float_pic/upgrade_ aptitudes.png";
constexpr float kRise = 180;
constexpr float kRiseSeconds = 1.5f;
constexpr float kFadeSeconds = 0.75f;
constexpr float kLinger = 1;
const Color kChosen{0, 255, 0};
const Color kChanged{255, 0, 0};
const Rect kOptionTouch{-10, -10, 200, 45};

struct Grade {
    const char* text;
    Color colour;
};

// The effects hang one node above the marks they cover, so the parent's offset is added to put
// both in the same coordinates. Rotation or scale of the parent is not taken into account.
Point placeInGrandparent(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? node->getPosition() + parent->getPosition() : node->getPosition();
}

} // namespace

// Gives 0, which is no picture number of the table, for a spot outside the map.
int PnlTravelLayer::spotPicture(int spot) {
    return spot >= 0 && spot < kSpots ? kSpotPictures[spot] : 0;
}

// The frames are loaded here so that they are in the cache before loadLayer and playSpot ask for
// the animations built on them.
PnlTravelLayer::PnlTravelLayer() {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("effect/effect_16.plist");
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("effect/effect_18.plist");
    observe(note::SETUSERATTR_NOTE, &PnlTravelLayer::showDeposit);
    onRequestFailed(cmd::PARTNER_TRAVEL, &PnlTravelLayer::giveButtonsBack);
}

// Stops a batch replay that may still be ticking, then drops the frames the constructor put into
// the cache.
PnlTravelLayer::~PnlTravelLayer() {
    unscheduleAllSelectors();
    SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile("effect/effect_16.plist");
    SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile("effect/effect_18.plist");
}

GrayLayer* PnlTravelLayer::loadLayer() {
    updateDeposit();
    setPrority(kDialogPriority);
    for (int i = 0; i < kSpots; ++i) {
        Node* mark = m_spotMarks[static_cast<size_t>(i)];
        // The spots get no end callback: their picture follows the aptitude through setSelected
        // alone.
        PressedButton* spot = PressedButton::create(
            format("PnlPartnerResource/travel_map_gray_%d.png", spotPicture(i)).c_str(),
            format("PnlPartnerResource/travel_map_%d.png", spotPicture(i)).c_str(), kSpotPriority, true);
        spot->setPosition(mark->getPosition());
        spot->setName(format("Spot%d", i));
        // The button joins the mark's own parent, since it copies the mark's position and that
        // counts from this parent.
        mark->getParent()->addChild(spot);
        m_spots[static_cast<size_t>(i)] = spot;
    }
    for (int i = 0; i < kOptions; ++i) {
        Node* mark = m_optionMarks[static_cast<size_t>(i)];
        PressedButton* option =
            PressedButton::create("public/option_empty.png", "public/option_orange.png", kDialogPriority - 1, true);
        option->setPosition(mark->getPosition());
        option->setTouchRect(kOptionTouch);
        option->setTag(i);
        option->setName(format("Option%d", i));
        option->setEndCallback({this, &PnlTravelLayer::onOpt});
        mark->getParent()->addChild(option);
        m_options[static_cast<size_t>(i)] = option;
    }
    // Chosen only after the loop, because onOpt walks through all the options to clear the others
    // and colour their labels.
    onOpt(m_options[0].get());
    m_arrowAction = EffectResource::sharedInstance()->createEffectAnimate(kArrowEffect);
    if (m_arrowAction && m_arrows[0]->getParent()) {
        Sprite* arrow = Sprite::create();
        m_arrows[0]->getParent()->getParent()->addChild(arrow);
        m_arrowSprite = arrow;
        // Starting at the last arrow makes the first nextArrow wrap round to arrow 0: (14 + 1) %
        // 15 = 0.
        m_arrowIndex = kArrows - 1;
        nextArrow();
    }
    return this;
}

// Moves one sprite along the arrow marks without end: the sequence plays the effect at a mark,
// then calls this method again for the next. Without the sprite or the animation the chain does
// not start.
void PnlTravelLayer::nextArrow() {
    Sprite* arrow = m_arrowSprite.get();
    if (!arrow || !m_arrowAction) {
        return;
    }
    m_arrowIndex = (m_arrowIndex + 1) % kArrows;
    const Node* mark = m_arrows[static_cast<size_t>(m_arrowIndex)];
    arrow->setRotation(mark->getRotation());
    arrow->setPosition(placeInGrandparent(mark));
    // A clone is run each time, so m_arrowAction stays an unplayed template for the next mark.
    arrow->runAction(Sequence::create(m_arrowAction->clone(), CallFunc::create({this, &PnlTravelLayer::nextArrow})));
}

// Makes the options exclusive: the one passed in is selected and its label turns green, the others
// are cleared. Both the user's tap and loadLayer's first choice come through here.
void PnlTravelLayer::onOpt(Node* option) {
    for (int i = 0; i < kOptions; ++i) {
        PressedButton* button = m_options[static_cast<size_t>(i)].get();
        const bool chosen = button == option;
        if (button) {
            button->setSelected(chosen);
        }
        m_optionLabels[static_cast<size_t>(i)]->setColor(chosen ? kChosen : engine::kWhite);
    }
}

// The selected state of the buttons is the only record of the choice. With none selected it falls
// back to 0, the silver option; the result also indexes kGoldPrice and goes out with the request.
int PnlTravelLayer::getOptionIndex() const {
    for (int i = 0; i < kOptions; ++i) {
        if (const PressedButton* button = m_options[static_cast<size_t>(i)].get(); button && button->getSelected()) {
            return i;
        }
    }
    return 0;
}

// Prices the next travel, not the last one: with aptitude 305 and two travels done, the formula is
// asked for level 3 and travel 3. Set m_aptitude and m_travelCount before calling.
int PnlTravelLayer::silverPrice() const {
    return static_cast<int>(LIB_FORMULA::get_partner_travel_cost(static_cast<unsigned>(m_aptitude / kWordsPerLevel),
                                                                 static_cast<unsigned>(m_travelCount + 1)));
}

void PnlTravelLayer::setItem(unsigned partnerId, const char* name, int quality, int aptitude, int travelCount) {
    m_partnerId = partnerId;
    m_aptitude = aptitude;
    m_travelCount = travelCount;
    m_name->setString(name ? name : "");
    const Grade grades[] = {
        {"丁级", {0, 255, 0}}, {"丙级", {0, 0, 255}}, {"乙级", {139, 0, 255}}, {"甲级", {255, 127, 0}}};
    // Qualities 2 to 5 map to entries 0 to 3 of the table; with another value the label keeps its
    // text and colour.
    if (quality >= 2 && quality <= 5) {
        m_grade->setString(grades[quality - 2].text);
        m_grade->setColor(grades[quality - 2].colour);
    }
    m_aptitudeLabel->setString(format("X%d", aptitude / kWordsPerLevel));
    // The price is kept as well as shown, because canPay reads m_silverPrice.
    m_silverPrice = silverPrice();
    m_optionLabels[0]->setString(format("消耗银两%d", m_silverPrice));
    // Aptitude 305 stands for five lit spots, so spots 0 to 4 are selected and 5 to 15 cleared.
    const int lit = aptitude % kWordsPerLevel;
    for (int i = 0; i < kSpots; ++i) {
        if (PressedButton* spot = m_spots[static_cast<size_t>(i)].get()) {
            spot->setSelected(i < lit);
        }
    }
    setRate(lit);
    enableTravel(!atTop(aptitude));
}

// Whole percent, rounded down: 5 spots give 500 / 16 = 31%, and 16 give 100%.
void PnlTravelLayer::setRate(int spots) {
    m_rate->setString(format("完成度%d%%", spots * 100 / kSpots));
}

// A batch is checked at ten times the price of one travel, so option 2 needs 30 x 10 = 300 gold.
// The product is formed in 64 bits to keep a large silver price from overflowing.
bool PnlTravelLayer::canPay(int travels) const {
    const int option = getOptionIndex();
    UserData* user = UserData::sharedInstance();
    if (option == 0) {
        if (static_cast<int64_t>(user->getyxb()) < static_cast<int64_t>(m_silverPrice) * travels) {
            KvTopLayer::getInstance()->ShowTip("您的银两不足，进阶失败！");
            return false;
        }
        return true;
    }
    if (static_cast<int64_t>(user->getGold()) <
        static_cast<int64_t>(kGoldPrice[static_cast<size_t>(option)]) * travels) {
        KvTopLayer::getInstance()->ShowTip("您的黄金不足，进阶失败！");
        return false;
    }
    return true;
}

void PnlTravelLayer::onTravel([[maybe_unused]] Node* sender) {
    if (!canPay(1)) {
        return;
    }
    // Noted before the request goes out, as the reply is handled by this number.
    m_pending = 1;
    OnlineManager::sharedManager()->partnerTravelToOnline(m_partnerId, static_cast<uint32_t>(getOptionIndex()), false);
}

void PnlTravelLayer::onTravelBatch([[maybe_unused]] Node* sender) {
    if (!canPay(kBatch)) {
        return;
    }
    m_pending = kBatch;
    // The buttons stay off through the request and its replay. animate turns them on after the
    // tenth step, giveButtonsBack if the request fails.
    enableTravel(false);
    OnlineManager::sharedManager()->partnerTravelToOnline(m_partnerId, static_cast<uint32_t>(getOptionIndex()), true);
}

void PnlTravelLayer::enableTravel(bool enabled) {
    m_travel->setEnabled(enabled);
    m_travelBatch->setEnabled(enabled);
}

// Runs when the travel request fails. The aptitude has not moved then, so the buttons return
// unless the partner is at the top level.
void PnlTravelLayer::giveButtonsBack() {
    enableTravel(!atTop(m_aptitude));
}

void PnlTravelLayer::setAptitude(int aptitude) {
    // Silver travels raise the count whether they succeeded or not, by 1 or 10, and the new count
    // can change the next price; gold travels leave both alone.
    if (getOptionIndex() == 0) {
        m_travelCount += m_pending;
        m_silverPrice = silverPrice();
        m_optionLabels[0]->setString(format("消耗银两%d", m_silverPrice));
    }
    if (m_pending == 1) {
        // The outcome carries no success flag here: an unchanged word means the travel failed.
        if (aptitude == m_aptitude) {
            KvTopLayer::getInstance()->ShowTip("本次进阶失败！");
        } else {
            m_aptitude = aptitude;
            tureOn(aptitude);
            KvTopLayer::getInstance()->ShowTip("本次进阶成功！");
        }
        if (atTop(m_aptitude)) {
            enableTravel(false);
        }
        return;
    }
    // The batch gives only the final word, so the target and the number of steps are stored for
    // animate to fill in the steps between.
    m_batchTarget = aptitude;
    m_remaining = m_pending;
    // The first step comes one interval on, then nine more.
    schedule({this, &PnlTravelLayer::animate}, kStepSeconds, static_cast<uint32_t>(kBatch - 1));
}

// Replays one travel of a batch. Which steps succeed is drawn at random, but the ten together must
// land exactly on m_batchTarget: once it is reached the remaining steps fail, and once each
// remaining step is needed they succeed.
void PnlTravelLayer::animate([[maybe_unused]] float dt) {
    if (m_remaining <= 0) {
        return;
    }
    const int left = m_batchTarget - m_aptitude;
    bool success = false;
    if (m_aptitude == m_batchTarget) {
        success = false;
    } else if (left == m_remaining || left == m_remaining + kLevelJump) {
        // Only successes from here on can still reach the outcome.
        success = true;
    } else {
        success = DxUtils::getRandomNum(0, 1) == 1;
    }
    if (success) {
        ++m_aptitude;
        // Sixteen lit spots are never kept as a word: 315 becomes 316 and at once 400, the next
        // level with an empty map.
        if (m_aptitude % kWordsPerLevel == kSpots) {
            m_aptitude = (m_aptitude / kWordsPerLevel + 1) * kWordsPerLevel;
        }
        tureOn(m_aptitude);
    }
    // Counts up from 1 while m_remaining counts down: 10 left is step 1, 1 left is step 10.
    const int step = kBatch + 1 - m_remaining;
    KvTopLayer::getInstance()->ShowTip(format(success ? "第%d次进阶成功！" : "第%d次进阶失败！", step).c_str());
    --m_remaining;
    // At the top level the buttons stay off, as a further travel would have nowhere to go.
    if (m_remaining == 0 && !atTop(m_aptitude)) {
        enableTravel(true);
    }
}

// Takes the word after a success and finds the spot just gained: 305 plays spot 4. A word ending
// in 00 means the map was just filled, so 400 plays spot 15 and shows 100% rather than 0%.
void PnlTravelLayer::tureOn(int aptitude) {
    const int lit = aptitude % kWordsPerLevel;
    if (lit == 0) {
        playSpot(kSpots - 1);
        setRate(kSpots);
    } else {
        playSpot(lit - 1);
        setRate(lit);
    }
}

void PnlTravelLayer::playSpot(int spot) {
    PressedButton* button = m_spots[static_cast<size_t>(spot)].get();
    if (!button) {
        return;
    }
    Sprite* effect = Sprite::create();
    // The tag carries the spot number to spotPlayed, which receives nothing but the sprite.
    effect->setTag(spot);
    effect->setPosition(placeInGrandparent(button));
    if (Node* grandparent = button->getParent() ? button->getParent()->getParent() : nullptr) {
        grandparent->addChild(effect);
    }
    Animate* play = EffectResource::sharedInstance()->createEffectAnimate(kSpotEffect);
    if (play) {
        effect->runAction(Sequence::create(play, CallFunc::create({this, &PnlTravelLayer::spotPlayed})));
    } else {
        // Without an animation the spot is still lit, and a level still announced, by going
        // straight to the end step.
        spotPlayed(effect);
    }
}

// Ends a spot's effect: the spot lights up only now, after the effect has played. The last spot
// also starts the level picture.
void PnlTravelLayer::spotPlayed(Node* effect) {
    const int spot = effect->getTag();
    if (PressedButton* button = m_spots[static_cast<size_t>(spot)].get()) {
        button->setSelected(true);
    }
    effect->removeFromParent();
    if (spot != kSpots - 1) {
        return;
    }
    Node* holder = m_aptitudeLabel->getParent();
    Sprite* picture = Sprite::create(kLevelPicture);
    // Starts invisible for the fade-in. The picture rises for 1.5 seconds, being fully visible
    // after half of that, lingers for 1 and fades for 0.75: 3.25 seconds until levelShown.
    picture->setOpacity(0);
    const Point at{m_aptitudeLabel->getPositionX() - m_aptitudeLabel->getContentSize().width * 0.5f,
                   m_aptitudeLabel->getPositionY()};
    picture->setPosition(at);
    holder->addChild(picture);
    picture->runAction(
        Sequence::create({Spawn::create(MoveBy::create(kRiseSeconds, {0, kRise}), FadeIn::create(kFadeSeconds)),
                          DelayTime::create(kLinger), FadeOut::create(kFadeSeconds),
                          CallFunc::create({this, &PnlTravelLayer::levelShown})}));
}

// Clears the full map and shows the new level, which m_aptitude already holds: 400 gives X4.
void PnlTravelLayer::levelShown(Node* picture) {
    for (const auto& spot : m_spots) {
        if (PressedButton* button = spot.get()) {
            button->setSelected(false);
        }
    }
    m_aptitudeLabel->setString(format("X%d", m_aptitude / kWordsPerLevel));
    setRate(0);
    picture->removeFromParent();
}

void PnlTravelLayer::updateDeposit() {
    UserData* user = UserData::sharedInstance();
    const std::pair<LabelTTF*, uint32_t> amounts[] = {{m_gold, user->getGold()}, {m_silver, user->getyxb()}};
    for (const auto& [label, amount] : amounts) {
        label->setString(UserData::getShortNum(amount));
        label->setColor(engine::kWhite);
        label->setVisible(true);
        // The text is shortened, so the exact amount is kept in the tag for showDeposit to
        // compare. The cast back to uint32_t there restores amounts above the int32_t range.
        label->setTag(static_cast<int32_t>(amount));
    }
}

// Blinks in red the amounts that differ from what their label shows, and leaves the others alone.
// The new number is written by updateDeposit when the blink ends.
void PnlTravelLayer::showDeposit() {
    UserData* user = UserData::sharedInstance();
    const std::pair<LabelTTF*, uint32_t> amounts[] = {{m_gold, user->getGold()}, {m_silver, user->getyxb()}};
    for (const auto& [label, amount] : amounts) {
        if (static_cast<uint32_t>(label->getTag()) == amount) {
            continue;
        }
        // A second change during a blink starts it afresh instead of running two at once;
        // updateDeposit then makes the label white and visible again.
        label->stopAllActions();
        label->setColor(kChanged);
        label->runAction(
            Sequence::create(Blink::create(1, 3), CallFunc::create({this, &PnlTravelLayer::updateDeposit})));
    }
}

void PnlTravelLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
