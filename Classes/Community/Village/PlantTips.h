#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Scale9Sprite.h"

class BagItemButton;
class ColorLabelTTF;

namespace engine {
class LabelTTF;
}

/// The seed tip over the farm: a seed's picture, name, growing time and what it yields.
class PlantTips : public engine::Scale9Sprite {
public:
    using Handler = engine::Callback<engine::Node*>;
    static constexpr int kSilverSeed = 305;
    static constexpr int kNerveSeed = 306;
    static constexpr int kPowerSeed = 307;

    static PlantTips* create(int priority);

    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    void setPlantInfo(int seedId);
    /// Called with nothing when the tip is closed.
    void setCallback(const Handler& callback) { m_callback = callback; }
    void onCloseClick(engine::Node* sender);

private:
    void loadView();

    int m_priority = 0;
    BagItemButton* m_icon = nullptr;
    engine::LabelTTF* m_name = nullptr;
    ColorLabelTTF* m_time = nullptr;
    ColorLabelTTF* m_reward = nullptr;
    Handler m_callback;
};
