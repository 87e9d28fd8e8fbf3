/*
 * Hands the tapped icon's item id and count to the tip display before the base class handles the
 * touch end.
 */
#include "Controlls/ItemSprite.h"

#include "Controlls/KvTips.h"

ItemSprite* ItemSprite::create(const char* file, int priority) {
    auto* sprite = engine::make<ItemSprite>();
    return sprite->initWithFile(file, priority) ? sprite : nullptr;
}

void ItemSprite::touchEnd() {
    KvTips::showItemTip(0, static_cast<int>(itemId), -1, static_cast<int>(count), this);
    KvBaseTouchSprite::touchEnd();
}
