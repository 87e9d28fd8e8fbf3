#include "tools/assets/Image.h"

#include "tools/assets/SourceError.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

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

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Image::Image(int width, int height) : m_surface(blank(width, height), destroy) {}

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
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            uint32_t argb = 0;
            std::memcpy(&argb, row + static_cast<ptrdiff_t>(x) * 4, sizeof argb);
            if (argb >> 24) {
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
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.surface(), x - area.x, y - area.y);
    cairo_rectangle(cr, x, y, area.width, area.height);
    cairo_fill(cr);
    cairo_destroy(cr);
}

std::string Image::encodePng() const {
    std::string bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(m_surface.get(), appendTo, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw SourceError(std::string("cannot write the PNG: ") + cairo_status_to_string(status));
    }
    return bytes;
}

} // namespace assets
