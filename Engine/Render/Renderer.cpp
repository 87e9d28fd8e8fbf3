#include "Engine/Render/Renderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/GpuGraveyard.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine {

std::vector<DeadGpuName>& gpuGraveyard() {
    static auto* names = new std::vector<DeadGpuName>;
    return *names;
}

namespace {

constexpr GLuint kPosition = 0;
constexpr GLuint kTexCoord = 1;
constexpr GLuint kColor = 2;
// Quads per draw call: the index buffer counts in 16 bits.
constexpr uint32_t kMaxBatchQuads = 65536 / 4;
constexpr uint32_t kNoCommand = UINT32_MAX;
// How many batches back a quad may look for one that it can join, which keeps long lists from costing the square
// of their length.
constexpr size_t kLookBack = 32;
// Past this many quads a batch is looked at as a whole when a later quad would pass it.
constexpr uint32_t kQuadsLookedAt = 16;
// How many opaque quads, the last drawn first, a quad is looked at against for being wholly hidden by one.
constexpr size_t kCoversKept = 8;

constexpr const char* kVertexSource = R"(
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    uniform vec4 u_projection;
    uniform float u_premultiply;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
        v_texCoord = a_texCoord;
        v_color = u_premultiply > 0.5 ? vec4(a_color.rgb * a_color.a, a_color.a) : a_color;
    }
)";

constexpr const char* kPlainFragmentSource = R"(
    precision mediump float;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    uniform sampler2D u_texture;
    void main() {
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
    }
)";

// For stencil masks: only what is opaque enough marks the stencil.
constexpr const char* kMaskFragmentSource = R"(
    precision mediump float;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    uniform sampler2D u_texture;
    uniform float u_alphaThreshold;
    void main() {
        vec4 color = texture2D(u_texture, v_texCoord) * v_color;
        if (u_alphaThreshold < 1.0 && color.a <= u_alphaThreshold) {
            discard;
        }
        gl_FragColor = color;
    }
)";

GLuint compile(GLenum kind, const char* source, const std::string& name) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 512> problem{};
        glGetShaderInfoLog(shader, problem.size(), nullptr, problem.data());
        log("Shader %s does not compile: %s", name.c_str(), problem.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link(const char* fragmentSource, const std::string& name) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource, name);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glBindAttribLocation(program, kPosition, "a_position");
        glBindAttribLocation(program, kTexCoord, "a_texCoord");
        glBindAttribLocation(program, kColor, "a_color");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            log("Shader %s does not link", name.c_str());
            glDeleteProgram(program);
            program = 0;
        }
    }
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

Rect boundsOf(const QuadVertex* corners) {
    float minX = corners[0].position.x, maxX = minX, minY = corners[0].position.y, maxY = minY;
    for (size_t i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].position.x);
        maxX = std::max(maxX, corners[i].position.x);
        minY = std::min(minY, corners[i].position.y);
        maxY = std::max(maxY, corners[i].position.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float minX = std::min(a.minX(), b.minX());
    const float minY = std::min(a.minY(), b.minY());
    return {minX, minY, std::max(a.maxX(), b.maxX()) - minX, std::max(a.maxY(), b.maxY()) - minY};
}

/// Whether two bounds share any inside: a pixel's centre on an edge that two quads share belongs to one of them.
bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

uint32_t nextContext() {
    static uint32_t last = 0;
    return ++last;
}

} // namespace

struct Renderer::Gpu {
    struct Program {
        GLuint id = 0;
        GLint projection = -1;
        GLint premultiply = -1;
        GLint alphaThreshold = -1;
        GLint texture = -1;
    };

    /// Where a command's vertices lie in the frame's vertex buffer. A quad that starts a batch has the batch's
    /// quads; a quad joined to an earlier batch, or lying wholly outside the target, has none.
    struct Step {
        uint32_t firstVertex = 0;
        uint32_t quads = 0;
        /// An opaque picture at full opacity covers what lies below whatever the blending: it is drawn without.
        bool opaque = false;
    };

