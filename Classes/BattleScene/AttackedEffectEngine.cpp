/*
 * Replays a hit on its target as a row of equal damage shares, one per tick. `init` hangs the
 * engine into the scene, `startAfterHit` delays its start by one interval, and `tick` shows the
 * shares until the base class reports the end, then removes the engine.
 */
#include "BattleScene/AttackedEffectEngine.h"

#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/BattleWorld.h"

AttackedEffectEngine* AttackedEffectEngine::create(BattleUnitSprite* target, const AttackInfo_t* attack, int unused,
                                                   int ticks, float damage) {
    auto* engine = engine::make<AttackedEffectEngine>();
    return engine->init(target, attack, unused, ticks, damage) ? engine : nullptr;
}

bool AttackedEffectEngine::init(BattleUnitSprite* target, const AttackInfo_t* attack, int unused, int ticks,
                                float damage) {
    if (!target) {
        return false;
    }
    m_target = target;
    m_attack = attack;
    m_unused = unused;
    m_damage = damage;
    setTickLimit(ticks);
    BattleWorld* world = BattleWorld::current();
    // Without a world node the engine becomes a sibling of the target.
    engine::Node* holder = world && world->getWorldNode() ? world->getWorldNode() : target->getParent();
    if (holder) {
        holder->addChild(this);
    }
    return true;
}

void AttackedEffectEngine::tick(float dt) {
    BattleUnitSprite* target = m_target;
    // The limit of 0 makes `scheduleUpdate` report the end, so the code below does not use the
    // null target.
    if (!target) {
        setTickLimit(0);
    }
    if (!scheduleUpdate(dt)) {
        removeFromParentAndCleanup(true);
        return;
    }
    // The limit is above 0 here, so each share is a true part of the damage.
    target->underAttackHarmAction(static_cast<int>(m_damage / static_cast<float>(getTickLimit())), false);
    target->playUnderAttackEffect(m_attack);
}

AttackedEffectEngine* AttackedEffectEngine::startAfterHit(BattleUnitSprite* target, const AttackInfo_t* attack,
                                                          int ticks, float damage) {
    AttackedEffectEngine* engine = create(target, attack, 0, ticks, damage);
    if (engine) {
        engine->scheduleOnce({engine, [engine] { engine->startWork(kTickInterval); }}, kTickInterval);
    }
    return engine;
}
