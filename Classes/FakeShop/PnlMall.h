#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"

class KvScrollView;

/// The second mall: the goods of the shop table's second shop in a sideways scrolling view, two rows filled
/// column by column, each bought for gold. Nothing in the town opens it.
class PnlMall : public Panel<PnlMall, TouchLayer> {
public:
    static constexpr const char* kFile = "Shop/PnlMall.ccbi";
    static constexpr int kPriority = -30;
    static constexpr int kShop = 2;
    static constexpr int32_t kFrameTag = 122;
    static constexpr int32_t kGoodsAreaTag = 5566;
    static constexpr float kColumn = 300;
    static constexpr float kUpperRow = 280;
    static constexpr float kLowerRow = 50;

    /// Where the b-th cell stands, and how wide the container of b cells is.
    static engine::Point cellPlace(int b);
    static float containerWidth(int cells);

    void onClose(engine::Node* sender);
    static constexpr Tap<PnlMall> kTaps[] = {{"onClose", &PnlMall::onClose}};

private:
    TouchLayer* loadLayer() override;

    Part<engine::Button> m_close{this, "btnClose"};
};

using PnlMallLoader = PanelLoader<PnlMall>;
