#pragma once

#include "BattleScene/HpBarBase.h"

/// The bar of the partner last hurt.
class PartnerHpBarLayer : public HpBarBase {
public:
    static PartnerHpBarLayer* create();

    void setBar(int hp, int maxHp) override;
    /// The partner's head icon and "LV." level.
    void attachUnit(BattleUnitSprite* unit) override;
    engine::ProgressTimer* getHpBar() const { return m_hp; }

private:
    engine::ProgressTimer* m_hp = nullptr;
};
