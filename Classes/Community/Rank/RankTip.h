#pragma once

#include "Controlls/KvTips.h"
#include "Controlls/KvTipsLayer.h"
#include "Engine/Core/Callback.h"

class RankCell;

/// The two-button card over a player's name: look at his details, or ask him to be a friend. Each button calls its
/// handler with itself.
class RankTip : public KvTips {
public:
    static constexpr engine::Size kSize{500, 200};
    static constexpr const char* kCloseImage = "village/close.png";

    static RankTip* create() { return engine::create<RankTip>(); }
    bool init();
    /// Lays the card out with the two buttons.
    void setFuncCallback(const engine::Callback<engine::Node*>& view, const engine::Callback<engine::Node*>& add);
};

/// The modal holder of one card, with the ranking row it was opened from, if any: any touch that reaches it unmarks
/// the row and closes it; the card's buttons see a touch first.
class RankTipLayer : public KvTipsLayer {
public:
    static RankTipLayer* create(RankCell* row) { return engine::create<RankTipLayer>(row); }
    bool init(RankCell* row);

    RankCell* getSelectedCell() const { return m_row.get(); }
    void setSelectedCell(RankCell* row) { m_row = row; }

    bool ccTouchBegan(engine::Touch* touch) override;

private:
    engine::Weak<RankCell> m_row;
};
