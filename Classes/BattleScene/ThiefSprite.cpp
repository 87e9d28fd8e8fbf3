/*
 * Builds a thief on top of BattleUnitSprite and lets it think with its own AI tree. Both create
 * paths pass the stats through thiefStats and end in setUp, which sets life, item and first hold.
 * On each AI step runAIOnce first tries a queued action, then asks the tree for a new one, and
 * runAIAction carries it out if the current animation allows. AiMemory holds the queue, the hold
 * and the accepted flag between these calls.
 */
#include "BattleScene/ThiefSprite.h"

#include "BattleScene/BattleLogic.h"
#include "BattleScene/BattleWorld.h"
#include "Config/MonsterConf.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Notifications.h"

namespace {

constexpr int kFirstHold = 10;

} // namespace

// Works on a copy, so the caller's stats keep their own kind and maximum HP.
BattleUnitConf ThiefSprite::thiefStats(const BattleUnitConf& stats) {
    BattleUnitConf thief = stats;
    thief.kind = kUnitThief;
    thief.maxHp = kThiefMaxHp;
    return thief;
}

ThiefSprite* ThiefSprite::create(const BattleUnitConf& stats, const MonsterUnitConf* row, const item_unit_t* item) {
    auto* thief = engine::make<ThiefSprite>();
    return thief->init(stats, row, item) ? thief : nullptr;
}

ThiefSprite* ThiefSprite::create(const BattleUnitConf& stats, const MonsterUnitConf* row, const item_unit_t* item,
                                 const UnitResource_t* resource) {
    auto* thief = engine::make<ThiefSprite>();
    if (!thief->initWithResource(thiefStats(stats), resource)) {
        engine::log("ThiefSprite::init error!");
        return nullptr;
    }
    return thief->setUp(row, item) ? thief : nullptr;
}

bool ThiefSprite::init(const BattleUnitConf& stats, const MonsterUnitConf* row, const item_unit_t* item) {
    if (!BattleUnitSprite::init(thiefStats(stats))) {
        engine::log("ThiefSprite::init error!");
        return false;
    }
    return setUp(row, item);
}

bool ThiefSprite::setUp(const MonsterUnitConf* row, const item_unit_t* item) {
    m_row = row;
    if (row) {
        m_stats.level = row->level;
        // Each hit takes 1 HP, so the row's maximum is the number of hits it takes.
        m_hp = row->maxHp;
    } else {
        m_hp = m_stats.maxHp;
    }
    m_ai.holdFrames = kFirstHold;
    // Without an item m_item keeps its default values, and getCarriedItem still returns true with
    // them.
    if (item) {
        m_item = *item;
    }
    setRageTime(kNoStagger);
    return true;
}

void ThiefSprite::onDie(bool& fallToRight) {
    BattleUnitSprite::onDie(fallToRight);
    // Experience needs both a running world and a config row; the kill note below is posted in any
    // case.
    if (BattleWorld* world = BattleWorld::current(); world && m_row) {
        world->addSelfExp(static_cast<int>(m_row->id), m_row->exp);
    }
    engine::postNotification(note::KILLMONSTER_NOTE);
}

// Left empty on purpose of the override: the base class's reaction to a hit does not run.
void ThiefSprite::onBeHit(bool fromRight) {
    (void)fromRight;
}

void ThiefSprite::update() {
    BattleUnitSprite::update();
}

int ThiefSprite::correctDamage(const AttackInfo_t* attack, float damage) {
    (void)attack;
    (void)damage;
    return 1;
}

void ThiefSprite::runAIOnce(BattleUnitSprite* target) {
    if (m_hp <= 0 || !isAwake() || m_aiOff) {
        return;
    }
    // A queued action stays queued until runAIAction accepts it, so one refused during an
    // animation is tried again on the next call. The tree is still asked afterwards in the same
    // call.
    if (m_ai.queuedState != 0) {
        const int queued = m_ai.queuedState;
        runAIAction(target, queued, m_ai.queuedFrames);
        if (m_ai.actionAccepted) {
            m_ai.lastRunState = queued;
            m_ai.clearQueue();
        }
    }
    const AIUnitView self = AiMemory::viewOf(*this);
    AIUnitView seen;
    const AIUnitView* other = AiMemory::viewOf(target, seen);
    bool defer = false;
    int frames = 0;
    const int state = AiManager::getUnitAIPolicy(self, other, AiMemory::worldView(), kThiefTree, 0, defer, frames,
                                                 m_ai.lastLeafId, m_ai.holdFrames);
    // Zero frames means that the tree has made no new decision, so only the hold is counted.
    if (frames == 0) {
        m_ai.holdDown();
        return;
    }
    // A deferred decision is stored and first tried on the next call.
    if (defer) {
        m_ai.queue(state, frames);
        return;
    }
    runAIAction(target, state, frames);
    if (m_ai.actionAccepted) {
        m_ai.lastRunState = state;
    }
}

void ThiefSprite::runAIAction(BattleUnitSprite* target, int state, int frames) {
    // Cleared first, so that a refused action is never taken for an accepted one left from the
    // call before.
    m_ai.actionAccepted = false;
    const bool canRun = BattleLogic::canChangeUnitAction(m_action, kRoleActionRun);
    // Standing already counts as being able to stand: the hold is then renewed without starting
    // the animation again.
    const bool canStand =
        m_action == kRoleActionStandby || BattleLogic::canChangeUnitAction(m_action, kRoleActionStandby);
    switch (state) {
    case kAIStand:
        if (canStand) {
            if (m_action != kRoleActionStandby) {
                changeAction(kRoleActionStandby);
            }
            m_ai.holdFrames = frames;
            m_ai.actionAccepted = true;
        }
        break;
    case kAIMoveToward:
    case kAIMoveAway:
        m_ai.move(*this, target, state == kAIMoveAway, frames);
        break;
    case kAIRunRight:
        if (canRun) {
            goForward();
            m_ai.holdFrames = frames;
            m_ai.actionAccepted = true;
        }
        break;
    case kAIStop:
        if (canStand && m_action != kRoleActionStandby) {
            changeAction(kRoleActionStandby);
        }
        // Nothing in this class clears the flag again, so from the next call on runAIOnce returns
        // at once.
        m_aiOff = true;
        setAwake(false);
        break;
    default:
        break;
    }
}
