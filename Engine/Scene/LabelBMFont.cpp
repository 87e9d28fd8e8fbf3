/*
 * Reads a bitmap font's text description and sets text with it, one quad to a glyph, all from one
 * picture. On init a label takes a parsed font from a shared table or reads it, then loads the
 * picture the font names; setString stores the text and measures it through layOut. Both layOut
 * and draw walk the text with the same rules for kerning, advance and line breaks, so a change to
 * one must be made in the other, or the content size no longer fits the letters.
 */
#include "Engine/Scene/LabelBMFont.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/TextureCache.h"

#include <charconv>

namespace engine {
namespace {

/// The value of `key=` on a line, without quotes.
std::string_view field(std::string_view line, std::string_view key) {
    size_t at = 0;
    while ((at = line.find(key, at)) != std::string_view::npos) {
        // Only a whole key counts, at the start of the line or after a space and directly before
        // '='. Looking for `id` passes over the letters inside `width=`, and looking for `x`
        // passes over `xadvance=`.
        const bool starts = at == 0 || line[at - 1] == ' ';
        const size_t value = at + key.size();
        if (starts && value < line.size() && line[value] == '=') {
            std::string_view rest = line.substr(value + 1);
            if (!rest.empty() && rest.front() == '"') {
                rest.remove_prefix(1);
                // A quoted value may hold spaces. If the closing quote is missing, the rest of the
                // line is taken.
                return rest.substr(0, rest.find('"'));
            }
            return rest.substr(0, rest.find(' '));
        }
        at = value;
    }
    return {};
}

float number(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    long value = 0;
    // Reads a whole number, with a minus sign if there is one, and stops at the first other
    // character: "-2" gives -2 and "12.5" gives 12. A missing key or a value without digits leaves
    // 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(value);
}

/// The folder part of an asset name, with its slash.
std::string_view folderOf(std::string_view name) {
    const size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash + 1);
}

} // namespace

std::shared_ptr<const LabelBMFont::Font> LabelBMFont::parseFont(std::string_view text, std::string_view fntFile) {
    auto font = std::make_shared<Font>();
    bool common = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Files with Windows line ends would otherwise leave a carriage return on an unquoted last
        // value, such as the page's file name.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.starts_with("common ")) {
            common = true;
            font->lineHeight = number(line, "lineHeight");
            font->base = number(line, "base");
        } else if (line.starts_with("page ")) {
            // The picture is named relative to the description: `fonts/score.fnt` with
            // file="score.png" gives `fonts/score.png`. With several page lines, the last one
            // stands.
            font->pageFile = std::string(folderOf(fntFile)) + std::string(field(line, "file"));
        } else if (line.starts_with("char ")) {
            // The space in the "char " prefix keeps the `chars count=` line out; "kerning " does
            // the same for `kernings count=`.
            Font::Glyph glyph;
            glyph.rect = {number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")};
            glyph.offset = {number(line, "xoffset"), number(line, "yoffset")};
            glyph.advance = number(line, "xadvance");
            font->glyphs[static_cast<char32_t>(number(line, "id"))] = glyph;
        } else if (line.starts_with("kerning ")) {
            font->kerning[{static_cast<char32_t>(number(line, "first")),
                           static_cast<char32_t>(number(line, "second"))}] = number(line, "amount");
        }
    }
    // A font without glyphs or kerning still passes; its letters are simply not found later.
    if (!common || font->pageFile.empty()) {
        logBadAsset(fntFile, "not a bitmap font description");
        return nullptr;
    }
    return font;
}

LabelBMFont::~LabelBMFont() = default;

LabelBMFont* LabelBMFont::create(std::string_view text, std::string_view fntFile) {
    return engine::create<LabelBMFont>(text, fntFile);
}

