#pragma once

#include "Engine/Scene/Sprite.h"

#include <string_view>

namespace engine {
class LabelTTF;
}

/// The bouncing arrow with a short text that points at the control a tutorial step wants touched.
class ControlTips : public engine::Sprite {
public:
    static constexpr const char* kPicture = "SelectMissionResources/map_arrow.png";
    /// How far the arrow swings to the left and back.
    static constexpr float kBounce = 20;

    static ControlTips* create();
    bool init();

    void setText(std::string_view text);
    /// Turns the arrow to point right; as drawn it points left.
    void pointToRight();
    /// Shows the hint and bounces it again.
    void replay();

    engine::LabelTTF* label() const { return m_label; }

private:
    void bounce();

    engine::LabelTTF* m_label = nullptr;
};
