#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

class KvListScrollView;

/// The partner hub's page of the partners carried, four cards to a page: each card dismisses its partner or opens
/// the experience pills for him; without partners the page leads to the tavern.
class PnlBattlePartnerLayer : public Panel<PnlBattlePartnerLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/PnlBattlePartnerLayer.ccbi";
    static constexpr int32_t kListArea = 501;
    static constexpr int32_t kListShown = 502;
    static constexpr int32_t kNoneShown = 503;
    static constexpr int kCardsPerPage = 4;
    static constexpr float kCardStep = 220;
    static constexpr float kPageWidth = 880;

    PnlBattlePartnerLayer();
    TouchLayer* loadLayer() override;
    void createPartner();

    void onDrop(engine::Node* sender);
    void onTrain(engine::Node* sender);
    void onTavern(engine::Node* sender);
    static constexpr Tap<PnlBattlePartnerLayer> kTaps[] = {{"onTavern", &PnlBattlePartnerLayer::onTavern}};

private:
    void dropComplete();
    void updatePartnerState();

    Part<engine::LabelTTF> m_count{this, "lblNum"};
    Part<engine::Button> m_tavern{this, "btnTavern"};

    engine::Weak<KvListScrollView> m_list;
    /// The partner whose dismissal was sent and not yet answered; 0 when none.
    int m_pendingDrop = 0;
};

using PnlBattlePartnerLayerLoader = PanelLoader<PnlBattlePartnerLayer>;
