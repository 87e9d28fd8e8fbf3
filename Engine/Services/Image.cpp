#include "Engine/Services/Image.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegScan = "\xFF\xDA";
constexpr std::string_view kJpegEnd = "\xFF\xD9";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// The JPEG decoder pads a cut file with grey and calls it a success; a whole file ends its last scan with an end mark.
bool isCutJpeg(std::string_view bytes) {
    if (!bytes.starts_with(kJpegStart)) {
        return false;
    }
    const size_t scan = bytes.rfind(kJpegScan);
    return scan == std::string_view::npos || bytes.find(kJpegEnd, scan) == std::string_view::npos;
}

} // namespace

Image::Image(uint32_t width, uint32_t height)
    : m_width(width), m_height(height), m_pixels(size_t{width} * height * kBytesPerPixel, 0) {}

std::optional<Image> Image::fromAsset(std::string_view name) {
    const std::optional<std::string> bytes = FileUtils::sharedInstance()->readAsset(name);
    if (!bytes) {
        return std::nullopt;
    }
    return fromBytes(*bytes, name);
}

std::optional<Image> Image::fromBytes(std::string_view bytes, std::string_view name) {
    if (bytes.empty()) {
        logBadAsset(name, "empty image");
        return std::nullopt;
    }
    if (isCutJpeg(bytes)) {
        logBadAsset(name, "cut JPEG image");
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Only the two formats the game ships, so a stray file of another kind is reported rather than guessed at.
    SDL_Surface* decoded = nullptr;
    if (bytes.starts_with(kPngSignature)) {
        decoded = IMG_LoadPNG_RW(stream);
    } else if (bytes.starts_with(kJpegStart)) {
        decoded = IMG_LoadJPG_RW(stream);
    }
    SDL_RWclose(stream);
    if (!decoded) {
        logBadAsset(name, format("not a readable PNG or JPEG image (%s)", SDL_GetError()));
        return std::nullopt;
    }
    const SurfacePointer original(decoded, &SDL_FreeSurface);
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        logBadAsset(name, "image cannot be converted to RGBA");
        return std::nullopt;
    }

    Image image(static_cast<uint32_t>(rgba->w), static_cast<uint32_t>(rgba->h));
    const size_t rowBytes = size_t{image.m_width} * kBytesPerPixel;
    for (uint32_t y = 0; y < image.m_height; ++y) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + size_t{y} * rgba->pitch;
        uint8_t* target = image.m_pixels.data() + y * rowBytes;
        for (size_t x = 0; x < rowBytes; x += kBytesPerPixel) {
            const uint8_t alpha = source[x + 3];
            target[x] = premultiply(source[x], alpha);
            target[x + 1] = premultiply(source[x + 1], alpha);
            target[x + 2] = premultiply(source[x + 2], alpha);
            target[x + 3] = alpha;
        }
    }
    return image;
}

Rgba Image::pixelAt(uint32_t x, uint32_t y) const {
    if (x >= m_width || y >= m_height) {
        return {0, 0, 0, 0};
    }
    const uint8_t* pixel = m_pixels.data() + (size_t{y} * m_width + x) * kBytesPerPixel;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::setPixel(uint32_t x, uint32_t y, Rgba premultiplied) {
    if (x >= m_width || y >= m_height) {
        return;
    }
    uint8_t* pixel = m_pixels.data() + (size_t{y} * m_width + x) * kBytesPerPixel;
    pixel[0] = premultiplied.r;
    pixel[1] = premultiplied.g;
    pixel[2] = premultiplied.b;
    pixel[3] = premultiplied.a;
}

std::vector<uint8_t> Image::releasePixels() {
    m_width = 0;
    m_height = 0;
    return std::exchange(m_pixels, {});
}

bool Image::savePng(const std::string& path) const {
    if (empty()) {
        return false;
    }
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(m_width),
                                                                static_cast<int>(m_height), 32, SDL_PIXELFORMAT_RGBA32),
                                 &SDL_FreeSurface);
    if (!surface) {
        return false;
    }
    for (uint32_t y = 0; y < m_height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + size_t{y} * surface->pitch;
        for (uint32_t x = 0; x < m_width; ++x) {
            const Rgba pixel = pixelAt(x, y);
            const auto unmultiply = [&](uint8_t channel) {
                return pixel.a == 0 ? uint8_t{0}
                                    : static_cast<uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
            };
            uint8_t* target = row + size_t{x} * kBytesPerPixel;
            target[0] = unmultiply(pixel.r);
            target[1] = unmultiply(pixel.g);
            target[2] = unmultiply(pixel.b);
            target[3] = pixel.a;
        }
    }
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
