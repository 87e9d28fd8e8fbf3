/*
 * Draws a frame as a grid of up to nine quads that fills the node's content size. The insets are
 * kept as given and only fitted to the picture by centre() at each draw, so they may be set before
 * or after the frame. Cuts are measured in the picture from its top, while positions in the node
 * are measured from the bottom, and draw pairs the two row by row.
 */
#include "Engine/Scene/Scale9Sprite.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Scene/TextureCache.h"

#include <algorithm>

namespace engine {

Scale9Sprite::~Scale9Sprite() = default;

Scale9Sprite* Scale9Sprite::create(std::string_view imageName, Rect capInsets) {
    Texture* texture = TextureCache::sharedTextureCache()->addImage(imageName);
    // A failed load leaves a null frame, which init accepts: the sprite then has no size and draws
    // nothing.
    SpriteFrame* frame =
        texture ? SpriteFrame::createWithTexture(texture, Rect{Point{}, texture->getContentSize()}) : nullptr;
    return engine::create<Scale9Sprite>(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, Rect capInsets) {
    return engine::create<Scale9Sprite>(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(std::string_view frameName, Rect capInsets) {
    return engine::create<Scale9Sprite>(SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName),
                                        capInsets);
}

bool Scale9Sprite::init(SpriteFrame* frame, Rect capInsets) {
    m_insets = capInsets;
    setAnchorPoint(kAnchorCenter);
    setSpriteFrame(frame);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    m_frame = frame;
    // Overwrites any preferred size, so that has to be set again after a change of frame.
    setContentSize(getOriginalSize());
}

SpriteFrame* Scale9Sprite::getSpriteFrame() const {
    return m_frame;
}

Size Scale9Sprite::getOriginalSize() const {
    return m_frame ? m_frame->getRect().size : Size{};
}

Rect Scale9Sprite::centre() const {
    const Size picture = getOriginalSize();
    if (m_insets.size.width <= 0 || m_insets.size.height <= 0) {
        // An inset without area in either direction selects this default: a 30 by 30 picture gives
        // a centre of 10 by 10 at (10, 10).
        return {picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
    }
    // Insets that reach past the picture are held inside it.
    const float left = std::clamp(m_insets.minX(), 0.0f, picture.width);
    const float top = std::clamp(m_insets.minY(), 0.0f, picture.height);
    // Using left as the lower bound keeps the width from going negative. In a picture 40 wide,
    // insets from 10 to 60 end at 40, so the right column is empty and draw skips it.
    const float right = std::clamp(m_insets.maxX(), left, picture.width);
    const float bottom = std::clamp(m_insets.maxY(), top, picture.height);
    return {left, top, right - left, bottom - top};
}

void Scale9Sprite::draw(DrawList& list, const Transform& toWorld) {
    const Size picture = getOriginalSize();
    const Size size = getContentSize();
    if (!m_frame || picture.width <= 0 || picture.height <= 0 || size.width <= 0 || size.height <= 0) {
        return;
    }
    const Rect middle = centre();
    // Columns and rows of the picture, from the left and from the top.
    const float pictureX[] = {0, middle.minX(), middle.maxX(), picture.width};
    const float pictureY[] = {0, middle.minY(), middle.maxY(), picture.height};
    // Where they go, from the left and from the bottom. Corners that do not fit are shrunk alike.
    const float leftCap = pictureX[1];
    const float rightCap = picture.width - pictureX[2];
    const float topCap = pictureY[1];
    const float bottomCap = picture.height - pictureY[2];
    // Each axis shrinks on its own. Two caps of 10 in a width of 10 give 0.5, so both become 5 and
    // the middle column has no width left.
    const float shrinkX = leftCap + rightCap > size.width ? size.width / (leftCap + rightCap) : 1;
    const float shrinkY = topCap + bottomCap > size.height ? size.height / (topCap + bottomCap) : 1;
    // A picture 30 wide with caps of 10, drawn 100 wide, is placed at 0, 10, 90 and 100: the
    // middle stretches from 10 to 80. Neighbouring cells share these values, so their edges meet
    // exactly.
    const float placedX[] = {0, leftCap * shrinkX, size.width - rightCap * shrinkX, size.width};
    // Runs downwards from the full height, to match the rows of pictureY, which count from the
    // top.
    const float placedTop[] = {size.height, size.height - topCap * shrinkY, bottomCap * shrinkY, 0};
    const Rgba color = withAlpha(getColor(), getOpacity());
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect part{pictureX[column], pictureY[row], pictureX[column + 1] - pictureX[column],
                            pictureY[row + 1] - pictureY[row]};
            const float left = placedX[column];
            const float right = placedX[column + 1];
            const float top = placedTop[row];
            const float bottom = placedTop[row + 1];
            if (part.size.width <= 0 || part.size.height <= 0 || right <= left || top <= bottom) {
                continue;
            }
            const std::array<Point, 4> uv = m_frame->texCoords(part);
            // Lower left, lower right, upper left, upper right: the same order as the texture
            // coordinates, since both are read with one index below.
            const Point corners[] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
            std::array<QuadVertex, 4> quad;
            for (size_t i = 0; i < 4; ++i) {
                quad[i] = {toWorld.apply(corners[i]), uv[i].x, uv[i].y, color};
            }
            list.addQuad(quad, m_frame->getTexture(), BlendMode::Premultiplied);
        }
    }
}

} // namespace engine
