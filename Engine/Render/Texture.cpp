/*
 * Holds a picture's pixels on the CPU and tells the renderer of changes through a revision number.
 * Buffers whose length does not match width times height times four bytes are refused, which lets
 * the alpha scan index rows without further checks.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Render/GpuGraveyard.h"

#include <algorithm>

namespace engine {

Texture* Texture::create(uint32_t width, uint32_t height, std::vector<uint8_t> pixels, std::string name) {
    if (pixels.size() != static_cast<size_t>(width) * height * 4) {
        return nullptr;
    }
    return make<Texture>(width, height, std::move(pixels), std::move(name));
}

Texture::Texture(uint32_t width, uint32_t height, std::vector<uint8_t> pixels, std::string name)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)), m_name(std::move(name)) {}

Texture::~Texture() {
    // A name of 0 means nothing was uploaded. Otherwise the name is queued with its context, so no
    // GL call is made here.
    if (gpu.name != 0) {
        gpuGraveyard().push_back({gpu.name, gpu.context});
    }
}

void Texture::setPixels(uint32_t width, uint32_t height, std::vector<uint8_t> pixels) {
    // Widening before the multiplication keeps the product from wrapping at 32 bits where size_t
    // is wider. On a mismatch the old picture and revision stay.
    if (pixels.size() != static_cast<size_t>(width) * height * 4) {
        return;
    }
    m_width = width;
    m_height = height;
    m_pixels = std::move(pixels);
    ++m_revision;
}

Rect Texture::visibleBounds(const Rect& part) const {
    const auto x0 = static_cast<uint32_t>(std::clamp(part.minX(), 0.0f, static_cast<float>(m_width)));
    const auto y0 = static_cast<uint32_t>(std::clamp(part.minY(), 0.0f, static_cast<float>(m_height)));
    const auto x1 = static_cast<uint32_t>(std::clamp(part.maxX(), 0.0f, static_cast<float>(m_width)));
    const auto y1 = static_cast<uint32_t>(std::clamp(part.maxY(), 0.0f, static_cast<float>(m_height)));
    // The bounds start inside out, so a part with no visible pixel leaves left >= right.
    uint32_t left = x1, right = x0, top = y1, bottom = y0;
    for (uint32_t y = y0; y < y1; ++y) {
        for (uint32_t x = x0; x < x1; ++x) {
            if (m_pixels[(static_cast<size_t>(y) * m_width + x) * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (left >= right) {
        return {};
    }
    // Adding 1 before subtracting keeps the unsigned value from wrapping at 0: with x0 = 0, left 0
    // stays 0 and left 5 becomes 4.
    left = std::max(left, x0 + 1) - 1;
    top = std::max(top, y0 + 1) - 1;
    right = std::min(right + 1, x1);
    bottom = std::min(bottom + 1, y1);
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

} // namespace engine
