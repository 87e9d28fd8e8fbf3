/*
 * Animates a hero across one tower floor and reports when he is done. Each run pairs a way, made
 * of moves and fades, with a parallel change of scale, and ends by calling the owner with this
 * node. Durations are fractions multiplied by the speed value, so a larger value makes a slower
 * run. If no hero could be created, the notice is sent at once and the tower's climb still goes
 * on.
 */
#include "Community/Tower/FloorNode.h"

#include "Community/CmtHero.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/TextureCache.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int32_t kWallZ = 128;
constexpr int32_t kPlateZ = 129;
constexpr float kPlateX = 50;
constexpr float kHeroY = 75;
constexpr float kMiddleY = 50;
constexpr Point kStairs{50, 75};
constexpr Point kStairsTop{5, 125};
constexpr float kStandScale = 0.58f;
constexpr float kEnterScale = 0.55f;
// The hero's way across the floor and his growing as he nears are tagged, so that they stop without his stride.
constexpr int32_t kWayTag = 1;
constexpr int32_t kGrowthTag = 2;

// Picks the look for the hero on the floor: a non-zero resource id wins over the role id, and 1
// serves when no hero is loaded.
uint32_t heroUnit() {
    const HeroData* hero = UserData::sharedInstance()->getHero();
    if (!hero) {
        return 1;
    }
    // A hero's look is his profession's unless the login named another.
    return hero->resourceId != 0 ? hero->resourceId : hero->getRoleId();
}

} // namespace

FloorNode* FloorNode::create(const Owner& owner) {
    return engine::create<FloorNode>(owner);
}

bool FloorNode::init(const Owner& owner) {
    if (!Sprite::init()) {
        return false;
    }
    setTexture(TextureCache::sharedTextureCache()->addImage("tower/tower_floor.png"));
    m_owner = owner;
    const Size size = getContentSize();
    Sprite* left = Sprite::create("tower/left.png");
    left->setAnchorPoint({1, 0});
    left->setPosition(0, 0);
    addChild(left, kWallZ);
    Sprite* right = Sprite::create("tower/right.png");
    right->setAnchorPoint({0, 0});
    right->setPosition(size.width, 0);
    addChild(right, kWallZ);
    Scale9Sprite* plate = Scale9Sprite::create("tower/txt_background.png");
    plate->setPreferredSize({76, 40});
    plate->setPosition(kPlateX, 0);
    addChild(plate, kPlateZ);
    // The label is kept by a weak reference and filled by setFloorNum, which the tower calls after
    // creation and after each step up.
    LabelTTF* number = LabelTTF::create("", "Arial-BoldMT", 20);
    number->setPosition(38, 22);
    plate->addChild(number);
    m_number = number;
    // The hero starts unseen at the right edge, turned by the flip, and stays hidden until a run
    // or the tower shows him. If he cannot be created, the floor is still valid and m_hero stays
    // empty.
    if (CmtHero* hero = CmtHero::create(static_cast<int>(heroUnit()), "", {size.width, kHeroY}, false, 0)) {
        hero->setScale(kStandScale);
        hero->setFlipX(true);
        hero->playstand();
        hero->setOpacity(0);
        hero->setVisible(false);
        addChild(hero, 1);
        m_hero = hero;
    }
    return true;
}

// Passing the current hero again changes nothing, and null just removes the old one. A hero who
// stands under another parent is taken from there first, since a node has one parent at a time.
void FloorNode::setHero(CmtHero* hero) {
    CmtHero* old = m_hero.get();
    if (old == hero) {
        return;
    }
    if (old) {
        old->removeFromParent();
    }
    m_hero = hero;
    if (hero && hero->getParent() != this) {
        hero->removeFromParent();
        addChild(hero, 1);
    }
}

void FloorNode::setFloorNum(int floor) {
    m_floor = floor;
    m_number->setString(engine::format("%d", floor));
}

void FloorNode::reset() {
    // Actions are stopped by tag so that an unfinished run cannot go on moving or scaling him
    // after the values below are written. Visibility is left as it is; zero opacity is what hides
    // him here.
    if (CmtHero* hero = m_hero.get()) {
        hero->stopActionByTag(kWayTag);
        hero->stopActionByTag(kGrowthTag);
        hero->playstand();
        hero->setScale(kEnterScale);
        hero->setOpacity(0);
        hero->setPosition(getContentSize().width, kHeroY);
    }
}

