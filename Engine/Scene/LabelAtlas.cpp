/*
 * Draws one row of text from a picture cut into equal cells, one byte of text to a cell. Creation
 * takes the picture from the shared cache, setString sizes the node from the byte count, and draw
 * makes a textured quad for each byte that has something to show. The visible part of each cell is
 * worked out once and kept until the picture's revision or the number of cells changes.
 */
#include "Engine/Scene/LabelAtlas.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/TextureCache.h"

namespace engine {

LabelAtlas::~LabelAtlas() = default;

LabelAtlas* LabelAtlas::create(std::string_view text, std::string_view charMapFile, uint32_t itemWidth,
                               uint32_t itemHeight, char startChar) {
    Texture* charMap = TextureCache::sharedTextureCache()->addImage(charMapFile);
    return engine::create<LabelAtlas>(text, charMap, itemWidth, itemHeight, startChar);
}

bool LabelAtlas::init(std::string_view text, Texture* charMap, uint32_t itemWidth, uint32_t itemHeight,
                      char startChar) {
    m_charMap = charMap;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    // Plain char may be signed; as unsigned, codes above 127 compare in the right order in draw.
    m_startChar = static_cast<unsigned char>(startChar);
    setAnchorPoint({});
    // Comes after the cell size is stored, because the content size is computed from it.
    setString(text);
    return true;
}

Texture* LabelAtlas::charMap() const {
    return m_charMap;
}

void LabelAtlas::setString(std::string_view text) {
    m_text = std::string(text);
    // Five bytes in cells 12 wide make a width of 60. A UTF-8 letter of several bytes takes
    // several cells.
    setContentSize({static_cast<float>(m_text.size() * m_itemWidth), static_cast<float>(m_itemHeight)});
}

const std::vector<Rect>& LabelAtlas::cellBounds(uint32_t columns, uint32_t rows) {
    // The list starts empty, so the first call fills it even if the picture's revision is 0. The
    // caller must have checked that there is a picture.
    if (m_cellRevision != m_charMap->revision() || m_cellBounds.size() != static_cast<size_t>(columns) * rows) {
        m_cellBounds.clear();
        const auto width = static_cast<float>(m_itemWidth);
        const auto height = static_cast<float>(m_itemHeight);
        for (uint32_t cell = 0; cell < columns * rows; ++cell) {
            // Cells are numbered row by row: with 16 columns, cell 17 is column 1 of row 1.
            m_cellBounds.push_back(
                m_charMap->visibleBounds(Rect{static_cast<float>(cell % columns) * width,
                                              static_cast<float>(cell / columns) * height, width, height}));
        }
        m_cellRevision = m_charMap->revision();
    }
    return m_cellBounds;
}

void LabelAtlas::draw(DrawList& list, const Transform& toWorld) {
    if (!m_charMap || m_itemWidth == 0 || m_itemHeight == 0) {
        return;
    }
    // Whole cells only: a picture 100 wide with cells of 12 has 8 columns, and the last 4 pixels
    // are unused. The zero check above guards these divisions.
    const uint32_t columns = m_charMap->getPixelsWide() / m_itemWidth;
    const uint32_t rows = m_charMap->getPixelsHigh() / m_itemHeight;
    if (columns == 0 || rows == 0) {
        return;
    }
    const auto textureWidth = static_cast<float>(m_charMap->getPixelsWide());
    const auto textureHeight = static_cast<float>(m_charMap->getPixelsHigh());
    const Rgba color = withAlpha(getColor(), getOpacity());
    const auto width = static_cast<float>(m_itemWidth);
    const auto height = static_cast<float>(m_itemHeight);
    const std::vector<Rect>& bounds = cellBounds(columns, rows);
    for (size_t i = 0; i < m_text.size(); ++i) {
        // With '0' as the first character, '7' is 55 - 48, cell 7.
        const uint32_t code = static_cast<unsigned char>(m_text[i]);
        // A character outside the map takes its cell's room and draws nothing.
        if (code < m_startChar || code - m_startChar >= columns * rows) {
            continue;
        }
        const uint32_t cell = code - m_startChar;
        // Only the visible part of the cell is drawn, where it lies in the cell; a clear cell draws nothing.
        const Rect& kept = bounds[cell];
        if (kept.size.width <= 0 || kept.size.height <= 0) {
            continue;
        }
        const float cellX = static_cast<float>(cell % columns) * width;
        const float cellY = static_cast<float>(cell / columns) * height;
        const float u0 = kept.minX() / textureWidth;
        const float u1 = kept.maxX() / textureWidth;
        const float v0 = kept.minY() / textureHeight;
        const float v1 = kept.maxY() / textureHeight;
        // The trimmed margin is added back so that the spacing stays even: in cells 20 wide, the
        // third character, visible from 3 pixels in, starts at 2 * 20 + 3 = 43.
        const float left = static_cast<float>(i) * width + (kept.minX() - cellX);
        const float right = left + kept.size.width;
        // Picture rows run down while node space runs up: in a cell 30 high, a part that starts 4
        // down and is 10 high spans 26 to 16.
        const float top = height - (kept.minY() - cellY);
        const float bottom = top - kept.size.height;
        const std::array<QuadVertex, 4> quad{
            QuadVertex{toWorld.apply(Point{left, bottom}), u0, v1, color},
            QuadVertex{toWorld.apply(Point{right, bottom}), u1, v1, color},
            QuadVertex{toWorld.apply(Point{left, top}), u0, v0, color},
            QuadVertex{toWorld.apply(Point{right, top}), u1, v0, color},
        };
        list.addQuad(quad, m_charMap, BlendMode::Premultiplied);
    }
}

} // namespace engine
