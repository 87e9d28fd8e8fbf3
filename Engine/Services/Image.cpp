/*
 * Turns the bytes of a PNG or JPEG into premultiplied RGBA8 pictures, and writes such pictures
 * back out as PNG. The first bytes of a file choose its way: a PNG goes to the quick decoder and,
 * if refused there, to libpng, while a JPEG goes through SDL_image and a surface conversion. Both
 * PNG ways premultiply while decoding and hand their buffer over without a copy; the JPEG way
 * copies row by row. Bytes that cannot be decoded end in one log line with the caller's name for
 * them, and no picture.
 */
#include "Engine/Services/Image.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/PlainPng.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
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
    // The search starts from the last scan, so the end mark of a thumbnail embedded earlier in the
    // file does not count. Inside scan data an FF byte is followed by a stuffed zero or a restart
    // mark, so the end mark cannot turn up there by chance. A file without a scan counts as cut.
    const size_t scan = bytes.rfind(kJpegScan);
    return scan == std::string_view::npos || bytes.find(kJpegEnd, scan) == std::string_view::npos;
}

/// Any PNG, decoded by libpng straight into RGBA rows, each premultiplied as it arrives: the pictures that the quick
/// way does not take, and the final word on a file that it found amiss.
class PngDecoder {
public:
    // Only a view is kept, so the bytes must outlive the decoder. Copying is ruled out because
    // libpng holds a pointer to this object.
    explicit PngDecoder(std::string_view bytes) : m_bytes(bytes) {}
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
    // Also right after a creation that failed halfway: libpng accepts handles that are still null.
    ~PngDecoder() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    /// The pixels, or empty with `problem()` set.
    std::vector<uint8_t> decode() {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngDecoder::onError, &PngDecoder::onWarning);
        m_info = m_png ? png_create_info_struct(m_png) : nullptr;
        if (!m_info) {
            m_problem = "out of memory";
            return {};
        }
        // Errors raised in libpng or in onRead land here through onError, with the reason already
        // in m_problem. The jump skips destructors, so the frames it leaves, readRows above all,
        // must hold no local that needs one; that is why the pixels are a member.
        if (setjmp(png_jmpbuf(m_png)) != 0) {
            m_pixels.clear();
            return {};
        }
        readRows();
        return std::move(m_pixels);
    }

    uint32_t width() const { return m_width; }
    uint32_t height() const { return m_height; }
    const std::string& problem() const { return m_problem; }

