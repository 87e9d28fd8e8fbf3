#pragma once

#include "Engine/Core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One frame of a sheet, as the sheet describes it. Lengths are texture pixels.
struct SheetFrame {
    std::string name;
    /// Where the frame's pixels lie in the texture, from its top-left corner. The size is the frame's upright size;
    /// a rotated frame occupies it turned a quarter clockwise, so its height lies along the texture's x.
    Rect rect;
    bool rotated = false;
    /// How far the trimmed frame's centre lies from the centre of the untrimmed picture, y up.
    Point offset;
    /// The untrimmed picture's size, which a sprite of the frame takes.
    Size sourceSize;
};

/// The frames of one ".plist" sheet (an XML property list) and the texture they come from.
class SpriteSheet {
public:
    /// Reads a sheet among the assets. A missing or broken sheet logs one line naming it and gives nothing.
    static std::optional<SpriteSheet> load(std::string_view assetName);
    /// As `load`, from the sheet's text; `assetName` places the texture and names the sheet in the log.
    static std::optional<SpriteSheet> parse(std::string_view text, std::string_view assetName);

    /// The texture's asset name, beside the sheet.
    const std::string& textureName() const { return m_textureName; }
    const std::vector<SheetFrame>& frames() const { return m_frames; }
    /// Null when the sheet has no such frame.
    const SheetFrame* find(std::string_view frameName) const;

private:
    std::string m_textureName;
    std::vector<SheetFrame> m_frames;
};

} // namespace engine
