/*
 * Keeps a title, a title colour and a background for each state, and shows the set that matches
 * the current one. A change of look or state is written to fields first; needsLayout then derives
 * the state, fills the label, swaps the background child and works out the size. The touch
 * handlers send events to the registered targets after that, so targets see an up-to-date button.
 * Slots left unset fall back to the Normal ones, which init fills.
 */
#include "Engine/Controls/Button.h"

#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPressedZoom = 1.1f;

// The enumerator's value is the slot in every per-state array, so State must stay numbered from 0
// without gaps, and kStates must grow with it.
size_t index(Button::State state) {
    return static_cast<size_t>(state);
}

} // namespace

Button::~Button() = default;

Button* Button::create(std::string_view title, std::string_view fontName, float fontSize) {
    return create(LabelTTF::create(title, fontName, fontSize), nullptr);
}

Button* Button::create(Scale9Sprite* background) {
    return create(LabelTTF::create("", "Arial", 12), background);
}

Button* Button::create(LabelTTF* title, Scale9Sprite* background) {
    return engine::create<Button>(title, background);
}

bool Button::init(LabelTTF* title, Scale9Sprite* background) {
    Layer::init();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
    setContentSize({});
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultTouchPriority);
    setTouchEnabled(true);
    m_title = title ? title : LabelTTF::create("", "Arial", 12);
    m_title->setAnchorPoint(kAnchorCenter);
    // The label's own text and colour become the Normal slots. Without this, needsLayout would
    // overwrite a label styled by the caller with empty defaults.
    m_titles[index(State::Normal)] = m_title->getString();
    m_hasTitle[index(State::Normal)] = true;
    m_titleColors[index(State::Normal)] = m_title->getColor();
    m_hasTitleColor[index(State::Normal)] = true;
    m_backgrounds[index(State::Normal)] = background;
    addChild(m_title, 1);
    needsLayout();
    return true;
}

void Button::addTargetWithActionForControlEvents(const Action& action, uint32_t events) {
    m_targets.push_back({action, events});
}

// Clears bits rather than whole entries: a target added for TouchDown | TouchUpInside (1 | 32 =
// 33) and removed for TouchUpInside keeps 1 and still hears presses. Adding never merges entries,
// so the bits are cleared in each entry of that target.
void Button::removeTargetWithActionForControlEvents(const Object* target, uint32_t events) {
    for (Target& entry : m_targets) {
        if (entry.action.target() == target) {
            entry.events &= ~events;
        }
    }
    std::erase_if(m_targets, [](const Target& entry) { return entry.events == 0; });
}

void Button::sendActionsForControlEvents(uint32_t events) {
    // Held, and walked over a copy: a target may remove this button, its scene, or other targets.
    const Retained<Node> self = this;
    const std::vector<Target> targets = m_targets;
    for (const Target& entry : targets) {
        if (entry.events & events) {
            // A target is handed only the bits it asked for, not the whole mask that was sent.
            entry.action(this, events & entry.events);
        }
    }
}

void Button::setTitleForState(std::string_view title, State state) {
    m_titles[index(state)] = std::string(title);
    m_hasTitle[index(state)] = true;
    needsLayout();
}

// The reference points into the button's own storage, so a later setTitleForState can change the
// text behind it. An empty title that was set explicitly counts as set and does not fall back.
const std::string& Button::getTitleForState(State state) const {
    return m_hasTitle[index(state)] ? m_titles[index(state)] : m_titles[index(State::Normal)];
}

void Button::setTitleColorForState(Color color, State state) {
    m_titleColors[index(state)] = color;
    m_hasTitleColor[index(state)] = true;
    needsLayout();
}

void Button::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    m_backgrounds[index(state)] = sprite;
    needsLayout();
}

Scale9Sprite* Button::getBackgroundSpriteForState(State state) const {
    return m_backgrounds[index(state)] ? m_backgrounds[index(state)].get() : m_backgrounds[index(State::Normal)].get();
}

LabelTTF* Button::getTitleLabel() const {
    return m_title;
}

std::string_view Button::getDisplayedText() const {
    return m_title ? m_title->getString() : std::string_view{};
}

void Button::setPreferredSize(Size size) {
    m_preferredSize = size;
    needsLayout();
}

void Button::setMargins(float horizontal, float vertical) {
    m_marginH = horizontal;
    m_marginV = vertical;
    needsLayout();
}

