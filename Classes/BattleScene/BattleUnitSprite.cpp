/*
 * Runs one fighting unit as a state machine of actions joined to simple per-step physics. Commands
 * such as goForward() and moveJump() check that the change is allowed, and changeAction() then
 * leads to enterAction(), which sets the speed, the acceleration and the animation. Many actions
 * end through a callback queued behind their animation; those that depend on the ground end in
 * update(), which moves the unit and reads the obstacle bits. The animations, body box and speeds
 * come from the unit resource, so initWithResource() has to succeed before the unit can act.
 */
#include "BattleScene/BattleUnitSprite.h"

#include "BattleScene/AttackedEffectEngine.h"
#include "BattleScene/BattleLogic.h"
#include "BattleScene/BattleWorld.h"
#include "BattleScene/CalculateDamage.h"
#include "BattleScene/MapCoord.h"
#include "BattleScene/ObstacleCollision.h"
#include "BattleScene/ThrowEngine.h"
#include "BattleScene/ThrowSprite.h"
#include "Config/BattleMissionConf.h"
#include "Config/ThrowAttackConfig.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Services/AudioEngine.h"
#include "Global.h"
#include "Notifications.h"
#include "ResourcesManager/ResourcesManager.h"
#include "ResourcesManager/ThrowResource.h"
#include "ResourcesManager/UnitResource.h"

#include <algorithm>
#include <cmath>

namespace {

// Animation kinds of the unit resource, keyed by the action that plays them.
constexpr int kAnimStand = 1;
constexpr int kAnimRun = 2;
constexpr int kAnimJumpUp = 3;
constexpr int kAnimFall = 4;
constexpr int kAnimLand = 5;
constexpr int kAnimGetUp = 19;
constexpr int kAnimRoll = 22;
// The second copy of the fall, played after an attack that ended in the air.
constexpr int kAnimAirFall = 6;
// Lying on the ground shows this reaction.
constexpr size_t kLyingReaction = 4;

constexpr float kRecoverInterval = 20.0f;
constexpr float kShadowFade = 640;
constexpr float kStill = 0.0001f;
constexpr const char* kRollSound = "music/shanbi.mp3";

// Passes null through, so a picture set that could not be built reaches playAnimation() as a
// missing animation instead of failing here.
engine::Animate* animateOf(engine::Animation* animation) {
    return animation ? engine::Animate::create(animation) : nullptr;
}

} // namespace

BattleUnitSprite::~BattleUnitSprite() = default;

void BattleUnitSprite::playEffectSound(const std::string& name) {
    if (!name.empty()) {
        engine::AudioEngine::sharedEngine()->playEffect("music/" + name);
    }
}

bool BattleUnitSprite::init(const BattleUnitConf& stats) {
    return initWithResource(stats, ResourcesManager::sharedInstance()->getUnitResConf(stats.resourceID));
}

