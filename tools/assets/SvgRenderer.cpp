/*
 * Draws an SVG string into an image in two passes. The text is first parsed as plain XML, which
 * checks well-formedness and the root element's name, and librsvg then reads the same bytes, gives
 * the size and paints through cairo onto the image's surface. Faults from either pass become
 * SourceError, and the handle is released by hand on each path out.
 */
#include "tools/assets/SvgRenderer.h"

#include "Engine/Core/Xml.h"
#include "tools/assets/Image.h"
#include "tools/assets/SourceError.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace assets {

Image SvgRenderer::render(const std::string& svg) {
    // libxml2 names the line of a fault, which the drawing library does not.
    std::string problem;
    const std::optional<engine::XmlDocument> document = engine::XmlDocument::parse(svg, &problem);
    if (!document) {
        throw SourceError("not well-formed SVG: " + problem);
    }
    if (document->root().name() != "svg") {
        throw SourceError("the root element is <" + std::string(document->root().name()) + ">, not <svg>");
    }

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        const std::string message = error ? error->message : "unknown fault";
        g_clear_error(&error);
        throw SourceError("cannot read the SVG: " + message);
    }
    gdouble width = 0;
    gdouble height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        g_object_unref(handle);
        throw SourceError("the <svg> element needs a width and a height in pixels");
    }
    // Part pixels round up so no edge is cut: 24.3 gives 25. The small subtraction keeps float
    // noise from adding a row, so 24.0000001 stays 24. The viewport keeps the unrounded size, so
    // the drawing is not stretched.
    const int pixelsWide = static_cast<int>(std::ceil(width - 1e-6));
    const int pixelsHigh = static_cast<int>(std::ceil(height - 1e-6));
    std::optional<Image> image;
    try {
        image.emplace(pixelsWide, pixelsHigh);
    } catch (...) {
        g_object_unref(handle);
        throw;
    }
    cairo_t* cr = cairo_create(image->surface());
    const RsvgRectangle viewport{0, 0, width, height};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        const std::string message = error ? error->message : "unknown fault";
        g_clear_error(&error);
        throw SourceError("cannot draw the SVG: " + message);
    }
    return std::move(*image);
}

// One character in each family makes font lookup and text layout run now; the image is dropped.
void SvgRenderer::prepareFonts() {
    (void)render(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
<text font-family="LXGW WenKai" font-size="6">字</text><text font-family="WenQuanYi Micro Hei" font-size="6">字</text>
</svg>)svg");
}

} // namespace assets
