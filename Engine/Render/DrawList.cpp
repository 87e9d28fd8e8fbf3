/*
 * Appends quads and shapes as commands whose vertices sit in one shared list, found again by start
 * index and count.
 */
#include "Engine/Render/DrawList.h"

namespace engine {

void DrawList::addQuad(const std::array<QuadVertex, 4>& corners, const Texture* texture, BlendMode blend,
                       const Shader* shader) {
    Command& command = add(Kind::Quad);
    command.blend = blend;
    command.texture = texture;
    command.shader = shader;
    // Read before the insert: after two quads alone, the third starts at 8.
    command.firstVertex = static_cast<uint32_t>(m_vertices.size());
    command.vertexCount = 4;
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
}

void DrawList::addShape(Kind kind, const std::vector<QuadVertex>& points, BlendMode blend, float lineWidth) {
    // This reference holds until the next add, which may move the commands; growing the vertices
    // leaves it valid.
    Command& command = add(kind);
    command.blend = blend;
    command.firstVertex = static_cast<uint32_t>(m_vertices.size());
    command.vertexCount = static_cast<uint32_t>(points.size());
    command.lineWidth = lineWidth;
    m_vertices.insert(m_vertices.end(), points.begin(), points.end());
}

} // namespace engine
