#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Transform.h"

/// The line that text buttons draw under their text, at the bottom of their own space.
inline void drawUnderline(engine::DrawList& list, const engine::Transform& toWorld, float fromX, float toX, float width,
                          engine::Color color, uint8_t opacity) {
    const engine::Rgba ink{color.r, color.g, color.b, opacity};
    list.addShape(
        engine::DrawList::Kind::Lines,
        {{toWorld.apply(engine::Point{fromX, 0}), 0, 0, ink}, {toWorld.apply(engine::Point{toX, 0}), 0, 0, ink}},
        engine::BlendMode::Alpha, width);
}
