/*
 * Makes an enemy unit from its stat block and config row, and turns the states of its decision
 * tree into actions. Both init paths end in setUp, which fills hit points, first hold and attack
 * range. On each decision runAIOnce lets a queued state go first, then asks AiManager for a state
 * and a frame count and gives them to m_ai together with a callback into runAIAction. The current
 * action and m_ai are the shared state that settles whether a call may decide at all.
 */
#include "BattleScene/MonsterSprite.h"

#include "BattleScene/BattleLogic.h"
#include "BattleScene/BattleWorld.h"
#include "Config/MonsterConf.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Notifications.h"
#include "ResourcesManager/UnitResource.h"

MonsterSprite* MonsterSprite::create(const BattleUnitConf& stats, const MonsterUnitConf* row) {
    auto* monster = engine::make<MonsterSprite>();
    return monster->init(stats, row) ? monster : nullptr;
}

bool MonsterSprite::init(const BattleUnitConf& stats, const MonsterUnitConf* row) {
    if (!BattleUnitSprite::init(stats)) {
        engine::log("MonsterSprite::init error!");
        return false;
    }
    return setUp(row);
}

bool MonsterSprite::initWithResource(const BattleUnitConf& stats, const MonsterUnitConf* row,
                                     const UnitResource_t* resource) {
    if (!BattleUnitSprite::initWithResource(stats, resource)) {
        engine::log("MonsterSprite::init error!");
        return false;
    }
    return setUp(row);
}

// Shared end of both init paths, run only after the base has succeeded because it reads m_stats
// and m_resource. A null row is allowed: the level of the stat block then stays, and onDie gives
// no experience.
bool MonsterSprite::setUp(const MonsterUnitConf* row) {
    m_row = row;
    if (row) {
        m_stats.level = row->level;
    }
    // The stat block already carries what the partners' talents took from the row's maximum.
    m_hp = m_stats.maxHp;
    m_ai.holdFrames = kFirstHold;
    m_ai.attackRange = AiMemory::reachOf(m_resource);
    return true;
}

void MonsterSprite::update() {
    BattleUnitSprite::update();
}

void MonsterSprite::onDie(bool& fallToRight) {
    BattleUnitSprite::onDie(fallToRight);
    // Experience needs both a running world and a row; the kill note below is posted in either
    // case.
    if (BattleWorld* world = BattleWorld::current(); world && m_row) {
        world->addSelfExp(static_cast<int>(m_row->id), m_row->exp);
    }
    engine::postNotification(note::KILLMONSTER_NOTE);
}

void MonsterSprite::attackBegin() {
    beginMonsterAttack();
}

void MonsterSprite::beginMonsterAttack() {
    beginComboAttack(false);
}

bool MonsterSprite::skillAttack(int n) {
    // addSkillCombo stands last so that a refused action change or a unit that is not standing
    // never reaches it.
    if (!BattleLogic::canChangeUnitAction(m_action, kRoleActionSkillBegin) || !isStanding() || !addSkillCombo(n)) {
        return false;
    }
    changeAction(kRoleActionSkillBegin);
    return true;
}

void MonsterSprite::runAIOnce(BattleUnitSprite* target) {
    if (m_hp <= 0 || !isAwake()) {
        return;
    }
    const auto run = [this, target](int state, int frames) { runAIAction(target, state, frames); };
    if (m_ai.runQueued(m_action == kRoleActionHurt, run)) {
        return;
    }
    // A hit drops the rest of the hold, so no leftover frames are passed to the policy once the
    // hurt action is over.
    if (m_action == kRoleActionHurt) {
        m_ai.holdFrames = 0;
        return;
    }
    // Relies on the order of the action enum: whatever lies between jump-up and skill end blocks a
    // new decision.
    if ((m_action >= kRoleActionJumpUp && m_action <= kRoleActionSkillEnd) || m_action == kRoleActionGetUp) {
        return;
    }
    const AIUnitView self = AiMemory::viewOf(*this);
    AIUnitView seen;
    const AIUnitView* other = AiMemory::viewOf(target, seen);
    bool defer = false;
    int frames = 0;
    const int state = AiManager::getUnitAIPolicy(self, other, AiMemory::worldView(), m_stats.aiID, m_ai.attackRange,
                                                 defer, frames, m_ai.lastLeafId, m_ai.holdFrames);
    if (frames == 0) {
        m_ai.holdDown();
        return;
    }
    m_ai.decide(state, frames, defer, run);
}

void MonsterSprite::runAIAction(BattleUnitSprite* target, int state, int frames) {
    // Cleared first, so a state whose action change is refused, or an unknown state, leaves it
    // false.
    m_ai.actionAccepted = false;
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
        if (BattleLogic::canChangeUnitAction(m_action, kRoleActionSkillBegin)) {
            skillAttack(state == kAISkillFirst ? 1 : 2);
            m_ai.actionAccepted = true;
        }
        break;
    case kAIAttack:
        if (BattleLogic::canChangeUnitAction(m_action, kRoleActionAttackBegin)) {
            attackBegin();
            m_ai.actionAccepted = true;
        }
        break;
    default:
        break;
    }
}
