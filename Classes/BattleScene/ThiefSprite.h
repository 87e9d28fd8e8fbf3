#pragma once

#include "BattleScene/AiMemory.h"
#include "BattleScene/BattleUnitSprite.h"
#include "Network/Protocol/Records.h"

struct MonsterUnitConf;

/// A monster that carries an item and runs away with it: it never flinches, every hit takes exactly 1 HP, and its
/// item drops where it dies. It always thinks with tree 28.
class ThiefSprite : public BattleUnitSprite {
public:
    static constexpr uint16_t kThiefTree = 28;
    /// The maximum HP written into a thief's stat block.
    static constexpr int kThiefMaxHp = 3;

    /// Null (and "ThiefSprite::init error!") when the unit cannot be made.
    static ThiefSprite* create(const BattleUnitConf& stats, const MonsterUnitConf* row, const item_unit_t* item);
    /// The same with an animation set at hand.
    static ThiefSprite* create(const BattleUnitConf& stats, const MonsterUnitConf* row, const item_unit_t* item,
                               const UnitResource_t* resource);
    using BattleUnitSprite::init;
    virtual bool init(const BattleUnitConf& stats, const MonsterUnitConf* row, const item_unit_t* item);

    const MonsterUnitConf* getMonsterConf() const override { return m_row; }
    virtual void setMonsterConf(const MonsterUnitConf* row) { m_row = row; }
    const item_unit_t& getItem() const { return m_item; }
    bool getCarriedItem(int& itemId, int& count) const override {
        itemId = static_cast<int>(m_item.item_id);
        count = static_cast<int>(m_item.count);
        return true;
    }

    void onDie(bool& fallToRight) override;
    /// A thief never flinches.
    void onBeHit(bool fromRight) override;
    using BattleUnitSprite::update;
    void update() override;
    void runAIOnce(BattleUnitSprite* target) override;
    /// Every hit takes exactly 1 HP.
    int correctDamage(const AttackInfo_t* attack, float damage) override;
    void runAIAction(BattleUnitSprite* target, int state, int frames);

    AiMemory& ai() { return m_ai; }
    bool isThinking() const { return !m_aiOff; }

private:
    static BattleUnitConf thiefStats(const BattleUnitConf& stats);
    bool setUp(const MonsterUnitConf* row, const item_unit_t* item);

    const MonsterUnitConf* m_row = nullptr;
    item_unit_t m_item;
    AiMemory m_ai;
    /// Switched off for good by its tree.
    bool m_aiOff = false;
};
