#pragma once

#include "Config/TableRow.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"

#include <vector>

/// The first-recharge window: the eight items that a first recharge brings, each tapped for its tip, and the way to
/// the recharge panel.
class PnlFirstRechargeLayer : public Panel<PnlFirstRechargeLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "Shop/PnlFirstRecharge.ccbi";
    static constexpr int kPriority = -128;
    static constexpr int kSlots = 8;
    /// The item whose effect names the exchange that lists the gift.
    static constexpr uint32_t kGiftItem = 10901;
    static constexpr uint8_t kSlotOpacity = 96;

    /// The gift's items, at most one a slot; empty when the item or its exchange is missing.
    static std::vector<ItemUnit_t> giftList();

    void onClose(engine::Node* sender);
    void onRecharge(engine::Node* sender);
    void onItemClick(engine::Node* slot);
    static constexpr Tap<PnlFirstRechargeLayer> kTaps[] = {{"onClose", &PnlFirstRechargeLayer::onClose},
                                                           {"onRecharge", &PnlFirstRechargeLayer::onRecharge},
                                                           {"onItemClick", &PnlFirstRechargeLayer::onItemClick}};

private:
    TouchLayer* loadLayer() override;

    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Button> m_recharge{this, "btnRecharge"};
    Part<engine::Node> m_gifts{this, "giftNode"};
    std::vector<ItemUnit_t> m_giftList;
};

using PnlFirstRechargeLayerLoader = PanelLoader<PnlFirstRechargeLayer>;
