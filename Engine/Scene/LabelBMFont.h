#pragma once

#include "Engine/Scene/Node.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

/// The letters of a bitmap font (a ".fnt" text description beside its picture), for lettering drawn as art.
class LabelBMFont : public Node {
public:
    /// A missing or broken font file is logged by name; the label then shows nothing but keeps its text.
    static LabelBMFont* create(std::string_view text, std::string_view fntFile);
    bool init(std::string_view text, std::string_view fntFile);
    ~LabelBMFont() override;

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    std::string_view getDisplayedText() const override { return m_text; }

    /// A description read from the text of a ".fnt" file; null when it has no common line or page.
    struct Font;
    static std::shared_ptr<const Font> parseFont(std::string_view text, std::string_view fntFile);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    void layOut();

    std::shared_ptr<const Font> m_font;
    Retained<Texture> m_texture;
    std::string m_text;
};

struct LabelBMFont::Font {
    struct Glyph {
        /// In the picture's pixels from its top-left corner.
        Rect rect;
        Point offset;
        float advance = 0;
    };
    float lineHeight = 0;
    float base = 0;
    std::string pageFile;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

} // namespace engine
