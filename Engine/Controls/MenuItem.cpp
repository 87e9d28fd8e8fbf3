/*
 * Menu items that run a callback when activated and show whether they are selected or disabled.
 * The base keeps the callback; the label item answers selection with zoom and disabling with
 * colour, while the sprite item switches between up to three child nodes. Both overlay these looks
 * on the base class's enabled and selected flags, so the order of base calls matters.
 */
#include "Engine/Controls/MenuItem.h"

#include "Engine/Scene/LabelTTF.h"

namespace engine {
namespace {

constexpr float kSelectedZoom = 1.2f;

} // namespace

bool MenuItem::init(const Activate& activate) {
    setAnchorPoint(kAnchorCenter);
    m_activate = activate;
    return true;
}

void MenuItem::activate() {
    if (m_enabled) {
        const Retained<Node> self = this;
        // The callback may destroy this item or replace m_activate, so both the item and a copy of
        // the callback are held for the call.
        const Activate call = m_activate;
        call(this);
    }
}

MenuItemLabel::~MenuItemLabel() = default;

bool MenuItemLabel::init(Node* label, const Activate& activate) {
    MenuItem::init(activate);
    m_label = label;
    if (label) {
        m_enabledColor = label->getColor();
        label->setAnchorPoint({});
        label->setPosition(0, 0);
        addChild(label);
        // The item takes the label's size, with the label at its lower left corner, so the two
        // cover the same area. setString measures again for the same reason.
        setContentSize(label->getContentSize());
    }
    return true;
}

Node* MenuItemLabel::getLabel() const {
    return m_label;
}

void MenuItemLabel::setString(std::string_view text) {
    if (auto* label = dynamic_cast<LabelTTF*>(m_label.get())) {
        label->setString(text);
        setContentSize(label->getContentSize());
    }
}

std::string_view MenuItemLabel::getDisplayedText() const {
    return m_label ? m_label->getDisplayedText() : std::string_view{};
}

void MenuItemLabel::selected() {
    if (!isEnabled()) {
        return;
    }
    // The scale is saved only on the first of repeated calls. Otherwise a second one would save
    // the zoomed value, and 1 would grow to 1.2 and then 1.44.
    if (!isSelected()) {
        m_originalScale = getScale();
    }
    MenuItem::selected();
    setScale(m_originalScale * kSelectedZoom);
}

void MenuItemLabel::unselected() {
    if (!isEnabled() || !isSelected()) {
        return;
    }
    MenuItem::unselected();
    setScale(m_originalScale);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Compared before the base call stores the new flag; afterwards the two would be equal and the
    // colour would never change.
    if (m_label && enabled != isEnabled()) {
        m_label->setColor(enabled ? m_enabledColor : m_disabledColor);
    }
    MenuItem::setEnabled(enabled);
}

MenuItemSprite::~MenuItemSprite() = default;

bool MenuItemSprite::init(Node* normal, Node* selectedLook, Node* disabled, const Activate& activate) {
    MenuItem::init(activate);
    m_normal = normal;
    m_selectedLook = selectedLook;
    m_disabled = disabled;
    for (Node* look : {normal, selectedLook, disabled}) {
        if (look) {
            look->setAnchorPoint({});
            addChild(look);
        }
    }
    // Only the normal look sets the size; the other looks do not change it when shown.
    if (normal) {
        setContentSize(normal->getContentSize());
    }
    show();
    return true;
}

// A missing look falls back to the normal one, so a disabled item without a disabled node still
// shows. Being disabled wins over being selected.
void MenuItemSprite::show() {
    Node* shown = m_normal;
    if (!isEnabled() && m_disabled) {
        shown = m_disabled;
    } else if (isEnabled() && isSelected() && m_selectedLook) {
        shown = m_selectedLook;
    }
    for (Node* look : {m_normal.get(), m_selectedLook.get(), m_disabled.get()}) {
        if (look) {
            look->setVisible(look == shown);
        }
    }
}

void MenuItemSprite::selected() {
    // The base call comes first because show reads the flag it changes.
    MenuItem::selected();
    show();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    show();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    show();
}

} // namespace engine
