#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Retained.h"
#include "Engine/Render/Texture.h"

#include <array>

namespace engine {

/// A picture within a texture: where it lies, whether the sheet turned it, and the untrimmed size it stands for.
class SpriteFrame : public Object {
public:
    /// `rect` is in texture pixels from the top-left corner; the frame is the whole rectangle, untrimmed.
    static SpriteFrame* createWithTexture(Texture* texture, Rect rect) {
        return create(texture, rect, false, {}, rect.size);
    }
    /// A rotated frame lies in the texture turned a quarter clockwise; `offset` places the trimmed picture's centre
    /// from the untrimmed one's, y up.
    static SpriteFrame* create(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize);
    /// A part of a texture, in its pixels from the top-left corner, trimmed of its clear border as a sheet's frame
    /// is (with a pixel to spare), standing for the whole part.
    static SpriteFrame* createTrimmed(Texture* texture, Rect rect);

    Texture* getTexture() const { return m_texture; }
    Rect getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    Point getOffset() const { return m_offset; }
    Size getOriginalSize() const { return m_originalSize; }

    /// Texture coordinates of the corners (bottom left, bottom right, top left, top right) of a part of the upright
    /// picture, given in its pixels from the top-left corner.
    std::array<Point, 4> texCoords(const Rect& part) const;

    SpriteFrame(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize)
        : m_texture(texture), m_rect(rect), m_rotated(rotated), m_offset(offset), m_originalSize(originalSize) {}

private:
    Retained<Texture> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

} // namespace engine
