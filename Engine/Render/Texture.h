#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Retained.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A picture that the scene graph can draw: premultiplied RGBA pixels and their size. The renderer uploads it to GL
/// when it is first drawn, and again after the GL context was lost, so logic never needs a context.
class Texture : public Object {
public:
    /// Takes premultiplied RGBA8 rows, the top row first.
    static Texture* create(uint32_t width, uint32_t height, std::vector<uint8_t> pixels, std::string name = {});

    uint32_t getPixelsWide() const { return m_width; }
    uint32_t getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return {m_width, m_height}; }
    const std::string& getName() const { return m_name; }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    /// Replaces the pixels, for render textures and labels whose text changed; the renderer uploads them again.
    void setPixels(uint32_t width, uint32_t height, std::vector<uint8_t> pixels);
    uint32_t revision() const { return m_revision; }
    /// The part of a rectangle of pixels (from the top left, whole pixels) that holds every pixel that is not clear,
    /// with a pixel to spare all round for filtering, kept within the rectangle; empty when all of it is clear.
    Rect visibleBounds(const Rect& part) const;

    /// Whether the renderer should sample with linear filtering.
    void setAntiAliased(bool smooth) { m_smooth = smooth; }
    bool isAntiAliased() const { return m_smooth; }

    /// The renderer's own record of the copy on the GPU.
    struct GpuCopy {
        uint32_t name = 0;
        uint32_t revision = 0;
        /// The GL context that holds `name`; a name from an earlier, lost context means nothing.
        uint32_t context = 0;
        /// Whether every pixel is opaque, as of the revision that was looked at.
        uint32_t opaqueRevision = 0;
        bool opaque = false;
    };
    GpuCopy gpu;

    ~Texture() override;

    Texture(uint32_t width, uint32_t height, std::vector<uint8_t> pixels, std::string name);

private:
    uint32_t m_width;
    uint32_t m_height;
    std::vector<uint8_t> m_pixels;
    std::string m_name;
    uint32_t m_revision = 1;
    bool m_smooth = true;
};

} // namespace engine