bool BattleUnitSprite::initWithResource(const BattleUnitConf& stats, const UnitResource_t* resource) {
    engine::SpriteFrame* frame =
        resource ? engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(resource->roleFile) : nullptr;
    // Checked before any member is written, so a failed init leaves no half-filled stats or
    // resource behind.
    if (!frame) {
        engine::logAssertion("Unit Resource error!");
        return false;
    }
    // The body, the hit boxes and the shadow are measured from the sprite's centre, so it is placed by its centre.
    engine::Sprite::init();
    setDisplayFrame(frame);
    m_stats = stats;
    // Must be set before the caching below, which reads the sheets from it, and the caching must
    // come before enterAction(), which looks the standing animation up.
    m_resource = resource;

    for (int kind : {kAnimStand, kAnimRun, kAnimJumpUp, kAnimFall, kAnimLand, kAnimGetUp}) {
        cacheAnimation(kind, kind);
    }
    cacheAnimation(kAnimAirFall, kAnimFall);
    for (const AnimationInfo_t& reaction : resource->beHit) {
        // A reaction that could not be built is still stored, as null, so that an index here
        // always means the same row as in `resource->beHit`.
        m_hitReactions.emplace_back(animateOf(buildFrameAnimation(resource->resFile, reaction.frameStart,
                                                                  reaction.frameCount, UnitResource::kFrameTime)));
    }
    // The unit is born standing.
    enterAction(kRoleActionStandby, true);

    const bool big = stats.kind == kUnitBoss || stats.kind == kUnitEnemyHero;
    // A unit whose sheets carry its own shadow draws it from the texture of its figure, so that the two join in
    // one draw call; the shadow's picture is the same.
    const std::string ownShadow = resource->resFile + "shadow.png";
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    m_shadow = !big && frames->hasSpriteFrame(ownShadow)
                   ? engine::Sprite::createWithSpriteFrameName(ownShadow)
                   : engine::Sprite::create(big ? "BattleUI/boss_shadow.png" : "BattleUI/shadow.png");
    if (big) {
        // The glow pulses in a loop of 0.6 s. It is a child of the shadow and runs its own action,
        // so it shrinks with the shadow and goes on when enterAction() stops the unit's actions.
        engine::Sprite* glow = engine::Sprite::create("BattleUI/boss_shadow.png");
        glow->setPosition(m_shadow->getContentSize().center());
        glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.2f), engine::FadeTo::create(0.3f, kHalfOpacity)),
            engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.0f), engine::FadeTo::create(0.3f, kFullOpacity)))));
        m_shadow->addChild(glow);
    }
    m_shadow->setPosition(getFootPosition());
    addChild(m_shadow, -1);

    const engine::Rect body = getLocalUnitRect();
    m_bodyOutline = engine::LayerColor::create({0, 100, 100, 128}, body.size.width, body.size.height);
    m_bodyOutline->setPosition(body.origin);
    m_bodyOutline->setVisible(false);
    addChild(m_bodyOutline, 1, kTagBodyOutline);
    m_unitOutline = engine::LayerColor::create({0, 0, 255, 128}, body.size.width, body.size.height);
    m_unitOutline->setPosition(body.origin);
    m_unitOutline->setVisible(false);
    addChild(m_unitOutline, 1);
    m_attackOutline = engine::LayerColor::create({255, 0, 0, 128});
    // Starts empty because the attack box depends on the attack in progress; setAttacRectShow()
    // sizes it when the outlines are shown.
    m_attackOutline->setContentSize({});
    m_attackOutline->setVisible(false);
    addChild(m_attackOutline, 1);

    schedule({this, &BattleUnitSprite::recoverHp}, kRecoverInterval);
    return true;
}

// Stores the frames of `kind` under `key`; the two differ for the air fall, which is found under 6
// but uses the frames of kind 4. A kind that the resource lacks leaves the key empty, and
// cachedAnimation() then returns null.
void BattleUnitSprite::cacheAnimation(int key, int kind) {
    const auto found = m_resource ? m_resource->animations.find(kind) : decltype(m_resource->animations.end()){};
    // The null test has to come first: without a resource `found` is only a default iterator,
    // which must not be compared.
    if (!m_resource || found == m_resource->animations.end()) {
        return;
    }
    m_animations[key] = animateOf(buildFrameAnimation(m_resource->resFile, found->second.frameStart,
                                                      found->second.frameCount, UnitResource::kFrameTime));
}

engine::Action* BattleUnitSprite::cachedAnimation(int kind) const {
    const auto found = m_animations.find(kind);
    return found == m_animations.end() ? nullptr : found->second.get();
}

engine::Action* BattleUnitSprite::hitReaction(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_hitReactions.size()) {
        return nullptr;
    }
    return m_hitReactions[static_cast<size_t>(index)];
}

// Plays `animation` once or in a loop, with `then` called after a single run. A looping animation
// has no end, so `then` is ignored for it.
void BattleUnitSprite::playAnimation(engine::Action* animation, bool forever, void (BattleUnitSprite::*then)()) {
    auto* timed = dynamic_cast<engine::ActionInterval*>(animation);
    if (!timed) {
        // A missing animation must not hold the unit in its action: what follows its end comes at the next frame.
        if (then) {
            // Queued as an action rather than called directly: `then` usually changes the action,
            // and doing so at once would re-enter enterAction() before the current entry had
            // finished, for example before enterHitting() reaches throwObject().
            runAction(engine::CallFunc::create({this, then}));
        }
        return;
    }
    if (forever) {
        runAction(engine::RepeatForever::create(timed));
    } else if (then) {
        runAction(engine::Sequence::create(timed, engine::CallFunc::create({this, then})));
    } else {
        runAction(timed);
    }
}

float BattleUnitSprite::moveSpeed() const {
    return m_resource ? m_resource->moveSpeed : 0;
}

