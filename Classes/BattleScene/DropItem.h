#pragma once

#include "Engine/Scene/Sprite.h"

/// An item lying on the battle map: it falls, spins until it lands, and waits for the hero to walk over it.
class DropItem : public engine::Sprite {
public:
    static constexpr int32_t kTagSpin = 250;
    static constexpr float kStartSpeedY = 10.0f;

    /// The picture "item_%d.png" of the item; `forced` marks a thief's loot.
    static DropItem* create(int itemId, int count, bool forced);
    bool init(int itemId, int count, bool forced);

    /// Falls one frame and lands on what is under it.
    void updatePos();
    /// The part the hero must touch.
    engine::Rect getUnitRect() const;

    int getItemId() const { return m_itemId; }
    int getCount() const { return m_count; }
    bool isForced() const { return m_forced; }
    float getSpeedY() const { return m_speedY; }

private:
    void land();

    int m_itemId = 0;
    int m_count = 0;
    bool m_forced = false;
    float m_speedY = kStartSpeedY;
};