bool LabelBMFont::init(std::string_view text, std::string_view fntFile) {
    // Each font is read once.
    static std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts;
    setAnchorPoint(kAnchorCenter);
    if (const auto known = fonts.find(fntFile); known != fonts.end()) {
        m_font = known->second;
    } else if (const std::optional<std::string> description = FileUtils::sharedInstance()->readAsset(fntFile)) {
        m_font = parseFont(*description, fntFile);
        if (m_font) {
            // Only a font that parsed is kept, so a file that failed is read again by the next
            // label that names it. Kept fonts stay for the rest of the run.
            fonts.emplace(std::string(fntFile), m_font);
        }
    }
    if (m_font) {
        m_texture = TextureCache::sharedTextureCache()->addImage(m_font->pageFile);
    }
    // Set after the font is known, since the measuring needs it. Without a font the size is empty,
    // and init still succeeds.
    setString(text);
    return true;
}

void LabelBMFont::setString(std::string_view text) {
    m_text = std::string(text);
    layOut();
}

void LabelBMFont::layOut() {
    if (!m_font) {
        setContentSize({});
        return;
    }
    float widest = 0;
    float x = 0;
    // Counting starts at one, so an empty text is still one line high, and a newline at the end
    // adds a line.
    size_t lines = 1;
    char32_t previous = 0;
    for (std::string_view rest = m_text; !rest.empty();) {
        const utf8::Character character = utf8::decode(rest);
        // The loop ends only if each decoded character takes at least one byte.
        rest.remove_prefix(character.bytes);
        if (character.code == '\n') {
            widest = std::max(widest, x);
            x = 0;
            ++lines;
            previous = 0;
            continue;
        }
        if (const auto kern = m_font->kerning.find({previous, character.code}); kern != m_font->kerning.end()) {
            x += kern->second;
        }
        if (const auto glyph = m_font->glyphs.find(character.code); glyph != m_font->glyphs.end()) {
            x += glyph->second.advance;
        }
        // A character without a glyph adds no advance but still counts as the left neighbour of
        // the next one.
        previous = character.code;
    }
    // The last line has no newline after it to record its width.
    widest = std::max(widest, x);
    setContentSize({widest, m_font->lineHeight * static_cast<float>(lines)});
}

void LabelBMFont::draw(DrawList& list, const Transform& toWorld) {
    if (!m_font || !m_texture) {
        return;
    }
    const auto textureWidth = static_cast<float>(m_texture->getPixelsWide());
    const auto textureHeight = static_cast<float>(m_texture->getPixelsHigh());
    const Rgba color = withAlpha(getColor(), getOpacity());
    float x = 0;
    // Lines go down from the top of the content.
    float top = getContentSize().height;
    char32_t previous = 0;
    for (std::string_view rest = m_text; !rest.empty();) {
        const utf8::Character character = utf8::decode(rest);
        rest.remove_prefix(character.bytes);
        if (character.code == '\n') {
            x = 0;
            top -= m_font->lineHeight;
            previous = 0;
            continue;
        }
        if (const auto kern = m_font->kerning.find({previous, character.code}); kern != m_font->kerning.end()) {
            x += kern->second;
        }
        // Set before the glyph lookup, so that a missing glyph affects kerning just as it does in
        // layOut.
        previous = character.code;
        const auto found = m_font->glyphs.find(character.code);
        if (found == m_font->glyphs.end()) {
            continue;
        }
        const Font::Glyph& glyph = found->second;
        const float left = x + glyph.offset.x;
        // The offset is measured downwards from the line's top: with top 60, offset 5 and height
        // 20, the glyph spans 55 to 35. Offsets shift only this quad; the advance alone moves the
        // pen.
        const float glyphTop = top - glyph.offset.y;
        const float right = left + glyph.rect.size.width;
        const float bottom = glyphTop - glyph.rect.size.height;
        const float u0 = glyph.rect.minX() / textureWidth;
        const float u1 = glyph.rect.maxX() / textureWidth;
        const float v0 = glyph.rect.minY() / textureHeight;
        const float v1 = glyph.rect.maxY() / textureHeight;
        list.addQuad({QuadVertex{toWorld.apply(Point{left, bottom}), u0, v1, color},
                      QuadVertex{toWorld.apply(Point{right, bottom}), u1, v1, color},
                      QuadVertex{toWorld.apply(Point{left, glyphTop}), u0, v0, color},
                      QuadVertex{toWorld.apply(Point{right, glyphTop}), u1, v0, color}},
                     m_texture, BlendMode::Premultiplied);
        x += glyph.advance;
    }
}

} // namespace engine