float BattleUnitSprite::jumpSpeed() const {
    return m_resource ? m_resource->jumpSpeed : 0;
}

void BattleUnitSprite::changeAction(kRoleActionType action, kRoleDirectionType direction) {
    // kRoleDirectionStop means "keep facing as now"; an unmirrored sprite faces right.
    const bool right = direction == kRoleDirectionStop ? !isFlipX() : direction == kRoleDirectionForward;
    changeAction(action, right);
}

// The check only reports: the action is entered either way. Commands that may be refused therefore
// ask canChangeUnitAction() themselves before calling this.
void BattleUnitSprite::changeAction(kRoleActionType action, bool facingRight) {
    if (!BattleLogic::canChangeUnitAction(m_action, action)) {
        engine::logAssertion("BattleUnitSprite::changeAction:297 Change action error");
    }
    enterAction(action, facingRight);
}

void BattleUnitSprite::enterAction(kRoleActionType action, bool facingRight) {
    setColor({255, 255, 255});
    // Also drops the callback queued behind the old animation, which would otherwise fire during
    // the new action and end it early.
    stopAllActions();
    // Action and facing are set before the switch because the helpers below read them:
    // enterHitting() and enterAttackEnd() test m_action, and runAttackAnimation() takes its sign
    // from isFlipX().
    m_action = action;
    setFlipX(!facingRight);
    const float side = facingRight ? 1.0f : -1.0f;
    const float gravity = Global::_jump_accelerated_speed_y;

    switch (action) {
    case kRoleActionStandby:
        m_speed = {};
        m_acceleration = {0, gravity};
        playAnimation(cachedAnimation(kAnimStand), true, nullptr);
        break;
    case kRoleActionRun:
        m_speed = {side * moveSpeed(), 0};
        // Gravity stays on while running. It presses the unit onto the ground at each step, and
        // update() turns a run without the ground bit into a fall.
        m_acceleration = {0, gravity};
        playAnimation(cachedAnimation(kAnimRun), true, nullptr);
        break;
    case kRoleActionJumpUp:
        // The jump starts straight up; sideways speed comes from goForward() or goBack() while the
        // unit is in the air.
        m_speed = {0, jumpSpeed()};
        m_acceleration = {0, gravity};
        playAnimation(cachedAnimation(kAnimJumpUp), false, &BattleUnitSprite::jumpUpDone);
        break;
    case kRoleActionFall:
        // Speed and acceleration are left alone on purpose of continuity: the fall carries on the
        // arc of the jump, or the sideways speed of a run that left a ledge. It has no callback,
        // as update() ends it on landing.
        playAnimation(cachedAnimation(kAnimFall), false, nullptr);
        break;
    case kRoleActionLand:
        m_speed = {};
        m_acceleration = {0, gravity};
        playAnimation(cachedAnimation(kAnimLand), false, &BattleUnitSprite::resetStandby);
        break;
    case kRoleActionAirFall:
        m_speed = {};
        m_acceleration = {0, gravity};
        playAnimation(cachedAnimation(kAnimAirFall), false, nullptr);
        break;
    case kRoleActionJumpAttackBegin:
    case kRoleActionAttackBegin:
    case kRoleActionSkillBegin:
        statueAttackBegin(facingRight);
        break;
    case kRoleActionJumpAttackValid:
    case kRoleActionAttackValid:
    case kRoleActionSkillValid:
        enterHitting(facingRight);
        break;
    case kRoleActionJumpAttackEnd:
    case kRoleActionAttackEnd:
    case kRoleActionSkillEnd:
        enterAttackEnd();
        break;
    case kRoleActionHurt:
        enterHurt(facingRight);
        break;
    case kRoleActionKnockDown:
        enterKnockDown(facingRight);
        break;
    case kRoleActionLieDown:
        enterLieDown();
        break;
    case kRoleActionGetUp:
        m_speed = {};
        m_acceleration = {0, gravity};
        playAnimation(cachedAnimation(kAnimGetUp), false, &BattleUnitSprite::resetStandby);
        break;
    case kRoleActionRoll:
        // Twice the running speed in the direction faced: with a move speed of 4, a roll to the
        // left gets -8.
        m_speed = {side * 2 * moveSpeed(), 0};
        m_acceleration = {0, gravity};
        playAnimation(cachedAnimation(kAnimRoll), false, &BattleUnitSprite::resetStandby);
        break;
    default:
        break;
    }
}

