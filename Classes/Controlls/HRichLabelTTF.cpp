#include "Controlls/HRichLabelTTF.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"

#include <cmath>

namespace {

constexpr int32_t kStrokeZ = -1;
constexpr float kFullOpacity = 255;

engine::Color faded(engine::Color colour, uint8_t opacity) {
    const auto channel = [opacity](uint8_t value) {
        return static_cast<uint8_t>(static_cast<float>(value) * static_cast<float>(opacity) / kFullOpacity);
    };
    return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

} // namespace

HRichLabelTTF* HRichLabelTTF::create(const char* text, const char* font, float size, engine::Color colour) {
    auto* label = engine::make<HRichLabelTTF>();
    if (!label->initWithString(text, font, size)) {
        return nullptr;
    }
    label->setColor(colour);
    return label;
}

bool HRichLabelTTF::initWithString(const char* text, const char* font, float size) {
    engine::TextStyle style;
    style.fontName = font ? font : "Arial";
    style.fontSize = size;
    return LabelTTF::init(text ? text : "", style);
}

void HRichLabelTTF::setString(const char* text) {
    if (text == nullptr) {
        engine::logAssertion("Invalid string");
        return;
    }
    if (getString() != text) {
        LabelTTF::setString(text);
        updateRichTexture();
        fixPostion();
    }
}

void HRichLabelTTF::setFontName(const char* name) {
    if (name != nullptr && getFontName() != name) {
        LabelTTF::setFontName(name);
        updateRichTexture();
    }
}

void HRichLabelTTF::setFontSize(float size) {
    if (getFontSize() != size) {
        LabelTTF::setFontSize(size);
        updateRichTexture();
    }
}

void HRichLabelTTF::setHorizontalAlignment(engine::TextAlignment alignment) {
    if (getHorizontalAlignment() != alignment) {
        LabelTTF::setHorizontalAlignment(alignment);
        updateRichTexture();
    }
}

void HRichLabelTTF::setVerticalAlignment(engine::VerticalTextAlignment alignment) {
    if (getVerticalAlignment() != alignment) {
        LabelTTF::setVerticalAlignment(alignment);
        updateRichTexture();
    }
}

void HRichLabelTTF::setDimensions(engine::Size dimensions) {
    const engine::Size current = getDimensions();
    if (current.width != dimensions.width || current.height != dimensions.height) {
        LabelTTF::setDimensions(dimensions);
        updateRichTexture();
    }
}

void HRichLabelTTF::setStroke(engine::Color colour, float size, uint8_t opacity) {
    m_strokeColour = colour;
    m_strokeSize = size;
    m_strokeOpacity = opacity;
    const engine::Size own = getContentSize();
    const engine::Point centre{own.width / 2, own.height / 2};
    const engine::Point offsets[] = {{0, kOutline}, {0, -kOutline}, {-kOutline, 0}, {kOutline, 0}};
    for (const engine::Point offset : offsets) {
        engine::LabelTTF* copy = engine::LabelTTF::create(getString(), getFontName(), getFontSize(), getDimensions(),
                                                          getHorizontalAlignment(), getVerticalAlignment());
        copy->setColor(colour);
        copy->setPosition(centre + offset);
        addChild(copy, kStrokeZ);
    }
    updateRichTexture();
}

void HRichLabelTTF::setShadow(engine::Color colour, engine::Point offset, uint8_t opacity) {
    m_shadowColour = colour;
    m_shadowOffset = offset;
    m_shadowOpacity = opacity;
    m_opacity = opacity;
    updateRichTexture();
}

void HRichLabelTTF::setShadow(float offset, engine::Color colour, uint8_t opacity) {
    setShadow(colour, {offset, -offset}, opacity);
}

void HRichLabelTTF::setGradientColor(engine::Color top, engine::Color bottom) {
    m_gradientTop = top;
    m_gradientBottom = bottom;
    // The label's opacity darkens its colours, as it does its plain colour.
    m_shownTop = faded(top, m_opacity);
    m_shownBottom = faded(bottom, m_opacity);
    setCornerColors({engine::withAlpha(m_shownBottom, m_opacity), engine::withAlpha(m_shownBottom, m_opacity),
                     engine::withAlpha(m_shownTop, m_opacity), engine::withAlpha(m_shownTop, m_opacity)});
}

void HRichLabelTTF::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    if (opacity != getOpacity()) {
        LabelTTF::setOpacity(opacity);
    }
}

void HRichLabelTTF::setPosition(engine::Point position) {
    m_storedPosition = position;
    Node::setPosition(position);
    m_placed = position;
    if (getContentSize().width > 0) {
        fixPostion();
    }
}

void HRichLabelTTF::setRotation(float degrees) {
    Node::setRotation(degrees);
    fixPostion();
}

void HRichLabelTTF::onEnter() {
    LabelTTF::onEnter();
    fixPostion();
}

void HRichLabelTTF::fixPostion() {
    if (getContentSize().width <= 0) {
        return;
    }
    // A label placed through the plain node setter asked for where it now stands.
    if (getPosition() != m_placed) {
        m_storedPosition = getPosition();
    }
    Node::setPosition(m_storedPosition);
    m_placed = m_storedPosition;
    if (getScaleX() < kSnapMinScale || getScaleY() < kSnapMinScale) {
        return;
    }
    const float scale = engine::Director::sharedDirector()->getContentScale();
    const engine::Point corner{0, getContentSize().height};
    const engine::Point world = convertToWorldSpace(corner);
    const engine::Point snapped{std::round(world.x * scale) / scale, std::round(world.y * scale) / scale};
    const engine::Point inLabel = convertToNodeSpace(snapped);
    // The difference is in the label's own space; bring it into the parent's by the label's scale.
    m_placed =
        m_storedPosition + engine::Point{(inLabel.x - corner.x) * getScaleX(), (inLabel.y - corner.y) * getScaleY()};
    Node::setPosition(m_placed);
}

uint8_t HRichLabelTTF::opMult(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(static_cast<float>(a) / kFullOpacity * static_cast<float>(b) / kFullOpacity *
                                kFullOpacity);
}
