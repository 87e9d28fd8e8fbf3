#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Core/Retained.h"

#include <cstdint>

namespace engine {
class LabelAtlas;
class Sprite;
} // namespace engine

class KvMessageBox;

/// What the victory and failure panels share: the count-down to leaving, the retry that buys energy first when the
/// player has none, and the purchase box that goes when its panel goes.
class BattleResultPanel {
public:
    static constexpr int32_t kEnergyPurchaseEvent = 3004;
    static constexpr uint32_t kGoldPerPurchase = 20;

    virtual ~BattleResultPanel();

    /// The price of the next energy purchase after `boughtToday` purchases.
    static uint32_t energyPrice(uint32_t boughtToday) { return (boughtToday + 1) * kGoldPerPurchase; }

protected:
    /// The count-down digits on the holder, starting at `seconds`.
    engine::LabelAtlas* addCountDown(engine::Node* holder, int seconds);
    /// One second less; true when it reached 0.
    static bool tickCountDown(engine::LabelAtlas* digits);
    /// With energy the battle restarts; without, today's purchases are asked for.
    bool renewOrAskEnergy();
    /// The purchase box for the answer to today's purchases; `checkGold` shows the gold-shortage box instead when the
    /// player cannot pay.
    void showEnergyBox(engine::Object* count, bool checkGold, engine::Node* owner,
                       const engine::Callback<engine::Node*>& ok, const engine::Callback<engine::Node*>& cancel);
    void buyEnergy();

    uint32_t m_purchase = 0;
    engine::Weak<engine::Node> m_energyBox;
};
