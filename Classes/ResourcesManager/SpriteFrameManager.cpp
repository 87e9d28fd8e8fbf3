/*
 * Fills the shared sprite frame cache from a sprite sheet, choosing the source by path type. Asset
 * sheets are handed to the cache by name. For downloaded sheets the text is read and parsed, then
 * the picture it names is read and decoded, and only then are the texture and its frames made.
 */
#include "ResourcesManager/SpriteFrameManager.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Services/Image.h"
#include "Engine/Services/SpriteSheet.h"

namespace {

constexpr const char* kDownloadFolder = "pic/";

/// A sheet and its picture read from the writable folder; the frames are cached under their own names.
bool addDownloadedSheet(const std::string& file) {
    const engine::FileUtils* files = engine::FileUtils::sharedInstance();
    const std::string name = kDownloadFolder + file;
    const std::optional<std::string> text = engine::readFile(files->writablePath(name));
    if (!text) {
        engine::logBadAsset(name, "missing download");
        return false;
    }
    // The name passed in includes the "pic/" prefix.
    const std::optional<engine::SpriteSheet> sheet = engine::SpriteSheet::parse(*text, name);
    if (!sheet) {
        return false;
    }
    // The sheet itself says which picture it needs, so the picture can be looked up only after
    // parsing. Its name is resolved from the writable folder, with no prefix added here.
    const std::optional<std::string> bytes = engine::readFile(files->writablePath(sheet->textureName()));
    // An unreadable file and undecodable bytes both end as an empty picture, so one check below
    // covers both.
    std::optional<engine::Image> picture =
        bytes ? engine::Image::fromBytes(*bytes, sheet->textureName()) : std::optional<engine::Image>();
    if (!picture) {
        engine::logBadAsset(sheet->textureName(), "its picture cannot be read");
        return false;
    }
    // The size is read before the call below because C++ does not fix the order in which arguments
    // are evaluated, and releasePixels is one of them.
    const uint32_t width = picture->width();
    const uint32_t height = picture->height();
    engine::Texture* texture = engine::Texture::create(width, height, picture->releasePixels(), sheet->textureName());
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // Frames are added only once the sheet and the picture have both been read, so a failed load
    // leaves the cache as it was. All frames of the sheet share the one texture.
    for (const engine::SheetFrame& frame : sheet->frames()) {
        cache->addSpriteFrame(
            engine::SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.sourceSize),
            frame.name);
    }
    return true;
}

} // namespace

SpriteFrameManager* SpriteFrameManager::sharedInstance() {
    return &engine::immortal<SpriteFrameManager>();
}

bool SpriteFrameManager::addSpriteFrameWithFile(const std::string& file, int pathType) {
    switch (pathType) {
    case kPathDownloaded:
        return addDownloadedSheet(file);
    case kPathAsset:
        return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(file);
    default:
        return false;
    }
}
