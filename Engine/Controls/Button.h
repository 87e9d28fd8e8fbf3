#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Layer.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LabelTTF;
class Scale9Sprite;

/// A button with a title and a background for each state. It claims a touch that lands on it, at its own priority,
/// unless it or an ancestor is hidden or it is disabled, and tells its targets what the finger did.
class Button : public Layer {
public:
    enum class State : uint8_t { Normal, Highlighted, Disabled, Selected };
    /// What the finger did, as bits, so that one target can hear several.
    enum Event : uint32_t {
        TouchDown = 1 << 0,
        DragInside = 1 << 1,
        DragOutside = 1 << 2,
        DragEnter = 1 << 3,
        DragExit = 1 << 4,
        TouchUpInside = 1 << 5,
        TouchUpOutside = 1 << 6,
        TouchCancel = 1 << 7,
    };
    using Action = Callback<Node*, uint32_t>;
    /// Where buttons take touches unless told otherwise: before plain layers.
    static constexpr int32_t kDefaultTouchPriority = 1;

    static Button* create(std::string_view title, std::string_view fontName, float fontSize);
    static Button* create(Scale9Sprite* background);
    static Button* create(LabelTTF* title, Scale9Sprite* background);
    bool init(LabelTTF* title, Scale9Sprite* background);
    bool init() { return init(nullptr, nullptr); }
    ~Button() override;

    void addTargetWithActionForControlEvents(const Action& action, uint32_t events);
    void removeTargetWithActionForControlEvents(const Object* target, uint32_t events);

    void setTitleForState(std::string_view title, State state);
    /// The state's own title, or the normal one.
    const std::string& getTitleForState(State state) const;
    void setTitleColorForState(Color color, State state);
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    LabelTTF* getTitleLabel() const;
    std::string_view getDisplayedText() const override;

    /// A size of its own; without one the background fits the title and its margins.
    void setPreferredSize(Size size);
    Size getPreferredSize() const { return m_preferredSize; }
    void setMargins(float horizontal, float vertical);
    /// Grows a little while pressed.
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHighlighted() const { return m_highlighted; }
    State getState() const;
    bool isTouchInside(const Touch* touch) const;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;

protected:
    void sendActionsForControlEvents(uint32_t events);
    void needsLayout();

private:
    struct Target {
        Action action;
        uint32_t events = 0;
    };
    static constexpr size_t kStates = 4;

    Retained<LabelTTF> m_title;
    std::array<std::string, kStates> m_titles;
    std::array<Color, kStates> m_titleColors{};
    std::array<bool, kStates> m_hasTitle{};
    std::array<bool, kStates> m_hasTitleColor{};
    std::array<Retained<Scale9Sprite>, kStates> m_backgrounds;
    Retained<Scale9Sprite> m_shownBackground;
    std::vector<Target> m_targets;
    Size m_preferredSize;
    float m_marginH = 12;
    float m_marginV = 2;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_inside = false;
    bool m_zoomOnTouchDown = true;
};

} // namespace engine
