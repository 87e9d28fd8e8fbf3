/*
 * Adds the player's anger gauge, held attacks and skills to the base unit. Hits given, hits taken,
 * passing time and skill costs all go through addMp, which keeps the gauge in range and tells
 * listeners. While m_attackHeld is set, addcombo extends an attack that is ending and resetStandby
 * begins a new one. setUp reads m_stats, so it must follow the base's initialisation.
 */
#include "BattleScene/HeroSprite.h"

#include "BattleScene/BattleLogic.h"
#include "BattleScene/BattleWorld.h"
#include "Config/GameData.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "ResourcesManager/UnitResource.h"

namespace {

constexpr int kAnimRoll = 22;
/// The partners' talent that raises the anger gauge.
constexpr int kTalentAnger = 9;
constexpr float kAngerPerTalent = 100;
/// Skills whose id ends above this are not attacks.
constexpr unsigned kLastAttackSkill = 7;
constexpr unsigned kSkillsPerId = 100;

constexpr float kPulseTime = 0.05f;
constexpr float kPulseScale = 1.01f;
constexpr float kPulseShift = 0.01f;
constexpr int kPulseRepeats = 3;

} // namespace

HeroSprite* HeroSprite::create(const BattleUnitConf& stats) {
    auto* hero = engine::make<HeroSprite>();
    if (!hero->init(stats)) {
        engine::log("HeroSprite::init error!");
        return nullptr;
    }
    return hero;
}

HeroSprite* HeroSprite::create(const BattleUnitConf& stats, const UnitResource_t* resource) {
    auto* hero = engine::make<HeroSprite>();
    // initWithResource does not pass through init, so setUp is called here; the short circuit
    // keeps it from running on a unit whose base failed.
    if (!hero->initWithResource(stats, resource) || !hero->setUp()) {
        engine::log("HeroSprite::init error!");
        return nullptr;
    }
    return hero;
}

bool HeroSprite::init(const BattleUnitConf& stats) {
    return BattleUnitSprite::init(stats) && setUp();
}

bool HeroSprite::setUp() {
    cacheAnimation(kAnimRoll, kAnimRoll);
    m_hp = m_stats.maxHp;
    // A talent value of 0 gives a gauge of 100 and a value of 2 gives 300. The hero starts with it
    // full.
    m_maxMp = (UserData::sharedInstance()->getParnterTalentByID(kTalentAnger) + 1) * kAngerPerTalent;
    m_mp = m_maxMp;
    return true;
}

void HeroSprite::addMp(float delta) {
    // A gain at full returns before the notification, so listeners are not woken for nothing.
    // Otherwise the result is clamped: 98 + 5 of 100 gives 100, and 20 - 30 gives 0.
    if (m_mp >= m_maxMp && delta > 0) {
        return;
    }
    m_mp = std::min(m_mp + delta, m_maxMp);
    if (m_mp <= 0) {
        m_mp = 0;
    }
    engine::postNotification(note::MP_CHANGE_NOTE, this);
}

bool HeroSprite::skillAttack(int code) {
    // The sign of code is tested before the cast below, where a negative value would turn into a
    // huge id.
    if (!BattleLogic::canChangeUnitAction(m_action, kRoleActionSkillBegin) || !isStanding() || code <= 0) {
        return false;
    }
    // Code 20305 splits into id 203 and level 5; 203 % 100 = 3 is within the attack limit of 7.
    const auto id = static_cast<unsigned>(code) / kSkillsPerId;
    const auto level = static_cast<unsigned>(code) % kSkillsPerId;
    const SkillConf_t* skill = GameData::getSkillConf(id);
    const SkillLevel_t* row = GameData::getSkillConf(id, level);
    // A level the table does not hold has no row of its own.
    if (!skill || !row || row->skillLevel != level || id % kSkillsPerId > kLastAttackSkill) {
        return false;
    }
    if (!addSkillCombo(static_cast<int>(id))) {
        return false;
    }
    m_skillCode = code;
    // Paid only after every check has passed, so a refused skill costs nothing.
    addMp(-static_cast<float>(row->costEnergy));
    changeAction(kRoleActionSkillBegin);
    return true;
}

void HeroSprite::statueAttackValid() {
    BattleWorld* world = BattleWorld::current();
    if (!world || !m_currentAttack) {
        return;
    }
    // Only two cases touch the map: a jump attack whose sharkType is 0 and a skill.
    if (m_action == kRoleActionJumpAttackValid && m_currentAttack->sharkType == 0) {
        world->mapShark();
    } else if (m_action == kRoleActionSkillValid) {
        pulseWorld();
    }
}

void HeroSprite::pulseWorld() {
    BattleWorld* world = BattleWorld::current();
    engine::Node* map = world ? world->getWorldNode() : nullptr;
    engine::Node* holder = map ? map->getParent() : nullptr;
    if (!holder) {
        return;
    }
    // The shift is a hundredth of the hero's x, about what a scale of 1.01 from the left edge
    // pushes it out: 5 units at x 500. The same amount is given back at the end, so the holder
    // returns to its place.
    const float shift = kPulseShift * getPositionX();
    // Each beat shrinks to 1 and grows to 1.01 again, so the holder is still enlarged after the
    // last beat and the closing step must bring it back to 1. The whole pulse lasts 0.05 + 3 x 0.1
    // + 0.05 = 0.4 s.
    auto* beats = engine::Repeat::create(engine::Sequence::create(engine::ScaleTo::create(kPulseTime, 1),
                                                                  engine::ScaleTo::create(kPulseTime, kPulseScale)),
                                         kPulseRepeats);
    holder->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kPulseTime, {-shift, 0}),
                              engine::ScaleTo::create(kPulseTime, kPulseScale)),
        beats,
        engine::Spawn::create(engine::MoveBy::create(kPulseTime, {shift, 0}), engine::ScaleTo::create(kPulseTime, 1))));
}

void HeroSprite::addcombo() {
    // The chain grows only at the end of an attack, with the button still held and the hero on the
    // ground.
    if (m_action == kRoleActionAttackEnd && m_attackHeld && isStanding() && m_resource) {
        addCombo(m_resource->attacks, 1);
    }
}

void HeroSprite::resetStandby() {
    // The base goes first, so a held attack starts from the state it leaves rather than being
    // overwritten by it.
    BattleUnitSprite::resetStandby();
    if (m_attackHeld) {
        attackBegin();
    }
}

void HeroSprite::onDie(bool& fallToRight) {
    BattleUnitSprite::onDie(fallToRight);
}

void HeroSprite::onBeHit(bool fromRight) {
    // With protection on, a burst that knocks the hero down replaces the normal hit reaction. With
    // it off, the burst test is not run at all.
    if (!m_beHitProtect || !knockedDownByBurst(fromRight)) {
        BattleUnitSprite::onBeHit(fromRight);
    }
}

void HeroSprite::attackValidRole() {
    addMp(m_action == kRoleActionJumpAttackValid ? kJumpHitAnger : kHitAnger);
}

void HeroSprite::unAttackValidRole() {
    addMp(kBeHitAnger);
}

void HeroSprite::update() {
    BattleUnitSprite::update();
    // Counts updates, not seconds. Gains of 5 per 600 updates fill an empty gauge of 100 in 12000
    // updates. The count also runs while the gauge is full, when addMp drops the gain.
    if (++m_mpFrames >= kPassiveAngerFrames) {
        m_mpFrames = 0;
        addMp(kPassiveAnger);
    }
}

void HeroSprite::buffEffect() {
    playBuffGlow(getCenterPosition() - getPosition() + getContentSize().center());
}
