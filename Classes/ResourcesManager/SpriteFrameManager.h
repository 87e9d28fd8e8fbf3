#pragma once

#include <string>

/// Loads sprite sheets into the frame cache, from the assets or from pictures downloaded into the writable folder.
class SpriteFrameManager {
public:
    /// Where a sheet lies.
    enum kPathType : int {
        kPathDownloaded = 1,
        kPathAsset = 2,
    };

    static SpriteFrameManager* sharedInstance();

    /// Downloaded sheets come from "pic/" under the writable folder, asset sheets by their name; false when the
    /// sheet or its picture cannot be read, or for another path type.
    bool addSpriteFrameWithFile(const std::string& file, int pathType);
};