    /// Which GL context the renderer draws into, unique in the process: textures and programs are shared by every
    /// renderer, and what one made in its context means nothing in another's.
    uint32_t context = nextContext();
    bool ready = false;
    Program plain;
    Program mask;
    GLuint white = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    Size points{960, 640};
    Size pixels{960, 640};
    std::vector<Rect> scissors;
    int stencilDepth = 0;
    /// Whether the commands now draw a stencil mask, and what is opaque enough to mark it.
    bool masking = false;
    float threshold = 1;
    /// One quad over the whole target, for lowering the stencil.
    GLuint screenBuffer = 0;
    /// A run of quads drawn in one call, from the command that starts it to its last quad, with the bounds of all
    /// of them; a shape is a batch of no quads.
    struct Batch {
        uint32_t first = 0;
        uint32_t last = 0;
        uint32_t quads = 0;
        Rect bounds;
        bool opaque = false;
    };

    /// The frame's steps, one a command; its batches in drawing order, each quad's successor in its batch, and the
    /// vertices of the batches and shapes in drawing order. Kept from frame to frame, so that planning allocates
    /// nothing once the lists have grown.
    std::vector<Step> steps;
    std::vector<Batch> batches;
    std::vector<uint32_t> nextInBatch;
    std::vector<Rect> boxes;
    std::vector<QuadVertex> batched;
    /// Per command: what the quad is to the quads drawn before it (see `Look`); whether it lies wholly under an
    /// opaque quad drawn later, which leaves it out. The opaque quads that hide what lies under them.
    std::vector<uint8_t> looks;
    std::vector<uint8_t> hidden;
    std::vector<Rect> covers;

    /// Whether a quad's bounds overlap one of the batch's quads; a long batch answers for its bounds as a whole.
    bool overlapsAny(const Batch& batch, const Rect& box) const {
        if (!overlaps(batch.bounds, box)) {
            return false;
        }
        if (batch.quads == 0 || batch.quads > kQuadsLookedAt) {
            return true;
        }
        for (uint32_t quad = batch.first; quad != kNoCommand; quad = nextInBatch[quad]) {
            if (overlaps(boxes[quad], box)) {
                return true;
            }
        }
        return false;
    }

    Program makeProgram(const char* fragmentSource, const std::string& name) const {
        Program program;
        program.id = link(fragmentSource, name);
        if (program.id) {
            program.projection = glGetUniformLocation(program.id, "u_projection");
            program.premultiply = glGetUniformLocation(program.id, "u_premultiply");
            program.alphaThreshold = glGetUniformLocation(program.id, "u_alphaThreshold");
            program.texture = glGetUniformLocation(program.id, "u_texture");
        }
        return program;
    }

    void use(const Program& program, bool premultiply, float alphaThreshold) const {
        glUseProgram(program.id);
        glUniform4f(program.projection, 2 / points.width, 2 / points.height, -1, -1);
        glUniform1f(program.premultiply, premultiply ? 1.0f : 0.0f);
        glUniform1i(program.texture, 0);
        if (program.alphaThreshold >= 0) {
            glUniform1f(program.alphaThreshold, alphaThreshold);
        }
    }

