#pragma once

#include "Engine/Core/Retained.h"
#include "Engine/Scene/Layer.h"

#include <string_view>

class ControlTips;
class TouchLayer;

/// The overlay through which a tutorial step shows what to touch: an arrow with a text beside a control, and, for
/// a step that must be done first, the control lifted above a mask that takes every other touch.
///
/// One overlay lives for the whole run; the scene flow moves it into each new scene, under the top overlay.
class KvTutorialLayer : public engine::LayerColor {
public:
    static constexpr int32_t kTouchPriority = -200;
    static constexpr int32_t kMaskPriority = -129;
    static constexpr int32_t kLiftedPriority = -130;
    static constexpr int32_t kArrowTag = 10000;
    /// The glow of a lifted control, and the child it replaces.
    static constexpr int32_t kGlowTag = 1000;
    static constexpr uint32_t kGlowEffect = 23;
    static constexpr float kGlowSeconds = 5.0f;
    static constexpr float kArrowGap = 120;

    static KvTutorialLayer* getInstance();
    bool init();
    ~KvTutorialLayer() override;

    /// Points the arrow at the control, `dx`, `dy` off; to its left, pointing right, when `mirror`. With `lift`
    /// the control moves above the mask until `removeControlTip`.
    void addControlTip(engine::Node* control, std::string_view text, bool lift, float dx, float dy, bool mirror);
    /// Puts a lifted control back where it was and takes the arrow and the mask away.
    void removeControlTip();
    void setControlTipVisible(bool visible);
    /// Shows the arrow again, if it still points somewhere; screens call it as they close.
    void reset();

    void noticeTaskFinish(engine::Object* taskId);
    void noticeLevelUp(engine::Object* level);
    void exeTutorial() {}

    bool ccTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;
    void onEnter() override;
    void onExit() override;

    ControlTips* arrow() const;
    TouchLayer* mask() const;
    bool isLifted() const { return m_lifted; }

private:
    /// Hands a lifted control back to its old parent, when that still exists.
    void putBack();

    int m_levelNoticed = 0;
    int m_taskNoticed = 0;
    bool m_lifted = false;
    engine::Retained<ControlTips> m_arrow;
    engine::Retained<TouchLayer> m_mask;
    engine::Weak<engine::Node> m_savedParent;
    /// Held while lifted: the old parent let go of it, and the overlay's children may be cleared under it.
    engine::Retained<engine::Node> m_liftedControl;
    engine::Point m_savedPosition;
};
