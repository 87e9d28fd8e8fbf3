/*
 * Takes an attack from the queue to its effect on a target and, when the HP runs out, on to the
 * target's death. The commands fill the queue with pointers into the unit's resource and enter a
 * wind-up action; the ends of the animations then move the action through hitting and recovery.
 * During the hitting phase `attack` tests the swing and hands the damage to the target's
 * `underAttack`, while projectiles come in through `underOjbectAttack`. Both paths store the hit's
 * reaction data in the unit first and then let `changeUnderAttackStatue` choose between dying,
 * ignoring the hit and reacting. Falling ends in `resetFallOver`, where the unit gets up or fades
 * and leaves the world.
 */
#include "BattleScene/AttackedEffectEngine.h"
#include "BattleScene/BattleLogic.h"
#include "BattleScene/BattleUnitSprite.h"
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
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Services/AudioEngine.h"
#include "Global.h"
#include "Notifications.h"
#include "ResourcesManager/ResourcesManager.h"
#include "ResourcesManager/ThrowResource.h"
#include "ResourcesManager/UnitResource.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// A hit with this index still counts as a flying hit in `onBeHit`, so it knocks the unit down and
// leaves it open to more hits during the fall, until a hit with another index lands.
constexpr int kFreshHitIndex = 6;
// Differs from `kFreshHitIndex`, so `canUnderAttack` refuses further hits while a killed unit is
// falling.
constexpr int kDeathHitIndex = 3;

// Ten steps of 0.2 seconds keep a boss that got up out of reach for about two seconds.
constexpr float kBlinkInterval = 0.2f;
constexpr int kBlinkSteps = 10;
// Five steps of 0.1 seconds: a dead unit flickers for about half a second before it is removed.
constexpr float kFadeInterval = 0.1f;
constexpr int kFadeSteps = 5;
// Numbers and sparks are added to the unit's parent, so this order ranks them among the unit's
// siblings, and they can outlast the unit.
constexpr int kHarmZ = 9;

/// The phase each of the three attack kinds goes on to.
struct PhaseStep {
    kRoleActionType from;
    kRoleActionType to;
};
constexpr std::array<PhaseStep, 3> kHittingPhases = {PhaseStep{kRoleActionAttackBegin, kRoleActionAttackValid},
                                                     PhaseStep{kRoleActionSkillBegin, kRoleActionSkillValid},
                                                     PhaseStep{kRoleActionJumpAttackBegin, kRoleActionJumpAttackValid}};
constexpr std::array<PhaseStep, 3> kRecoveryPhases = {PhaseStep{kRoleActionAttackValid, kRoleActionAttackEnd},
                                                      PhaseStep{kRoleActionSkillValid, kRoleActionSkillEnd},
                                                      PhaseStep{kRoleActionJumpAttackValid, kRoleActionJumpAttackEnd}};

// Empty when `action` is not the start of a step in the table; the callers log that and fall back
// to the jump attack's phase.
std::optional<kRoleActionType> phaseAfter(const std::array<PhaseStep, 3>& steps, int action) {
    for (const PhaseStep& step : steps) {
        if (step.from == action) {
            return step.to;
        }
    }
    return std::nullopt;
}

bool isHitting(int action) {
    return action == kRoleActionJumpAttackValid || action == kRoleActionAttackValid || action == kRoleActionSkillValid;
}

} // namespace

// Attacks.

void BattleUnitSprite::clearCombo() {
    // With the index back at 0 the next `addCombo` starts from the first attack of its list. The
    // current attack is left alone.
    m_comboIndex = 0;
    m_comboQueue.clear();
}

void BattleUnitSprite::addCombo(const std::vector<AttackInfo_t>& list, unsigned count) {
    // The size is tested before the push, so the queue can grow to `count` + 1: with a count of 1,
    // a queue of one still takes a second attack and a queue of two takes no more.
    if (list.empty() || m_comboQueue.size() > count) {
        return;
    }
    // The index may come from a longer list: 3, left by a list of four, starts again at 0 in a
    // list of two.
    if (m_comboIndex >= list.size()) {
        m_comboIndex = 0;
    }
    // The queue keeps addresses of the list's elements, so the list must outlive the queue and
    // must not be changed meanwhile.
    m_comboQueue.push_back(&list[m_comboIndex]);
    ++m_comboIndex;
    if (m_comboIndex >= list.size()) {
        m_comboIndex = 0;
    }
}

