#pragma once

#include "BattleScene/AiMemory.h"
#include "BattleScene/BattleUnitSprite.h"

struct MonsterUnitConf;

/// An enemy of a stage: a fighting unit that keeps its monster row, decides through its decision tree and turns
/// the tree's states into actions.
class MonsterSprite : public BattleUnitSprite {
public:
    /// Null when the unit cannot be made.
    static MonsterSprite* create(const BattleUnitConf& stats, const MonsterUnitConf* row);
    using BattleUnitSprite::init;
    virtual bool init(const BattleUnitConf& stats, const MonsterUnitConf* row);
    /// The same with an animation set at hand.
    bool initWithResource(const BattleUnitConf& stats, const MonsterUnitConf* row, const UnitResource_t* resource);

    const MonsterUnitConf* getMonsterConf() const override { return m_row; }
    virtual void setMonsterConf(const MonsterUnitConf* row) { m_row = row; }

    void attackBegin() override;
    /// Skill `n` of the unit's skills.
    bool skillAttack(int n) override;
    void onDie(bool& fallToRight) override;
    using BattleUnitSprite::update;
    void update() override;
    /// One decision against the target: the hero, or a partner no farther than him.
    void runAIOnce(BattleUnitSprite* target) override;
    /// Starts a state of the tree; `ai().actionAccepted` tells whether it took.
    void runAIAction(BattleUnitSprite* target, int state, int frames);

    AiMemory& ai() { return m_ai; }
    const AiMemory& ai() const { return m_ai; }

protected:
    /// The start of a hold of 10 frames.
    static constexpr int kFirstHold = 10;

    bool setUp(const MonsterUnitConf* row);
    /// The attacks of the kind of monster, chosen as monsters do.
    void beginMonsterAttack();

    const MonsterUnitConf* m_row = nullptr;
    AiMemory m_ai;
};
