#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Services/Image.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

/// How a label's text is set. Lengths are pixels of the picture.
struct TextStyle {
    /// A family ("Arial" and "Arial-BoldMT" draw with the Chinese font), or a font file among the assets.
    std::string fontName = "Arial";
    float fontSize = 12;
    /// The box. A width of 0 keeps each line whole; a height of 0 grows to the wrapped lines.
    Size dimensions;
    TextAlignment alignment = TextAlignment::Left;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
    Color color = kWhite;
    /// An outline drawn under the letters; it widens the picture by its size on every side.
    bool stroke = false;
    Color strokeColor = kBlack;
    float strokeSize = 1;
};

/// Sets text in TrueType fonts: lines broken between words and between Chinese characters, aligned in a box and
/// outlined. A label asks for its size as soon as its text is set, and for the picture when it is drawn.
class TextRasterizer {
public:
    static TextRasterizer* sharedInstance();

    TextRasterizer() = default;
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;
    ~TextRasterizer();

    /// The size of the picture `rasterize` would give: the box, with a height of 0 replaced by what the lines need.
    Size measure(std::string_view text, const TextStyle& style);
    /// Premultiplied pixels of that size, the letters in `style.color`. Null only when no font can be found.
    std::optional<Image> rasterize(std::string_view text, const TextStyle& style);
    /// The lines the text is broken into. Bytes that are not UTF-8 become replacement characters.
    std::vector<std::string> wrap(std::string_view text, const TextStyle& style);

    /// Which face of which file draws a font name; an empty file when none does.
    struct FontFace {
        std::string file;
        int index = 0;
        /// Drawn bolder than the face itself.
        bool bold = false;

        bool operator<(const FontFace& other) const {
            return std::tie(file, index, bold) < std::tie(other.file, other.index, other.bold);
        }
        bool operator==(const FontFace& other) const = default;
    };
    FontFace fontFaceFor(std::string_view fontName);

private:
    struct Layout;

    /// The whole of a font file, read once; empty when it cannot be read.
    const std::string& fontFile(const std::string& path);
    _TTF_Font* fontFor(const TextStyle& style);
    std::optional<Layout> layout(std::string_view text, const TextStyle& style);

    std::recursive_mutex m_mutex;
    /// The fonts draw from these bytes, which therefore outlive them.
    std::map<std::string, std::string> m_fontFiles;
    std::map<std::pair<FontFace, int>, _TTF_Font*> m_fonts;
    std::map<std::string, FontFace, std::less<>> m_faces;
    bool m_started = false;
};

} // namespace engine