void FloorNode::heroEnterFloor(bool stop) {
    // Both entries start with a fade-in and a move from the right edge, so opacity, scale and
    // position must be put back first.
    reset();
    if (stop) {
        heroRunToCenter();
    } else {
        heroRunNoStop();
    }
}

void FloorNode::heroRunToCenter() {
    CmtHero* hero = m_hero.get();
    if (!hero) {
        return noticeToTower(nullptr);
    }
    hero->setVisible(true);
    hero->playrun();
    const Point middle(getContentSize().width / 2, kMiddleY);
    // He fades in for 0.2 and walks for 0.8, so at a speed value of 1 he arrives after one second,
    // and at 2 after two.
    walk(*hero,
         Sequence::create({FadeIn::create(seconds(0.2f)), MoveTo::create(seconds(0.8f), middle),
                           CallFunc::create({this, &FloorNode::heroStopInCenter})}),
         Sequence::create({DelayTime::create(seconds(0.2f)), ScaleTo::create(seconds(8.0f), 0.6f)}));
}

void FloorNode::heroStopInCenter([[maybe_unused]] Node* sender) {
    if (CmtHero* hero = m_hero.get()) {
        // The stride has no end of its own in the way's sequence, so it is changed to standing
        // here before the tower hears of the stop.
        hero->playstand();
    }
    noticeToTower(nullptr);
}

void FloorNode::heroRunNoStop() {
    CmtHero* hero = m_hero.get();
    if (!hero) {
        return noticeToTower(nullptr);
    }
    hero->setVisible(true);
    hero->playrun();
    const Point middle(getContentSize().width / 2, kMiddleY);
    // Way and scale last equally long: 0.2 + 0.8 + 0.6 + 0.3 + 0.2 and 0.2 + 0.8 + 0.8 + 0.3 both
    // make 2.1 times the speed value. The notice comes last, when he has faded out, so the tower
    // does not slide while he is still in view.
    walk(*hero,
         Sequence::create({FadeIn::create(seconds(0.2f)), MoveTo::create(seconds(0.8f), middle),
                           MoveTo::create(seconds(0.6f), kStairs), MoveTo::create(seconds(0.3f), kStairsTop),
                           FadeOut::create(seconds(0.2f)), CallFunc::create({this, &FloorNode::noticeToTower})}),
         Sequence::create({DelayTime::create(seconds(0.2f)), ScaleTo::create(seconds(0.8f), 0.6f),
                           ScaleTo::create(seconds(0.8f), 0.58f), ScaleTo::create(seconds(0.3f), 0.5f)}));
}

// Unlike the entries this does not reset him: he sets off from where he stands, which
// resetFloorLayer made the middle of the floor. Both sequences last 1.1 times the speed value.
void FloorNode::heroRun() {
    CmtHero* hero = m_hero.get();
    if (!hero) {
        return noticeToTower(nullptr);
    }
    hero->setVisible(true);
    hero->playrun();
    walk(*hero,
         Sequence::create({MoveTo::create(seconds(0.6f), kStairs), MoveTo::create(seconds(0.3f), kStairsTop),
                           FadeOut::create(seconds(0.2f)), CallFunc::create({this, &FloorNode::noticeToTower})}),
         Sequence::create({ScaleTo::create(seconds(0.8f), 0.58f), ScaleTo::create(seconds(0.3f), 0.5f)}));
}

// Two separate actions run side by side, and the tags let reset stop exactly these two.
void FloorNode::walk(CmtHero& hero, Action* way, Action* growth) {
    way->setTag(kWayTag);
    growth->setTag(kGrowthTag);
    hero.runAction(way);
    hero.runAction(growth);
}

// Serves both as the last step of a sequence and as a direct call, so the argument is ignored and
// the owner gets this floor as sender.
void FloorNode::noticeToTower([[maybe_unused]] Node* sender) {
    if (m_owner) {
        m_owner(this);
    }
}
