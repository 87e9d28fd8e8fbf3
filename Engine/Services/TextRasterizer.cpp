/*
 * Breaks text into lines and draws them with SDL_ttf into a premultiplied picture. `measure`,
 * `wrap` and `rasterize` all go through `layout`, so the size measured and the picture drawn
 * agree. Behind it, `fontFaceFor` turns a font name into a file, `fontFile` holds that file's
 * bytes and `fontFor` opens one font per face and size; all three keep their results, failures
 * included. One mutex guards these maps and the outline setting of the shared fonts. It is
 * recursive because the methods call each other while holding it.
 */
#include "Engine/Services/TextRasterizer.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kChineseFamily = "WenQuanYi Micro Hei";
// Tried when fontconfig does not report the family as installed.
constexpr const char* kChineseFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr float kMaxFontSize = 512;
constexpr float kMaxStroke = 64;
// A label larger than any screen is cut to this rather than allocating without bound.
constexpr float kMaxPictureSide = 4096;

/// The names the game's screens ask for, all drawn with the Chinese font.
struct FamilyAlias {
    std::string_view name;
    bool bold;
};
// Matched exactly, letter case included, before a name is tried as a file or an installed family.
// The empty name is listed so that a style without a font still draws.
constexpr FamilyAlias kAliases[] = {{"", false}, {"Arial", false}, {"Arial-BoldMT", true}, {"Helvetica", false}};

bool isFontFile(std::string_view name) {
    for (std::string_view suffix : {".ttf", ".ttc", ".otf", ".TTF"}) {
        if (name.ends_with(suffix)) {
            return true;
        }
    }
    return false;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

/// The file of an installed family, asked of fontconfig; empty when only a substitute is installed.
TextRasterizer::FontFace installedFamily(std::string_view family) {
    const std::string wanted(family);
    using PatternPointer = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const PatternPointer pattern(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.c_str()));
    // Both substitutions have to be applied to the pattern before fontconfig can match it
    // properly.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // fontconfig answers with the nearest font even when the family is not installed, so the names
    // are compared below before the file is accepted.
    const PatternPointer match(FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
    if (!match) {
        return {};
    }
    // A font lists its family under several names (for instance in Chinese too).
    bool same = false;
    FcChar8* name = nullptr;
    for (int which = 0; !same && FcPatternGetString(match.get(), FC_FAMILY, which, &name) == FcResultMatch; ++which) {
        same = equalsIgnoringCase(reinterpret_cast<const char*>(name), wanted);
    }
    FcChar8* file = nullptr;
    int index = 0;
    if (!same || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return {};
    }
    // Without an index in the pattern the first face, 0, is used. `file` points into `match`, so
    // the return copies it into a string before the pattern is destroyed.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index, false};
}

// Leaves `bold` false; a caller that wants the bold variant sets it afterwards.
TextRasterizer::FontFace chineseFace() {
    TextRasterizer::FontFace face = installedFamily(kChineseFamily);
    std::error_code error;
    if (face.file.empty() && std::filesystem::is_regular_file(kChineseFontPath, error)) {
        face = {kChineseFontPath, 0, false};
    }
    return face;
}

/// Valid UTF-8 without control characters: a tab is a blank, a line break stays, the rest go.
std::string cleanText(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    while (!text.empty()) {
        const utf8::Character character = utf8::decode(text);
        // Bounded by what is left, because removing more than the view holds is undefined.
        text.remove_prefix(std::min(character.bytes, text.size()));
        // A carriage return matches neither branch, so "\r\n" becomes a single line break.
        if (character.code == '\t') {
            clean += ' ';
        } else if (character.code == '\n' || character.code >= 0x20) {
            utf8::append(clean, character.code);
        }
    }
    return clean;
}

// East Asian and full-width ranges, in which a line may break between neighbouring characters
// without a blank.
bool isWide(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFE30 && code <= 0xFE4F) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x2FFFF);
}

// A line may not start with a closing mark, nor end with an opening one.
bool isClosing(char32_t code) {
    constexpr std::u32string_view marks = U"，。、！？；：）」』》〉】〕”’…·,.!?;:)]}%";
    return marks.find(code) != std::u32string_view::npos;
}

