#pragma once

#include "Controlls/KvTips.h"
#include "Controlls/KvTipsLayer.h"

/// The card that a tap on a player's name opens: look at the player, or ask him to be a friend.
class RankTip : public KvTips {
public:
    static constexpr engine::Size kSize{500, 200};
    static constexpr int kButtonPriority = -129;

    static RankTip* create() { return engine::create<RankTip>(); }
    bool init();
    /// Lays the card out; each button calls its handler with itself.
    void setFuncCallback(const engine::Callback<engine::Node*>& view, const engine::Callback<engine::Node*>& add);
};

/// The modal holder of one name card. Any touch that reaches it, past the card's buttons, closes it; a list that
/// opened it from a selected row is told, so that the row lets go.
class RankTipLayer : public KvTipsLayer {
public:
    static RankTipLayer* create() { return engine::create<RankTipLayer>(); }
    using KvTipsLayer::init;

    void setDeselect(const engine::Callback<>& deselect) { m_deselect = deselect; }
    bool ccTouchBegan(engine::Touch* touch) override;

private:
    engine::Callback<> m_deselect;
};
