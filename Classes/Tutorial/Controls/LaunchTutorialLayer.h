#pragma once

#include "Controlls/GrayLayer.h"

class LaunchTutorial;

/// The holder of a new-feature popup on the top overlay: it shows the popup in the middle, and the first touch
/// anywhere closes it and confirms the tutorial step.
class LaunchTutorialLayer : public GrayLayer {
public:
    static constexpr int kTouchPriority = -128;

    static LaunchTutorialLayer* create() { return engine::create<LaunchTutorialLayer>(); }
    /// A holder with the popup of the step; null when the popup cannot be made.
    static LaunchTutorialLayer* create(int step);
    /// Only the plain layer: the holder has no dimmer.
    bool init();

    void setPopup(LaunchTutorial* popup);
    LaunchTutorial* popup() const { return m_popup; }

    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch) override;

private:
    LaunchTutorial* m_popup = nullptr;
};