private:
    // Larger pictures are refused, as the surfaces they were decoded into before refused them.
    static constexpr uint64_t kMostBytes = INT32_MAX;
    static constexpr uint8_t kOpaque = 0xFF;

    void readRows() {
        png_set_read_fn(m_png, this, &PngDecoder::onRead);
        png_read_info(m_png, m_info);
        // Every kind of PNG becomes 8-bit RGBA: palettes, grey and transparency keys expand, 16-bit channels keep
        // their high byte, and a missing alpha is opaque.
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_add_alpha(m_png, kOpaque, PNG_FILLER_AFTER);
        // This gives 7 passes for an interlaced file and 1 otherwise. It and the conversions above
        // must be set before png_read_update_info, which works out the row size they lead to.
        const int passes = png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        m_width = png_get_image_width(m_png, m_info);
        m_height = png_get_image_height(m_png, m_info);
        const size_t rowBytes = size_t{m_width} * Image::kBytesPerPixel;
        // The first test makes sure that libpng writes exactly the bytes a row has room for. The
        // second allows a square of 23170 pixels a side (2147395600 bytes) but not one of 23171.
        // png_error does not return.
        if (png_get_rowbytes(m_png, m_info) != rowBytes || uint64_t{rowBytes} * m_height > kMostBytes) {
            png_error(m_png, "picture too large");
        }
        m_pixels.resize(rowBytes * m_height);
        for (int pass = 0; pass < passes; ++pass) {
            // Each pass adds its pixels to what the earlier ones left in the row, so
            // premultiplying before the last pass would multiply some pixels twice.
            const bool last = pass + 1 == passes;
            for (uint32_t y = 0; y < m_height; ++y) {
                uint8_t* row = m_pixels.data() + size_t{y} * rowBytes;
                png_read_row(m_png, row, nullptr);
                if (last) {
                    premultiplyRow(row, rowBytes);
                }
            }
        }
        // Reads on to the closing chunk, so a file cut after its last row still fails.
        png_read_end(m_png, nullptr);
    }

    static PngDecoder& of(png_structp png) { return *static_cast<PngDecoder*>(png_get_io_ptr(png)); }

    static void onRead(png_structp png, png_bytep target, size_t count) {
        PngDecoder& decoder = of(png);
        // m_read never passes the size, so the subtraction cannot wrap. With 96 of 100 bytes read,
        // a request for 8 exceeds the 4 left and ends the decoding.
        if (count > decoder.m_bytes.size() - decoder.m_read) {
            png_error(png, "the file ends early");
        }
        std::memcpy(target, decoder.m_bytes.data() + decoder.m_read, count);
        decoder.m_read += count;
    }

    static void onError(png_structp png, png_const_charp message) {
        static_cast<PngDecoder*>(png_get_error_ptr(png))->m_problem = message;
        // libpng requires that an error handler not return.
        png_longjmp(png, 1);
    }

    // Harmless oddities of a file that still decodes, such as an unknown chunk, are not worth a line.
    static void onWarning(png_structp, png_const_charp) {}

    std::string_view m_bytes;
    size_t m_read = 0;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    std::vector<uint8_t> m_pixels;
    std::string m_problem;
};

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
    if (bytes.starts_with(kPngSignature)) {
        // A refusal is not an error yet, so nothing is logged: a palette or interlaced file, for
        // instance, is left to libpng below.
        if (std::optional<PlainPng> plain = PlainPng::decode(bytes)) {
            Image image;
            image.m_width = plain->width;
            image.m_height = plain->height;
            image.m_pixels = std::move(plain->pixels);
            return image;
        }
        PngDecoder png(bytes);
        std::vector<uint8_t> pixels = png.decode();
        // libpng refuses a picture with a zero side, so an empty result can only mean failure.
        if (pixels.empty()) {
            logBadAsset(name, format("not a readable PNG or JPEG image (%s)", png.problem().c_str()));
            return std::nullopt;
        }
        Image image;
        image.m_width = png.width();
        image.m_height = png.height();
        image.m_pixels = std::move(pixels);
        return image;
    }
    // Only the two formats the game ships, so a stray file of another kind is reported rather than guessed at.
    SDL_Surface* decoded = nullptr;
    if (bytes.starts_with(kJpegStart)) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The loader leaves the stream open, hence the close after it. The surface has pixels of
        // its own and does not need the stream any more.
        decoded = IMG_LoadJPG_RW(stream);
        SDL_RWclose(stream);
    }
    if (!decoded) {
        logBadAsset(name, format("not a readable PNG or JPEG image (%s)", SDL_GetError()));
        return std::nullopt;
    }
    const SurfacePointer original(decoded, &SDL_FreeSurface);
    // RGBA32 names the order of the bytes in memory whatever the machine's endianness, which the
    // channel offsets below rely on.
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        logBadAsset(name, "image cannot be converted to RGBA");
        return std::nullopt;
    }

    Image image(static_cast<uint32_t>(rgba->w), static_cast<uint32_t>(rgba->h));
    const size_t rowBytes = size_t{image.m_width} * kBytesPerPixel;
    for (uint32_t y = 0; y < image.m_height; ++y) {
        // A surface may pad its rows, so the source steps by pitch and the target by the tight row
        // size.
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
    // In a picture 10 wide, the pixel at (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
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

// The sides are cleared with the buffer, so that pixelAt and setPixel treat every position as
// outside instead of reaching into pixels that are gone.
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
            // Divides the alpha back out, rounding to the nearest: 100 at alpha 128 gives (25500 +
            // 64) / 128 = 199. A straight 200 is premultiplied to that same 100, so a round trip
            // can lose a step. Alpha 0 has no colour to recover and would divide by zero. The cap
            // is for a channel above its alpha, which setPixel does not prevent: 200 at alpha 100
            // gives 510, which would wrap to 254 in a byte.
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
