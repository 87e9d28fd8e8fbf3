/*
 * Inverts affine transforms and finds the upright box around a transformed rectangle.
 */
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace engine {

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        // A node scaled to nothing has no inside; every point maps to its origin.
        return {0, 0, 0, 0, 0, 0};
    }
    const float inv = 1 / determinant;
    // Scaling by 2 and 4 with a shift of (10, 20) has determinant 8 and inverts to scales 0.5 and
    // 0.25 with a shift of (-5, -5).
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect Transform::apply(const Rect& rect) const {
    // All four corners count, as a turn can make any of them the extreme: a quarter turn takes (0,
    // 0, 4, 2) to (-2, 0, 2, 4).
    const Point corners[] = {apply(Point{rect.minX(), rect.minY()}), apply(Point{rect.maxX(), rect.minY()}),
                             apply(Point{rect.minX(), rect.maxY()}), apply(Point{rect.maxX(), rect.maxY()})};
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Point& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
