#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/LabelTTF.h"

#include <array>
#include <cstdint>

/// A text label with an outline, a kept shadow setting and a two-colour vertical gradient, whose top-left corner is
/// kept on a whole device pixel so that small text stays sharp.
namespace engine {
class DrawList;
class Sprite;
} // namespace engine

class HRichLabelTTF : public engine::LabelTTF {
public:
    /// The outline copies' offset from the text, in points.
    static constexpr float kOutline = 1.5f;
    /// Below this scale the label is placed exactly where it is asked to be.
    static constexpr float kSnapMinScale = 0.3f;

    static HRichLabelTTF* create(const char* text, const char* font, float size, engine::Color colour);
    static HRichLabelTTF* create() { return engine::create<HRichLabelTTF>(); }
    bool init() { return LabelTTF::init(); }
    bool initWithString(const char* text, const char* font, float size);

    /// A null text is a caller's fault and is refused.
    void setString(const char* text);
    void setFontName(const char* name);
    void setFontSize(float size);
    void setHorizontalAlignment(engine::TextAlignment alignment);
    void setVerticalAlignment(engine::VerticalTextAlignment alignment);
    void setDimensions(engine::Size dimensions);
    /// The label draws its own effects as children, so there is nothing to redraw.
    bool updateRichTexture() { return true; }

    /// Four copies of the text in the colour, behind it and 1.5 points off on each side. They keep the text they were
    /// made with.
    void setStroke(engine::Color colour, float size, uint8_t opacity);
    void setShadow(engine::Color colour, engine::Point offset, uint8_t opacity);
    void setShadow(float offset, engine::Color colour, uint8_t opacity);
    void setGradientColor(engine::Color top, engine::Color bottom);
    void setOpacity(uint8_t opacity) override;

    void setPosition(engine::Point position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setRotation(float degrees);
    void onEnter() override;
    void fixPostion();

    static uint8_t opMult(uint8_t a, uint8_t b);

    // The pre-rendered shadow and outline. The label draws its outline as child copies and no shadow, so the sprite
    // and the holder stay empty unless a caller gives them; with none these draw nothing.
    void setShadowSprite(engine::Sprite* sprite);
    void setStrokeHolder(engine::Node* holder);
    /// Gives the shadow sprite the stored shadow colour, the combined opacity and the shadow offset.
    void updateShadowSprite();
    /// Draws the shadow sprite into a texture of the given size, offset from its centre.
    void renderShadowTexture(engine::DrawList& list, float width, float height);
    /// Draws the outline holder round the centre of a texture of the given size, once every few degrees.
    void renderStrokeTexture(engine::DrawList& list, float width, float height);
    /// The angle between two outline copies: coarser for thin outlines, never under 6 degrees.
    static float strokeStepDegrees(float strokeSize);

    engine::Point getStoredPosition() const { return m_storedPosition; }
    engine::Point getShadowOffset() const { return m_shadowOffset; }
    engine::Color getShadowColor() const { return m_shadowColour; }
    uint8_t getRichOpacity() const { return m_opacity; }
    engine::Color getShownTop() const { return m_shownTop; }
    engine::Color getShownBottom() const { return m_shownBottom; }

protected:
    void draw(engine::DrawList& list, const engine::Transform& toWorld) override;

private:
    engine::Retained<engine::Node> m_strokeHolder;
    engine::Retained<engine::Node> m_shadowSprite;
    engine::Point m_storedPosition;
    /// Where the label last put itself, to notice a move through the plain node setter.
    engine::Point m_placed;
    float m_strokeSize = 0;
    engine::Color m_strokeColour;
    uint8_t m_strokeOpacity = 255;
    engine::Color m_shadowColour;
    uint8_t m_shadowOpacity = 255;
    engine::Point m_shadowOffset;
    engine::Color m_gradientTop;
    engine::Color m_gradientBottom;
    engine::Color m_shownTop;
    engine::Color m_shownBottom;
    uint8_t m_opacity = 0;
};