void BattleUnitSprite::beginComboAttack(bool wholeChain) {
    if (!m_resource) {
        return;
    }
    // This range test depends on the order of the action enumeration: all actions between the two
    // ends count as part of a jump. A jumping unit never goes on to the ground attacks below.
    if (m_action >= kRoleActionJumpUp && m_action <= kRoleActionJumpAttackEnd) {
        if (BattleLogic::canChangeUnitAction(m_action, kRoleActionJumpAttackBegin) && !m_resource->airAttacks.empty()) {
            clearCombo();
            for (const AttackInfo_t& attack : m_resource->airAttacks) {
                m_comboQueue.push_back(&attack);
            }
            changeAction(kRoleActionJumpAttackBegin);
        }
        return;
    }
    const std::vector<AttackInfo_t>& attacks = m_resource->attacks;
    if (attacks.empty()) {
        return;
    }
    // Recovery is kept out even if the table would allow a new attack from it, so that an attack
    // asked for during recovery continues the combo in the branch below instead of restarting it.
    if (BattleLogic::canChangeUnitAction(m_action, kRoleActionAttackBegin) && m_action != kRoleActionAttackEnd) {
        clearCombo();
        if (wholeChain) {
            for (const AttackInfo_t& attack : attacks) {
                m_comboQueue.push_back(&attack);
            }
        } else {
            // The combo index stays 0 after a random pick, so the follow-up is the first attack of
            // the list: with pick 2, the next call during the attack makes the queue 2, 0.
            m_comboQueue.push_back(&attacks[static_cast<size_t>(engine::nextRandom()) % attacks.size()]);
        }
        changeAction(kRoleActionAttackBegin);
    } else if (m_action >= kRoleActionAttackBegin && m_action <= kRoleActionAttackEnd) {
        // Does nothing while two or more attacks are queued, so a whole chain of three gets no
        // addition until it has run down to one.
        addCombo(attacks, 1);
    }
}

bool BattleUnitSprite::addSkillCombo(int skillId) {
    if (!m_resource) {
        return false;
    }
    const auto skill = m_resource->skills.find(skillId);
    if (skill == m_resource->skills.end() || skill->second.attacks.empty()) {
        return false;
    }
    // On failure the old queue is untouched. On success only the queue is replaced: the combo
    // index keeps its value, and entering the skill's action is left to the caller.
    m_comboQueue.clear();
    for (const AttackInfo_t& attack : skill->second.attacks) {
        m_comboQueue.push_back(&attack);
    }
    return true;
}

void BattleUnitSprite::attackBegin() {
    if (!m_resource) {
        return;
    }
    if (BattleLogic::isInAir(m_action)) {
        if (BattleLogic::canChangeUnitAction(m_action, kRoleActionJumpAttackBegin) && !m_resource->airAttacks.empty()) {
            // Queues just the first air attack, where `beginComboAttack` queues them all.
            clearCombo();
            addCombo(m_resource->airAttacks, 1);
            changeAction(kRoleActionJumpAttackBegin);
        }
        return;
    }
    if (BattleLogic::canChangeUnitAction(m_action, kRoleActionAttackBegin) && m_action != kRoleActionAttackEnd) {
        if (m_resource->attacks.empty()) {
            return;
        }
        // One attack is queued for each command. The first command gives the queue 0; a second one
        // during the attack makes it 0, 1; a third is dropped while both are still queued.
        clearCombo();
        addCombo(m_resource->attacks, 1);
        changeAction(kRoleActionAttackBegin);
    } else if (m_action >= kRoleActionAttackBegin && m_action <= kRoleActionAttackEnd) {
        addCombo(m_resource->attacks, 1);
    }
}

void BattleUnitSprite::comboBegin(int count) {
    if (!m_resource || m_resource->attacks.empty() ||
        !BattleLogic::canChangeUnitAction(m_action, kRoleActionAttackBegin) || m_action == kRoleActionAttackEnd) {
        return;
    }
    clearCombo();
    // Passing `count` as the limit lets every one of these calls through, since the queue holds at
    // most `count` - 1 attacks before each. With three attacks and a count of 4 the queue becomes
    // 0, 1, 2, 0.
    for (int i = 0; i < count; ++i) {
        addCombo(m_resource->attacks, static_cast<unsigned>(count));
    }
    changeAction(kRoleActionAttackBegin);
}