    GLuint textureName(const Texture* texture) {
        if (!texture) {
            glBindTexture(GL_TEXTURE_2D, white);
            return white;
        }
        auto& copy = const_cast<Texture*>(texture)->gpu;
        if (copy.context != context || copy.name == 0) {
            glGenTextures(1, &copy.name);
            copy.context = context;
            copy.revision = 0;
        }
        glBindTexture(GL_TEXTURE_2D, copy.name);
        if (copy.revision != texture->revision()) {
            const GLint filter = texture->isAntiAliased() ? GL_LINEAR : GL_NEAREST;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(texture->getPixelsWide()),
                         static_cast<GLsizei>(texture->getPixelsHigh()), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture->pixels().data());
            copy.revision = texture->revision();
        }
        return copy.name;
    }

    Program programFor(const Shader* shader) {
        if (!shader) {
            return plain;
        }
        if (shader->gpu.context != context) {
            shader->gpu.program = link(shader->fragmentSource().c_str(), shader->getName());
            shader->gpu.context = context;
        }
        if (!shader->gpu.program) {
            return plain;
        }
        Program program = makeProgramFromId(shader->gpu.program);
        return program;
    }

    static Program makeProgramFromId(GLuint id) {
        return {id, glGetUniformLocation(id, "u_projection"), glGetUniformLocation(id, "u_premultiply"),
                glGetUniformLocation(id, "u_alphaThreshold"), glGetUniformLocation(id, "u_texture")};
    }

    // GL takes buffer offsets as pointers; they are counted as integers, never as arithmetic on a null pointer.
    static const void* bufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

    static void pointAttributes(size_t firstByte) {
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), bufferOffset(firstByte));
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                              bufferOffset(firstByte + offsetof(QuadVertex, u)));
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                              bufferOffset(firstByte + offsetof(QuadVertex, color)));
    }

    void bindVertices(uint32_t first) const {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        pointAttributes(static_cast<size_t>(first) * sizeof(QuadVertex));
    }

    static void blend(BlendMode mode) {
        switch (mode) {
        case BlendMode::Premultiplied:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Alpha:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        }
    }

    /// What a quad is to those drawn before it: an opaque quad may hide them, a quad that writes colour alone may be
    /// hidden by one drawn later; one that marks a stencil mask neither hides nor may be hidden.
    enum Look : uint8_t { kMarks, kDraws, kCovers };

    /// A frame's steps, one a kind of draw-list command; a mask's commands draw only into the stencil.
    void deleteDeadTextures() const;
    /// Marks each quad that lies wholly under an opaque, upright quad drawn after it outside any scissor or stencil
    /// clip: every pixel it would draw is drawn over, whatever lies between.
    void findHidden(const DrawList& list);
    /// Joins each quad to the batch before it when they share texture, shader and blending and only quads that
    /// draw nothing lie between them, and lays the batches' vertices out one after the other.
    void plan(const DrawList& list);
    void beginFrame(Rgba clear);
    /// Draws the batch that starts at the command.
    void drawQuads(const DrawList::Command& command, const Step& step, Stats& stats);
    /// The framebuffer pixels that a quad (bottom left, bottom right, top left, top right), or the triangle fan of
    /// a polygon, covers inside the scissor.
    double coveredPixels(const QuadVertex* corners, uint32_t count, bool quad) const;
    /// Whether a quad's bounds lie wholly outside the target, where it cannot touch a pixel.
    bool outside(const Rect& box) const;
    /// Whether every pixel of the texture is opaque; looked at once a revision.
    static bool isOpaque(const Texture* texture);
    void drawShape(const DrawList::Command& command, const Step& step);
    void pushScissor(Rect rect);
    void popScissor();
    void beginMask(float alphaThreshold);
    void endMask(bool inverted);
    void popStencil();

    void applyScissor() const {
        if (scissors.empty()) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        const Rect& rect = scissors.back();
        const float sx = pixels.width / points.width;
        const float sy = pixels.height / points.height;
        const auto x0 = static_cast<GLint>(std::lround(rect.minX() * sx));
        const auto y0 = static_cast<GLint>(std::lround(rect.minY() * sy));
        const auto x1 = static_cast<GLint>(std::lround(rect.maxX() * sx));
        const auto y1 = static_cast<GLint>(std::lround(rect.maxY() * sy));
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }
};

Renderer::Renderer() : m_gpu(std::make_unique<Gpu>()) {}

Renderer::~Renderer() = default;

bool Renderer::init() {
    Gpu& gpu = *m_gpu;
    gpu.plain = gpu.makeProgram(kPlainFragmentSource, "plain");
    gpu.mask = gpu.makeProgram(kMaskFragmentSource, "mask");
    if (!gpu.plain.id || !gpu.mask.id) {
        return false;
    }
    const std::array<uint8_t, 4> white{255, 255, 255, 255};
    glGenTextures(1, &gpu.white);
    glBindTexture(GL_TEXTURE_2D, gpu.white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());

    // Two triangles a quad, bottom left, bottom right, top left, then top left, bottom right, top right.
    std::vector<uint16_t> indices(static_cast<size_t>(kMaxBatchQuads) * 6);
    for (uint32_t quad = 0; quad < kMaxBatchQuads; ++quad) {
        const auto base = static_cast<uint16_t>(quad * 4);
        const std::array<uint16_t, 6> corners{base,
                                              static_cast<uint16_t>(base + 1),
                                              static_cast<uint16_t>(base + 2),
                                              static_cast<uint16_t>(base + 2),
                                              static_cast<uint16_t>(base + 1),
                                              static_cast<uint16_t>(base + 3)};
        std::copy(corners.begin(), corners.end(), indices.begin() + quad * 6);
    }
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.screenBuffer);
    gpu.ready = true;
    return true;
}

void Renderer::setViewport(Size points, Size pixels) {
    m_gpu->points = points;
    m_gpu->pixels = pixels;
}

Size Renderer::viewportPixels() const {
    return m_gpu->pixels;
}

