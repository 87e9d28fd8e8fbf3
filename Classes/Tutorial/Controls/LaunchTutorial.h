#pragma once

#include "Engine/Scene/Sprite.h"

#include <string>

/// The popup that announces a newly opened town feature: the feature's button picture on a stand under turning
/// light, with the step's line below.
class LaunchTutorial : public engine::Sprite {
public:
    static constexpr const char* kCard = "public/tutorial_bg.png";
    static constexpr float kGrowSeconds = 0.4f;
    static constexpr float kLightTurnSeconds = 4.0f;

    static LaunchTutorial* create(int step) { return engine::create<LaunchTutorial>(step); }
    bool init(int step);

    /// Grows in from half its size, then turns its light.
    void show();
    void lightAction();

    /// The town button's picture of a tutorial feature id; empty for a feature without one.
    static std::string getFuncImg(int featureId);

    int step() const { return m_step; }

private:
    engine::Sprite* m_light = nullptr;
    int m_step = 0;
};
