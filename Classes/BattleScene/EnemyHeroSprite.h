#pragma once

#include "BattleScene/AiMemory.h"
#include "BattleScene/BattleUnitSprite.h"

/// A hero-like opponent: the arena's copy of another player, or a mission's enemy hero. It rolls, jumps, attacks at
/// the top of every jump and uses up to two hero skills, as its decision tree says.
class EnemyHeroSprite : public BattleUnitSprite {
public:
    /// Skill codes are skill id x 100 + level, 0 for none. Null when the unit cannot be made.
    static EnemyHeroSprite* create(const BattleUnitConf& stats, int skill1, int skill2);
    /// The same with an animation set at hand.
    static EnemyHeroSprite* create(const BattleUnitConf& stats, int skill1, int skill2, const UnitResource_t* resource);
    using BattleUnitSprite::init;
    virtual bool init(const BattleUnitConf& stats, int skill1, int skill2);
    /// One of its two skills by chance, whatever `n`; faces left when `mirrored`.
    virtual bool skillAttack(int n, bool mirrored);
    using BattleUnitSprite::skillAttack;

    void attackBegin() override;
    void statueAttackBegin(bool facingRight) override;
    void statueAttackValid() override;
    void resetStandby() override;
    using BattleUnitSprite::update;
    void update() override;
    void runAIOnce(BattleUnitSprite* target) override;
    void runAIAction(BattleUnitSprite* target, int state, int frames);

    AiMemory& ai() { return m_ai; }

    /// A buff's one-shot glow; nothing starts a buff in play.
    void buffEffect();

private:
    bool setUp(int skill1, int skill2);
    /// Keeps moving the way it faces.
    void pressOn();

    AiMemory m_ai;
    int m_skill1 = 0;
    int m_skill2 = 0;
};