void Renderer::contextLost() {
    Gpu& gpu = *m_gpu;
    gpu.context = nextContext();
    gpu.ready = false;
    gpu.plain = {};
    gpu.mask = {};
    gpu.white = gpu.vertexBuffer = gpu.indexBuffer = gpu.screenBuffer = 0;
}

namespace {

/// A convex polygon of at most four corners, and room for the corners that cutting it by a rectangle adds.
struct Corners {
    std::array<Point, 8> at{};
    size_t count = 0;
};

/// The area of a convex polygon of up to four corners inside a clip rectangle: the polygon cut by each of the
/// clip's edges in turn. It counts on the stack, so that counting a frame's fill costs no allocation.
float areaInside(Corners polygon, const Rect& clip) {
    float minX = polygon.at[0].x, maxX = minX, minY = polygon.at[0].y, maxY = minY;
    for (size_t i = 1; i < polygon.count; ++i) {
        minX = std::min(minX, polygon.at[i].x);
        maxX = std::max(maxX, polygon.at[i].x);
        minY = std::min(minY, polygon.at[i].y);
        maxY = std::max(maxY, polygon.at[i].y);
    }
    if (maxX <= clip.minX() || minX >= clip.maxX() || maxY <= clip.minY() || minY >= clip.maxY()) {
        return 0;
    }
    if (minX < clip.minX() || maxX > clip.maxX() || minY < clip.minY() || maxY > clip.maxY()) {
        // Each edge keeps what lies on its inner side, `inside(p) >= 0`, and cuts the sides that cross it; a cut
        // adds at most one corner to a convex polygon.
        const auto cut = [&polygon](auto inside) {
            Corners kept;
            for (size_t i = 0; i < polygon.count; ++i) {
                const Point& a = polygon.at[i];
                const Point& b = polygon.at[(i + 1) % polygon.count];
                const float da = inside(a);
                const float db = inside(b);
                if (da >= 0) {
                    kept.at[kept.count++] = a;
                }
                if ((da >= 0) != (db >= 0)) {
                    const float t = da / (da - db);
                    kept.at[kept.count++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
                }
            }
            polygon = kept;
        };
        cut([&](Point p) { return p.x - clip.minX(); });
        cut([&](Point p) { return clip.maxX() - p.x; });
        cut([&](Point p) { return p.y - clip.minY(); });
        cut([&](Point p) { return clip.maxY() - p.y; });
    }
    float twice = 0;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Point& a = polygon.at[i];
        const Point& b = polygon.at[(i + 1) % polygon.count];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

bool joins(const DrawList::Command& batch, const DrawList::Command& next) {
    return next.kind == DrawList::Kind::Quad && next.texture == batch.texture && next.shader == batch.shader &&
           next.blend == batch.blend;
}

} // namespace

void Renderer::Gpu::deleteDeadTextures() const {
    auto& graveyard = gpuGraveyard();
    for (const DeadGpuName& dead : graveyard) {
        if (dead.context == context) {
            glDeleteTextures(1, &dead.name);
        }
    }
    graveyard.clear();
}

bool Renderer::Gpu::isOpaque(const Texture* texture) {
    if (!texture) {
        return true;
    }
    auto& copy = const_cast<Texture*>(texture)->gpu;
    if (copy.opaqueRevision != texture->revision()) {
        const std::vector<uint8_t>& pixels = texture->pixels();
        bool opaque = !pixels.empty();
        for (size_t alpha = 3; opaque && alpha < pixels.size(); alpha += 4) {
            opaque = pixels[alpha] == 255;
        }
        copy.opaque = opaque;
        copy.opaqueRevision = texture->revision();
    }
    return copy.opaque;
}

namespace {

/// Whether a quad (bottom left, bottom right, top left, top right) stands upright, its sides along the axes, so
/// that its bounds are what it covers.
bool upright(const QuadVertex* corners) {
    return corners[0].position.y == corners[1].position.y && corners[2].position.y == corners[3].position.y &&
           corners[0].position.x == corners[2].position.x && corners[1].position.x == corners[3].position.x;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

} // namespace

void Renderer::Gpu::findHidden(const DrawList& list) {
    const auto& commands = list.commands();
    const auto& vertices = list.vertices();
    looks.assign(commands.size(), kMarks);
    hidden.assign(commands.size(), 0);
    covers.clear();
    // A scissor's pixel bounds are rounded and a stencil keeps to a shape: a quad under either covers too little
    // to be sure of, and is drawn over at most.
    int scissorDepth = 0;
    int clipDepth = 0;
    bool marks = false;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawList::Command& command = commands[i];
        switch (command.kind) {
        case DrawList::Kind::Quad: {
            const QuadVertex* corners = &vertices[command.firstVertex];
            const bool opaque = !marks && scissorDepth == 0 && clipDepth == 0 && command.shader == nullptr &&
                                command.blend != BlendMode::Additive && corners[0].color.a == 255 &&
                                corners[1].color.a == 255 && corners[2].color.a == 255 && corners[3].color.a == 255 &&
                                upright(corners) && isOpaque(command.texture);
            looks[i] = marks ? kMarks : opaque ? kCovers : kDraws;
            break;
        }
        case DrawList::Kind::PushScissor:
            ++scissorDepth;
            break;
        case DrawList::Kind::PopScissor:
            scissorDepth = std::max(0, scissorDepth - 1);
            break;
        case DrawList::Kind::StencilMaskBegin:
            ++clipDepth;
            marks = true;
            break;
        case DrawList::Kind::StencilMaskEnd:
            marks = false;
            break;
        case DrawList::Kind::StencilPop:
            clipDepth = std::max(0, clipDepth - 1);
            break;
        case DrawList::Kind::Lines:
        case DrawList::Kind::Polygon:
            break;
        }
    }
    for (size_t i = commands.size(); i-- > 0;) {
        if (commands[i].kind != DrawList::Kind::Quad || looks[i] == kMarks) {
            continue;
        }
        const Rect box = boundsOf(&vertices[commands[i].firstVertex]);
        const bool under =
            std::any_of(covers.begin(), covers.end(), [&box](const Rect& cover) { return within(box, cover); });
        if (under) {
            hidden[i] = 1;
        } else if (looks[i] == kCovers && covers.size() < kCoversKept) {
            covers.push_back(box);
        }
    }
}

bool Renderer::Gpu::outside(const Rect& box) const {
    return box.maxX() <= 0 || box.maxY() <= 0 || box.minX() >= points.width || box.minY() >= points.height;
}

void Renderer::Gpu::plan(const DrawList& list) {
    const auto& commands = list.commands();
    const auto& vertices = list.vertices();
    findHidden(list);
    steps.assign(commands.size(), {});
    nextInBatch.assign(commands.size(), kNoCommand);
    boxes.resize(commands.size());
    batches.clear();
    // Batches from this one on may still take quads: a scissor, a stencil step or a shape closes those before it.
    size_t firstOpen = 0;
    // A stencil mask marks whatever its quads cover, clear or not.
    bool marking = false;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawList::Command& command = commands[i];
        if (command.kind != DrawList::Kind::Quad) {
            if (command.kind == DrawList::Kind::Lines || command.kind == DrawList::Kind::Polygon) {
                batches.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(i), 0, {}});
            }
            marking = command.kind == DrawList::Kind::StencilMaskBegin ||
                      (marking && command.kind != DrawList::Kind::StencilMaskEnd);
            firstOpen = batches.size();
            continue;
        }
        const QuadVertex* corners = &vertices[command.firstVertex];
        const Rect box = boundsOf(corners);
        boxes[i] = box;
        const bool unshaded = command.shader == nullptr && !marking;
        const auto alphaIs = [corners](uint8_t alpha) {
            return corners[0].color.a == alpha && corners[1].color.a == alpha && corners[2].color.a == alpha &&
                   corners[3].color.a == alpha;
        };
        // Off the screen, wholly clear with the plain program, or drawn over: it draws nothing that shows, so it
        // parts no neighbours.
        if (outside(box) || (unshaded && alphaIs(0)) || hidden[i]) {
            continue;
        }
        const bool opaque =
            unshaded && command.blend != BlendMode::Additive && alphaIs(255) && isOpaque(command.texture);
        // The quad may join a batch of its own state drawn earlier if it overlaps nothing drawn since: quads that
        // share no pixel give the same picture in either order.
        bool joined = false;
        const size_t oldest = std::max(firstOpen, batches.size() > kLookBack ? batches.size() - kLookBack : 0);
        for (size_t j = batches.size(); j-- > oldest;) {
            Batch& batch = batches[j];
            if (batch.quads > 0 && batch.quads < kMaxBatchQuads && batch.opaque == opaque &&
                joins(commands[batch.first], command)) {
                nextInBatch[batch.last] = static_cast<uint32_t>(i);
                batch.last = static_cast<uint32_t>(i);
                ++batch.quads;
                batch.bounds = unionOf(batch.bounds, box);
                joined = true;
                break;
            }
            if (overlapsAny(batch, box)) {
                break;
            }
        }
        if (!joined) {
            batches.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(i), 1, box, opaque});
        }
    }
    // Each batch's vertices in a row, the batches in drawing order.
    batched.clear();
    for (const Batch& batch : batches) {
        Step& step = steps[batch.first];
        step.firstVertex = static_cast<uint32_t>(batched.size());
        step.quads = batch.quads;
        step.opaque = batch.opaque;
        if (batch.quads == 0) {
            const DrawList::Command& shape = commands[batch.first];
            const auto from = vertices.begin() + shape.firstVertex;
            batched.insert(batched.end(), from, from + shape.vertexCount);
            continue;
        }
        for (uint32_t quad = batch.first; quad != kNoCommand; quad = nextInBatch[quad]) {
            const auto from = vertices.begin() + commands[quad].firstVertex;
            batched.insert(batched.end(), from, from + 4);
        }
    }
}

