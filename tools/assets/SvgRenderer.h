#pragma once

#include <string>

namespace assets {

class Image;

/// Draws a composed SVG document at the size its root element gives.
class SvgRenderer {
public:
    /// Throws SourceError for a document that is not well-formed XML or that cannot be drawn.
    static Image render(const std::string& svg);
};

} // namespace assets
