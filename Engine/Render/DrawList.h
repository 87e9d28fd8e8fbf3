#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;
class Shader;

/// The corners of a quad, in window points after every transform, with texture coordinates (v = 0 is the picture's
/// top row) and colours without premultiplication: the renderer multiplies them for premultiplied blending.
struct QuadVertex {
    Point position;
    float u = 0;
    float v = 0;
    Rgba color;
};

enum class BlendMode : uint8_t {
    /// Colours already multiplied by their alpha: one, one minus source alpha.
    Premultiplied,
    /// Plain alpha: source alpha, one minus source alpha.
    Alpha,
    Additive,
};

/// What the scene graph asks of one frame, in drawing order. Filled without a GL context; the renderer turns it into
/// GL calls and joins neighbouring quads that share texture, shader and blending.
class DrawList {
public:
    enum class Kind : uint8_t {
        Quad,
        /// Lines and filled polygons without texture; `vertices` gives the points.
        Lines,
        Polygon,
        PushScissor,
        PopScissor,
        /// Draws that follow up to `StencilMaskEnd` only write the stencil; then drawing keeps to inside or outside it.
        StencilMaskBegin,
        StencilMaskEnd,
        StencilPop,
    };

    struct Command {
        Kind kind = Kind::Quad;
        BlendMode blend = BlendMode::Premultiplied;
        const Texture* texture = nullptr;
        const Shader* shader = nullptr;
        /// Into `vertices`: four for a quad (bottom left, bottom right, top left, top right), any number otherwise.
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        /// Scissor rectangles in window points; the stencil's alpha threshold and whether it keeps the inside.
        Rect rect;
        float alphaThreshold = 1;
        bool inverted = false;
        float lineWidth = 1;
    };

    void clear() {
        m_commands.clear();
        m_vertices.clear();
    }

    void addQuad(const std::array<QuadVertex, 4>& corners, const Texture* texture, BlendMode blend,
                 const Shader* shader = nullptr);
    void addShape(Kind kind, const std::vector<QuadVertex>& points, BlendMode blend, float lineWidth = 1);
    void pushScissor(Rect rect) { add(Kind::PushScissor).rect = rect; }
    void popScissor() { add(Kind::PopScissor); }
    /// Pixels of the mask whose alpha is at or below the threshold do not count; 1 counts every pixel.
    void beginStencilMask(float alphaThreshold = 1) { add(Kind::StencilMaskBegin).alphaThreshold = alphaThreshold; }
    /// What follows keeps to inside the mask, or to outside it when inverted, until `popStencil`.
    void endStencilMask(bool inverted = false) { add(Kind::StencilMaskEnd).inverted = inverted; }
    void popStencil() { add(Kind::StencilPop); }

    const std::vector<Command>& commands() const { return m_commands; }
    const std::vector<QuadVertex>& vertices() const { return m_vertices; }

private:
    Command& add(Kind kind) {
        Command& command = m_commands.emplace_back();
        command.kind = kind;
        return command;
    }

    std::vector<Command> m_commands;
    std::vector<QuadVertex> m_vertices;
};

} // namespace engine
