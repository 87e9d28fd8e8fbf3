#pragma once

#include "Engine/Core/Geometry.h"

#include <functional>
#include <span>

/// One obstacle as the collision query sees it: its box and the way it blocks (`kObstacleDirection`, 0 for a
/// solid block).
struct ObstacleBox {
    engine::Rect rect;
    int direction = 0;
};

/// The collision rules of everything that moves on the battle map, free of drawing. A box that only touches an
/// obstacle's edge is not blocked.
class ObstacleCollision {
public:
    /// Asks the traps first: true when one is in the way, with the fixed coordinates written as for a solid block.
    using TrapQuery = std::function<bool(const engine::Rect& box, float dx, float dy, float& x, float& y)>;

    /// Whether `box` moved by (dx, dy) runs into a trap or an obstacle; writes the fixed coordinates of the edges
    /// and the way it is blocked (0 for a solid block or a trap).
    static bool isInterSect(std::span<const ObstacleBox> obstacles, const TrapQuery& traps, const engine::Rect& box,
                            float dx, float dy, float& x, float& y, int& direction);
    /// The bits (`kObstacleDirection`) that block the move, 0 for a free one, and the fixed coordinates.
    static int checkDirection(std::span<const ObstacleBox> obstacles, const TrapQuery& traps, const engine::Rect& box,
                              float dx, float dy, float& x, float& y);
    /// Overlap with some area in common; touching edges do not count.
    static bool overlaps(const engine::Rect& a, const engine::Rect& b);
    /// The common part of two rectangles, the zero rectangle when they do not overlap.
    static engine::Rect intersection(const engine::Rect& a, const engine::Rect& b);
};
