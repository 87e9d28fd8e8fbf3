#include "Engine/Scene/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize) {
    return make<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createTrimmed(Texture* texture, Rect rect) {
    const Rect kept = texture ? texture->visibleBounds(rect) : Rect{};
    if (kept.size.width <= 0 || kept.size.height <= 0) {
        return createWithTexture(texture, rect);
    }
    // From the whole part's centre to the kept part's, y up.
    const Point offset{kept.midX() - rect.midX(), rect.midY() - kept.midY()};
    return create(texture, kept, false, offset, rect.size);
}

std::array<Point, 4> SpriteFrame::texCoords(const Rect& part) const {
    const float width = m_texture ? static_cast<float>(m_texture->getPixelsWide()) : 1;
    const float height = m_texture ? static_cast<float>(m_texture->getPixelsHigh()) : 1;
    if (width <= 0 || height <= 0) {
        return {};
    }
    const float x = m_rect.minX();
    const float y = m_rect.minY();
    if (!m_rotated) {
        const float left = (x + part.minX()) / width;
        const float right = (x + part.maxX()) / width;
        const float top = (y + part.minY()) / height;
        const float bottom = (y + part.maxY()) / height;
        return {Point{left, bottom}, Point{right, bottom}, Point{left, top}, Point{right, top}};
    }
    // Turned a quarter clockwise: the picture's left edge lies along the texture's top, its bottom along the left.
    const float uprightHeight = m_rect.size.height;
    const auto at = [&](float px, float py) {
        // (px, py) from the upright top-left corner lies at (uprightHeight - py, px) in the stored rectangle.
        return Point{(x + uprightHeight - py) / width, (y + px) / height};
    };
    return {at(part.minX(), part.maxY()), at(part.maxX(), part.maxY()), at(part.minX(), part.minY()),
            at(part.maxX(), part.minY())};
}

} // namespace engine
