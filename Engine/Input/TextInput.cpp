/*
 * Provides the one instance that all keyboard text goes through.
 */
#include "Engine/Input/TextInput.h"

#include "Engine/Core/Immortal.h"

namespace engine {

TextInput* TextInput::sharedInstance() {
    return &immortal<TextInput>();
}

} // namespace engine
