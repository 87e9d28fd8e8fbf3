#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Controlls/WalletLabels.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <cstdint>

/// The arena's three best, and three ways of paying them homage for power, each once a day: 膜拜 for 100 gold and
/// 敬仰 for 20 gold at VIP levels that open them, 佩服 for 1000 silver for all.
class PnlWorShipLayer : public Panel<PnlWorShipLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlSportsResource/PnlWorShipLayer.ccbi";
    static constexpr int kHighFunction = 24;
    static constexpr int kLowFunction = 23;
    static constexpr uint32_t kHighGold = 100;
    static constexpr uint32_t kLowGold = 20;
    static constexpr uint32_t kSilver = 1000;

    PnlWorShipLayer();

    void onClose(engine::Node* sender);
    void onWorShip1(engine::Node* sender);
    void onWorShip2(engine::Node* sender);
    void onWorShip3(engine::Node* sender);
    static constexpr Tap<PnlWorShipLayer> kTaps[] = {{"onClose", &PnlWorShipLayer::onClose},
                                                     {"onWorShip1", &PnlWorShipLayer::onWorShip1},
                                                     {"onWorShip2", &PnlWorShipLayer::onWorShip2},
                                                     {"onWorShip3", &PnlWorShipLayer::onWorShip3}};

private:
    TouchLayer* loadLayer() override;
    void worShip1(engine::Node* sender);
    void worShip2(engine::Node* sender);
    void onGotoVip(engine::Node* sender);
    void onWorshipInfoComplete(engine::Object* reply);
    void onWorshipComplete();
    /// The money labels at once, in white.
    void updateValue() { m_wallet->show(); }
    /// Changed money labels blink first.
    void refresh() { m_wallet->refresh(); }
    /// Hides the kind's button and puts its done mark in its status place, in place of a VIP link.
    void markDone(uint32_t kind);
    void addVipLink(engine::Node* place, const char* text);

    Part<engine::Button> m_close{this, "btnClose"};
    PartList<engine::Button, 3> m_buttons{this, {"btnWorship1", "btnWorship2", "btnWorship3"}};
    PartList<engine::LabelTTF, 3> m_names{this, {"lblFirstName", "lblSecondName", "lblThridName"}};
    Part<engine::LabelTTF> m_gold{this, "lblGold"};
    Part<engine::LabelTTF> m_silver{this, "lblYXB"};
    Part<engine::LabelTTF> m_power{this, "lblPower"};
    Part<engine::Node> m_lowGate{this, "nodeVip1"};
    Part<engine::Node> m_highGate{this, "nodeVip3"};
    PartList<engine::Node, 3> m_status{this, {"node1", "node2", "node3"}};
    Part<engine::Node> m_frame{this, "sprBg"};
    engine::Retained<WalletLabels> m_wallet = engine::make<WalletLabels>();
    uint32_t m_sentKind = 0;
};

using PnlWorShipLayerLoader = PanelLoader<PnlWorShipLayer>;
