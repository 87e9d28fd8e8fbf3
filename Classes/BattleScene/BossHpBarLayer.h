#pragma once

#include "BattleScene/HpBarBase.h"

#include <vector>

/// The boss's bar of several layers, each standing for an equal share of the HP; a heavy hit drains them one after
/// another from the top.
class BossHpBarLayer : public HpBarBase {
public:
    /// At least one layer.
    static BossHpBarLayer* create(int layers);

    void setBar(int hp, int maxHp) override;
    const std::vector<engine::ProgressTimer*>& getLayerBars() const { return m_layers; }
    engine::LabelTTF* getHpText() const { return m_hpText; }

private:
    std::vector<engine::ProgressTimer*> m_layers;
    engine::LabelTTF* m_hpText = nullptr;
};
