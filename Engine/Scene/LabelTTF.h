#pragma once

#include "Engine/Scene/Sprite.h"
#include "Engine/Services/TextRasterizer.h"

#include <string>
#include <string_view>

namespace engine {

/// Text set in a TrueType font, Chinese included: in a box with wrapping and alignment, with an outline if asked.
///
/// Its size is valid as soon as the text is set; the picture is made when it is next drawn. With a box of height 0
/// it grows to the wrapped lines.
class LabelTTF : public Sprite {
public:
    static LabelTTF* create(std::string_view text, std::string_view fontName, float fontSize, Size dimensions = {},
                            TextAlignment alignment = TextAlignment::Center,
                            VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    static LabelTTF* create() { return create("", "Arial", 12); }
    bool init(std::string_view text, const TextStyle& style);
    bool init() { return init("", TextStyle{}); }
    ~LabelTTF() override;

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    std::string_view getDisplayedText() const override { return m_text; }

    void setFontName(std::string_view fontName);
    const std::string& getFontName() const { return m_style.fontName; }
    void setFontSize(float size);
    float getFontSize() const { return m_style.fontSize; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_style.dimensions; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return m_style.alignment; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return m_style.verticalAlignment; }
    /// The letters' own colour; the node's colour tints the whole picture on top.
    void setFontFillColor(Color color);
    void enableStroke(Color color, float size);
    void disableStroke();
    const TextStyle& getStyle() const { return m_style; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    void restyle();
    void rebuild();

    std::string m_text;
    TextStyle m_style;
    bool m_stale = true;
};

} // namespace engine
