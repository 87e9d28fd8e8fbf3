#pragma once

#include "BattleScene/BattleUnitSprite.h"

struct TrapUnit;

/// A trap of the mission's map: an attacking one strikes on its own rhythm and cannot be hurt; a breakable one
/// loses 1 HP a hit and drops items when smashed. Either may block what moves into it.
class TrapSprite : public BattleUnitSprite {
public:
    /// Null (and "TrapSprite::init error!") when the unit cannot be made.
    static TrapSprite* create(const TrapUnit* row);
    /// The same with an animation set at hand.
    static TrapSprite* create(const TrapUnit* row, const UnitResource_t* resource);
    using BattleUnitSprite::init;
    virtual bool init(const TrapUnit* row);
    const TrapUnit* getTrapUnit() const override { return m_row; }
    virtual void setTrapUnit(const TrapUnit* row) { m_row = row; }
    bool blocksMovement() const override { return m_blocks; }

    /// Starts an attack, on the trap's rhythm.
    void scheduleAttack(float dt);
    void onDie(bool& fallToRight) override;
    /// Stops and staggers.
    void onBeHit(bool fromRight) override;
    /// Traps cast no shadow.
    void updateShadow(BattleWorld* map) override;
    using BattleUnitSprite::update;
    void update() override;
    /// A breakable trap loses 1 HP a hit, an attacking one none.
    int correctDamage(const AttackInfo_t* attack, float damage) override;

private:
    bool setUp(const TrapUnit* row);

    const TrapUnit* m_row = nullptr;
    bool m_blocks = false;
};
