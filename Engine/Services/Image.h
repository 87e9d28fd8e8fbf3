#pragma once

#include "Engine/Core/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A decoded picture in memory: RGBA8 with premultiplied alpha, rows from the top. Textures are made from it, and
/// read-backs and rasterised text come out as one.
class Image {
public:
    static constexpr size_t kBytesPerPixel = 4;

    Image() = default;
    /// A transparent picture of that size.
    Image(uint32_t width, uint32_t height);

    /// Decodes a PNG or JPEG asset. A missing, cut or malformed file gives one line naming it and nothing.
    static std::optional<Image> fromAsset(std::string_view name);
    /// As `fromAsset`, from bytes already read; `name` stands for them in the log.
    static std::optional<Image> fromBytes(std::string_view bytes, std::string_view name);

    uint32_t width() const { return m_width; }
    uint32_t height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }

    /// The premultiplied colour at a pixel, x to the right and y down from the top-left; transparent outside.
    Rgba pixelAt(uint32_t x, uint32_t y) const;
    void setPixel(uint32_t x, uint32_t y, Rgba premultiplied);

    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    std::vector<uint8_t>& pixels() { return m_pixels; }
    /// Hands the pixels over, to a texture, and leaves the image empty.
    std::vector<uint8_t> releasePixels();

    /// Writes a PNG with straight alpha; false when the file cannot be written.
    bool savePng(const std::string& path) const;

private:
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    std::vector<uint8_t> m_pixels;
};

/// Multiplies a straight-alpha channel by its alpha, rounding to the nearest.
constexpr uint8_t premultiply(uint8_t channel, uint8_t alpha) {
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

} // namespace engine
