#pragma once

#include "Controlls/KvBaseTouchSprite.h"

/// A touch sprite with two pictures blinking in turn over it.
class FlashButton : public KvBaseTouchSprite {
public:
    static FlashButton* create(const char* image, const char* flashA, const char* flashB, float period, float pause,
                               int priority);
    static FlashButton* create() { return engine::create<FlashButton>(); }
};
