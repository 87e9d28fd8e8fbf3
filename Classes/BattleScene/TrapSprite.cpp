/*
 * Turns a row of the mission's map into a battle unit that does not fight like one. Both create()
 * paths first let the base class build the unit from a stat block made of the row, then setUp()
 * puts the trap's own values over it. The overrides replace the unit's reactions to hits, damage
 * and death with fixed ones.
 */
#include "BattleScene/TrapSprite.h"

#include "BattleScene/BattleLogic.h"
#include "Config/BattleMissionConf.h"
#include "Engine/Core/Log.h"

TrapSprite* TrapSprite::create(const TrapUnit* row) {
    auto* trap = engine::make<TrapSprite>();
    return trap->init(row) ? trap : nullptr;
}

TrapSprite* TrapSprite::create(const TrapUnit* row, const UnitResource_t* resource) {
    auto* trap = engine::make<TrapSprite>();
    if (!row || !trap->initWithResource(BattleUnitConf::fromTrap(*row), resource)) {
        engine::log("TrapSprite::init error!");
        return nullptr;
    }
    return trap->setUp(row) ? trap : nullptr;
}

bool TrapSprite::init(const TrapUnit* row) {
    if (!row || !BattleUnitSprite::init(BattleUnitConf::fromTrap(*row))) {
        engine::log("TrapSprite::init error!");
        return false;
    }
    return setUp(row);
}

bool TrapSprite::setUp(const TrapUnit* row) {
    // Kept as a pointer, so the row has to outlive the trap.
    m_row = row;
    m_stats.level = row->level;
    m_hp = m_stats.maxHp;
    setPosition({row->pos[0], row->pos[1]});
    // A size of (0, 0) in the row keeps the size the unit already has; one non-zero side is enough
    // to replace both.
    if (row->size[0] != 0 || row->size[1] != 0) {
        setContentSize({row->size[0], row->size[1]});
    }
    setRageTime(kNoStagger);
    // An attacking trap without a positive interval gets no timer and so never starts an attack by
    // itself.
    if (m_stats.kind == kUnitTrapAttack && row->attackInterval > 0) {
        schedule({this, &TrapSprite::scheduleAttack}, row->attackInterval);
    }
    m_blocks = row->judgeCollide == 1;
    if (m_shadow) {
        m_shadow->setVisible(false);
    }
    return true;
}

void TrapSprite::scheduleAttack(float dt) {
    (void)dt;
    attackBegin();
}

void TrapSprite::onDie(bool& fallToRight) {
    // The base goes first, so that its choice of side is overwritten: an unflipped trap falls to
    // the right, a flipped one to the left, wherever the blow came from.
    BattleUnitSprite::onDie(fallToRight);
    fallToRight = !isFlipX();
}

void TrapSprite::onBeHit(bool fromRight) {
    (void)fromRight;
    // Speed and acceleration are cleared even when the current action does not give way to the
    // hurt one.
    m_speed = {};
    m_acceleration = {};
    if (BattleLogic::canChangeUnitAction(m_action, kRoleActionHurt)) {
        changeAction(kRoleActionHurt);
    }
}

void TrapSprite::updateShadow(BattleWorld* map) {
    (void)map;
}

void TrapSprite::update() {
    BattleUnitSprite::update();
}

int TrapSprite::correctDamage(const AttackInfo_t* attack, float damage) {
    (void)attack;
    (void)damage;
    // The computed damage is ignored: a blow worth 350 still takes 1 from a breakable trap, so its
    // HP is the number of hits it stands.
    switch (m_stats.kind) {
    case kUnitTrapObject:
        return 1;
    case kUnitTrapAttack:
        return 0;
    default:
        engine::log("TrapSprite's type is unknown.");
        return 0;
    }
}
