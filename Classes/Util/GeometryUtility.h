#pragma once

#include "Engine/Core/Geometry.h"

/// Rectangle arithmetic that the engine's rectangle lacks.
class GeometryUtility {
public:
    /// The overlap of two rectangles; a width or height of zero or less when they do not overlap.
    static engine::Rect GetIntersectRect(const engine::Rect& a, const engine::Rect& b);
};