bool isOpening(char32_t code) {
    constexpr std::u32string_view marks = U"（「『《〈【〔“‘([{";
    return marks.find(code) != std::u32string_view::npos;
}

/// Pieces of a paragraph between which a line may break: a word, a run of blanks, or one wide character with the
/// marks that cling to it.
std::vector<std::string> breakableUnits(std::string_view paragraph) {
    std::vector<std::string> units;
    bool clingToNext = false;
    bool lastWasBlank = false;
    bool lastWasWord = false;
    while (!paragraph.empty()) {
        const utf8::Character character = utf8::decode(paragraph);
        // Relies on text that went through `cleanText`: the byte count of a character is taken
        // without checking it against the rest.
        const std::string_view bytes = paragraph.substr(0, character.bytes);
        paragraph.remove_prefix(character.bytes);
        const bool blank = character.code == ' ' || character.code == 0x3000;
        const bool wide = isWide(character.code);
        // A character joins the unit before it after an opening mark, as a closing mark not
        // preceded by a blank, inside a word, or inside a run of blanks. "Hi, 你好。" thus gives
        // "Hi,", " ", "你" and "好。".
        const bool joins = !units.empty() && (clingToNext || (isClosing(character.code) && !lastWasBlank) ||
                                              (!blank && !wide && lastWasWord) || (blank && lastWasBlank));
        if (joins) {
            units.back() += bytes;
        } else {
            units.emplace_back(bytes);
        }
        clingToNext = isOpening(character.code);
        lastWasBlank = blank;
        // A closing mark ends the word, so "a,b" becomes "a," and "b" and may break after the
        // comma.
        lastWasWord = !blank && !wide && !isClosing(character.code);
    }
    return units;
}

// The first character suffices: `breakableUnits` adds nothing but further blanks to a unit that
// begins with one.
bool isBlankUnit(std::string_view unit) {
    return !unit.empty() && (unit.front() == ' ' || unit.starts_with("\u3000"));
}

void trimTrailingBlanks(std::string& line) {
    while (line.ends_with(' ')) {
        line.pop_back();
    }
    while (line.ends_with("\u3000")) {
        // U+3000 takes three bytes in UTF-8.
        line.resize(line.size() - 3);
    }
}

// Empty text and a failed measurement both count as 0. The result depends on the font's current
// outline, which `layout` clears before measuring.
int widthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    return text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0 ? 0 : width;
}

/// Greedy filling; a unit wider than the whole line is broken between characters.
void wrapParagraph(TTF_Font* font, std::string_view paragraph, int maxWidth, std::vector<std::string>& lines) {
    std::string line;
    // Ends the current line without its trailing blanks and leaves `line` empty for the next one.
    const auto flush = [&] {
        trimTrailingBlanks(line);
        lines.push_back(std::exchange(line, {}));
    };
    for (const std::string& unit : breakableUnits(paragraph)) {
        // Line and unit are measured together, since the width of joined text need not be the sum
        // of its parts.
        if (widthOf(font, line + unit) <= maxWidth) {
            line += unit;
            continue;
        }
        // Blanks that no longer fit are swallowed by the break. When "ab" fits but "ab " does not,
        // "ab cd" becomes "ab" and "cd", with no blank opening the second line.
        if (isBlankUnit(unit)) {
            flush();
            continue;
        }
        if (!line.empty()) {
            flush();
        }
        if (widthOf(font, unit) <= maxWidth) {
            line = unit;
            continue;
        }
        for (std::string_view rest = unit; !rest.empty();) {
            const std::string_view character = rest.substr(0, utf8::decode(rest).bytes);
            rest.remove_prefix(character.size());
            // An empty line takes its character whatever the width, so each step consumes
            // something even when a single character is wider than the box. The tail stays in
            // `line`, and the next unit may follow it.
            if (!line.empty() && widthOf(font, line + std::string(character)) > maxWidth) {
                flush();
            }
            line += character;
        }
    }
    // Even an empty paragraph takes a line.
    flush();
}

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Coverage of a line of text, drawn with or without the font's outline.
SurfacePointer renderCoverage(TTF_Font* font, const std::string& line) {
    // Drawn in white because only the alpha is used later; `composite` brings the colour.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) {
        return {nullptr, &SDL_FreeSurface};
    }
    // `composite` reads 32-bit pixels with the alpha in the top byte, so any other format is
    // converted first.
    if (drawn->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return {drawn, &SDL_FreeSurface};
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    // The first surface is released whether or not the conversion worked; a failed one returns
    // null, and the caller then skips that drawing.
    SDL_FreeSurface(drawn);
    return {converted, &SDL_FreeSurface};
}

