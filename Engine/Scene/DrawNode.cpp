/*
 * Records shapes in the node's own space and replays them, in the order they were added, whenever
 * the node is drawn. The drawing calls only append to the stored list; draw transforms a scratch
 * copy, so the stored points stay local and a moved or faded node needs no new shapes.
 */
#include "Engine/Scene/DrawNode.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kDotSegments = 16;

} // namespace

void DrawNode::drawSegment(Point from, Point to, float width, Rgba color) {
    m_shapes.push_back({DrawList::Kind::Lines, {{from, 0, 0, color}, {to, 0, 0, color}}, width});
}

void DrawNode::drawDot(Point centre, float radius, Rgba color) {
    Shape dot;
    for (int i = 0; i < kDotSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDotSegments;
        // Corners are 22.5 degrees apart, starting to the right of the centre; with radius 8,
        // corner 4 lies 8 above it.
        dot.points.push_back({centre + Point{std::cos(angle) * radius, std::sin(angle) * radius}, 0, 0, color});
    }
    m_shapes.push_back(std::move(dot));
}

void DrawNode::drawPolygon(const std::vector<Point>& points, Rgba fill, float borderWidth, Rgba border) {
    if (points.size() < 2) {
        return;
    }
    if (fill.a > 0 && points.size() >= 3) {
        Shape shape;
        for (const Point& point : points) {
            shape.points.push_back({point, 0, 0, fill});
        }
        // Stored before the outline, so that the border is drawn over the fill.
        m_shapes.push_back(std::move(shape));
    }
    if (borderWidth > 0 && border.a > 0) {
        // The outline as separate segments, closing the shape.
        Shape outline{DrawList::Kind::Lines, {}, borderWidth};
        for (size_t i = 0; i < points.size(); ++i) {
            outline.points.push_back({points[i], 0, 0, border});
            // The remainder wraps the last point to the first: four points give eight vertices,
            // ending with the pair 3 to 0.
            outline.points.push_back({points[(i + 1) % points.size()], 0, 0, border});
        }
        m_shapes.push_back(std::move(outline));
    }
}

void DrawNode::drawRect(Rect rect, Rgba fill, float borderWidth, Rgba border) {
    drawPolygon({{rect.minX(), rect.minY()},
                 {rect.maxX(), rect.minY()},
                 {rect.maxX(), rect.maxY()},
                 {rect.minX(), rect.maxY()}},
                fill, borderWidth, border);
}

void DrawNode::draw(DrawList& list, const Transform& toWorld) {
    const uint8_t opacity = getOpacity();
    for (const Shape& shape : m_shapes) {
        m_scratch.assign(shape.points.begin(), shape.points.end());
        for (QuadVertex& vertex : m_scratch) {
            vertex.position = toWorld.apply(vertex.position);
            // The product is worked out as an int, so it cannot overflow a byte: alpha 200 at
            // opacity 128 gives 100.
            vertex.color.a = static_cast<uint8_t>(vertex.color.a * opacity / 255);
        }
        list.addShape(shape.kind, m_scratch, BlendMode::Alpha, shape.lineWidth);
    }
}

} // namespace engine
