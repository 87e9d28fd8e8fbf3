#pragma once

#include "Community/Village/VillageHeader.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Core/Retained.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <array>
#include <cstdint>

class PlantTips;
class VegetablePlot;
class WareHouse;

namespace engine {
class Sprite;
}

/// The farm: nine plots opened one after another with silver, sown from the seed warehouse, ripened by time or
/// gold, and harvested for silver, nerve points or power. The screen builds itself in code.
class FarmlandLayer : public TouchLayer, public TutorialUIDelegate {
public:
    static constexpr int kPlots = 9;
    static constexpr int kSpeedGold = 30;

    static FarmlandLayer* create();
    /// The silver that opening the plot costs.
    static int getRelaimPrice(int plotId);

    FarmlandLayer();
    ~FarmlandLayer() override;
    bool init();

    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;

    int openedCount() const { return m_openedCount; }
    /// Whether a seed is chosen (plant mode).
    bool inPlantMode() const { return m_selectedSeed != nullptr; }

    void onCloseClick(engine::Node* sender);
    void onOpenWareHouseClick(engine::Node* sender);
    void setPlotTutorialStatus(engine::Node* seedSlot);
    void onRelaimClick(engine::Node* plot);
    void onOpenWarehouseClick(engine::Node* plot);
    void onPlantClick(engine::Node* plot);
    void onHarvestClick(engine::Node* plot);
    void onSpeedClick(engine::Node* plot);
    void onShowTips(engine::Node* plot);
    void onConfirmRelaim(engine::Node* sender);
    void onConfirmSpeed(engine::Node* sender);

private:
    void loadView();
    engine::Node* createFarmLand();
    void refreshInfo(engine::Object* payload = nullptr);
    void resetInfo(engine::Node* sender = nullptr);
    void loadFarmLandData(engine::Object* payload);
    void refreshPlantSuccess(engine::Object* payload);
    void refreshPlantHavest(engine::Object* payload);
    void refreshRelaimSuccess(engine::Object* payload);
    void refreshSpeedPlant(engine::Object* payload);
    bool hasEmptyPlot() const;
    /// The plot of a reply, or null for an id outside 1 to 9.
    VegetablePlot* plotOf(int plotId) const;

    std::array<engine::Retained<VegetablePlot>, kPlots> m_plots;
    int m_openedCount = 0;
    engine::Weak<engine::Node> m_selectedSeed;
    engine::Weak<VegetablePlot> m_actingPlot;
    engine::Weak<WareHouse> m_wareHouse;
    engine::Retained<PlantTips> m_plantTip;
    engine::Retained<engine::Sprite> m_selectFrame;
    village::AmountLabels m_labels{};
    village::Amounts m_last{};
    bool m_firstRefresh = true;
};
