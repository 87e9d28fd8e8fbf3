#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Network/Protocol/Records.h"
#include "Player/RoleData.h"

#include <array>
#include <cstdint>
#include <map>

class KvButton;

/// The experience pills of one role, the hero or a partner: its head, level and experience bar, and five pill cards
/// with the counts owned, each fed one at a time through the server.
class PnlExpMedicineLayer : public Panel<PnlExpMedicineLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlHeroResource/PnlExpMedicineLayer.ccbi";
    static constexpr int32_t kBarPlaceTag = 201;
    static constexpr int32_t kCountTag = 501;
    static constexpr int kPills = 5;
    static constexpr std::array<uint32_t, kPills> kHeroPills = {10020, 10021, 10022, 10023, 10024};
    static constexpr std::array<uint32_t, kPills> kPartnerPills = {10005, 10006, 10007, 10008, 10009};

    PnlExpMedicineLayer();

    void setRoleID(RoleData* role);
    void pour(engine::Node* takeButton);
    void onClose();
    static constexpr Tap<PnlExpMedicineLayer> kTaps[] = {{"onClose", &PnlExpMedicineLayer::onClose}};

private:
    TouchLayer* loadLayer() override;
    void getItem(engine::Object* payload);
    void partnerEatExpComplete();
    void updateLV();
    void currentExp();
    void afterBarRun(engine::Node* sender);
    void afterBlink(engine::Node* sender);
    engine::Node* makeCard(uint32_t itemId);
    void showCount(engine::Node* card, uint32_t count);

    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Node> m_body{this, "nodebg"};
    Part<engine::Node> m_head{this, "nodeHead"};
    Part<engine::LabelTTF> m_level{this, "lblLV"};
    Part<engine::LabelTTF> m_name{this, "lblName"};
    Part<engine::LabelTTF> m_exp{this, "lblExp"};
    Part<engine::LabelTTF> m_title{this, "lblTitle"};

    engine::Weak<engine::ProgressTimer> m_bar;
    std::map<uint32_t, item_unit_t> m_counts;
    std::array<engine::Weak<engine::Node>, kPills> m_cards;
    engine::Weak<RoleData> m_role;
    uint32_t m_roleId = 0;
    int m_shownLevel = 0;
    /// The pill of the feeding on its way, kept only once a request has gone.
    uint32_t m_lastPill = 0;
    uint32_t m_pillsPerFeeding = 1;
};

using PnlExpMedicineLayerLoader = PanelLoader<PnlExpMedicineLayer>;
