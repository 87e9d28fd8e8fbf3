/*
 * Launches a projectile, moves it frame by frame and turns it into an explosion. init() places it
 * from the config row, picks one of three flights and hangs two children on it: the animated
 * picture and a hidden layer that serves as the hit box. updatePos() then advances the flight once
 * per call and records the step, while explode() swaps the animation and resizes the hit box.
 * Range, time, a dead owner and a finished blast all end in removeFromParent(), which goes through
 * the battle world or, without one, calls destroy() directly.
 */
#include "BattleScene/ThrowSprite.h"

#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/BattleWorld.h"
#include "Config/ThrowAttackConfig.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "ResourcesManager/ResourcesManager.h"
#include "ResourcesManager/ThrowResource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A curve is moved by an action on the node, the other two by updatePos(). With a type outside
// these three the object stays where init() put it.
enum ThrowType : int { kFlyStraight = 1, kFlyCurve = 2, kFlyFollow = 3 };
/// Attack types with a limit of their own.
enum ThrowLimit : int { kLimitRange = 3, kLimitTime = 5 };

constexpr int32_t kTagHitBox = 100;
constexpr int32_t kZHitBox = 10;
constexpr engine::Rgba kHitBoxColour{64, 64, 64, 128};
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
constexpr float kQuarterTurn = 90;

/// Moves `from` toward `to` by at most `step` (taken as a length).
float approach(float from, float to, float step) {
    // Lands exactly on `to` once it is within reach, so a follower does not swing to and fro
    // around its goal: with a step of 5, going from 10 to 30 gives 15, but from 28 to 30 gives 30.
    const float reach = std::abs(step);
    return std::abs(to - from) <= reach ? to : from + (to > from ? reach : -reach);
}

} // namespace

ThrowSprite* ThrowSprite::create(BattleUnitSprite* owner, const ThrowAttackConfig_t* row, const AttackInfo_t* attack,
                                 int skillCode, const BattleUnitConf& stats, float unused, int direction, float endX,
                                 float endY) {
    auto* projectile = engine::make<ThrowSprite>();
    return projectile->init(owner, row, attack, skillCode, stats, unused, direction, endX, endY) ? projectile : nullptr;
}

bool ThrowSprite::init(BattleUnitSprite* owner, const ThrowAttackConfig_t* row, const AttackInfo_t* attack,
                       int skillCode, const BattleUnitConf& stats, float unused, int direction, float endX,
                       float endY) {
    (void)unused;
    if (!owner || !row) {
        return false;
    }
    m_owner = owner;
    m_row = row;
    m_attack = attack;
    m_skillCode = skillCode;
    m_stats = stats;
    m_resource = ResourcesManager::sharedInstance()->getThrowConf(row->resID);

    auto* flying = engine::Sprite::create();
    if (m_resource && m_resource->moveAction) {
        if (engine::Animate* fly = ThrowResource::sharedInstance()->createAnimate(&*m_resource->moveAction)) {
            flying->runAction(engine::RepeatForever::create(fly));
        }
    }
    addChild(flying);
    m_flying = flying;

    // A direction that is neither kThrowAsOwner nor kThrowLeft counts as right. The side flips x
    // values alone: a start offset of (30, 50) becomes (-30, 50) for a mirrored throw.
    m_mirrored = direction == kThrowAsOwner ? owner->isFlipX() : direction == kThrowLeft;
    const float side = m_mirrored ? -1.0f : 1.0f;
    engine::Point start = owner->getPosition() + engine::Point(row->throwStart[0] * side, row->throwStart[1]);
    if (owner->getKind() == kUnitPartner) {
        start.y = owner->getCenterPosition().y;
    }
    setPosition(start);
    m_start = start;
    m_curvePosition = start;

    if (row->attackType == kLimitTime) {
        scheduleOnce({this, &ThrowSprite::timeIsUp}, row->attackValue);
    }
    const std::array<float, 4>& values = row->throwValues;
    switch (row->throwType) {
    case kFlyStraight:
        // Speeds here are per updatePos() call, not per second.
        m_velocity = {values[0] * side, values[1]};
        m_acceleration = {values[2] * side, values[3]};
        flying->setFlipX(m_mirrored);
        break;
    case kFlyCurve: {
        const float speed = values[0];
        const float height = values[1];
        // Both inner points of the curve are this one, halfway along x and at the absolute height
        // values[1], not a height above the start. From x 100 to 500 at speed 200 the flight takes
        // 2 seconds, with its control point at x 300.
        const engine::Point control((endX - start.x) / 2 + start.x, height);
        // A speed of 0 would never arrive; such a flight lands at once.
        const float duration = speed > 0 ? std::abs(endX - start.x) / speed : 0;
        runAction(engine::BezierTo::create(duration, {control, control, {endX, endY}}));
        break;
    }
    case kFlyFollow:
        m_follow = {values[0], values[1]};
        break;
    default:
        break;
    }

    const engine::Size box = m_resource ? m_resource->contentSize : engine::Size();
    const engine::Point offset =
        m_resource ? engine::Point(m_resource->collideStart.x * side, m_resource->collideStart.y) : engine::Point();
    auto* hitBox = engine::LayerColor::create(kHitBoxColour, box.width, box.height);
    // The layer's position is its lower left corner, so half the size comes off to centre it on
    // the offset: a 40 by 20 box at offset (0, 0) sits at (-20, -10).
    hitBox->setPosition(offset - box.center());
    hitBox->setVisible(false);
    addChild(hitBox, kZHitBox, kTagHitBox);
    m_hitBox = hitBox;
    return true;
}

