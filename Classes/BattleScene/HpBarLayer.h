#pragma once

#include "BattleScene/HpBarBase.h"

/// The hero's HP and anger bar; the arena shows two, the opponent's mirrored.
class HpBarLayer : public HpBarBase {
public:
    static HpBarLayer* create();
    /// The arena's frame; `value` 0 adds the anger frame.
    static HpBarLayer* createArena(int value);

    void setBar(int hp, int maxHp) override;
    /// Binds and shows the unit; the hero's bar never hides.
    void attachUnit(BattleUnitSprite* unit) override;
    void setMp(float anger, float maxAnger);
    /// The opponent's layout, filling from the right, without anger.
    void setBarFlipX(bool flip);

    engine::ProgressTimer* getHpBar() const { return m_hp; }
    engine::ProgressTimer* getMpBar() const { return m_mp; }
    engine::ProgressTimer* getRedMpBar() const { return m_redMp; }

private:
    bool initLayout(bool arena, int value);

    engine::ProgressTimer* m_hp = nullptr;
    engine::ProgressTimer* m_mp = nullptr;
    engine::ProgressTimer* m_redMp = nullptr;
};
