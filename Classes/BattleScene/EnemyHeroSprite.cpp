/*
 * Drives a computer-controlled hero on top of the base unit. For each decision, runAIOnce first
 * deals with actions that allow no new choice, then asks the policy for a state and a frame count,
 * and runAIAction turns that state into a move, jump, roll, attack or skill. Whether it started
 * comes back through m_ai.actionAccepted, and runAIOnce records the state only then. resetStandby
 * reads that record to add the second half of a double roll. Both ways of creating the unit end in
 * setUp, which needs an initialised base.
 */
#include "BattleScene/EnemyHeroSprite.h"

#include "BattleScene/BattleLogic.h"
#include "Config/GameData.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Notifications.h"
#include "ResourcesManager/UnitResource.h"

namespace {

constexpr int kFirstHold = 10;
constexpr int kAnimRoll = 22;
constexpr unsigned kSkillsPerId = 100;
constexpr unsigned kLastAttackSkill = 7;

} // namespace

EnemyHeroSprite* EnemyHeroSprite::create(const BattleUnitConf& stats, int skill1, int skill2) {
    auto* enemy = engine::make<EnemyHeroSprite>();
    return enemy->init(stats, skill1, skill2) ? enemy : nullptr;
}

EnemyHeroSprite* EnemyHeroSprite::create(const BattleUnitConf& stats, int skill1, int skill2,
                                         const UnitResource_t* resource) {
    auto* enemy = engine::make<EnemyHeroSprite>();
    // This path initialises the base from the given resource and so bypasses init; setUp has to be
    // called separately below.
    if (!enemy->initWithResource(stats, resource)) {
        engine::log("EnemyHeroSprite::init error!");
        return nullptr;
    }
    return enemy->setUp(skill1, skill2) ? enemy : nullptr;
}

bool EnemyHeroSprite::init(const BattleUnitConf& stats, int skill1, int skill2) {
    if (!BattleUnitSprite::init(stats)) {
        engine::log("EnemyHeroSprite::init error!");
        return false;
    }
    return setUp(skill1, skill2);
}

// Runs after the base is initialised, because the HP comes from m_stats and the attack range from
// m_resource.
bool EnemyHeroSprite::setUp(int skill1, int skill2) {
    m_skill1 = skill1;
    m_skill2 = skill2;
    cacheAnimation(kAnimRoll, kAnimRoll);
    m_hp = m_stats.maxHp;
    m_ai.holdFrames = kFirstHold;
    m_ai.attackRange = AiMemory::reachOf(m_resource);
    return true;
}

bool EnemyHeroSprite::skillAttack(int n, bool mirrored) {
    (void)n;
    int code = 0;
    if (m_skill1 != 0 && m_skill2 != 0) {
        // With both skills set, an odd random number takes the first and an even one the second.
        // With one set, the other branch finds it; with none, code stays 0 and is refused below.
        code = engine::nextRandom() % 2 == 1 ? m_skill1 : m_skill2;
    } else {
        code = m_skill1 != 0 ? m_skill1 : m_skill2;
    }
    if (code <= 0 || !BattleLogic::canChangeUnitAction(m_action, kRoleActionSkillBegin) || !isStanding()) {
        return false;
    }
    // Code 10203 gives id 102, and 102 % 100 = 2 is within the limit of 7; id 108 would be
    // refused. The level, 03, plays no part in these checks.
    const auto id = static_cast<unsigned>(code) / kSkillsPerId;
    if (!GameData::getSkillConf(id) || id % kSkillsPerId > kLastAttackSkill) {
        return false;
    }
    if (!addSkillCombo(static_cast<int>(id))) {
        return false;
    }
    m_skillCode = code;
    changeAction(kRoleActionSkillBegin, !mirrored);
    return true;
}

void EnemyHeroSprite::attackBegin() {
    // The whole chain at once.
    beginComboAttack(true);
}

void EnemyHeroSprite::pressOn() {
    m_speed.x = isFlipX() ? -moveSpeed() : moveSpeed();
}

void EnemyHeroSprite::statueAttackBegin(bool facingRight) {
    BattleUnitSprite::statueAttackBegin(facingRight);
    // The push is applied after the base call, so it has the last word on the horizontal speed of
    // a jump attack.
    if (m_action == kRoleActionJumpAttackBegin) {
        pressOn();
    }
}

void EnemyHeroSprite::statueAttackValid() {
    BattleUnitSprite::statueAttackValid();
    if (m_action == kRoleActionJumpAttackValid) {
        pressOn();
    }
}

void EnemyHeroSprite::update() {
    // The base step comes first, so the test below sees the action and speed it leaves behind.
    BattleUnitSprite::update();
    // It attacks at the top of every jump.
    if (m_action == kRoleActionFall && m_speed.y <= 0 &&
        BattleLogic::canChangeUnitAction(m_action, kRoleActionJumpAttackBegin)) {
        attackBegin();
    }
}