/// Lays coverage in one colour over the picture, premultiplied.
void composite(Image& image, const SDL_Surface& coverage, int left, int top, Color color) {
    for (int y = 0; y < coverage.h; ++y) {
        const int row = top + y;
        // Text taller than its box can start above the picture or run below it; such rows are
        // clipped.
        if (row < 0 || row >= static_cast<int>(image.height())) {
            continue;
        }
        // Rows are found by the pitch, in bytes, as a surface may pad them beyond its width.
        const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(coverage.pixels) +
                                                               static_cast<size_t>(y) * coverage.pitch);
        for (int x = 0; x < coverage.w; ++x) {
            const int column = left + x;
            const auto alpha = static_cast<uint8_t>(source[x] >> 24);
            if (alpha == 0 || column < 0 || column >= static_cast<int>(image.width())) {
                continue;
            }
            const Rgba under = image.pixelAt(static_cast<uint32_t>(column), static_cast<uint32_t>(row));
            // What lies below shows through by the share the new pixel leaves, and the 127 rounds
            // the division. With alpha 128 over an opaque pixel the new alpha is 128 + (255 * 127
            // + 127) / 255 = 255.
            const auto over = [&](uint8_t upper, uint8_t bottom) {
                return static_cast<uint8_t>(upper + (bottom * (255 - alpha) + 127) / 255);
            };
            image.setPixel(static_cast<uint32_t>(column), static_cast<uint32_t>(row),
                           {over(premultiply(color.r, alpha), under.r), over(premultiply(color.g, alpha), under.g),
                            over(premultiply(color.b, alpha), under.b), over(alpha, under.a)});
        }
    }
}

// Whole pixels to keep free on each side, from 0 to 64. A stroke of 1.5 needs 2; a size that is
// not finite, or a style without a stroke, needs none.
int strokeMargin(const TextStyle& style) {
    const float size = std::isfinite(style.strokeSize) ? std::clamp(style.strokeSize, 0.0f, kMaxStroke) : 0;
    return style.stroke ? static_cast<int>(std::ceil(size)) : 0;
}

/// A side of the box, 0 for none.
float boxSide(float side) {
    // Negative sides become 0 as well, and 5000 becomes 4096.
    return std::isfinite(side) ? std::clamp(side, 0.0f, kMaxPictureSide) : 0;
}

} // namespace

// The result shared by the public calls. The font is borrowed from `m_fonts`, and `lines` and
// `widths` run in parallel. The widths are of the bare letters, while `width` and `height` are the
// picture's and allow for the margin.
struct TextRasterizer::Layout {
    TTF_Font* font = nullptr;
    std::vector<std::string> lines;
    std::vector<int> widths;
    int lineSkip = 0;
    int margin = 0;
    int width = 0;
    int height = 0;
};

TextRasterizer* TextRasterizer::sharedInstance() {
    return &immortal<TextRasterizer>();
}

TextRasterizer::~TextRasterizer() {
    // This body runs before the members are destroyed, so the fonts are closed while `m_fontFiles`
    // still holds the bytes they read.
    for (auto& [key, font] : m_fonts) {
        TTF_CloseFont(font);
    }
}

