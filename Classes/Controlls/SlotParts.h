#pragma once

#include "Engine/Scene/Sprite.h"

/// The frame and icon children that the equipment and material slots share.
namespace SlotParts {

/// The frame child: a file shows its whole picture, null hides it; made centred on first use.
void setFrame(engine::Node* slot, int32_t tag, const char* file);
/// The icon child: a frame name replaces its picture (and shows it when `showOnChange`), null hides it; made centred
/// on first use.
void setIcon(engine::Node* slot, int32_t tag, const char* frameName, bool showOnChange);

} // namespace SlotParts
