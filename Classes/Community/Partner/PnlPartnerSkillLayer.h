#pragma once

#include "Community/Partner/PnlPartnerInfoLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"

class KvListView;

/// Every partner skill of the player as cards, best first or the other way round, each with the way to its
/// upgrade panel.
class PnlPartnerSkillLayer : public Panel<PnlPartnerSkillLayer, TouchLayer>, public PartnerSkillDelegate {
public:
    static constexpr const char* kFile = "PnlPartnerResource/PnlPartnerSkillLayer.ccbi";
    static constexpr int32_t kListArea = 501;
    static constexpr int kBestFirst = 1;
    static constexpr int kWorstFirst = 2;

    PnlPartnerSkillLayer();
    TouchLayer* loadLayer() override;
    /// Rebuilds the list best first.
    void refresh() override;
    void onSelect(engine::Node* sortSwitch);
    void onUpgrade(engine::Node* button);

private:
    void createList(bool bestFirst);

    engine::Retained<KvGroup> m_sorts;
    engine::Weak<KvListView> m_list;
};

using PnlPartnerSkillLayerLoader = PanelLoader<PnlPartnerSkillLayer>;