void Button::setEnabled(bool enabled) {
    m_enabled = enabled;
    needsLayout();
}

void Button::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

// Disabled outranks highlighted, which outranks selected: a selected button under the finger
// reports Highlighted and goes back to Selected on release.
Button::State Button::getState() const {
    if (!m_enabled) {
        return State::Disabled;
    }
    if (m_highlighted) {
        return State::Highlighted;
    }
    return m_selected ? State::Selected : State::Normal;
}

void Button::needsLayout() {
    if (!m_title) {
        return;
    }
    const State state = getState();
    // The text goes in before getContentSize is read below, because the automatic size depends on
    // it.
    m_title->setString(getTitleForState(state));
    m_title->setColor(m_hasTitleColor[index(state)] ? m_titleColors[index(state)]
                                                    : m_titleColors[index(State::Normal)]);
    Scale9Sprite* background = getBackgroundSpriteForState(state);
    // States that resolve to the same sprite, by fallback or by choice, skip the swap. A sprite
    // taken out here is still held by m_backgrounds, ready for its state's next turn.
    if (background != m_shownBackground.get()) {
        if (m_shownBackground) {
            m_shownBackground->removeFromParentAndCleanup(true);
        }
        m_shownBackground = background;
        if (background && !background->getParent()) {
            addChild(background, -1);
        }
    }
    const Size titleSize = m_title->getContentSize();
    Size size = m_preferredSize;
    // A preferred size counts only when both sides are positive; otherwise both are worked out.
    // With margins 12 and 2, an 80x20 title and a 90x40 picture give max(104, 90) by max(24, 40),
    // so 104x40.
    if (size.width <= 0 || size.height <= 0) {
        const Size picture = background ? background->getOriginalSize() : Size{};
        size = {std::max(titleSize.width + 2 * m_marginH, picture.width),
                std::max(titleSize.height + 2 * m_marginV, picture.height)};
    }
    setContentSize(size);
    if (background) {
        background->setPreferredSize(size);
        background->setAnchorPoint(kAnchorCenter);
        background->setPosition(size.center());
    }
    m_title->setPosition(size.center());
}

bool Button::isTouchInside(const Touch* touch) const {
    const Point local = convertToNodeSpace(touch->getLocation());
    return Rect{Point{}, getContentSize()}.contains(local);
}

void Button::registerWithTouchDispatcher() {
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool Button::ccTouchBegan(Touch* touch) {
    if (!m_enabled || !isRunning() || !isVisibleOnScreen() || !isTouchInside(touch)) {
        return false;
    }
    m_highlighted = true;
    m_inside = true;
    if (m_zoomOnTouchDown) {
        setScale(kPressedZoom);
    }
    needsLayout();
    sendActionsForControlEvents(TouchDown);
    return true;
}

void Button::ccTouchMoved(Touch* touch) {
    if (!m_enabled) {
        return;
    }
    const bool inside = isTouchInside(touch);
    const bool was = m_inside;
    m_inside = inside;
    // Only crossing the edge changes the look: a finger that starts inside and is then seen
    // inside, outside, outside sends DragInside, DragExit, DragOutside.
    if (inside != was) {
        m_highlighted = inside;
        needsLayout();
        sendActionsForControlEvents(inside ? DragEnter : DragExit);
    } else {
        sendActionsForControlEvents(inside ? DragInside : DragOutside);
    }
}

void Button::ccTouchEnded(Touch* touch) {
    const Retained<Node> self = this;
    // Tested before the scale goes back to 1, so the zoomed outline under the finger decides, not
    // the smaller resting one.
    const bool inside = isTouchInside(touch);
    m_highlighted = false;
    m_inside = false;
    if (m_zoomOnTouchDown) {
        setScale(1);
    }
    needsLayout();
    // A button disabled during the press still drops its highlight and zoom above, but reports no
    // release.
    if (m_enabled) {
        sendActionsForControlEvents(inside ? TouchUpInside : TouchUpOutside);
    }
}

// Ends the press as ccTouchEnded does, but sends TouchCancel in place of a touch-up, whatever
// m_enabled says.
void Button::ccTouchCancelled([[maybe_unused]] Touch* touch) {
    m_highlighted = false;
    m_inside = false;
    if (m_zoomOnTouchDown) {
        setScale(1);
    }
    needsLayout();
    sendActionsForControlEvents(TouchCancel);
}

} // namespace engine
