#pragma once

#include "Controlls/BaseMessageBox.h"
#include "Controlls/KvTopLayer.h"

/// The top overlay above everything on the scene, where the game puts it.
inline void putTopLayerOn(engine::Node* scene) {
    constexpr int kTopLayerZ = 128;
    scene->addChild(KvTopLayer::getInstance(), kTopLayerZ);
}

/// Empties the top overlay and takes it off the stage; the overlay itself lives on for the next test.
inline void takeTopLayerOff() {
    KvTopLayer::getInstance()->removeAllChildrenWithCleanup(true);
    KvTopLayer::getInstance()->removeFromParentAndCleanup(false);
}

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
