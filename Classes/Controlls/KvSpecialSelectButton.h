#pragma once

#include "Controlls/KvSelectButton.h"

/// A tab that calls its owner on every touch, also when it is on already.
class KvSpecialSelectButton : public KvSelectButton {
public:
    static KvSpecialSelectButton* create(const char* normal, const char* selected, int priority, bool swapFrame);
    static KvSpecialSelectButton* create() { return engine::create<KvSpecialSelectButton>(); }

    void touchEnd() override;
};
