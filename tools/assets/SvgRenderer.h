#pragma once

#include <string>

namespace assets {

class Image;

/// Draws a composed SVG document at the size its root element gives.
class SvgRenderer {
public:
    /// Throws SourceError for a document that is not well-formed XML or that cannot be drawn.
    static Image render(const std::string& svg);
    /// Loads the fonts once. The font libraries set themselves up on first use, which is best not done by several
    /// threads at once.
    static void prepareFonts();
};

} // namespace assets
