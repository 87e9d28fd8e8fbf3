#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Node.h"

#include <cstdint>

class KvScaleButton;
class KvButton;
struct villa_land_info_t;

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

/// One field of the farm: its status, the plant on it with its count-down, and the buttons that hand each action to
/// the farm.
class VegetablePlot : public engine::Node {
public:
    enum Status : int32_t { kLocked = 2, kEmpty = 3, kSowing = 4, kGrowing = 5, kRipe = 6 };
    using Handler = engine::Callback<engine::Node*>;
    static constexpr int32_t kParticleTag = 101;

    static VegetablePlot* create(int priority);
    /// The picture family of a plant: one per three seed kinds; 0 with a log line for an unknown plant.
    static int getPlantResID(int plantId);

    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    int getPlotID() const { return m_plotId; }
    void setPlotID(int plotId) { m_plotId = plotId; }
    int getPlantID() const { return m_plantId; }
    void setPlantID(int plantId) { m_plantId = plantId; }
    int getLeftTime() const { return m_leftTime; }
    void setLeftTime(int seconds) { m_leftTime = seconds; }
    bool getAppearAni() const { return m_appearAni; }
    void setAppearAni(bool appear) { m_appearAni = appear; }
    bool getNoOper() const { return m_noOper; }
    int32_t getPlotStatus() const { return m_status; }

    void setOnlineCallback(const Handler& reclaim, const Handler& warehouse, const Handler& plant,
                           const Handler& harvest, const Handler& speed, const Handler& tips);
    void setPlotStatus(int32_t status);
    void loadData(const villa_land_info_t& info);
    void updateTimer(float dt);
    /// Plant mode: while a seed is chosen, growing plots hide their speed-up and ripe ones their harvest button.
    void setNoOper(bool flag);

    void onPlotClick(engine::Node* sender);
    void onSpeedClick(engine::Node* sender);

private:
    void loadView();
    engine::Node* createSowTip(int32_t kind);
    engine::Node* createSpeedView();
    void setTreeAppearAni();
    void setTreeGrowUpAni();
    void startBreathing(engine::Node* sender = nullptr);
    void showName();
    void showLeftTime();

    int m_priority = 0;
    int m_plotId = 0;
    int m_plantId = 0;
    int m_leftTime = 0;
    bool m_appearAni = false;
    bool m_noOper = false;
    int32_t m_status = kLocked;
    bool m_counting = false;
    KvScaleButton* m_plot = nullptr;
    KvScaleButton* m_plant = nullptr;
    engine::Sprite* m_sign = nullptr;
    engine::Node* m_sowTip = nullptr;
    engine::Node* m_harvestTip = nullptr;
    engine::Node* m_speedView = nullptr;
    engine::LabelTTF* m_timeLabel = nullptr;
    engine::LabelTTF* m_name = nullptr;
    Handler m_reclaim;
    Handler m_warehouse;
    Handler m_plantSeed;
    Handler m_harvest;
    Handler m_speed;
    Handler m_tips;
};
