#pragma once

#include "tools/assets/Image.h"

#include <string>
#include <vector>

namespace assets {

/// Packs frames into one atlas and describes them in a property list that the sprite-frame cache reads.
class SheetPacker {
public:
    /// Adds a frame; its transparent border is trimmed away, and the plist keeps the untrimmed size.
    void add(std::string name, Image frame);

    /// The atlas; `textureName` is written into the plist as the file beside it.
    struct Result {
        Image atlas;
        std::string plist;
    };
    Result pack(const std::string& textureName) const;

private:
    struct Frame {
        std::string name;
        Image image;
        Image::Rect trimmed;
    };
    std::vector<Frame> m_frames;
};

} // namespace assets