engine::Point ThrowSprite::updatePos() {
    // Cleared first, so a follower removed below reports no step.
    m_lastStep = {};
    const engine::Point old = getPosition();
    engine::Point next = old;
    switch (m_row->throwType) {
    case kFlyStraight:
        // Acceleration counts before the move: a velocity of 10 with an acceleration of 2 moves
        // 12, then 14.
        m_velocity += m_acceleration;
        next = old + m_velocity;
        break;
    case kFlyCurve:
        // The curve's action has moved it since the last frame.
        next = old;
        m_lastStep = next - m_curvePosition;
        m_curvePosition = next;
        break;
    case kFlyFollow: {
        BattleUnitSprite* owner = m_owner;
        // The owner is held weakly, so it can be null here once the unit is gone.
        if (!owner || owner->getHp() < 1) {
            removeFromParent();
            return {};
        }
        const float side = owner->isFlipX() ? -1.0f : 1.0f;
        const engine::Point goal =
            owner->getPosition() + engine::Point(m_row->throwStart[0] * side, m_row->throwStart[1]);
        next = {approach(old.x, goal.x, m_follow.x), approach(old.y, goal.y, m_follow.y)};
        break;
    }
    default:
        break;
    }
    if (m_row->throwType != kFlyCurve) {
        m_lastStep = next - old;
    }
    // With x passed before y, atan2 measures from straight up: a step to the right gives 90, less
    // a quarter turn is 0, and the picture stays level. A mirrored one flying left gets -90 + 90 =
    // 0 too. Without a step there is no direction, so the last angle is kept.
    if (m_lastStep != engine::Point()) {
        const float angle = std::atan2(m_lastStep.x, m_lastStep.y) * kDegreesPerRadian;
        setRotation(m_mirrored ? angle + kQuarterTurn : angle - kQuarterTurn);
    }
    setPosition(next);
    if (m_row->attackType == kLimitRange && next.distanceTo(m_start) >= m_row->attackValue) {
        removeFromParent();
        return {};
    }
    return next;
}

void ThrowSprite::explode(engine::Point point) {
    m_flying->stopAllActions();
    const engine::Point offset = m_resource ? m_resource->explodeStart : engine::Point();
    setPosition(point + offset);
    engine::Animate* blast = m_resource && m_resource->attackAction
                                 ? ThrowResource::sharedInstance()->createAnimate(&*m_resource->attackAction)
                                 : nullptr;
    // Removal is left to an action even when there is no blast, because a direct call could clear
    // m_hitBox, which the lines below still use.
    engine::CallFunc* done = engine::CallFunc::create({this, [this] { removeFromParent(); }});
    if (blast) {
        m_flying->runAction(engine::Sequence::create(blast, done));
    } else {
        m_flying->runAction(done);
    }
    // The box is resized about its own centre: 40 wide at x -20 has its centre at 0, so a blast
    // 100 wide moves it to x -50.
    const engine::Point centre = m_hitBox->getPosition() + m_hitBox->getContentSize().center();
    const engine::Size size = m_resource ? m_resource->explodeSize : engine::Size();
    m_hitBox->setContentSize(size);
    m_hitBox->setPosition(centre - size.center());
    m_exploded = true;
}

engine::Rect ThrowSprite::getAttackRect() const {
    // Only positions are added, so the rectangle stays upright however the sprite is rotated.
    return {m_hitBox->getPosition() + getPosition(), m_hitBox->getContentSize()};
}

int ThrowSprite::getAttackType() const {
    return m_row ? m_row->attackType : 0;
}

void ThrowSprite::setAttacRectVisible(bool visible) {
    m_hitBox->setVisible(visible);
}

void ThrowSprite::removeFromParent() {
    if (BattleWorld* world = BattleWorld::current()) {
        world->removeThrowSprite(this);
    } else {
        destroy();
    }
}

void ThrowSprite::destroy() {
    removeAllChildrenWithCleanup(true);
    // Both point to children just removed. explode(), getAttackRect() and setAttacRectVisible()
    // use them, so those calls belong before this one.
    m_flying = nullptr;
    m_hitBox = nullptr;
    // Not removeFromParent(), which without a battle world would lead straight back here.
    removeFromParentAndCleanup(true);
}

void ThrowSprite::timeIsUp(float dt) {
    (void)dt;
    unschedule({this, &ThrowSprite::timeIsUp});
    removeFromParent();
}
