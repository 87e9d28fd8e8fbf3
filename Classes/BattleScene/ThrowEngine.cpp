/*
 * Fires the projectiles of one attack from a node that lives only as long as the volley. init
 * copies the owner's stats, skill code and throw list; throwObject() then fires by mode, either
 * all in one go or one per timer tick through engineThrowObject. Each shot goes to the
 * BattleWorld, and finish takes the node out of the scene.
 */
#include "BattleScene/ThrowEngine.h"

#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/BattleWorld.h"
#include "BattleScene/ThrowSprite.h"
#include "Config/GameData.h"
#include "ResourcesManager/UnitResource.h"

ThrowEngine* ThrowEngine::create(BattleUnitSprite* owner) {
    auto* engine = engine::make<ThrowEngine>();
    return engine->init(owner) ? engine : nullptr;
}

bool ThrowEngine::init(BattleUnitSprite* owner) {
    if (!owner) {
        return false;
    }
    m_owner = owner;
    m_skillCode = owner->getSkillCode();
    m_attack = owner->getCurrentAttack();
    m_stats = owner->getStats();
    if (m_attack) {
        m_ids = m_attack->throwIds;
        m_mode = m_attack->throwMode;
    }
    BattleWorld* world = BattleWorld::current();
    engine::Node* holder = world && world->getWorldNode() ? world->getWorldNode() : owner;
    holder->addChild(this);
    return true;
}

void ThrowEngine::throwObject() {
    m_counter = 0;
    m_fixedDirection = 0;
    switch (m_mode) {
    case kThrowSequence:
        // The first shot leaves at once and the timer does the rest. With three ids, shots go at
        // 0, 3/35 and 6/35 s, and the tick at 9/35 s ends the volley.
        throwObject(0);
        m_counter = 1;
        schedule({this, &ThrowEngine::engineThrowObject}, kVolleyInterval);
        break;
    case kThrowTogether:
        for (size_t i = 0; i < m_ids.size(); ++i) {
            throwObject(i);
        }
        finish();
        break;
    default:
        finish();
        break;
    }
}

void ThrowEngine::engineThrowObject(float dt) {
    (void)dt;
    if (m_counter >= m_ids.size()) {
        m_counter = 0;
        unschedule({this, &ThrowEngine::engineThrowObject});
        // Comes last, because removal from the parent may release this engine.
        finish();
        return;
    }
    throwObject(m_counter++);
}

void ThrowEngine::throwObject(size_t index) {
    BattleWorld* world = BattleWorld::current();
    BattleUnitSprite* owner = m_owner;
    // The owner is held weakly and may be gone in mid-volley; the remaining shots are then skipped
    // while the timer still runs to its end.
    if (!world || !owner || index >= m_ids.size()) {
        return;
    }
    const ThrowAttackConfig_t* row = GameData::getThrowAttackConf(m_ids[index]);
    if (!row) {
        return;
    }
    int direction = kThrowAsOwner;
    if (row->fixDirection == 1) {
        // Chosen once per volley: if the owner faces left at the first such shot and then turns,
        // the later ones still fly left.
        if (m_fixedDirection == 0) {
            m_fixedDirection = owner->isFlipX() ? kThrowLeft : kThrowRight;
        }
        direction = m_fixedDirection;
    }
    world->addThrowSprite(m_attack, m_skillCode, m_stats, row, owner, direction);
}

void ThrowEngine::finish() {
    // The volley is over; the engine is not needed any more.
    if (getParent()) {
        removeFromParentAndCleanup(true);
    }
}