void BattleUnitSprite::statueAttackBegin(bool facingRight) {
    (void)facingRight;
    // The front is read but not taken off, so the running attack still counts towards the limit in
    // `addCombo`. With an empty queue there is no current attack.
    m_currentAttack = m_comboQueue.empty() ? nullptr : m_comboQueue.front();
    runAttackAnimation(0, &BattleUnitSprite::attackValid);
    startAttackEffect();
}

void BattleUnitSprite::statueAttackValid() {}

void BattleUnitSprite::attackValid() {
    // Runs at the end of the wind-up animation, where the current action alone tells whether this
    // is a ground attack, a skill or a jump attack.
    const std::optional<kRoleActionType> next = phaseAfter(kHittingPhases, m_action);
    if (!next) {
        engine::logAssertion("attackValid invoke invalid.");
    }
    changeAction(next.value_or(kRoleActionJumpAttackValid));
}

void BattleUnitSprite::attackValidEnd() {
    const std::optional<kRoleActionType> next = phaseAfter(kRecoveryPhases, m_action);
    if (!next) {
        engine::logAssertion("BattleUnitSprite::attackValidEnd() invoke invalid.");
    }
    changeAction(next.value_or(kRoleActionJumpAttackEnd));
}

void BattleUnitSprite::attackOverEnd() {
    // Cleared before the next action starts, because `calculateHurt` treats any code but 0 as a
    // skill and would otherwise count the following normal attack as one.
    m_skillCode = 0;
    // A ground attack or skill may end with nothing under the unit; it then has to fall instead of
    // standing in the air. The end of a jump attack changes no action here.
    if ((m_action == kRoleActionAttackEnd || m_action == kRoleActionSkillEnd) && !isStanding()) {
        changeAction(kRoleActionAirFall);
    } else if (m_action != kRoleActionJumpAttackEnd) {
        resetStandby();
    }
}

void BattleUnitSprite::addcombo() {}

bool BattleUnitSprite::skillAttack(int skillCode) {
    (void)skillCode;
    return true;
}

void BattleUnitSprite::throwObject() {
    // Attacks without a throw mode or without projectile ids have nothing to launch.
    if (!m_currentAttack || m_currentAttack->throwMode == kThrowNone || m_currentAttack->throwIds.empty()) {
        return;
    }
    if (ThrowEngine* engine = ThrowEngine::create(this)) {
        engine->throwObject();
    }
}

void BattleUnitSprite::attackValidRole() {}

void BattleUnitSprite::unAttackValidRole() {}

void BattleUnitSprite::runAIOnce(BattleUnitSprite* target) {
    (void)target;
}

void BattleUnitSprite::runPartnerAI(BattleUnitSprite* hero, BattleUnitSprite* monster) {
    (void)monster;
    runAIOnce(hero);
}

bool BattleUnitSprite::getCarriedItem(int& itemId, int& count) const {
    (void)itemId;
    (void)count;
    return false;
}

int BattleUnitSprite::correctDamage(const AttackInfo_t* attack, float damage) {
    (void)attack;
    // Truncates towards zero: 12.9 takes 12 HP and 0.9 takes none. Overrides change the damage of
    // swings; `underOjbectAttack` does its own truncation.
    return static_cast<int>(damage);
}

// Hits.

bool BattleUnitSprite::hasAttacker(BattleUnitSprite* attacker) const {
    return m_attackers.contains(attacker);
}

void BattleUnitSprite::removeAttacker(BattleUnitSprite* attacker) {
    m_attackers.erase(attacker);
}

bool BattleUnitSprite::attack(BattleUnitSprite* target, const AttackInfo_t* attack) {
    if (!target || target == this) {
        return false;
    }
    // Outside the hitting phase the target forgets this unit, which arms the next swing. Unless
    // `removeAttacker` is called some other way, this method must therefore also be called between
    // swings, or the next one cannot hit the same target.
    if (!isHitting(m_action)) {
        target->removeAttacker(this);
        return false;
    }
    // The record on the target limits a swing to one hit, however many frames the two overlap.
    if (!attack || target->hasAttacker(this)) {
        return false;
    }
    // A miss is not recorded, so a later frame of the same swing can still hit.
    if (!ObstacleCollision::overlaps(getAttackRectByAttak(attack), target->getUnitRect()) ||
        !target->canUnderAttack() || target->getHp() < 1) {
        return false;
    }
    attackValidRole();
    float steal = 0;
    bool crit = false;
    const float damage = calculateHurt(m_buffCode, target->getBuffCode(), m_stats, *attack, m_skillCode,
                                       target->getStats(), steal, crit);
    target->underAttack(this, attack, damage, crit);
    // The stolen HP loses its fraction and obeys the limits of `addHp`: nothing is gained at full
    // HP, and a unit at 0 HP is not revived.
    addHp(static_cast<int>(steal));
    return true;
}

