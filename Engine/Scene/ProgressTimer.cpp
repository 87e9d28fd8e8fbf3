/*
 * Draws a chosen share of a sprite's current frame, either as a rectangle or as a fan of
 * triangles. The sprite is held only as a source of frame, colour, opacity and blend mode, and is
 * not added as a child. Each draw starts from the percentage, works out shapes in fractions of the
 * picture with y upwards, and passes them to addTriangle, the one place that turns fractions into
 * positions and texture coordinates.
 */
#include "Engine/Scene/ProgressTimer.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr float kFullCircle = 2 * std::numbers::pi_v<float>;

/// Where a ray from `centre` at `angle` (clockwise from straight up) leaves the unit square.
Point edgePoint(Point centre, float angle) {
    const float dx = std::sin(angle);
    const float dy = std::cos(angle);
    // Sine and cosine are never both near zero, so at least one branch below replaces this start
    // value.
    float reach = std::numeric_limits<float>::max();
    if (dx > 1e-6f) {
        reach = std::min(reach, (1 - centre.x) / dx);
    } else if (dx < -1e-6f) {
        reach = std::min(reach, -centre.x / dx);
    }
    if (dy > 1e-6f) {
        reach = std::min(reach, (1 - centre.y) / dy);
    } else if (dy < -1e-6f) {
        reach = std::min(reach, -centre.y / dy);
    }
    // The nearer side wins: from (0.5, 0.5) at a quarter turn, dx is 1 and reach is 0.5, which
    // gives (1, 0.5). The clamp takes off rounding that would land just outside the square.
    return {std::clamp(centre.x + dx * reach, 0.0f, 1.0f), std::clamp(centre.y + dy * reach, 0.0f, 1.0f)};
}

/// The clockwise angle from straight up of a point seen from the centre, from 0 to a full turn.
float angleOf(Point centre, Point point) {
    // With x passed before y, atan2 measures clockwise from up. From the middle, (1, 1) gives 45
    // degrees, while (0, 1) gives -45, which becomes 315 below.
    float angle = std::atan2(point.x - centre.x, point.y - centre.y);
    if (angle < 0) {
        angle += kFullCircle;
    }
    return angle;
}

} // namespace

ProgressTimer::~ProgressTimer() = default;

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint(kAnchorCenter);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percent) {
    m_percentage = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // The size is read here only, so a later change of the sprite's frame does not resize the
    // timer until setSprite is called again.
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

Sprite* ProgressTimer::getSprite() const {
    return m_sprite;
}

void ProgressTimer::draw(DrawList& list, const Transform& toWorld) {
    // addTriangle dereferences the sprite and its frame without checking, so both must be ruled
    // out here.
    if (!m_sprite || !m_sprite->displayFrame() || m_percentage <= 0) {
        return;
    }
    if (m_type == Type::Bar) {
        drawBar(list, toWorld);
    } else {
        drawRadial(list, toWorld);
    }
}

void ProgressTimer::drawBar(DrawList& list, const Transform& toWorld) {
    const float shown = m_percentage / 100;
    // Each axis shows all of itself, less what its rate takes away, around the midpoint.
    const float across = 1 - m_barChangeRate.x * (1 - shown);
    const float up = 1 - m_barChangeRate.y * (1 - shown);
    // What is hidden is split around the midpoint. At 25 percent with rate (1, 0) and midpoint x
    // 0.5, across is 0.25 and up is 1, so the bar runs from x 0.375 to 0.625 at full height; with
    // midpoint x 0 it runs from 0 to 0.25.
    const Point lowerLeft{m_midpoint.x * (1 - across), m_midpoint.y * (1 - up)};
    addQuad(list, toWorld, lowerLeft, {lowerLeft.x + across, lowerLeft.y + up});
}

void ProgressTimer::drawRadial(DrawList& list, const Transform& toWorld) {
    const Point centre{std::clamp(m_midpoint.x, 0.0f, 1.0f), std::clamp(m_midpoint.y, 0.0f, 1.0f)};
    if (m_percentage >= 100) {
        addQuad(list, toWorld, {0, 0}, {1, 1});
        return;
    }
    const float sweep = kFullCircle * m_percentage / 100;
    // A counter-clockwise sweep is the clockwise one mirrored left to right.
    const auto facing = [this](Point point) { return m_reverse ? Point{1 - point.x, point.y} : point; };
    // All angles are worked out in the mirrored space, and facing is applied again as points are
    // drawn; mirroring twice gives back the original, so the centre ends where it began.
    const Point mirroredCentre = facing(centre);
    const Point corners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    Point previous = edgePoint(mirroredCentre, 0);
    // The corners in the order the sweep meets them.
    std::array<std::pair<float, Point>, 4> ordered;
    for (size_t i = 0; i < 4; ++i) {
        ordered[i] = {angleOf(mirroredCentre, corners[i]), corners[i]};
    }
    // The order depends on where the centre lies, so it is sorted by angle instead of being fixed.
    std::ranges::sort(ordered, {}, &std::pair<float, Point>::first);
    for (const auto& [angle, corner] : ordered) {
        if (angle >= sweep) {
            break;
        }
        addTriangle(list, toWorld, facing(mirroredCentre), facing(previous), facing(corner));
        previous = corner;
    }
    // Closes the pie at the exact angle. At 25 percent from the middle, the loop adds the triangle
    // up to corner (1, 1) and stops at the 135 degree corner; this one then runs from (1, 1) to
    // (1, 0.5).
    addTriangle(list, toWorld, facing(mirroredCentre), facing(previous), facing(edgePoint(mirroredCentre, sweep)));
}

void ProgressTimer::addQuad(DrawList& list, const Transform& toWorld, Point lowerLeft, Point upperRight) {
    addTriangle(list, toWorld, lowerLeft, {upperRight.x, lowerLeft.y}, {lowerLeft.x, upperRight.y});
    addTriangle(list, toWorld, {upperRight.x, lowerLeft.y}, upperRight, {lowerLeft.x, upperRight.y});
}

void ProgressTimer::addTriangle(DrawList& list, const Transform& toWorld, Point a, Point b, Point c) {
    const SpriteFrame& frame = *m_sprite->displayFrame();
    const Rect rect = frame.getRect();
    const Size original = frame.getOriginalSize();
    // Places the trimmed picture inside the untrimmed size, as Sprite::draw does.
    const Point origin{(original.width - rect.size.width) / 2 + frame.getOffset().x,
                       (original.height - rect.size.height) / 2 + frame.getOffset().y};
    const std::array<Point, 4> uv = frame.texCoords(Rect{0, 0, rect.size.width, rect.size.height});
    const Color tint = m_sprite->getColor();
    const Rgba color = withAlpha(tint, static_cast<uint8_t>(m_sprite->getOpacity() * getOpacity() / 255));
    const auto vertex = [&](Point f) {
        // Bilinear, so that a turned frame maps as well as an upright one.
        const Point bottom = uv[0] + (uv[1] - uv[0]) * f.x;
        const Point top = uv[2] + (uv[3] - uv[2]) * f.x;
        const Point texture = bottom + (top - bottom) * f.y;
        const Point local{origin.x + f.x * rect.size.width, origin.y + f.y * rect.size.height};
        return QuadVertex{toWorld.apply(local), texture.x, texture.y, color};
    };
    // A quad whose last two corners coincide is the triangle.
    const QuadVertex last = vertex(c);
    list.addQuad({vertex(a), vertex(b), last, last}, frame.getTexture(), m_sprite->getBlendMode());
}

} // namespace engine
