#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"

#include <cstdint>
#include <string>

/// The recharge panel: six amounts of money, each handed to the store with an order id and the payment server's
/// notify address. The panel credits nothing itself; the gold arrives from the game server once the store reports
/// the payment.
class PnlRechargeLayer : public Panel<PnlRechargeLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "VIP/PnlRechargeLayer1.ccbi";
    /// Below the panel's own buttons, which the scene file puts at the box priority.
    static constexpr int kPriority = -128;
    static constexpr const char* kNotifyPath = "/UCGameServerSDK/samples/PayCallbackService.php";

    /// The money a price button pays: its tag 0 to 5 picks one of the six amounts; any other tag pays 0.
    static float amountOf(int tag);
    /// "unix time#zero-based zone#role id".
    static std::string orderIdOf(int64_t unixTime, int zone, uint32_t roleId);
    /// The payment server's base address from the settings, with the notice's path.
    static std::string notifyAddress();

    void onRechargeClick(engine::Node* sender);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlRechargeLayer> kTaps[] = {{"onRechargeClick", &PnlRechargeLayer::onRechargeClick},
                                                      {"onClose", &PnlRechargeLayer::onClose}};

private:
    TouchLayer* loadLayer() override;

    Part<engine::Button> m_close{this, "BtnClose"};
};

using PnlRechargeLayerLoader = PanelLoader<PnlRechargeLayer>;
