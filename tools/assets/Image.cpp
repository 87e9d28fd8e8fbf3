/*
 * Keeps pictures as cairo ARGB32 surfaces and turns them into PNG bytes through libpng. Code that
 * reads pixels straight from memory flushes the surface first, so that drawing cairo still holds
 * back has arrived; pasting goes through cairo itself. For a PNG, the writer first decides whether
 * alpha is needed, then each row is turned back from premultiplied colour and handed to libpng,
 * whose output gathers in one string.
 */
#include "tools/assets/Image.h"

#include "tools/assets/SourceError.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace assets {
namespace {

void destroy(cairo_surface_t* surface) {
    cairo_surface_destroy(surface);
}

cairo_surface_t* blank(int width, int height) {
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide) {
        throw SourceError("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                          " is outside 1 to 4096 pixels a side");
    }
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

// libpng calls this with each piece of output; the io pointer is the string that write() passed to
// png_set_write_fn.
void appendTo(png_structp png, png_bytep data, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

constexpr uint32_t kOpaque = 0xFF;
constexpr int kDepth = 8;

// cairo keeps a pixel as one 32-bit word in the machine's byte order, so reading it whole puts
// alpha in bits 24 to 31 on any platform.
uint32_t pixelAt(const unsigned char* row, int x) {
    uint32_t argb = 0;
    std::memcpy(&argb, row + static_cast<ptrdiff_t>(x) * 4, sizeof argb);
    return argb;
}

/// One row of cairo's premultiplied pixels as straight RGB or RGBA bytes.
void straighten(const unsigned char* source, int width, bool withAlpha, std::vector<png_byte>& row) {
    row.clear();
    for (int x = 0; x < width; ++x) {
        const uint32_t argb = pixelAt(source, x);
        const uint32_t alpha = argb >> 24;
        const auto channel = [&](int shift) {
            const uint32_t value = (argb >> shift) & kOpaque;
            // Undoes the premultiplication, rounded to nearest: value 64 at alpha 128 gives (64 *
            // 255 + 64) / 128 = 128. Alpha 0 would divide by zero, and the cap keeps a value above
            // its alpha from wrapping round in a byte.
            return static_cast<png_byte>(alpha == 0 ? 0 : std::min(kOpaque, (value * kOpaque + alpha / 2) / alpha));
        };
        row.insert(row.end(), {channel(16), channel(8), channel(0)});
        if (withAlpha) {
            row.push_back(static_cast<png_byte>(alpha));
        }
    }
}

/// Writes cairo's pixels as a PNG with libpng, whose errors jump back to `write`: all that changes after the jump
/// point is held in members, never in locals.
struct PngWriter {
    // Borrowed from the surface, which must outlive the writer. Rows lie stride bytes apart, which
    // may be more than width * 4.
    const unsigned char* data;
    int stride;
    int width;
    int height;
    std::string bytes;
    std::vector<png_byte> row;
    png_structp png = nullptr;
    png_infop info = nullptr;

    PngWriter(const unsigned char* pixels, int rowStride, int w, int h)
        : data(pixels), stride(rowStride), width(w), height(h) {}
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }

    const unsigned char* rowAt(int y) const { return data + static_cast<ptrdiff_t>(y) * stride; }

    // A picture with no clear pixel at all is stored without its alpha.
    bool opaque() const {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (pixelAt(rowAt(y), x) >> 24 != kOpaque) {
                    return false;
                }
            }
        }
        return true;
    }

    bool write() {
        // Set before the jump point and not changed after it, so a jump back leaves its value
        // defined.
        const bool withAlpha = !opaque();
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        info = png ? png_create_info_struct(png) : nullptr;
        // info is tested first, since png may be null too and then has no jump buffer. setjmp
        // gives 0 on the way in and another value when a later libpng call fails and lands here
        // again.
        if (!info || setjmp(png_jmpbuf(png)) != 0) {
            return false;
        }
        png_set_write_fn(png, &bytes, &appendTo, nullptr);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), kDepth,
                     withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Rows stored as they are: the sheets' wide clear and flat areas pack smaller so than with each row told
        // from its neighbours, and the game loads them without undoing any filter.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            straighten(rowAt(y), width, withAlpha, row);
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        return true;
    }
};

} // namespace

Image::Image(int width, int height) : m_surface(blank(width, height), destroy) {}

// The member takes the surface before its status is checked, so a throw here still destroys it.
Image::Image(cairo_surface_t* surface) : m_surface(surface, destroy) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        throw SourceError(std::string("cairo: ") + cairo_status_to_string(cairo_surface_status(surface)));
    }
}

int Image::width() const {
    return cairo_image_surface_get_width(m_surface.get());
}

int Image::height() const {
    return cairo_image_surface_get_height(m_surface.get());
}

Image::Rect Image::opaqueBounds() const {
    cairo_surface_flush(m_surface.get());
    const unsigned char* data = cairo_image_surface_get_data(m_surface.get());
    const int stride = cairo_image_surface_get_stride(m_surface.get());
    const int w = width();
    const int h = height();
    // The bounds start inverted and each visible pixel widens them: pixels at (3, 5) and (7, 6)
    // give {3, 5, 5, 2}. right stays -1 only when no pixel is visible.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            if (pixelAt(row, x) >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {w / 2, h / 2, 1, 1};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

void Image::paste(const Image& source, const Rect& area, int x, int y) {
    cairo_t* cr = cairo_create(m_surface.get());
    // SOURCE replaces what is there, alpha included; the default OVER would blend translucent
    // pixels with the old ones.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Shifts the source so that the area's corner meets (x, y): an area at (10, 4) pasted at (2,
    // 2) moves it by (-8, -2). The rectangle keeps the rest of the source out.
    cairo_set_source_surface(cr, source.surface(), x - area.x, y - area.y);
    cairo_rectangle(cr, x, y, area.width, area.height);
    cairo_fill(cr);
    cairo_destroy(cr);
}

std::string Image::encodePng() const {
    cairo_surface_flush(m_surface.get());
    PngWriter writer{cairo_image_surface_get_data(m_surface.get()), cairo_image_surface_get_stride(m_surface.get()),
                     width(), height()};
    if (!writer.write()) {
        throw SourceError("cannot write the PNG");
    }
    // A plain return would copy the member, and with it the whole file.
    return std::move(writer.bytes);
}

} // namespace assets
