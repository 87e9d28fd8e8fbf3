#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct _cairo_surface;

namespace assets {

/// A picture in memory: 32-bit pixels with premultiplied alpha, as cairo draws them.
class Image {
public:
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// A transparent picture; both sides from 1 to kMaxSide.
    Image(int width, int height);
    /// Takes over a surface that cairo drew into.
    explicit Image(_cairo_surface* surface);

    static constexpr int kMaxSide = 4096;

    int width() const;
    int height() const;
    _cairo_surface* surface() const { return m_surface.get(); }

    /// The smallest rectangle holding every pixel that is not fully transparent; 1 x 1 in the middle when none is.
    Rect opaqueBounds() const;
    /// Copies `area` of `source` so that its corner lands at (x, y).
    void paste(const Image& source, const Rect& area, int x, int y);
    /// The picture as a PNG file.
    std::string encodePng() const;

private:
    std::unique_ptr<_cairo_surface, void (*)(_cairo_surface*)> m_surface;
};

} // namespace assets
