/*
 * Tests a moving box against traps and obstacles and works out where its blocked edges have to
 * stop. isInterSect makes one test of the moved box; checkDirection calls it for the whole move
 * and, when a trap or solid block is hit, repeats it per axis to find the blocking side. The
 * outputs x and y are edge coordinates, not a box origin, and an axis that nothing fixes keeps the
 * value the caller put in.
 */
#include "BattleScene/ObstacleCollision.h"

#include "BattleScene/BattleTypes.h"

#include <algorithm>
#include <cmath>

namespace {

// What keeps a fixed box clear of the edge it stopped at.
constexpr float kEdgeGap = 0.0001f;
// Movements below this count as none.
constexpr float kStill = 0.000001f;

engine::Rect moved(const engine::Rect& box, float dx, float dy) {
    return {box.origin + engine::Point(dx, dy), box.size};
}

// A solid block fixes each axis by the sign of the movement along it.
void fixAgainstBlock(const engine::Rect& block, float dx, float dy, float& x, float& y) {
    // Moving right by 5 into a block whose left edge is at 100 gives x = 99.9999 for the box's
    // right edge; with dy = 0, y stays untouched.
    if (dx > 0) {
        x = block.minX() - kEdgeGap;
    } else if (dx < 0) {
        x = block.maxX() + kEdgeGap;
    }
    if (dy > 0) {
        y = block.minY() - kEdgeGap;
    } else if (dy < 0) {
        y = block.maxY() + kEdgeGap;
    }
}

} // namespace

bool ObstacleCollision::overlaps(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict: spans 0 to 10 and 10 to 20 fail on 10 < 10 and do not overlap.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

engine::Rect ObstacleCollision::intersection(const engine::Rect& a, const engine::Rect& b) {
    if (!overlaps(a, b)) {
        return {};
    }
    const float left = std::max(a.minX(), b.minX());
    const float bottom = std::max(a.minY(), b.minY());
    return {left, bottom, std::min(a.maxX(), b.maxX()) - left, std::min(a.maxY(), b.maxY()) - bottom};
}

bool ObstacleCollision::isInterSect(std::span<const ObstacleBox> obstacles, const TrapQuery& traps,
                                    const engine::Rect& box, float dx, float dy, float& x, float& y, int& direction) {
    // A trap wins over every obstacle. Reporting it as kObstacleNone sends checkDirection through
    // the same axis tests as a solid block. An empty query is skipped.
    if (traps && traps(box, dx, dy, x, y)) {
        direction = kObstacleNone;
        return true;
    }
    const engine::Rect target = moved(box, dx, dy);
    // The first overlap in span order decides, not the nearest one, so the order of the obstacles
    // matters.
    const auto hit = std::find_if(obstacles.begin(), obstacles.end(),
                                  [&target](const ObstacleBox& obstacle) { return overlaps(target, obstacle.rect); });
    if (hit == obstacles.end()) {
        return false;
    }
    direction = hit->direction;
    switch (hit->direction) {
    case kObstacleNone:
        fixAgainstBlock(hit->rect, dx, dy, x, y);
        break;
    // The four directed kinds fix a single axis at a set edge, whatever the sign of the movement.
    case kObstacleUp:
        y = hit->rect.minY() - kEdgeGap;
        break;
    case kObstacleDown:
        y = hit->rect.maxY() + kEdgeGap;
        break;
    case kObstacleLeft:
        x = hit->rect.maxX() + kEdgeGap;
        break;
    case kObstacleRight:
        x = hit->rect.minX() - kEdgeGap;
        break;
    default:
        break;
    }
    return true;
}

int ObstacleCollision::checkDirection(std::span<const ObstacleBox> obstacles, const TrapQuery& traps,
                                      const engine::Rect& box, float dx, float dy, float& x, float& y) {
    if (std::fabs(dx) < kStill && std::fabs(dy) < kStill) {
        return kObstacleNone;
    }
    int direction = kObstacleNone;
    if (!isInterSect(obstacles, traps, box, dx, dy, x, y, direction)) {
        return kObstacleNone;
    }
    if (direction != kObstacleNone) {
        return direction;
    }
    // A solid block: which of the two axes ran into something.
    int ignored = kObstacleNone;
    // For dx = 3, dy = 2: if the vertical part alone is free, the answer is right, which also
    // covers a corner hit only by the diagonal. If both parts hit alone, it is right and up
    // together. If only the vertical part hits, control falls through to the vertical answer
    // below.
    if (dx != 0) {
        if (std::fabs(dy) < kStill || !isInterSect(obstacles, traps, box, 0, dy, x, y, ignored)) {
            return dx > 0 ? kObstacleRight : kObstacleLeft;
        }
        if (isInterSect(obstacles, traps, box, dx, 0, x, y, ignored)) {
            return (dx > 0 ? kObstacleRight : kObstacleLeft) | (dy >= 0 ? kObstacleUp : kObstacleDown);
        }
    }
    if (dy > 0) {
        return kObstacleUp;
    }
    return dy < 0 ? kObstacleDown : kObstacleNone;
}
