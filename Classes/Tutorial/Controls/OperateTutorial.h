#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Sprite.h"

#include <string>

class KvButton;
class TouchLayer;

namespace engine {
class LabelTTF;
}

/// The popup that offers to equip, use or open what a tutorial step brought, or to look at something new: a
/// picture under turning light, a line, and one button. While it shows, a mask keeps the screen under it from
/// taking touches.
class OperateTutorial : public engine::Sprite {
public:
    static constexpr const char* kCard = "public/tutorial_bg2.png";
    static constexpr int kButtonPriority = -18;
    static constexpr int kMaskPriority = -17;
    static constexpr float kGrowSeconds = 0.4f;

    static OperateTutorial* create(int step) { return engine::create<OperateTutorial>(step); }
    bool init(int step);
    ~OperateTutorial() override;

    /// The button's caption, the line and the picture of a popup that is not tied to a step.
    void setTutorialInfo(const char* buttonText, const char* message, const char* picture);
    /// What the button runs for a popup without a step.
    void setTarget(const engine::Callback<engine::Object*>& call, engine::Object* argument);
    /// Puts the mask and the popup on `parent` and grows the popup in.
    void show(engine::Node* parent);
    void lightAction();
    /// The button press.
    void fun1(engine::Node* sender);

    /// The first item of the step's list that the hero's profession may use; 0 when none.
    static int stepItem(int step);

private:
    engine::Sprite* m_light = nullptr;
    engine::LabelTTF* m_message = nullptr;
    KvButton* m_button = nullptr;
    engine::Retained<TouchLayer> m_mask;
    int m_step = 0;
    engine::Callback<engine::Object*> m_call;
    engine::Retained<engine::Object> m_argument;
};
