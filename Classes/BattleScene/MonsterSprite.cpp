#include "BattleScene/MonsterSprite.h"

#include "BattleScene/BattleLogic.h"
#include "BattleScene/BattleWorld.h"
#include "Config/MonsterConf.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Notifications.h"
#include "ResourcesManager/UnitResource.h"

namespace {

bool inJump(int action) {
    return action >= kRoleActionJumpUp && action <= kRoleActionJumpAttackEnd;
}

bool inGroundAttack(int action) {
    return action >= kRoleActionAttackBegin && action <= kRoleActionAttackEnd;
}

} // namespace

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
    if (BattleWorld* world = BattleWorld::current(); world && m_row) {
        world->addSelfExp(static_cast<int>(m_row->id), m_row->exp);
    }
    engine::postNotification(note::KILLMONSTER_NOTE);
}

void MonsterSprite::attackBegin() {
    beginMonsterAttack();
}

void MonsterSprite::beginMonsterAttack() {
    if (!m_resource) {
        return;
    }
    if (inJump(m_action)) {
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
    if (BattleLogic::canChangeUnitAction(m_action, kRoleActionAttackBegin) && m_action != kRoleActionAttackEnd) {
        clearCombo();
        m_comboQueue.push_back(&attacks[static_cast<size_t>(engine::nextRandom()) % attacks.size()]);
        changeAction(kRoleActionAttackBegin);
    } else if (inGroundAttack(m_action)) {
        addCombo(attacks, 1);
    }
}

bool MonsterSprite::skillAttack(int n) {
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
    if (m_ai.queuedState != 0) {
        if (m_action == kRoleActionHurt) {
            return;
        }
        if (m_ai.repeatsAttack(m_ai.queuedState)) {
            // The same attack is not issued twice; a kept one would stop the monster thinking for good.
            m_ai.clearQueue();
            return;
        }
        runAIAction(target, m_ai.queuedState, m_ai.queuedFrames);
        if (m_ai.actionAccepted) {
            m_ai.lastRunState = m_ai.queuedState;
            m_ai.clearQueue();
        }
    }
    if (m_action == kRoleActionHurt) {
        m_ai.holdFrames = 0;
        return;
    }
    if ((m_action >= kRoleActionJumpUp && m_action <= kRoleActionSkillEnd) || m_action == kRoleActionGetUp) {
        return;
    }
    const AIUnitView self = AiMemory::viewOf(*this);
    AIUnitView other;
    if (target) {
        other = AiMemory::viewOf(*target);
    }
    bool defer = false;
    int frames = 0;
    const int state = AiManager::getUnitAIPolicy(self, target ? &other : nullptr, AiMemory::worldView(), m_stats.aiID,
                                                 m_ai.attackRange, defer, frames, m_ai.lastLeafId, m_ai.holdFrames);
    if (frames == 0) {
        m_ai.holdDown();
        return;
    }
    if (defer) {
        m_ai.queue(state, frames);
        return;
    }
    if (m_ai.repeatsAttack(state)) {
        return;
    }
    runAIAction(target, state, frames);
    if (m_ai.actionAccepted) {
        m_ai.lastRunState = state;
    }
}

void MonsterSprite::runAIAction(BattleUnitSprite* target, int state, int frames) {
    m_ai.actionAccepted = false;
    const bool canRun = BattleLogic::canChangeUnitAction(m_action, kRoleActionRun);
    const bool targetRight = target && target->getPositionX() > getPositionX();
    switch (state) {
    case kAIStand:
        if (m_action == kRoleActionStandby || BattleLogic::canChangeUnitAction(m_action, kRoleActionStandby)) {
            if (m_action != kRoleActionStandby) {
                changeAction(kRoleActionStandby);
            }
            m_ai.holdFrames = frames;
            m_ai.actionAccepted = true;
        }
        break;
    case kAIMoveToward:
        if (target && (canRun || m_action == kRoleActionRun)) {
            targetRight ? goForward() : goBack();
            m_ai.holdFrames = frames;
            m_ai.actionAccepted = true;
        }
        break;
    case kAIMoveAway:
        if (target && canRun) {
            getPositionX() > target->getPositionX() ? goForward() : goBack();
            m_ai.holdFrames = frames;
            m_ai.actionAccepted = true;
        }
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