void BattleUnitSprite::enterHitting(bool facingRight) {
    // A hit in the air lasts until update() finds ground, so it gets no callback; the ground
    // attack and the skill end with their animation.
    runAttackAnimation(1, m_action == kRoleActionJumpAttackValid ? nullptr : &BattleUnitSprite::attackValidEnd);
    if (engine::Node* effect = getChildByTag(kTagAttackEffect)) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(effect)) {
            // The unit can turn during the wind-up, after the effect was created, so the effect is
            // mirrored again to match.
            sprite->setFlipX(!facingRight);
        }
    }
    throwObject();
    statueAttackValid();
}

void BattleUnitSprite::enterHurt(bool facingRight) {
    removeChildByTag(kTagAttackEffect);
    setColor({255, 0, 0});
    // The push goes backwards from the side faced: m_pushX of 3 gives -3 when facing right and 3
    // when facing left. m_pushAddY takes the place of gravity for the length of the reaction.
    m_speed = {facingRight ? -m_pushX : m_pushX, m_pushY};
    m_acceleration = {0, m_pushAddY};
    // Drops the queued follow-ups, so that an interrupted combo does not resume after the
    // recovery.
    m_comboQueue.clear();
    auto* reaction = dynamic_cast<engine::FiniteTimeAction*>(hitReaction(m_hitIndex));
    if (reaction) {
        // Stretches or shortens the reaction to the recovery time, since its end is what returns
        // the unit to standby. The duration is written into the stored reaction itself, so it is
        // set anew for each hurt.
        reaction->setDuration(m_hitRecover);
    }
    playAnimation(reaction, false, &BattleUnitSprite::resetStandby);
}

void BattleUnitSprite::enterKnockDown(bool facingRight) {
    removeChildByTag(kTagAttackEffect);
    m_comboQueue.clear();
    // With an index outside the table the unit keeps its present speed and plays nothing; the
    // action still ends when update() finds ground.
    if (m_resource && m_hitIndex >= 0 && static_cast<size_t>(m_hitIndex) < m_resource->beHit.size()) {
        const AnimationInfo_t& fly = m_resource->beHit[static_cast<size_t>(m_hitIndex)];
        m_speed = {facingRight ? -fly.selfSpeedX : fly.selfSpeedX, fly.selfSpeedY};
        // The signs of speed and acceleration are opposite, so positive table values brake the
        // flight: facing right, 5 and 1 give a speed of -5 that goes to -4, then -3.
        m_acceleration = {facingRight ? fly.selfSpeedAddX : -fly.selfSpeedAddX, fly.selfSpeedAddY};
        playAnimation(hitReaction(m_hitIndex), false, nullptr);
    }
}

void BattleUnitSprite::enterLieDown() {
    m_speed.x = 0;
    m_acceleration.x = 0;
    const size_t count = m_hitReactions.size();
    // With five or more reactions index 4 is used, with three the last one, index 2. With none,
    // `count - 1` wraps round, but the test of `count` on the next line keeps it from being used
    // as an index.
    const size_t lying = count > kLyingReaction ? kLyingReaction : count - 1;
    playAnimation(count ? m_hitReactions[lying].get() : nullptr, false, &BattleUnitSprite::resetFallOver);
}

// Plays one phase of the current attack, where 1 is the hit and 2 the ending, and takes the unit's
// motion from that phase's row, mirrored to its facing. For a missing phase it returns false and
// keeps the motion as it was, but `then` still follows, so the attack does not stall.
bool BattleUnitSprite::runAttackAnimation(int index, void (BattleUnitSprite::*then)()) {
    if (!m_currentAttack || index < 0 || static_cast<size_t>(index) >= m_currentAttack->animations.size()) {
        playAnimation(nullptr, false, then);
        return false;
    }
    const AnimationInfo_t& info = m_currentAttack->animations[static_cast<size_t>(index)];
    const float side = isFlipX() ? -1.0f : 1.0f;
    m_speed = {side * info.selfSpeedX, info.selfSpeedY};
    m_acceleration = {side * info.selfSpeedAddX, info.selfSpeedAddY};
    playAnimation(animateOf(attackAnimation(info)), false, then);
    return true;
}

