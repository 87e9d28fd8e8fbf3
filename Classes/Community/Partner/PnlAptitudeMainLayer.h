#pragma once

#include "Community/Partner/PnlTravelScrollItem.h"
#include "Controlls/Panel.h"
#include "Engine/Scene/Sprite.h"

#include <vector>

class KvContainLayer;
class KvListScrollView;
class PnlAptitudePanel;
class PartnerData;

/// The aptitude of every partner: the partners in pages of four, and for the chosen one his attributes at his
/// aptitude level beside those of the next; a row's button opens his advancement.
class PnlAptitudeMainLayer : public Panel<PnlAptitudeMainLayer, TouchLayer>, public PnlTravelScrollItemDelegate {
public:
    static constexpr const char* kFile = "PnlPartnerResource/AptitudeMainLayer.ccbi";
    static constexpr int kListArea = 520;
    static constexpr int kUpgradeTag = 438;
    static constexpr int kRowsPerPage = 4;
    /// The aptitude word counts a hundred to a level.
    static constexpr uint32_t kWordsPerLevel = 100;
    static constexpr int kTopLevel = 20;
    static constexpr uint32_t kTopWord = 3000;

    PnlAptitudeMainLayer();
    /// The share that the aptitude level adds, in percent: int(level x growth x 100).
    static int aptitudePercent(int level, float growth);

    void onTravelScrollItemBgClick(int index) override;
    void onTravelScrollItemTravelClick(int index) override;
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlAptitudeMainLayer> kTaps[] = {{"onClose", &PnlAptitudeMainLayer::onClose}};

private:
    TouchLayer* loadLayer() override;
    void heardTravel() {}
    void showPanel(PnlAptitudePanel* panel, PartnerData& partner, int level, bool fromPanel);

    Part<engine::Sprite> m_fromMark{this, "PanelFrom"};
    Part<engine::Sprite> m_toMark{this, "PanelTo"};
    engine::Weak<PnlAptitudePanel> m_from;
    engine::Weak<PnlAptitudePanel> m_to;
    engine::Weak<KvListScrollView> m_list;
    engine::Weak<KvContainLayer> m_pages;
    std::vector<engine::Retained<PartnerData>> m_partners;
    std::vector<engine::Weak<PnlTravelScrollItem>> m_rows;
    int m_chosen = -1;
};

using PnlAptitudeMainLayerLoader = PanelLoader<PnlAptitudeMainLayer>;