float BattleUnitSprite::calculateHurt(int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                      const AttackInfo_t& attack, int skillCode, const UnitBaseConf& target,
                                      float& steal, bool& crit) {
    // Skill code 0 means a normal attack. Both formulas use the attack's two correction values and
    // fill in `steal` and `crit` for the caller.
    if (skillCode == 0) {
        return CalculateDamage::getNormalAttackHurt(attackerBuff, targetBuff, attacker, target, attack.outAttackCorrect,
                                                    attack.inAttackCorrect, steal, crit);
    }
    return CalculateDamage::getSkillAttackHurt(skillCode, attackerBuff, targetBuff, attacker, target,
                                               attack.outAttackCorrect, attack.inAttackCorrect, steal, crit);
}

bool BattleUnitSprite::canUnderAttack() const {
    // `attack` and `underOjbectAttack` ask this before they hit; `underAttack` does not ask again,
    // so whoever calls it directly has to.
    switch (m_action) {
    case kRoleActionGetUp:
    case kRoleActionLieDown:
    case kRoleActionRoll:
        return false;
    case kRoleActionKnockDown:
        return m_hitIndex == kFreshHitIndex;
    default:
        return true;
    }
}

void BattleUnitSprite::underAttack(BattleUnitSprite* attacker, const AttackInfo_t* attack, float damage, bool crit) {
    if (!attacker) {
        return;
    }
    // Recorded before the hit is worked out, so that the same swing is refused next time. The key
    // is a plain pointer and must be removed with `removeAttacker` before the attacker is
    // destroyed.
    m_attackers[attacker] = attack;
    // An attacker at x 300 hits a unit at x 200 from the right; equal positions count as from the
    // left.
    underAttack(attacker->getPositionX() > getPositionX(), attack, damage, crit);
}

void BattleUnitSprite::underAttack(bool fromRight, const AttackInfo_t* attack, float damage, bool crit) {
    // A boss that blinks after getting up takes no damage and shows no reaction.
    if (m_blinkCount > 0) {
        return;
    }
    if (m_resource) {
        playEffectSound(m_resource->music);
    }
    const int taken = correctDamage(attack, damage);
    // The number shown below is the full damage, not the HP actually lost: a hit of 50 on a unit
    // with 30 HP shows 50.
    if (m_hp > 0) {
        addHp(-taken);
        unAttackValidRole();
    }
    underAttackHarmAction(taken, crit);
    playUnderAttackEffect(attack);
    // Has to come before the reaction, which reads the hit index and the push stored here.
    takeHitOf(attack);
    changeUnderAttackStatue(fromRight);
}

void BattleUnitSprite::changeUnderAttackStatue(bool fromRight) {
    if (m_hp < 1) {
        bool fallToRight = !fromRight;
        onDie(fallToRight);
        // Ends the running animations together with their follow-ups, which could otherwise move
        // the action on in the middle of the fall.
        stopAllActions();
        // Forced: a lethal hit always knocks the unit down, whatever it was doing.
        m_action = kRoleActionStandby;
        m_hitIndex = kDeathHitIndex;
        changeAction(kRoleActionKnockDown, fromRight);
        BattleWorld* world = BattleWorld::current();
        if (world && world->isFighting()) {
            world->checkWin(this);
        }
        return;
    }
    // The HP is already gone at this point; an action that cannot change to hurt simply goes on.
    if (!BattleLogic::canChangeUnitAction(m_action, kRoleActionHurt)) {
        return;
    }
    // A skill whose attack is marked this way is not interrupted by a hit that did not kill.
    if (BattleLogic::isSkill(m_action) && m_currentAttack && m_currentAttack->isAngry == 1) {
        return;
    }
    onBeHit(fromRight);
}

