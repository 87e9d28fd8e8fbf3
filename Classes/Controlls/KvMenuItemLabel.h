#pragma once

#include "Engine/Controls/MenuItem.h"

/// A menu's text item that can be underlined.
class KvMenuItemLabel : public engine::MenuItemLabel {
public:
    static constexpr float kLineWidth = 3;

    static KvMenuItemLabel* create(engine::Node* label, const Activate& activate) {
        return engine::create<KvMenuItemLabel>(label, activate);
    }
    using MenuItemLabel::init;

    void setLine(bool underlined) { m_underlined = underlined; }
    bool getLine() const { return m_underlined; }

protected:
    void draw(engine::DrawList& list, const engine::Transform& toWorld) override;

private:
    bool m_underlined = false;
};