engine::Animation* BattleUnitSprite::attackAnimation(const AnimationInfo_t& info) {
    if (!m_resource) {
        return nullptr;
    }
    const float delay = info.frameTime > 0 ? info.frameTime : UnitResource::kFrameTime;
    // The key holds the delay after the default was filled in, so a row with no frame time shares
    // its entry with one that names the default. The sheet is not part of the key because the
    // cache belongs to one unit with one resource.
    const auto key = std::make_tuple(info.frameStart, info.frameCount, delay);
    if (const auto found = m_attackAnimations.find(key); found != m_attackAnimations.end()) {
        return found->second;
    }
    // An animation with a missing frame is not kept: the frame is reported at every attack that needs it.
    engine::Animation* animation = buildFrameAnimation(m_resource->resFile, info.frameStart, info.frameCount, delay);
    if (animation) {
        m_attackAnimations.emplace(key, animation);
    }
    return animation;
}

void BattleUnitSprite::enterAttackEnd() {
    addcombo();
    if (!m_comboQueue.empty()) {
        // The front entry is the attack just finished; whatever remains is the next step. A queue
        // of two leaves one and chains on, a queue of one goes to the ending phase.
        m_comboQueue.pop_front();
    }
    if (!m_comboQueue.empty()) {
        if (m_action == kRoleActionAttackEnd && isStanding()) {
            // The next step faces the direction last commanded, so the player can turn between the
            // hits of a combo; with no direction held the facing stays.
            changeAction(kRoleActionAttackBegin, m_intent);
            return;
        }
        if (m_action == kRoleActionSkillEnd) {
            changeAction(kRoleActionSkillBegin, m_intent);
            return;
        }
    }
    if (!m_currentAttack || m_currentAttack->animations.size() < 3) {
        m_skillCode = 0;
        return;
    }
    runAttackAnimation(2, &BattleUnitSprite::attackOverEnd);
}

void BattleUnitSprite::startAttackEffect() {
    removeChildByTag(kTagAttackEffect);
    if (!m_currentAttack) {
        return;
    }
    engine::Sprite* effect = engine::Sprite::create();
    // Converts the body's centre into the sprite's own coordinates, which start at its lower left
    // corner: for a 200 x 100 sprite with offPos (10, 0) the effect lands at (110, 50).
    effect->setPosition(getCenterPosition() - getPosition() + getContentSize().center());
    effect->setFlipX(isFlipX());
    addChild(effect, 1, kTagAttackEffect);
    const float screenX = getScreenPosition().x;
    const float width = Global::_screen_width;
    // The sound is heard up to half a screen beyond either edge: on a width of 960, from -480 to
    // 1440.
    if (!m_currentAttack->music.empty() && screenX >= -0.5f * width && screenX <= 1.5f * width) {
        playEffectSound(m_currentAttack->music);
    }
    std::vector<engine::FiniteTimeAction*> steps;
    for (const AttackEffectInfo_t& picture : m_currentAttack->effectOnAttack) {
        if (engine::Animate* animate = UnitResource::sharedInstance()->createAnimate(&picture)) {
            steps.push_back(animate);
        }
    }
    // The last picture's flag decides the scale for the whole chain.
    if (!m_currentAttack->effectOnAttack.empty() && m_currentAttack->effectOnAttack.back().isScale) {
        effect->setScale(2);
    }
    // Added last, so that the effect node removes itself once its pictures are over. It also
    // guarantees at least one step, which steps.front() below relies on.
    steps.push_back(engine::RemoveSelf::create());
    engine::FiniteTimeAction* chain = steps.front();
    for (size_t i = 1; i < steps.size(); ++i) {
        chain = engine::Sequence::createWithTwoActions(chain, steps[i]);
    }
    effect->runAction(chain);
}

// Commands.