void BattleUnitSprite::onBeHit(bool fromRight) {
    constexpr int kFirstFlyingHit = 2;
    constexpr int kLastFlyingHit = 6;
    constexpr int kPushedHit = 4;
    // Indexes 2 to 6 knock the unit down, all others only stagger it. Rage suppresses the stagger
    // but not the knock-down.
    if (m_hitIndex < kFirstFlyingHit || m_hitIndex > kLastFlyingHit) {
        if (m_rageTime <= 0) {
            changeAction(kRoleActionHurt, fromRight);
        }
        return;
    }
    if (!BattleLogic::canChangeUnitAction(m_action, kRoleActionKnockDown)) {
        return;
    }
    changeAction(kRoleActionKnockDown, fromRight);
    // Set after the action change, so that the attack's own push replaces the motion of the
    // knock-down. A hit from the right with a push of 5 gives a horizontal speed of -5, away from
    // the attacker.
    if (m_hitIndex == kPushedHit) {
        m_speed = {fromRight ? -m_pushX : m_pushX, m_pushY};
        m_acceleration = {0, m_pushAddY};
    }
}

void BattleUnitSprite::underAttackHarmAction(int damage, bool crit) {
    engine::Node* parent = getParent();
    if (!parent) {
        return;
    }
    const bool hero = m_stats.kind == kUnitHero;
    // The digits and, in the cell under the 0, the minus sign: one texture, so that a crowd's numbers draw together.
    const float cellWidth = hero ? 25 : 24;
    const float cellHeight = hero ? 33 : 28;
    engine::LabelAtlas* number = engine::LabelAtlas::create(
        engine::format("%d", damage), hero ? "BattleUI/role_damage.png" : "BattleUI/monster_damage.png",
        static_cast<uint32_t>(cellWidth), static_cast<uint32_t>(cellHeight), '0');
    if (!number) {
        return;
    }
    engine::Sprite* minus = number->charMap()
                                ? engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::createTrimmed(
                                      number->charMap(), engine::Rect{0, cellHeight, cellWidth, cellHeight}))
                                : engine::Sprite::create();
    // Anchored by its right edge at x 0, the minus ends where the digits begin; the crit mark in
    // turn ends at the minus sign's left edge.
    minus->setAnchorPoint(engine::kAnchorRight);
    minus->setPosition(0, hero ? 16 : 14);
    number->addChild(minus);
    if (crit) {
        engine::Sprite* critMark = engine::Sprite::create("BattleUI/crit.png");
        critMark->setAnchorPoint(engine::kAnchorRight);
        critMark->setPosition(-minus->getContentSize().width, minus->getPositionY());
        number->addChild(critMark);
    }
    const engine::Point centre = getCenterPosition();
    number->setAnchorPoint(engine::kAnchorLeft);
    // The random shift keeps the numbers of quick hits from covering each other: a random 30 puts
    // the number 20 points left of the centre.
    number->setPosition(centre.x + static_cast<float>(engine::nextRandom() % 100) - 50, centre.y + 150);
    number->setScale(3);
    number->setOpacity(0);
    const float sideways = static_cast<float>(engine::nextRandom() % 200) - 100;
    // The number appears large and transparent, shrinks from 3 to 1.2 while fading in, grows to
    // 1.5, then drifts up and sideways while fading out. It removes itself after 0.8 seconds.
    number->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.2f), engine::FadeIn::create(0.2f)),
        engine::ScaleTo::create(0.3f, 1.5f),
        engine::Spawn::create(engine::MoveBy::create(0.3f, {sideways, 100}), engine::FadeOut::create(0.3f)),
        engine::RemoveSelf::create()));
    parent->addChild(number, kHarmZ);
}

void BattleUnitSprite::playUnderAttackEffect(const AttackInfo_t* attack) {
    engine::Node* parent = getParent();
    if (!parent || !attack || attack->effectOnEnemy.empty()) {
        return;
    }
    engine::Sprite* effect = engine::Sprite::create();
    // One sprite plays all the pictures, so the offset of the last one places the whole effect.
    effect->setPosition(getCenterPosition() + attack->effectOnEnemy.back().ptOffset);
    effect->setRotation(static_cast<float>(engine::nextRandom() % 360));
    // Scales from a half upwards: a random 30 gives 0.8.
    effect->setScale(static_cast<float>(engine::nextRandom() % 100 + 50) / 100.0f);
    engine::FiniteTimeAction* chain = nullptr;
    for (const AttackEffectInfo_t& picture : attack->effectOnEnemy) {
        engine::Animate* animate = UnitResource::sharedInstance()->createAnimate(&picture);
        if (animate) {
            // Each picture is appended to the sequence built so far, and those without an
            // animation are skipped. If none is left, the sprite only removes itself.
            chain = chain
                        ? static_cast<engine::FiniteTimeAction*>(engine::Sequence::createWithTwoActions(chain, animate))
                        : animate;
        }
    }
    engine::FiniteTimeAction* end = engine::RemoveSelf::create();
    effect->runAction(chain ? engine::Sequence::createWithTwoActions(chain, end) : end);
    parent->addChild(effect, kHarmZ, kTagHitEffect);
}