void EnemyHeroSprite::resetStandby() {
    changeAction(kRoleActionStandby);
    // runAIAction started the first roll of the pair; the next return to standby starts the
    // second, in a random direction. Setting lastRunState to kAIRoll is what prevents a third.
    if (m_ai.lastRunState == kAIRollTwice) {
        setFlipX(engine::nextRandom() % 2 == 1);
        roll();
        m_ai.holdFrames = 0;
        m_ai.actionAccepted = true;
        m_ai.lastRunState = kAIRoll;
    }
}

void EnemyHeroSprite::runAIOnce(BattleUnitSprite* target) {
    if (m_hp <= 0 || !isAwake()) {
        return;
    }
    if (m_action == kRoleActionHurt) {
        m_ai.holdFrames = 0;
    }
    // In the air or during an attack or skill the unit still steers towards its target; equal x
    // takes the goBack branch. The range tests here and below depend on the order of the action
    // enum, so a value inserted there changes which actions count.
    if (target &&
        (m_action == kRoleActionAirFall || (m_action >= kRoleActionAttackBegin && m_action <= kRoleActionSkillEnd))) {
        target->getPositionX() > getPositionX() ? goForward() : goBack();
    }
    // No decision is made during these actions, and clearing the hold means the policy later
    // starts without an old wait.
    if ((m_action >= kRoleActionJumpUp && m_action <= kRoleActionHurt) || m_action == kRoleActionGetUp ||
        m_action == kRoleActionRoll) {
        m_ai.holdFrames = 0;
        return;
    }
    const AIUnitView self = AiMemory::viewOf(*this);
    AIUnitView seen;
    const AIUnitView* other = AiMemory::viewOf(target, seen);
    bool defer = false;
    int frames = 0;
    const int state =
        AiManager::getEnemyHeroAIPolicy(self, other, AiMemory::worldView(), m_stats.aiID, m_ai.attackRange,
                                        m_ai.skillStreak, defer, frames, m_ai.lastLeafId, m_ai.holdFrames);
    // Zero frames means no new action, only a step of the current hold. This is tested before
    // defer, so a deferred answer with zero frames still steps the hold.
    if (frames == 0) {
        m_ai.holdDown();
        return;
    }
    if (defer) {
        return;
    }
    runAIAction(target, state, frames);
    // A refused action leaves the last started one on record, so a double roll that could not
    // begin does not earn its second roll in resetStandby.
    if (m_ai.actionAccepted) {
        m_ai.lastRunState = state;
    }
}

void EnemyHeroSprite::runAIAction(BattleUnitSprite* target, int state, int frames) {
    // Cleared first, so a skill, attack, jump or roll that cannot start, or an unknown state,
    // leaves it false.
    m_ai.actionAccepted = false;
    const float x = getPositionX();
    const bool targetRight = target && target->getPositionX() > x;
    switch (state) {
    case kAIStand:
        m_ai.stand(*this, frames);
        break;
    case kAIMoveToward:
    case kAIMoveAway:
        m_ai.move(*this, target, state == kAIMoveAway, frames);
        break;
    case kAISkillFirst:
    case kAISkillSecond:
        // The last argument is true when the target is on the left, which turns the skill towards
        // it. The streak goes to the policy and returns to 0 when an attack or jump starts; a roll
        // leaves it alone.
        if (target && skillAttack(state == kAISkillFirst ? 1 : 2, x > target->getPositionX())) {
            ++m_ai.skillStreak;
            m_ai.actionAccepted = true;
        }
        break;
    case kAIAttack:
        if (BattleLogic::canChangeUnitAction(m_action, kRoleActionAttackBegin)) {
            m_ai.skillStreak = 0;
            attackBegin();
            m_ai.actionAccepted = true;
        }
        break;
    case kAIJump:
        if (moveJump()) {
            m_ai.skillStreak = 0;
            m_ai.holdFrames = frames;
            m_ai.actionAccepted = true;
        }
        break;
    case kAIRoll:
    case kAIRollTwice:
        if (BattleLogic::canChangeUnitAction(m_action, kRoleActionRoll)) {
            // Rolls towards the target. Without a target, or with one at the same x, targetRight
            // is false and the roll goes left.
            setFlipX(!targetRight);
            roll();
            m_ai.holdFrames = frames;
            m_ai.actionAccepted = true;
        }
        break;
    default:
        break;
    }
}

void EnemyHeroSprite::buffEffect() {
    const float offsetY = m_resource ? m_resource->offPos.y : 0;
    playBuffGlow({getContentSize().width / 2, getContentSize().height / 2 + offsetY});
}
