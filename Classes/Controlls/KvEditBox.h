#pragma once

#include "Engine/Controls/EditBox.h"

/// The one-line text field of the login, register and chat screens: white text in 24-point Arial on a nine-slice,
/// a grey placeholder, placed by its centre; with a highlighted background it shows that one while it has the
/// keyboard.
class KvEditBox : public engine::EditBox {
public:
    static constexpr engine::Color kPlaceholderColour{166, 166, 166};
    static constexpr float kFontSize = 24;

    /// The field has no disabled state, so a disabled background is accepted and not shown.
    static KvEditBox* create(engine::Size size, engine::Scale9Sprite* normal, engine::Scale9Sprite* highlighted,
                             engine::Scale9Sprite* disabled);
    using EditBox::init;
    ~KvEditBox() override;

    engine::Scale9Sprite* getNormalBackground() const;
    engine::Scale9Sprite* getHighlightedBackground() const;

protected:
    void focusChanged(bool focused) override;

private:
    engine::Retained<engine::Scale9Sprite> m_normal;
    engine::Retained<engine::Scale9Sprite> m_highlighted;
};