void Renderer::Gpu::beginFrame(Rgba clear) {
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scissors.clear();
    stencilDepth = 0;
    masking = false;
    threshold = 1;

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batched.size() * sizeof(QuadVertex)), batched.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    glEnableVertexAttribArray(kColor);
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::Gpu::drawQuads(const DrawList::Command& command, const Step& step, Stats& stats) {
    const Program program = masking ? mask : programFor(command.shader);
    use(program, command.blend != BlendMode::Alpha, threshold);
    blend(command.blend);
    textureName(command.texture);
    bindVertices(step.firstVertex);
    if (step.opaque) {
        glDisable(GL_BLEND);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(step.quads * 6), GL_UNSIGNED_SHORT, nullptr);
    if (step.opaque) {
        glEnable(GL_BLEND);
    }
    ++stats.drawCalls;
    stats.quads += step.quads;
    for (uint32_t quad = 0; quad < step.quads; ++quad) {
        stats.pixels += coveredPixels(&batched[step.firstVertex + quad * 4], 4, true);
    }
}

double Renderer::Gpu::coveredPixels(const QuadVertex* corners, uint32_t count, bool quad) const {
    Rect clip(0, 0, points.width, points.height);
    if (!scissors.empty()) {
        const Rect& scissor = scissors.back();
        const float x0 = std::max(scissor.minX(), 0.0f);
        const float y0 = std::max(scissor.minY(), 0.0f);
        const float x1 = std::min(scissor.maxX(), points.width);
        const float y1 = std::min(scissor.maxY(), points.height);
        clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    const QuadVertex* v = corners;
    double area = 0;
    if (quad) {
        // Around the quad its corners run 0, 1, 3, 2.
        area = areaInside({{v[0].position, v[1].position, v[3].position, v[2].position}, 4}, clip);
    } else {
        for (uint32_t i = 1; i + 1 < count; ++i) {
            area += areaInside({{v[0].position, v[i].position, v[i + 1].position}, 3}, clip);
        }
    }
    const double pixelsPerPoint = points.width > 0 && points.height > 0
                                      ? static_cast<double>(pixels.width) / points.width * pixels.height / points.height
                                      : 0;
    return area * pixelsPerPoint;
}

void Renderer::Gpu::drawShape(const DrawList::Command& command, const Step& step) {
    use(masking ? mask : plain, command.blend != BlendMode::Alpha, threshold);
    blend(command.blend);
    textureName(nullptr);
    bindVertices(step.firstVertex);
    glLineWidth(command.lineWidth);
    glDrawArrays(command.kind == DrawList::Kind::Lines ? GL_LINES : GL_TRIANGLE_FAN, 0,
                 static_cast<GLsizei>(command.vertexCount));
}

void Renderer::Gpu::pushScissor(Rect rect) {
    if (!scissors.empty()) {
        // A nested scissor keeps to its parent's.
        const Rect& outer = scissors.back();
        const float x0 = std::max(rect.minX(), outer.minX());
        const float y0 = std::max(rect.minY(), outer.minY());
        const float x1 = std::min(rect.maxX(), outer.maxX());
        const float y1 = std::min(rect.maxY(), outer.maxY());
        rect = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    scissors.push_back(rect);
    applyScissor();
}

void Renderer::Gpu::popScissor() {
    if (!scissors.empty()) {
        scissors.pop_back();
    }
    applyScissor();
}

void Renderer::Gpu::beginMask(float alphaThreshold) {
    // Marks one level more where the mask lies inside the clips around it.
    ++stencilDepth;
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_LEQUAL, stencilDepth - 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    masking = true;
    threshold = alphaThreshold;
}

void Renderer::Gpu::endMask(bool inverted) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (inverted) {
        glStencilFunc(GL_EQUAL, stencilDepth - 1, 0xFF);
    } else {
        glStencilFunc(GL_LEQUAL, stencilDepth, 0xFF);
    }
    masking = false;
    threshold = 1;
}

void Renderer::Gpu::popStencil() {
    if (stencilDepth == 0) {
        return;
    }
    // Lowers everything this level marked, so that a sibling clip starts clean.
    --stencilDepth;
    const float w = points.width;
    const float h = points.height;
    const std::array<QuadVertex, 4> screen{
        {{{0, 0}, 0, 0, {}}, {{w, 0}, 0, 0, {}}, {{0, h}, 0, 0, {}}, {{w, h}, 0, 0, {}}}};
    glBindBuffer(GL_ARRAY_BUFFER, screenBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof screen, screen.data(), GL_STREAM_DRAW);
    pointAttributes(0);
    use(plain, true, 1);
    textureName(nullptr);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_LESS, stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_SCISSOR_TEST);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    applyScissor();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    if (stencilDepth == 0) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glStencilFunc(GL_LEQUAL, stencilDepth, 0xFF);
    }
}

