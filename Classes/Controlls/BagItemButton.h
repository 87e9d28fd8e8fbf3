#pragma once

#include "Controlls/KvButton.h"

/// A bag slot: a button with the item's picture and, from two on, a count badge in its lower right corner.
class BagItemButton : public KvButton {
public:
    static constexpr int32_t kBadgeTag = 101;
    static constexpr int32_t kBadgeZ = 2;

    static BagItemButton* create(const char* image, int priority);
    static BagItemButton* create() { return engine::create<BagItemButton>(); }

    void setItemNum(int count);
    int getItemNum() const { return m_count; }

private:
    int m_count = 0;
    // Kept with the slot for the screens that fill it; the slot itself does not read them.
    int m_spareA = 0;
    int m_spareB = 0;
    int m_spareC = 0;
};
