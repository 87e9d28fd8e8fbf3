#pragma once

#include "Engine/Core/Geometry.h"

/// The corners and edges of what the window shows, in design points, for placing things against the screen's edge.
class VisibleRect {
public:
    static engine::Rect getVisibleRect();
    static engine::Point leftTop();
    static engine::Point leftBottom();
    static engine::Point rightTop();
    static engine::Point rightBottom();
    static engine::Point center();
};
