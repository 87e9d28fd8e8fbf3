#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {
class LabelAtlas;
}

/// The hero's running combo: shown from two hits on, it hides 2 s after the count last changed.
class ComboControl : public engine::Layer {
public:
    static constexpr float kHideAfter = 2.0f;

    static ComboControl* create();
    bool init();
    void setCombo(int count);
    void hide(float dt);
    int getCombo() const { return m_count; }

private:
    int m_count = 0;
    engine::LabelAtlas* m_label = nullptr;
};