void Renderer::finish() {
    if (m_gpu->ready) {
        glFinish();
    }
}

void Renderer::render(const DrawList& list, Rgba clear) {
    Gpu& gpu = *m_gpu;
    m_stats = {};
    if (!gpu.ready) {
        return;
    }
    gpu.deleteDeadTextures();
    gpu.plan(list);
    gpu.beginFrame(clear);
    const auto& commands = list.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawList::Command& command = commands[i];
        const Gpu::Step& step = gpu.steps[i];
        switch (command.kind) {
        case DrawList::Kind::Quad:
            if (step.quads > 0) {
                gpu.drawQuads(command, step, m_stats);
            }
            break;
        case DrawList::Kind::Lines:
        case DrawList::Kind::Polygon:
            gpu.drawShape(command, step);
            ++m_stats.drawCalls;
            if (command.kind == DrawList::Kind::Polygon) {
                m_stats.pixels += gpu.coveredPixels(gpu.batched.data() + step.firstVertex, command.vertexCount, false);
            }
            break;
        case DrawList::Kind::PushScissor:
            gpu.pushScissor(command.rect);
            break;
        case DrawList::Kind::PopScissor:
            gpu.popScissor();
            break;
        case DrawList::Kind::StencilMaskBegin:
            gpu.beginMask(command.alphaThreshold);
            break;
        case DrawList::Kind::StencilMaskEnd:
            gpu.endMask(command.inverted);
            break;
        case DrawList::Kind::StencilPop:
            gpu.popStencil();
            break;
        }
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::renderToTexture(const DrawList& list, Texture& target, Rgba clear) {
    Gpu& gpu = *m_gpu;
    if (!gpu.ready) {
        return false;
    }
    const auto width = static_cast<GLsizei>(target.getPixelsWide());
    const auto height = static_cast<GLsizei>(target.getPixelsHigh());
    if (width == 0 || height == 0) {
        return false;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint color = 0;
    GLuint stencil = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        const Size keptPixels = gpu.pixels;
        const Size keptPoints = gpu.points;
        gpu.pixels = gpu.points = Size(width, height);
        render(list, clear);
        target.setPixels(target.getPixelsWide(), target.getPixelsHigh(), readPixels(0, 0, width, height));
        gpu.pixels = keptPixels;
        gpu.points = keptPoints;
    } else {
        log("A render texture of %dx%d cannot be drawn into", width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &color);
    glViewport(0, 0, static_cast<GLsizei>(gpu.pixels.width), static_cast<GLsizei>(gpu.pixels.height));
    return complete;
}

std::vector<uint8_t> Renderer::readPixels(int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const auto rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>(row * rowBytes), rowBytes,
                    topDown.begin() + static_cast<ptrdiff_t>((height - 1 - row) * rowBytes));
    }
    return topDown;
}

} // namespace engine
