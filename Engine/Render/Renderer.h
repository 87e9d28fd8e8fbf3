#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class DrawList;
class Texture;

/// Turns a frame's draw list into OpenGL ES 2 calls, joining neighbouring quads that share texture, shader and
/// blending. A quad wholly outside the target touches no pixel, and one wholly under an opaque quad drawn later none
/// that shows: either is left out, and parts no neighbours. It needs a current context; everything it puts on the GPU
/// comes back after the context was lost.
class Renderer {
public:
    /// What a frame cost GL: its draw calls, its quads, and the framebuffer pixels that its quads and shapes cover
    /// inside the clips (the rasterised area, overdraw counted as often as it is drawn).
    struct Stats {
        uint32_t drawCalls = 0;
        uint32_t quads = 0;
        double pixels = 0;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Compiles the plain programs in the current context; false, with a log line, when that fails.
    bool init();
    /// The design points that the window shows, and the framebuffer's pixels.
    void setViewport(Size points, Size pixels);
    Size viewportPixels() const;

    void render(const DrawList& list, Rgba clear = {0, 0, 0, 255});
    /// Waits until GL has drawn the frame. A window's swap lets the driver retire its frames; a framebuffer that is
    /// never swapped needs this, or a software driver keeps every frame's vertices queued (gigabytes in a town).
    void finish();
    /// Draws the list into the texture's pixels, the list's points being the texture's pixels, and reads them back.
    bool renderToTexture(const DrawList& list, Texture& target, Rgba clear = {0, 0, 0, 0});
    /// The framebuffer's pixels in a rectangle of pixels from the lower left; RGBA rows, the top row first.
    std::vector<uint8_t> readPixels(int x, int y, int width, int height) const;

    /// The old context is gone and a new one is current: every texture and program is made again when next used.
    void contextLost();

    const Stats& lastFrame() const { return m_stats; }

private:
    struct Gpu;

    std::unique_ptr<Gpu> m_gpu;
    Stats m_stats;
};

} // namespace engine
