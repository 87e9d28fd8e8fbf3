/*
 * Records nodes into a draw list and has the renderer draw that list into the texture of a child
 * sprite. The order is begin, addNode for each node, then end; newImage afterwards copies the
 * texture's pixels.
 */
#include "Engine/Scene/RenderTexture.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"

#include <algorithm>

namespace engine {

RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0) {
        logAssertion("render texture of %ux%u pixels", width, height);
        return false;
    }
    // Widening to size_t first keeps the byte count from wrapping in 32 bits, as 16384 by 65536 by
    // 4 would.
    Texture* texture = Texture::create(width, height, std::vector<uint8_t>(size_t{width} * height * 4, 0));
    m_sprite = Sprite::createWithTexture(texture);
    addChild(m_sprite);
    setContentSize(texture->getContentSize());
    return true;
}

void RenderTexture::beginWithClear(Rgba clear) {
    // Drops the previous recording, so each picture starts from an empty list.
    m_list.clear();
    m_clear = clear;
    m_recording = true;
}

void RenderTexture::addNode(Node* node) {
    if (!m_recording) {
        logAssertion("render texture: a node added outside begin and end");
        return;
    }
    if (node) {
        node->visit(m_list, Transform{}, true);
    }
}

bool RenderTexture::end() {
    // Recording stops even if drawing fails, so adding more needs a new begin.
    m_recording = false;
    Renderer* renderer = Director::sharedDirector()->getRenderer();
    Texture* texture = getTexture();
    if (!renderer || !texture) {
        return false;
    }
    return renderer->renderToTexture(m_list, *texture, m_clear);
}

Sprite* RenderTexture::getSprite() const {
    return m_sprite;
}

Texture* RenderTexture::getTexture() const {
    return m_sprite ? m_sprite->getTexture() : nullptr;
}

Image RenderTexture::newImage() const {
    const Texture* texture = getTexture();
    if (!texture) {
        return {};
    }
    Image image(texture->getPixelsWide(), texture->getPixelsHigh());
    std::ranges::copy(texture->pixels(), image.pixels().begin());
    return image;
}

} // namespace engine