void BattleUnitSprite::goForward() {
    // During a skill that fixes the unit in place the command is dropped whole, before even the
    // intent is recorded.
    if (BattleLogic::isSkill(m_action) && m_currentAttack && !m_currentAttack->moveable) {
        return;
    }
    m_intent = kRoleDirectionForward;
    // Relies on the order of the enum: the range from run to fall covers the actions that can be
    // steered freely.
    if (m_action >= kRoleActionRun && m_action <= kRoleActionFall) {
        setFlipX(false);
        m_speed.x = moveSpeed();
    } else if (m_action == kRoleActionJumpAttackBegin || m_action == kRoleActionJumpAttackValid) {
        // An attack in the air can be steered but not turned, so its hit box keeps its side.
        m_speed.x = moveSpeed();
    } else if (m_action == kRoleActionAttackBegin && isFlipX()) {
        setFlipX(false);
        // Turning in the wind-up mirrors the lunge as well: a speed of -3 becomes 3, and the
        // acceleration flips with it so that the motion keeps its shape.
        m_speed.x = -m_speed.x;
        m_acceleration.x = -m_acceleration.x;
    } else if (BattleLogic::canChangeUnitAction(m_action, kRoleActionRun)) {
        changeAction(kRoleActionRun, true);
    }
}

void BattleUnitSprite::goBack() {
    if (BattleLogic::isSkill(m_action) && m_currentAttack && !m_currentAttack->moveable) {
        return;
    }
    // Recorded even when no branch below applies, because enterAttackEnd() reads it later to aim
    // the next combo step.
    m_intent = kRoleDirectionBack;
    if (m_action >= kRoleActionRun && m_action <= kRoleActionFall) {
        setFlipX(true);
        m_speed.x = -moveSpeed();
    } else if (m_action == kRoleActionJumpAttackBegin || m_action == kRoleActionJumpAttackValid) {
        m_speed.x = -moveSpeed();
    } else if (m_action == kRoleActionAttackBegin && !isFlipX()) {
        setFlipX(true);
        m_speed.x = -m_speed.x;
        m_acceleration.x = -m_acceleration.x;
    } else if (BattleLogic::canChangeUnitAction(m_action, kRoleActionRun)) {
        changeAction(kRoleActionRun, false);
    }
}

void BattleUnitSprite::stopRunning() {
    m_intent = kRoleDirectionStop;
    if (BattleLogic::isInAir(m_action)) {
        // In the air only the sideways speed is cut; the action and the vertical motion go on
        // until landing.
        m_speed.x = 0;
    } else if (BattleLogic::canChangeUnitAction(m_action, kRoleActionStandby) && isStanding()) {
        changeAction(kRoleActionStandby);
    }
}

bool BattleUnitSprite::moveJump() {
    // The ground test is separate from the action test, since an action that permits a jump does
    // not prove that the unit is standing. The result tells the caller whether the jump began.
    if (!BattleLogic::canChangeUnitAction(m_action, kRoleActionJumpUp) || !isStanding()) {
        return false;
    }
    changeAction(kRoleActionJumpUp);
    return true;
}

bool BattleUnitSprite::roll() {
    if (!BattleLogic::canChangeUnitAction(m_action, kRoleActionRoll) || !isStanding()) {
        return false;
    }
    engine::AudioEngine::sharedEngine()->playEffect(kRollSound);
    changeAction(kRoleActionRoll);
    return true;
}

void BattleUnitSprite::jumpUpDone() {
    changeAction(kRoleActionFall);
}

void BattleUnitSprite::resetStandby() {
    changeAction(kRoleActionStandby);
}

// Physics.

void BattleUnitSprite::setPendingPosition(engine::Point position) {
    // Held until the next update() that has a world, which applies it once; a second call before
    // then replaces the first.
    m_pendingPosition = position;
    m_hasPending = true;
}

