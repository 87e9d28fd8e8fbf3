#pragma once

#include "Controlls/KvSpecialSelectButton.h"

/// A stage on the stage map: a select button of the map's group with the stars won on it.
class MissionButton : public KvSpecialSelectButton {
public:
    static constexpr float kStarHeight = 70;
    static constexpr const char* kStar = "SelectMissionResources/star.png";

    static MissionButton* create(const char* normal, const char* selected, int stars, int priority);

    /// The caption hangs below the seal; the touch area grows to take it in, so that a tap on the stage's name picks
    /// the stage as a tap on its seal does.
    void coverCaption();
};
