#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Node.h"

#include <array>
#include <string_view>

namespace engine {

class Shader;
class SpriteFrame;
class Texture;

/// A picture on the screen: a frame of a texture, tinted, faded and flipped; its size is the untrimmed frame's.
///
/// A sprite of a missing image or frame is empty: it logs the name once, draws nothing and stays usable.
class Sprite : public Node {
public:
    static Sprite* create() { return engine::create<Sprite>(); }
    static Sprite* create(std::string_view imageName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(std::string_view frameName);
    /// A sprite is placed by its centre.
    bool init() {
        setAnchorPoint(kAnchorCenter);
        return true;
    }

    void setTexture(Texture* texture);
    Texture* getTexture() const;
    /// A part of the texture, in its pixels from the top-left corner, untrimmed.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const;
    void setDisplayFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
    /// The frame of the sheet's that is shown by that name.
    void setDisplayFrameWithName(std::string_view frameName);
    SpriteFrame* displayFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const { return displayFrame() == frame; }

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    /// Colours for the corners (bottom left, bottom right, top left, top right), multiplied with the tint.
    void setCornerColors(const std::array<Rgba, 4>& colors) { m_corners = colors; }
    const std::array<Rgba, 4>& getCornerColors() const { return m_corners; }

    /// A program of its own instead of the plain one, such as the grey look; null brings the plain one back.
    void setShader(Shader* shader);
    Shader* getShader() const;
    void setBlendMode(BlendMode mode) { m_blend = mode; }
    BlendMode getBlendMode() const { return m_blend; }

    ~Sprite() override;

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

    /// The colour of a corner, the tint and opacity applied.
    Rgba cornerColor(size_t corner) const;

private:
    Retained<SpriteFrame> m_frame;
    Retained<Shader> m_shader;
    std::array<Rgba, 4> m_corners{};
    BlendMode m_blend = BlendMode::Premultiplied;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
