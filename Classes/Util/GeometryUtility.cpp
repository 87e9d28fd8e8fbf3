/*
 * Intersects two rectangles from the larger of their lower edges and the smaller of their upper
 * ones: spans 0 to 10 and 4 to 20 give 4 with width 6.
 */
#include "Util/GeometryUtility.h"

#include <algorithm>

engine::Rect GeometryUtility::GetIntersectRect(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::max(a.minX(), b.minX());
    const float y = std::max(a.minY(), b.minY());
    return {x, y, std::min(a.maxX(), b.maxX()) - x, std::min(a.maxY(), b.maxY()) - y};
}
