#pragma once

#include "Engine/Core/Retained.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class SpriteFrame;
class SpriteSheet;

/// The frames of the loaded ".plist" sheets, by frame name.
///
/// Sprites and animations hold their frames, so a sheet can be dropped while it is shown; a dropped or purged sheet
/// can be loaded again.
class SpriteFrameCache {
public:
    static SpriteFrameCache* sharedSpriteFrameCache();

    /// Loads a sheet among the assets once; false, with a line naming it, when it or its texture cannot be read.
    bool addSpriteFramesWithFile(std::string_view plist);
    /// Adds the frames of a sheet already read, from a texture already made.
    void addSpriteFrames(const SpriteSheet& sheet, std::string_view sheetName);
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);
    /// Null, with a line naming the frame, when no loaded sheet has it.
    SpriteFrame* spriteFrameByName(std::string_view name) const;
    bool hasSpriteFrame(std::string_view name) const;

    void removeSpriteFramesFromFile(std::string_view plist);
    void removeSpriteFrameByName(std::string_view name);
    /// Drops the frames that no sprite or animation holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

private:
    struct Entry {
        Retained<SpriteFrame> frame;
        std::string sheet;
    };

    std::map<std::string, Entry, std::less<>> m_frames;
    std::set<std::string, std::less<>> m_sheets;
};

} // namespace engine