TextRasterizer::FontFace TextRasterizer::fontFaceFor(std::string_view fontName) {
    const std::lock_guard lock(m_mutex);
    if (const auto known = m_faces.find(fontName); known != m_faces.end()) {
        return known->second;
    }
    FontFace face;
    if (const auto* alias = std::ranges::find(kAliases, fontName, &FamilyAlias::name); alias != std::end(kAliases)) {
        face = chineseFace();
        // Makes one font file serve both the regular and the bold names.
        face.bold = alias->bold;
    } else if (isFontFile(fontName)) {
        std::error_code error;
        const std::string path = FileUtils::sharedInstance()->assetPath(fontName);
        if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
            face = {path, 0, false};
        }
    } else {
        face = installedFamily(fontName);
    }
    if (face.file.empty()) {
        logBadAsset(fontName, "font not found; the Chinese font stands in");
        face = chineseFace();
        if (face.file.empty()) {
            logBadAsset(kChineseFamily, "font not found; text stays blank");
        }
    }
    m_faces.emplace(std::string(fontName), face);
    return face;
}

// Takes no lock, so the caller must hold it. The reference stays valid because a map does not move
// its entries and none is erased; a failed read is stored as an empty string and not repeated.
const std::string& TextRasterizer::fontFile(const std::string& path) {
    auto known = m_fontFiles.find(path);
    if (known == m_fontFiles.end()) {
        std::optional<std::string> bytes = readFile(path);
        known = m_fontFiles.emplace(path, bytes ? std::move(*bytes) : std::string()).first;
    }
    return known->second;
}

TTF_Font* TextRasterizer::fontFor(const TextStyle& style) {
    const std::lock_guard lock(m_mutex);
    if (!m_started) {
        // Set before the attempt, so a failing start is tried and logged once; later calls return
        // null at the check below.
        m_started = true;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            log("Fonts cannot be drawn: %s", TTF_GetError());
        }
    }
    const FontFace face = fontFaceFor(style.fontName);
    if (face.file.empty() || TTF_WasInit() == 0) {
        return nullptr;
    }
    // Clamped to 1 to 512 and rounded: 12.4 shares the font of 12, 12.5 takes 13, and 0 or a size
    // that is not finite takes 1.
    const int size = std::isfinite(style.fontSize)
                         ? static_cast<int>(std::lround(std::clamp(style.fontSize, 1.0f, kMaxFontSize)))
                         : 1;
    // The bold flag is part of the key, so a bold and a regular name get separate font objects
    // although they share a file, and the style set on one does not reach the other.
    const auto key = std::make_pair(face, size);
    if (const auto known = m_fonts.find(key); known != m_fonts.end()) {
        return known->second;
    }
    TTF_Font* font = nullptr;
    if (const std::string& bytes = fontFile(face.file); !bytes.empty()) {
        // Drawn from memory: a font read from its file seeks and reads the file for every glyph it loads.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands `source` to SDL_ttf, which frees it with the font or when opening fails. The
        // bytes themselves are not copied and stay in `m_fontFiles`.
        font = source ? TTF_OpenFontIndexRW(source, 1, size, face.index) : nullptr;
    }
    if (!font) {
        logBadAsset(face.file, format("font cannot be opened (%s)", TTF_GetError()));
    } else if (face.bold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A null is stored too, so a font that cannot be opened is logged once for each face and size.
    m_fonts.emplace(key, font);
    return font;
}