void BattleUnitSprite::update() {
    // Speeds are per call, not per second, so the pace depends on how often update() runs.
    // Acceleration is added before the move: a speed of 10 with -1 moves the unit by 9 in the
    // first step.
    m_speed += m_acceleration;
    BattleWorld* world = BattleWorld::current();
    if (!world) {
        setPosition(getPosition() + m_speed);
        return;
    }
    if (m_hasPending) {
        // Applied before the box is measured, so that the collision test starts from the new
        // place.
        setPosition(m_pendingPosition);
        m_hasPending = false;
    }
    const float dx = m_speed.x;
    const float dy = m_speed.y;
    const engine::Rect box = getUnitRect();
    // Unwritten coordinates stay where the box is.
    float fixedX = dx > 0 ? box.maxX() : box.minX();
    float fixedY = dy > 0 ? box.maxY() : box.minY();
    // fixedX and fixedY go in as the leading edges of the box and may come back as the edges where
    // an obstacle stops it.
    m_obstacleBits = world->checkDirection(box, dx, dy, fixedX, fixedY);

    const engine::Size body = m_resource ? m_resource->contentSize : engine::Size{};
    const engine::Point off = m_resource ? m_resource->offPos : engine::Point{};
    // Turns the edge of the box back into a sprite position. With a body 60 wide and offPos.x 5, a
    // stop at 500 moving right gives 465, and a stop at 100 moving left gives 125.
    const float toX = dx > 0 ? fixedX - (body.width / 2 + off.x) : fixedX + (body.width / 2 - off.x);
    const float toY = dy > 0 ? fixedY - (body.height / 2 + off.y) : fixedY + (body.height / 2 - off.y);
    engine::Point position = getPosition();
    const int vertical = kObstacleUp | kObstacleDown;
    const int horizontal = kObstacleLeft | kObstacleRight;
    const int bits = m_obstacleBits;
    if (bits == kObstacleNone) {
        position += m_speed;
    } else if (bits == kObstacleUp || bits == kObstacleDown) {
        m_speed.y = 0;
        // Restores normal gravity on contact, because an attack or a hit may have put its own
        // vertical acceleration in place.
        m_acceleration.y = Global::_jump_accelerated_speed_y;
        position = {position.x + m_speed.x, toY};
    } else if (bits == kObstacleLeft || bits == kObstacleRight) {
        m_speed.x = 0;
        // A wall stops only the sideways motion, so a unit in the air goes on rising or falling
        // along it.
        m_acceleration.x = 0;
        position = {toX, position.y + m_speed.y};
    } else {
        // More than one side is blocked, as in a corner: all speed is lost, and each axis snaps to
        // its obstacle only if a bit for that axis is set.
        m_speed = {};
        m_acceleration.x = 0;
        position = {(bits & horizontal) ? toX : position.x, (bits & vertical) ? toY : position.y};
    }
    setPosition(position);

    // Done after the position is set, so that the new action starts with the unit already on the
    // ground.
    if ((bits & kObstacleDown) != 0) {
        if (m_action == kRoleActionFall || m_action == kRoleActionAirFall || m_action == kRoleActionJumpAttackEnd) {
            m_skillCode = 0;
            changeAction(kRoleActionLand);
        } else if (m_action == kRoleActionJumpAttackValid) {
            // An air attack takes two steps to land: it enters its ending here, and a later
            // update() that still finds ground takes it from there to kRoleActionLand.
            changeAction(kRoleActionJumpAttackEnd);
        } else if (m_action == kRoleActionKnockDown) {
            changeAction(kRoleActionLieDown);
        }
    } else if (m_action == kRoleActionRun) {
        // No ground below a running unit means that it has left a ledge.
        changeAction(kRoleActionFall);
    }
    if (m_action == kRoleActionHurt && std::fabs(m_speed.x) <= kStill) {
        m_acceleration.x = 0;
    }
    updateShadow(world);
}

void BattleUnitSprite::updateShadow(BattleWorld* map) {
    if (!map || !m_shadow || !map->getMission()) {
        return;
    }
    const engine::Rect body = getLocalUnitRect();
    const float height = getUnitRect().minY() - map->getMission()->horizonHeight;
    // The shadow shrinks with height: at 160 above the horizon line its scale is 1 - 160 / 640 =
    // 0.75.
    m_shadow->setScale(1 - height / kShadowFade);
    // The shadow is a child and rises with the unit, so it is moved down by the same height to
    // stay on the ground line.
    m_shadow->setPosition(getContentSize().width / 2, body.minY() - height);
}

// Geometry.

engine::Point BattleUnitSprite::getCenterPosition() const {
    return getPosition() + (m_resource ? m_resource->offPos : engine::Point{});
}

void BattleUnitSprite::setCenterPosition(engine::Point bottomCentre) {
    const engine::Point off = m_resource ? m_resource->offPos : engine::Point{};
    const float height = m_resource ? m_resource->contentSize.height : 0;
    // Takes the bottom centre of the body, whereas getCenterPosition() returns its middle. For a
    // foot point of (300, 100), offPos (5, 10) and a body 80 high the sprite goes to (295, 130),
    // which puts the lower edge of the box at 100.
    setPosition(bottomCentre - off + engine::Point(0, height / 2));
}

engine::Point BattleUnitSprite::getFootPosition() const {
    const engine::Rect body = getLocalUnitRect();
    return {body.midX(), body.minY()};
}

