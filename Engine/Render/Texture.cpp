#include "Engine/Render/Texture.h"

#include "Engine/Render/GpuGraveyard.h"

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
    if (gpu.name != 0) {
        gpuGraveyard().push_back({gpu.name, gpu.context});
    }
}

void Texture::setPixels(uint32_t width, uint32_t height, std::vector<uint8_t> pixels) {
    if (pixels.size() != static_cast<size_t>(width) * height * 4) {
        return;
    }
    m_width = width;
    m_height = height;
    m_pixels = std::move(pixels);
    ++m_revision;
}

} // namespace engine
