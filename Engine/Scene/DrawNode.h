#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Node.h"

#include <vector>

namespace engine {

/// Lines, dots and polygons drawn in code, in this node's space, kept until cleared.
class DrawNode : public Node {
public:
    static DrawNode* create() { return engine::create<DrawNode>(); }
    bool init() { return true; }

    void drawSegment(Point from, Point to, float width, Rgba color);
    void drawDot(Point centre, float radius, Rgba color);
    /// A filled polygon with an outline; a border width of 0 draws none, a clear fill only the outline.
    void drawPolygon(const std::vector<Point>& points, Rgba fill, float borderWidth, Rgba border);
    void drawRect(Rect rect, Rgba fill, float borderWidth = 0, Rgba border = {});
    void clear() { m_shapes.clear(); }
    size_t shapeCount() const { return m_shapes.size(); }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    struct Shape {
        DrawList::Kind kind = DrawList::Kind::Polygon;
        std::vector<QuadVertex> points;
        float lineWidth = 1;
    };

    std::vector<Shape> m_shapes;
    std::vector<QuadVertex> m_scratch;
};

} // namespace engine