engine::Rect BattleUnitSprite::getLocalUnitRect() const {
    const engine::Size size = getContentSize();
    const engine::Size body = m_resource ? m_resource->contentSize : engine::Size{};
    const engine::Point off = m_resource ? m_resource->offPos : engine::Point{};
    // offPos is not mirrored with the facing, so turning round does not shift the body box into a
    // wall.
    return {size.width / 2 + off.x - body.width / 2, size.height / 2 + off.y - body.height / 2, body.width,
            body.height};
}

engine::Rect BattleUnitSprite::getUnitRect() const {
    const engine::Rect local = getLocalUnitRect();
    return {local.origin + getPosition() - getContentSize().center(), local.size};
}

engine::Rect BattleUnitSprite::getLocalAttackRect() const {
    if (!m_currentAttack) {
        return {};
    }
    const engine::Rect world = getAttackRectByAttak(m_currentAttack);
    return {world.origin - getPosition() + getContentSize().center(), world.size};
}

engine::Rect BattleUnitSprite::getAttackRect() const {
    return m_currentAttack ? getAttackRectByAttak(m_currentAttack) : engine::Rect{};
}

engine::Rect BattleUnitSprite::getAttackRectByAttak(const AttackInfo_t* attack) const {
    if (!attack) {
        return {};
    }
    const engine::Size size = getContentSize();
    const engine::Point off = m_resource ? m_resource->offPos : engine::Point{};
    const engine::Rect& hit = attack->attackRect;
    // The hit box is given from the body's centre for a unit facing right and is mirrored about
    // that centre otherwise: a box from 20 to 70 becomes -70 to -20.
    const float x =
        isFlipX() ? size.width / 2 + off.x - hit.minX() - hit.size.width : size.width / 2 + off.x + hit.minX();
    const float y = size.height / 2 + off.y + hit.minY();
    return {engine::Point(x, y) + getPosition() - size.center(), hit.size};
}

engine::Point BattleUnitSprite::getScreenPosition() const {
    return MapCoord::layerToScreen(getPosition());
}

int BattleUnitSprite::getObstacleDirection(float dx, float dy, float& x, float& y) const {
    const BattleWorld* world = BattleWorld::current();
    return world ? world->checkDirection(getUnitRect(), dx, dy, x, y) : kObstacleNone;
}

void BattleUnitSprite::setFlipX(bool mirrored) {
    engine::Sprite::setFlipX(mirrored);
    // Null during init, where enterAction() sets the facing before the outlines are made.
    if (m_unitOutline) {
        m_unitOutline->setPosition(getLocalUnitRect().origin);
    }
}

void BattleUnitSprite::updateAngryTime(float dt) {
    (void)dt;
    constexpr float kRageStep = 0.1f;
    constexpr float kWhiteFrom = 1.6f;
    constexpr float kWhiteTo = 1.8f;
    // Each call takes off a fixed 0.1 whatever `dt` is, so the countdown follows the schedule's
    // interval. From 2.0 the third call reaches about 1.7, inside the window that clears the tint.
    m_rageTime -= kRageStep;
    if (m_rageTime > kWhiteFrom && m_rageTime < kWhiteTo) {
        setColor({255, 255, 255});
    }
    if (m_rageTime <= 0) {
        m_rageTime = 0;
        unschedule({this, &BattleUnitSprite::updateAngryTime});
    }
}

void BattleUnitSprite::reset() {
    m_hp = m_stats.getMaxHP();
    // Land is forced because the unit may be in an action from which the change is not allowed;
    // standby then follows as it does after a normal landing.
    forceAction(kRoleActionLand);
    setColor({255, 255, 255});
    resetStandby();
}

void BattleUnitSprite::playOtherAttackedEffect() {
    underAttackHarmAction(1, false);
}

void BattleUnitSprite::setAttacRectShow(bool show) {
    for (engine::LayerColor* outline : {m_bodyOutline, m_unitOutline, m_attackOutline}) {
        if (outline) {
            outline->setVisible(show);
        }
    }
    if (m_attackOutline && show) {
        // Measured at this call from the attack then in progress; without one the outline has no
        // size.
        const engine::Rect local = getLocalAttackRect();
        m_attackOutline->setPosition(local.origin);
        m_attackOutline->setContentSize(local.size);
    }
}