std::optional<TextRasterizer::Layout> TextRasterizer::layout(std::string_view text, const TextStyle& style) {
    const std::lock_guard lock(m_mutex);
    Layout layout;
    layout.font = fontFor(style);
    if (!layout.font) {
        return std::nullopt;
    }
    layout.margin = strokeMargin(style);
    // The font is shared between styles, and an outline would enlarge the widths measured below.
    TTF_SetFontOutline(layout.font, 0);
    const float boxWidth = boxSide(style.dimensions.width);
    const float boxHeight = boxSide(style.dimensions.height);
    // A box 200 wide with a margin of 2 leaves 196 for the letters. At least 1 remains when the
    // stroke fills the box.
    const int wrapWidth = std::max(1, static_cast<int>(boxWidth) - 2 * layout.margin);
    const std::string clean = cleanText(text);
    // Empty text has no lines at all, whereas a lone line break gives two empty ones, because the
    // loop also takes what follows the last break.
    if (!clean.empty()) {
        for (std::string_view rest = clean;;) {
            const size_t end = rest.find('\n');
            const std::string_view paragraph = rest.substr(0, end);
            if (boxWidth > 0) {
                wrapParagraph(layout.font, paragraph, wrapWidth, layout.lines);
            } else {
                layout.lines.emplace_back(paragraph);
            }
            if (end == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(end + 1);
        }
    }
    int widest = 0;
    for (const std::string& line : layout.lines) {
        layout.widths.push_back(widthOf(layout.font, line));
        widest = std::max(widest, layout.widths.back());
    }
    layout.lineSkip = TTF_FontLineSkip(layout.font);
    const int textWidth = layout.lines.empty() ? 0 : widest + 2 * layout.margin;
    // Three lines with a skip of 20 and a margin of 2 need 3 * 20 + 2 * 2 = 64.
    const int textHeight =
        layout.lines.empty() ? 0 : static_cast<int>(layout.lines.size()) * layout.lineSkip + 2 * layout.margin;
    // Needed only for sides that grow with the text; `boxSide` has already limited the others.
    const auto limit = [](int side) { return std::min(side, static_cast<int>(kMaxPictureSide)); };
    layout.width = boxWidth > 0 ? static_cast<int>(std::ceil(boxWidth)) : limit(textWidth);
    layout.height = boxHeight > 0 ? static_cast<int>(std::ceil(boxHeight)) : limit(textHeight);
    return layout;
}

Size TextRasterizer::measure(std::string_view text, const TextStyle& style) {
    const std::optional<Layout> laid = layout(text, style);
    // Without a font the box is returned as the style gives it, neither clamped nor rounded up.
    return laid ? Size(laid->width, laid->height) : Size(style.dimensions.width, style.dimensions.height);
}

std::vector<std::string> TextRasterizer::wrap(std::string_view text, const TextStyle& style) {
    // Not const, so that the lines can be moved out instead of copied.
    std::optional<Layout> laid = layout(text, style);
    return laid ? std::move(laid->lines) : std::vector<std::string>{};
}

std::optional<Image> TextRasterizer::rasterize(std::string_view text, const TextStyle& style) {
    // Held from the layout to the last line drawn, as the outline is switched on a shared font; a
    // measurement on another thread in between would come out too wide.
    const std::lock_guard lock(m_mutex);
    const std::optional<Layout> laid = layout(text, style);
    if (!laid) {
        return std::nullopt;
    }
    Image image(static_cast<uint32_t>(laid->width), static_cast<uint32_t>(laid->height));
    const int margin = laid->margin;
    const int textHeight = static_cast<int>(laid->lines.size()) * laid->lineSkip;
    int top = margin;
    if (style.verticalAlignment == VerticalTextAlignment::Center) {
        // The margin cancels out when centred: 60 of text in a height of 100 starts at 20. Text
        // taller than the picture starts at a negative row and is cut at both ends.
        top = (laid->height - textHeight) / 2;
    } else if (style.verticalAlignment == VerticalTextAlignment::Bottom) {
        top = laid->height - margin - textHeight;
    }
    for (size_t index = 0; index < laid->lines.size(); ++index, top += laid->lineSkip) {
        const std::string& line = laid->lines[index];
        // Nothing is drawn, but the loop still moves `top` on, so the blank line keeps its height.
        if (line.empty()) {
            continue;
        }
        int left = margin;
        if (style.alignment == TextAlignment::Center) {
            left = (laid->width - laid->widths[index]) / 2;
        } else if (style.alignment == TextAlignment::Right) {
            left = laid->width - margin - laid->widths[index];
        }
        // The outline goes first, so the letters drawn afterwards cover its inner part.
        if (margin > 0) {
            TTF_SetFontOutline(laid->font, margin);
            if (const SurfacePointer outline = renderCoverage(laid->font, line)) {
                // The outlined surface reaches `margin` further to the left and top than the bare
                // letters, so it starts that much earlier: at 8 for letters at 10 with a margin of
                // 2.
                composite(image, *outline, left - margin, top - margin, style.strokeColor);
            }
            // Cleared again even if the outline failed to draw, because the fill below uses the
            // same font.
            TTF_SetFontOutline(laid->font, 0);
        }
        if (const SurfacePointer fill = renderCoverage(laid->font, line)) {
            composite(image, *fill, left, top, style.color);
        }
    }
    return image;
}

} // namespace engine
