#pragma once

#include "Engine/Core/Geometry.h"

#include <string_view>

namespace engine {

/// What an edit box offers the keyboard while it has the focus.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    /// Committed text, from typing or from the input method.
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    /// The input method's text that is still being composed; empty when composition ends.
    virtual void setComposition(std::string_view utf8) = 0;
    /// Return was pressed.
    virtual void returnPressed() = 0;
    /// Where the receiver stands on the screen, in design points, so that the input method opens its candidates beside
    /// it; empty when it has no place.
    virtual Rect inputRect() const { return {}; }
};

/// Routes the keyboard's text to the one receiver that has the focus, and tells the window when to ask for text.
class TextInput {
public:
    static TextInput* sharedInstance();

    /// Gives the focus to the receiver; the one before loses it.
    void attach(TextReceiver* receiver) { m_receiver = receiver; }
    /// Drops the focus if the receiver has it.
    void detach(const TextReceiver* receiver) {
        if (m_receiver == receiver) {
            m_receiver = nullptr;
        }
    }
    TextReceiver* receiver() const { return m_receiver; }

private:
    TextReceiver* m_receiver = nullptr;
};

} // namespace engine
