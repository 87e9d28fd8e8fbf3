#pragma once

#include "Controlls/KvTips.h"

/// The tip of a gift pack: what it holds, each in its item's quality colour.
class GiftTips : public KvTips {
public:
    static GiftTips* create() { return engine::create<GiftTips>(); }

    /// Without an exchange entry the pack shows its own name.
    void setGiftInfo(int itemId);
};
