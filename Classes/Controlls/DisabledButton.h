#pragma once

#include "Engine/Controls/Button.h"

// Showing an action that is not available yet still explains itself when touched.
namespace CommonUtility {

/// Enables the button, or puts a grey stand-in in its place (see `setDisabledButton`).
void setButtonEnableState(engine::Button* button, bool enabled, const char* image, int fontSize,
                          const engine::Button::Action& action);
/// Hides the button and adds beside it, in its parent, a button of the image with the old button's disabled title,
/// at its position and touch priority, that calls `action` when touched. Each call adds a new stand-in. Returns the
/// stand-in, or null when the button has no parent to hold one.
engine::Button* setDisabledButton(engine::Button* button, const char* image, int fontSize,
                                  const engine::Button::Action& action);

} // namespace CommonUtility
