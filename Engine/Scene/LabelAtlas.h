#pragma once

#include "Engine/Scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// Digits and signs cut from one picture in cells of a fixed size, in character order from `startChar`, row by row.
class LabelAtlas : public Node {
public:
    static LabelAtlas* create(std::string_view text, std::string_view charMapFile, uint32_t itemWidth,
                              uint32_t itemHeight, char startChar);
    bool init(std::string_view text, Texture* charMap, uint32_t itemWidth, uint32_t itemHeight, char startChar);
    ~LabelAtlas() override;

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    /// The picture of the characters; null when it could not be read.
    Texture* charMap() const;
    std::string_view getDisplayedText() const override { return m_text; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    /// The visible part of each cell of the picture, as of the picture's revision that was looked at.
    const std::vector<Rect>& cellBounds(uint32_t columns, uint32_t rows);

    Retained<Texture> m_charMap;
    std::vector<Rect> m_cellBounds;
    uint32_t m_cellRevision = 0;
    std::string m_text;
    uint32_t m_itemWidth = 0;
    uint32_t m_itemHeight = 0;
    unsigned char m_startChar = 0;
};

} // namespace engine
