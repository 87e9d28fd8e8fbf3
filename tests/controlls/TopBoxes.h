#pragma once

#include "Controlls/BaseMessageBox.h"
#include "Controlls/KvTopLayer.h"

/// The first box of that class on the top overlay, or null.
template <class Box>
Box* boxOnTop() {
    Box* found = nullptr;
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        found = found ? found : dynamic_cast<Box*>(child.get());
    }
    return found;
}

/// Takes every message box off the top overlay.
inline void closeBoxes() {
    while (engine::Node* box = boxOnTop<BaseMessageBox>()) {
        box->removeFromParentAndCleanup(true);
    }
}
