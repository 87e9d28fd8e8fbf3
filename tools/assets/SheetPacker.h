#pragma once

#include "tools/assets/Image.h"

#include <string>
#include <vector>

namespace assets {

/// Packs frames into one atlas and describes them in property lists that the sprite-frame cache reads: one list
/// a sheet, when several sheets share the atlas.
class SheetPacker {
public:
    /// Adds a frame of the sheet of that number; its transparent border is trimmed away, and the plist keeps the
    /// untrimmed size. An extruded frame has its edge pixels repeated into the gap around it, so that it is
    /// sampled at its edges as a picture of its own is: a shadow that used to be a texture by itself.
    void add(std::string name, Image frame, size_t sheet = 0, bool extrude = false);

    /// The atlas and each sheet's plist, in the sheets' order; `textureName` is written into every plist as the
    /// file beside it.
    struct Result {
        Image atlas;
        std::vector<std::string> plists;
    };
    Result pack(const std::string& textureName) const;

private:
    struct Frame {
        std::string name;
        Image image;
        Image::Rect trimmed;
        size_t sheet = 0;
        bool extrude = false;
    };
    std::vector<Frame> m_frames;
};

} // namespace assets
