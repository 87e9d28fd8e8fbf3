/*
 * Shows text as a sprite whose picture is made in two stages. A change to the text or style
 * measures at once and marks the picture stale; the next draw rasterizes it before the sprite
 * draws. Several changes between two draws therefore cost several measurements but a single
 * picture.
 */
#include "Engine/Scene/LabelTTF.h"

#include "Engine/Render/Texture.h"

namespace engine {

LabelTTF::~LabelTTF() = default;

LabelTTF* LabelTTF::create(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
                           TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    TextStyle style;
    style.fontName = std::string(fontName);
    style.fontSize = fontSize;
    style.dimensions = dimensions;
    style.alignment = alignment;
    style.verticalAlignment = verticalAlignment;
    return engine::create<LabelTTF>(text, style);
}

bool LabelTTF::init(std::string_view text, const TextStyle& style) {
    setAnchorPoint(kAnchorCenter);
    m_style = style;
    m_text = std::string(text);
    restyle();
    return true;
}

void LabelTTF::setString(std::string_view text) {
    // Setting the same text again costs nothing, so a counter may do it every frame.
    if (text != m_text) {
        m_text = std::string(text);
        restyle();
    }
}

void LabelTTF::setFontName(std::string_view fontName) {
    m_style.fontName = std::string(fontName);
    restyle();
}

void LabelTTF::setFontSize(float size) {
    m_style.fontSize = size;
    restyle();
}

void LabelTTF::setDimensions(Size dimensions) {
    m_style.dimensions = dimensions;
    restyle();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    m_style.alignment = alignment;
    restyle();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
    m_style.verticalAlignment = alignment;
    restyle();
}

void LabelTTF::setFontFillColor(Color color) {
    m_style.color = color;
    restyle();
}

void LabelTTF::enableStroke(Color color, float size) {
    m_style.stroke = true;
    m_style.strokeColor = color;
    m_style.strokeSize = size;
    restyle();
}

void LabelTTF::disableStroke() {
    // The stroke's colour and size stay in the style; only the switch is turned off.
    m_style.stroke = false;
    restyle();
}

void LabelTTF::restyle() {
    // Measured now, so that a screen can place the label before it is drawn.
    const Size size = m_text.empty() ? m_style.dimensions : TextRasterizer::sharedInstance()->measure(m_text, m_style);
    setContentSize(size);
    m_stale = true;
}

void LabelTTF::rebuild() {
    // Cleared first, so that text that cannot be rasterized is not tried again each frame, only
    // after the next change.
    m_stale = false;
    if (m_text.empty()) {
        setDisplayFrame(nullptr);
        setContentSize(m_style.dimensions);
        return;
    }
    std::optional<Image> picture = TextRasterizer::sharedInstance()->rasterize(m_text, m_style);
    // Kept from before the frame is dropped and set again after it, so that a label without a
    // picture still holds its measured room.
    const Size measured = getContentSize();
    if (!picture || picture->empty()) {
        setDisplayFrame(nullptr);
        setContentSize(measured);
        return;
    }
    // Both sizes are read before releasePixels gives the pixels away.
    const uint32_t width = picture->width();
    const uint32_t height = picture->height();
    Texture* texture = getTexture();
    // A picture of the same size goes into the existing texture, which saves making a new one.
    if (texture && texture->getPixelsWide() == width && texture->getPixelsHigh() == height) {
        texture->setPixels(width, height, picture->releasePixels());
    } else {
        texture = Texture::create(width, height, picture->releasePixels(), "label");
    }
    setTexture(texture);
}

void LabelTTF::draw(DrawList& list, const Transform& toWorld) {
    if (m_stale) {
        rebuild();
    }
    Sprite::draw(list, toWorld);
}

} // namespace engine
