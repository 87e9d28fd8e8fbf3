#pragma once

#include "Engine/Controls/EditBox.h"

/// The one-line text field of the login, register and chat screens: white text in 24-point Arial on a nine-slice,
/// a grey placeholder, placed by its centre.
class KvEditBox : public engine::EditBox {
public:
    static constexpr engine::Color kPlaceholderColour{166, 166, 166};
    static constexpr float kFontSize = 24;

    /// The field draws its normal background in every state; the highlighted and disabled ones are accepted for the
    /// callers that pass them.
    static KvEditBox* create(engine::Size size, engine::Scale9Sprite* normal, engine::Scale9Sprite* highlighted,
                             engine::Scale9Sprite* disabled);
    using EditBox::init;
};