// HP and death.

void BattleUnitSprite::addHp(int delta) {
    const int most = m_stats.getMaxHP();
    // Returning here also skips the notification. A unit at 0 HP can come back through `setHp`,
    // not through healing.
    if ((m_hp >= most && delta >= 0) || m_hp <= 0) {
        return;
    }
    // With a maximum of 100, 95 plus 20 gives 100, and 30 minus 50 gives 0. The inner `max` keeps
    // the upper bound from falling below the lower one, which `clamp` does not allow.
    m_hp = std::clamp(m_hp + delta, 0, std::max(most, 0));
    engine::postNotification(note::UNITHPCHANGE_NOTE, this);
}

void BattleUnitSprite::recoverHp(float dt) {
    (void)dt;
    // Each call gives one whole portion whatever time has passed; 3.7 heals 3 and anything below 1
    // heals nothing.
    addHp(static_cast<int>(m_stats.getRecoverHP()));
}

void BattleUnitSprite::onDie(bool& fallToRight) {
    (void)fallToRight;
    unscheduleAllSelectors();
}

void BattleUnitSprite::resetFallOver() {
    if (m_hp > 0) {
        changeAction(kRoleActionGetUp);
        if (m_stats.kind == kUnitBoss) {
            // Set before the timer starts, so the boss is already protected during the first
            // interval.
            m_blinkCount = kBlinkSteps;
            schedule({this, &BattleUnitSprite::blinkStep}, kBlinkInterval, kBlinkSteps);
        }
        return;
    }
    if (m_resource) {
        playEffectSound(m_resource->diemusic);
    }
    // Scheduled only now because `onDie` stopped all the unit's timers at the moment of death.
    m_fadeSteps = 0;
    schedule({this, &BattleUnitSprite::fadeStep}, kFadeInterval, kFadeSteps - 1);
}

void BattleUnitSprite::blinkStep(float dt) {
    (void)dt;
    // The count is both the protection and the picture: odd values show half opacity, even ones
    // full. Hits are taken again once it is no longer above 0.
    const int before = m_blinkCount--;
    setOpacity(before % 2 != 0 ? kHalfOpacity : kFullOpacity);
}

void BattleUnitSprite::fadeStep(float dt) {
    (void)dt;
    ++m_fadeSteps;
    setOpacity(m_fadeSteps % 2 != 0 ? kHalfOpacity : kFullOpacity);
    if (m_fadeSteps >= kFadeSteps) {
        // The timer is stopped first and nothing follows `unitDead`, since that call may release
        // the unit.
        unschedule({this, &BattleUnitSprite::fadeStep});
        unitDead();
    }
}

void BattleUnitSprite::unitDead() {
    if (BattleWorld* world = BattleWorld::current()) {
        world->removeBattleUnit(this);
    } else {
        removeFromParent();
    }
}

