#pragma once

#include "Controlls/KvBaseTouchSprite.h"

#include <cstdint>

/// A reward's icon that shows the item's tip, with its count, when tapped.
class ItemSprite : public KvBaseTouchSprite {
public:
    /// Null when the picture cannot be had.
    static ItemSprite* create(const char* file, int priority);

    uint32_t itemId = 0;
    uint32_t count = 0;

    void touchEnd() override;
};
