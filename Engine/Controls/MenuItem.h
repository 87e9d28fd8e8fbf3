#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Node.h"

namespace engine {

class LabelTTF;
class Sprite;

/// Something a menu can activate: it calls back with itself when the finger is lifted on it.
class MenuItem : public Node {
public:
    using Activate = Callback<Node*>;

    bool init(const Activate& activate);
    bool init() { return init({}); }

    void setCallback(const Activate& activate) { m_activate = activate; }
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// The item's rectangle in its parent's space.
    Rect rect() const { return boundingBox(); }

private:
    Activate m_activate;
    bool m_selected = false;
    bool m_enabled = true;
};

/// A text as a menu item; it grows a little while the finger is on it and greys out when disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const Activate& activate = {}) {
        return engine::create<MenuItemLabel>(label, activate);
    }
    bool init(Node* label, const Activate& activate);
    ~MenuItemLabel() override;

    Node* getLabel() const;
    void setString(std::string_view text);
    std::string_view getDisplayedText() const override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setDisabledColor(Color color) { m_disabledColor = color; }

private:
    Retained<Node> m_label;
    Color m_enabledColor = kWhite;
    Color m_disabledColor{126, 126, 126};
    float m_originalScale = 1;
};

/// Pictures for the normal, selected and disabled looks.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selectedLook, Node* disabled = nullptr,
                                  const Activate& activate = {}) {
        return engine::create<MenuItemSprite>(normal, selectedLook, disabled, activate);
    }
    bool init(Node* normal, Node* selectedLook, Node* disabled, const Activate& activate);
    ~MenuItemSprite() override;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void show();

    Retained<Node> m_normal;
    Retained<Node> m_selectedLook;
    Retained<Node> m_disabled;
};

} // namespace engine