bool BattleUnitSprite::underOjbectAttack(ThrowSprite* projectile) {
    if (!projectile || m_hp < 1 || m_blinkCount > 0 || !canUnderAttack()) {
        return false;
    }
    const BattleWorld* world = BattleWorld::current();
    const double now = world ? world->getGameTime() : 0;
    const ThrowAttackConfig_t* row = projectile->getThrowConf();
    // A projectile without a row has an interval of 0 and may hit on every call.
    const double interval = row ? row->attackInterval : 0;
    // Entries whose projectile is gone are dropped before the search, because erasing afterwards
    // would invalidate the iterator `last`.
    std::erase_if(m_projectileHits, [](const auto& hit) { return !hit.first; });
    auto last = std::find_if(m_projectileHits.begin(), m_projectileHits.end(),
                             [projectile](const auto& hit) { return hit.first.get() == projectile; });
    // With an interval of 0.5, a projectile that hit at 10.0 is refused at 10.3 and hits again at
    // 10.5.
    if (last != m_projectileHits.end() && now - last->second < interval) {
        return false;
    }
    if (m_resource) {
        playEffectSound(m_resource->music);
    }
    if (last == m_projectileHits.end()) {
        m_projectileHits.emplace_back(projectile, now);
    } else {
        last->second = now;
    }
    const AttackInfo_t* attack = projectile->getAttackInfo();
    float steal = 0;
    bool crit = false;
    // The attacking side's numbers come from the projectile itself, so the unit that threw it is
    // not needed here.
    const float damage = CalculateDamage::getThrowAttackHurt(
        projectile->getskillConfIDLV(), 0, m_buffCode, projectile->getStats(), m_stats,
        attack ? attack->outAttackCorrect : 0, attack ? attack->inAttackCorrect : 0, steal, crit);
    const int taken = static_cast<int>(damage);
    addHp(-taken);
    // The HP went at once; the numbers and sparks follow over the projectile's ticks.
    const ThrowResource_t* look = projectile->getThrowResource();
    AttackedEffectEngine::startAfterHit(this, attack, look ? std::max(look->attackCount, 1) : 1,
                                        static_cast<float>(taken));
    takeHitOf(attack);
    // The projectile's own index and recovery time replace those of the attack, while the push
    // stays the attack's. This must happen before the reaction reads them.
    if (look) {
        m_hitIndex = look->underAttackIndex;
        m_hitRecover = look->hitRecover;
    }
    changeUnderAttackStatue(projectile->getPositionX() > getPositionX());
    return true;
}

// Bursts and buffs.

void BattleUnitSprite::takeHitOf(const AttackInfo_t* attack) {
    // The values of the previous hit stay in place.
    if (!attack) {
        return;
    }
    m_hitIndex = attack->underAttackIdx;
    m_hitRecover = attack->hitRecover;
    m_pushX = attack->speedX;
    m_pushY = attack->speedY;
    m_pushAddY = attack->speedAddY;
}

bool BattleUnitSprite::knockedDownByBurst(bool fromRight) {
    ++m_hitCount;
    const engine::Node::Tick reset{this, &BattleUnitSprite::resetHitCount};
    // Every hit restarts the window, so a burst may last longer than a second: five hits 0.8
    // seconds apart span 3.2 seconds and still count as one.
    unschedule(reset);
    scheduleOnce(reset, kHitWindow);
    // Tested for equality, so later hits of the same burst do not knock the unit down again; the
    // count returns to 0 when the window runs out.
    if (m_hitCount == kHitsToFall && BattleLogic::canChangeUnitAction(m_action, kRoleActionKnockDown)) {
        changeAction(kRoleActionKnockDown, fromRight);
        return true;
    }
    return false;
}

void BattleUnitSprite::resetHitCount(float dt) {
    (void)dt;
    m_hitCount = 0;
}

void BattleUnitSprite::playBuffGlow(engine::Point at) {
    // Removes a glow that is still playing, so that a new one replaces it instead of lying on top.
    removeChildByTag(kTagBuff);
    engine::Animation* frames = engine::Animation::create();
    auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    for (int i = 0; i < kBuffFrames; ++i) {
        // Names run from "buff_00000.png" to "buff_00013.png"; a missing frame is left out and
        // shortens the glow.
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(engine::format("buff_%05d.png", i))) {
            frames->addSpriteFrame(frame);
        }
    }
    frames->setDelayPerUnit(UnitResource::kFrameTime);
    auto* glow = engine::Sprite::create();
    glow->setPosition(at);
    addChild(glow, 1, kTagBuff);
    glow->runAction(engine::Sequence::create(engine::Animate::create(frames), engine::RemoveSelf::create()));
}

void BattleUnitSprite::updateBufSkill(float dt) {
    (void)dt;
    // Counts calls, not seconds, so the timer's interval sets the real length of the buff.
    --m_buffTime;
    if (m_buffTime <= 0) {
        unschedule({this, &BattleUnitSprite::updateBufSkill});
        // Cleared before the notification, so that observers already find the unit without its
        // buff.
        m_buffCode = 0;
        engine::postNotification(note::BUFFSKILL_END_NOTE);
    } else if (m_buffTime == kBuffWarning) {
        engine::postNotification(note::BUFFSKILL_ENDUP_NOTE);
    }
}
