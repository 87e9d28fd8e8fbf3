/*
 * Finds a slot's picture child by tag and creates it when absent, so repeated calls reuse one
 * sprite per tag. Both functions take a null name as an order to hide an existing child, while a
 * first call with null still adds an empty sprite for later calls to fill.
 */
#include "Controlls/SlotParts.h"

#include "Controlls/DxUtils.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Scene/TextureCache.h"

namespace {

engine::Point centreOf(const engine::Node* slot) {
    const engine::Size size = slot->getContentSize();
    return {size.width / 2, size.height / 2};
}

} // namespace

void SlotParts::setFrame(engine::Node* slot, int32_t tag, const char* file) {
    if (auto* frame = slot->getChildByTag<engine::Sprite>(tag)) {
        if (file == nullptr) {
            frame->setVisible(false);
            return;
        }
        frame->setVisible(true);
        // A picture that can't be loaded leaves the previous one in place, now visible.
        if (engine::Texture* texture = engine::TextureCache::sharedTextureCache()->addImage(file)) {
            frame->setTexture(texture);
            const engine::Size size = texture->getContentSize();
            // The rectangle follows the new texture, whose size may differ from the last one's.
            frame->setTextureRect({0, 0, size.width, size.height});
        }
        return;
    }
    engine::Sprite* frame = file ? engine::Sprite::create(file) : engine::Sprite::create();
    frame->setPosition(centreOf(slot));
    slot->addChild(frame, 0, tag);
}

void SlotParts::setIcon(engine::Node* slot, int32_t tag, const char* frameName, bool showOnChange) {
    if (auto* icon = slot->getChildByTag<engine::Sprite>(tag)) {
        if (frameName == nullptr) {
            icon->setVisible(false);
            return;
        }
        if (engine::SpriteFrame* frame = DxUtils::initSpriteFrameWithName(frameName)) {
            icon->setDisplayFrame(frame);
        }
        // Without the flag, an icon hidden by an earlier null call takes its new picture but stays
        // hidden.
        if (showOnChange) {
            icon->setVisible(true);
        }
        return;
    }
    engine::Sprite* icon = engine::Sprite::create();
    if (frameName != nullptr) {
        if (engine::SpriteFrame* frame = DxUtils::initSpriteFrameWithName(frameName)) {
            icon->setDisplayFrame(frame);
        }
    }
    icon->setPosition(centreOf(slot));
    slot->addChild(icon, 0, tag);
}
