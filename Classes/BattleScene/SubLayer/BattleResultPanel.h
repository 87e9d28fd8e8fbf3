#pragma once

#include "Controlls/EnergyPurchase.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Core/Retained.h"

#include <cstdint>

namespace engine {
class LabelAtlas;
class Sprite;
} // namespace engine

/// What the victory and failure panels share: the count-down to leaving, the retry that buys energy first when the
/// player has none, and the purchase box that goes when its panel goes.
class BattleResultPanel {
public:
    BattleResultPanel() = default;
    explicit BattleResultPanel(EnergyPurchase::Rules energyRules) : m_energy(energyRules) {}
    virtual ~BattleResultPanel();

protected:
    /// The count-down digits on the holder, starting at `seconds`.
    engine::LabelAtlas* addCountDown(engine::Node* holder, int seconds);
    /// One second less; true when it reached 0.
    static bool tickCountDown(engine::LabelAtlas* digits);
    /// With energy the battle restarts; without, today's purchases are asked for.
    bool renewOrAskEnergy();
    /// The purchase box for the answer to today's purchases.
    void showEnergyBox(engine::Object* count, const engine::Callback<engine::Node*>& ok,
                       const engine::Callback<engine::Node*>& cancel);
    void buyEnergy() { m_energy.buy(); }

private:
    EnergyPurchase m_energy;
    engine::Weak<engine::Node> m_energyBox;
};
