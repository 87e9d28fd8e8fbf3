/*
 * Shows one sprite frame as a single tinted quad. Whatever the source, be it an image, a texture,
 * a rectangle or a frame name, it ends up as a SpriteFrame passed to setDisplayFrame, which also
 * sets the content size. The texture and its rectangle are read back from that frame and not
 * stored separately. Drawing combines the frame's placement, the flips, the corner colours and the
 * node's tint and opacity.
 */
#include "Engine/Scene/Sprite.h"

#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Scene/TextureCache.h"

#include <utility>

namespace engine {

Sprite::~Sprite() = default;

Sprite* Sprite::create(std::string_view imageName) {
    Sprite* sprite = create();
    sprite->setTexture(TextureCache::sharedTextureCache()->addImage(imageName));
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
    Sprite* sprite = create();
    sprite->setDisplayFrame(SpriteFrame::createWithTexture(texture, rect));
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view frameName) {
    Sprite* sprite = create();
    sprite->setDisplayFrameWithName(frameName);
    return sprite;
}

void Sprite::setTexture(Texture* texture) {
    // No texture means no frame and no size, so draw returns at once and getTexture gives null.
    if (!texture) {
        m_frame = nullptr;
        setContentSize({});
        return;
    }
    setDisplayFrame(SpriteFrame::createWithTexture(texture, Rect{0, 0, static_cast<float>(texture->getPixelsWide()),
                                                                 static_cast<float>(texture->getPixelsHigh())}));
}

Texture* Sprite::getTexture() const {
    return m_frame ? m_frame->getTexture() : nullptr;
}

void Sprite::setTextureRect(Rect rect) {
    setDisplayFrame(SpriteFrame::createWithTexture(getTexture(), rect));
}

Rect Sprite::getTextureRect() const {
    return m_frame ? m_frame->getRect() : Rect{};
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    m_frame = frame;
    // The untrimmed size is used, so frames trimmed by different amounts keep the same layout if
    // their original sizes agree.
    setContentSize(frame ? frame->getOriginalSize() : Size{});
}

SpriteFrame* Sprite::displayFrame() const {
    return m_frame;
}

void Sprite::setDisplayFrameWithName(std::string_view frameName) {
    // An unknown name keeps the frame already shown; a sprite just made by
    // createWithSpriteFrameName stays blank.
    if (SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName)) {
        setDisplayFrame(frame);
    }
}

void Sprite::setShader(Shader* shader) {
    m_shader = shader;
}

Shader* Sprite::getShader() const {
    return m_shader;
}

Rgba Sprite::cornerColor(size_t corner) const {
    const Rgba& own = m_corners[corner];
    const Color tint = getColor();
    // Multiplies two bytes as fractions of 255, rounded to nearest: 100 and 130 give 51, where
    // plain division would give 50. With 255 the other value is unchanged, and the result cannot
    // exceed 255.
    const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {times(tint.r, own.r), times(tint.g, own.g), times(tint.b, own.b), times(getOpacity(), own.a)};
}

void Sprite::draw(DrawList& list, const Transform& toWorld) {
    if (!m_frame || !isVisible()) {
        return;
    }
    const Rect rect = m_frame->getRect();
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        return;
    }
    // The trimmed picture sits inside the untrimmed size, moved by the frame's offset.
    const Size original = m_frame->getOriginalSize();
    // An original width of 100, a trimmed width of 60 and an offset of 5 put the left edge at 25
    // and the right at 85.
    const float left = (original.width - rect.size.width) / 2 + m_frame->getOffset().x;
    const float bottom = (original.height - rect.size.height) / 2 + m_frame->getOffset().y;
    const float right = left + rect.size.width;
    const float top = bottom + rect.size.height;
    std::array<Point, 4> uv = m_frame->texCoords(Rect{0, 0, rect.size.width, rect.size.height});
    // Flips trade texture coordinates between corners and leave the positions alone. Both together
    // turn the picture by half a turn.
    if (m_flipX) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (m_flipY) {
        std::swap(uv[0], uv[2]);
        std::swap(uv[1], uv[3]);
    }
    // Position, texture coordinate and corner colour share one index: 0 lower left, 1 lower right,
    // 2 upper left, 3 upper right.
    const Point corners[] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
    std::array<QuadVertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {toWorld.apply(corners[i]), uv[i].x, uv[i].y, cornerColor(i)};
    }
    list.addQuad(quad, m_frame->getTexture(), m_blend, m_shader.get());
}

} // namespace engine
