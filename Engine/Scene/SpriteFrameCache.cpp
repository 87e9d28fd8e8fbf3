/*
 * Sprite frames are kept by name in m_frames along with the sheet they came from, while m_sheets
 * lists the sheets that count as loaded. Loading a sheet fills both, taking its texture from
 * TextureCache, and a sheet found in m_sheets is not read again. Dropping a sheet or purging its
 * unused frames therefore takes its name out as well, so that the next request reads it afresh.
 */
#include "Engine/Scene/SpriteFrameCache.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/TextureCache.h"
#include "Engine/Services/SpriteSheet.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::sharedSpriteFrameCache() {
    return &immortal<SpriteFrameCache>();
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
    if (m_sheets.contains(plist)) {
        return true;
    }
    const std::optional<SpriteSheet> sheet = SpriteSheet::load(plist);
    if (!sheet) {
        return false;
    }
    // Checked here because addSpriteFrames gives no result; it asks for the same texture again and
    // gets the cached one.
    if (!TextureCache::sharedTextureCache()->addImage(sheet->textureName())) {
        logBadAsset(plist, "its texture cannot be read");
        return false;
    }
    addSpriteFrames(*sheet, plist);
    return true;
}

void SpriteFrameCache::addSpriteFrames(const SpriteSheet& sheet, std::string_view sheetName) {
    Texture* texture = TextureCache::sharedTextureCache()->addImage(sheet.textureName());
    if (!texture) {
        return;
    }
    for (const SheetFrame& frame : sheet.frames()) {
        SpriteFrame* made = SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.sourceSize);
        // A name that two sheets share goes to the sheet added later, so removing the earlier
        // sheet leaves that entry in place.
        m_frames.insert_or_assign(frame.name, Entry{made, std::string(sheetName)});
    }
    m_sheets.emplace(sheetName);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (frame) {
        m_frames.insert_or_assign(std::string(name), Entry{frame, {}});
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
    const auto found = m_frames.find(name);
    if (found == m_frames.end()) {
        logBadAsset(name, "no loaded sheet has this frame");
        return nullptr;
    }
    return found->second.frame;
}

bool SpriteFrameCache::hasSpriteFrame(std::string_view name) const {
    return m_frames.contains(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plist) {
    std::erase_if(m_frames, [plist](const auto& entry) { return entry.second.sheet == plist; });
    if (const auto found = m_sheets.find(plist); found != m_sheets.end()) {
        m_sheets.erase(found);
    }
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    if (const auto found = m_frames.find(name); found != m_frames.end()) {
        m_frames.erase(found);
    }
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A sheet that lost frames loads again in full when next asked for.
    std::erase_if(m_frames, [this](const auto& entry) {
        // One reference is the cache's own; a higher count means that something else still holds
        // the frame.
        if (entry.second.frame->referenceCount() > 1) {
            return false;
        }
        if (const auto sheet = m_sheets.find(entry.second.sheet); sheet != m_sheets.end()) {
            m_sheets.erase(sheet);
        }
        return true;
    });
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_sheets.clear();
}

} // namespace engine
