/*
 * Wraps the plain label so that changes to its text, position or rotation, and entering the scene,
 * end in fixPostion, which nudges the label onto the device's pixel grid. The asked-for position
 * and the corrected one are kept apart, so the correction can be worked out afresh each time.
 * Outline copies are child labels and the gradient goes through the corner colours, while the
 * shadow is only stored unless a sprite is supplied. The opacity kept here is shared: setOpacity
 * and setShadow both write it, and setGradientColor reads it.
 */
#include "Controlls/HRichLabelTTF.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int32_t kStrokeZ = -1;
constexpr float kFullOpacity = 255;
/// The outline copies go round the circle up to, not including, a full turn.
constexpr float kLastStrokeAngle = 359;
constexpr float kStrokeStepBase = 6;
constexpr float kMinStrokeStep = 6;
constexpr float kDegreesPerHalfTurn = 180;

/// Draws a node as if it were a child of a texture's root placed at `at`.
void drawAt(engine::Node& node, engine::DrawList& list, engine::Point at) {
    // The node stays at this position afterwards; its earlier one is not restored.
    node.setPosition(at);
    node.visit(list, engine::Transform{}, true);
}

// Scales each channel by opacity / 255 and drops the fraction: 200 at opacity 128 gives 100.39, so
// 100.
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
    // A null font falls back to Arial and a null text becomes an empty label, unlike in setString,
    // which refuses null.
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
        // The snapped corner sits at the content height, which a new text may change, so the label
        // has to be snapped again.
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

// The copies take over the text, font, size and alignment of this moment, so set those first. They
// stand off by kOutline whatever the size is; the stored size serves renderStrokeTexture.
void HRichLabelTTF::setStroke(engine::Color colour, float size, uint8_t opacity) {
    m_strokeColour = colour;
    m_strokeSize = size;
    m_strokeOpacity = opacity;
    const engine::Size own = getContentSize();
    // Child positions count from the label's lower-left corner, so half the content size lines a
    // copy up with the text. On a 100 by 20 label the upper copy lands at (50, 11.5).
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
    // This is the value setGradientColor fades with, so the last call of setShadow or setOpacity
    // before it decides how dark the gradient comes out.
    m_opacity = opacity;
    updateRichTexture();
}

void HRichLabelTTF::setShadow(float offset, engine::Color colour, uint8_t opacity) {
    // One positive number moves the shadow right and down: 2 becomes (2, -2).
    setShadow(colour, {offset, -offset}, opacity);
}

// The opacity counts twice, once in the darkened channels and once as the alpha: a channel of 200
// at opacity 128 is shown as 100 with alpha 128. While m_opacity still has its starting value of
// 0, both colours come out black with alpha 0. The first two corners take the bottom colour and
// the last two the top one; swapping the pairs turns the gradient over.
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
    // Stored before the comparison because the two values can differ: setShadow changes m_opacity
    // without touching the base label's opacity.
    m_opacity = opacity;
    if (opacity != getOpacity()) {
        LabelTTF::setOpacity(opacity);
    }
}

void HRichLabelTTF::setPosition(engine::Point position) {
    m_storedPosition = position;
    Node::setPosition(position);
    // Recording the new place here keeps fixPostion from taking this move for one made through the
    // plain node setter. An empty label has no corner to snap yet; the next setString does it.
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
    // The snap works on world coordinates, which depend on the parents, so a position set before
    // the label had its place in the scene must be corrected now.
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
    // Starting again from the asked-for position keeps small corrections from adding up when this
    // runs many times.
    Node::setPosition(m_storedPosition);
    m_placed = m_storedPosition;
    // Zero and negative scales leave here too, so the conversion back to node space below never
    // meets a zero scale, which cannot be inverted.
    if (getScaleX() < kSnapMinScale || getScaleY() < kSnapMinScale) {
        return;
    }
    const float scale = engine::Director::sharedDirector()->getContentScale();
    const engine::Point corner{0, getContentSize().height};
    const engine::Point world = convertToWorldSpace(corner);
    // Rounds in device pixels and goes back to points: at a content scale of 2, a world x of 10.3
    // becomes 20.6, then 21, then 10.5.
    const engine::Point snapped{std::round(world.x * scale) / scale, std::round(world.y * scale) / scale};
    const engine::Point inLabel = convertToNodeSpace(snapped);
    // The difference is in the label's own space; bring it into the parent's by the label's scale.
    m_placed =
        m_storedPosition + engine::Point{(inLabel.x - corner.x) * getScaleX(), (inLabel.y - corner.y) * getScaleY()};
    Node::setPosition(m_placed);
}

// Multiplies the two as fractions of 255 and cuts off the rest: 128 and 128 give 64.
uint8_t HRichLabelTTF::opMult(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(static_cast<float>(a) / kFullOpacity * static_cast<float>(b) / kFullOpacity *
                                kFullOpacity);
}

void HRichLabelTTF::setShadowSprite(engine::Sprite* sprite) {
    m_shadowSprite = sprite;
}

void HRichLabelTTF::setStrokeHolder(engine::Node* holder) {
    m_strokeHolder = holder;
}

// Copies the values as they are now, so a later setShadow or setOpacity reaches the sprite only
// after another call.
void HRichLabelTTF::updateShadowSprite() {
    if (!m_shadowSprite) {
        return;
    }
    m_shadowSprite->setAnchorPoint({0, 0});
    m_shadowSprite->setColor(m_shadowColour);
    m_shadowSprite->setOpacity(opMult(m_shadowOpacity, getOpacity()));
    m_shadowSprite->setPosition(m_shadowOffset);
}

void HRichLabelTTF::renderShadowTexture(engine::DrawList& list, float width, float height) {
    if (m_shadowSprite) {
        drawAt(*m_shadowSprite, list, {width / 2 + m_shadowOffset.x, height / 2 + m_shadowOffset.y});
    }
}

void HRichLabelTTF::renderStrokeTexture(engine::DrawList& list, float width, float height) {
    if (!m_strokeHolder) {
        return;
    }
    const float step = strokeStepDegrees(m_strokeSize);
    // Stopping at 359 keeps the copy at 360 degrees from being drawn over the one at 0. A step of
    // 6 gives 60 copies, the last at 354.
    for (float degrees = 0; degrees <= kLastStrokeAngle; degrees += step) {
        const float radians = degrees * std::numbers::pi_v<float> / kDegreesPerHalfTurn;
        drawAt(*m_strokeHolder, list,
               {width / 2 + m_strokeSize * std::cos(radians), height / 2 + m_strokeSize * std::sin(radians)});
    }
}

float HRichLabelTTF::strokeStepDegrees(float strokeSize) {
    // A size of 1 gives 30 degrees, so 12 copies; from size 5 upwards the floor of 6 applies.
    // Without the floor, a size of 6 or more would give a step of zero or below, and the loop in
    // renderStrokeTexture would not end.
    return std::max((kStrokeStepBase - strokeSize) * kStrokeStepBase, kMinStrokeStep);
}

void HRichLabelTTF::draw(engine::DrawList& list, const engine::Transform& toWorld) {
    if (m_strokeHolder) {
        // The holder goes into the list before the text so that the text covers it.
        m_strokeHolder->visit(list, toWorld, true);
    }
    LabelTTF::draw(list, toWorld);
}
