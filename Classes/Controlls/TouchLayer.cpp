/*
 * Closes screens by one of two routes, kept with the tutorial reset in shared state that the
 * static setters fill: a direct child of the town's container goes to the town's routine if one is
 * set, otherwise the layer is removed plainly.
 */
#include "Controlls/TouchLayer.h"

#include "Engine/Core/Immortal.h"

using namespace engine;

namespace {

struct ClosingRoutes {
    Weak<Node> townPanels;
    Callback<Node*> removeSubLayer;
    Callback<> resetTutorial;
};

ClosingRoutes& routes() {
    return immortal<ClosingRoutes>();
}

} // namespace

void TouchLayer::setPrority(int priority) {
    // Saved before touches are switched on, because registration reads it.
    m_prority = priority;
    setTouchEnabled(true);
    setTouchPriority(priority);
}

void TouchLayer::removeFromParent() {
    // Removal may drop the last reference; this keeps the layer alive to the end of the call.
    const Retained<Node> self = this;
    Node* panels = routes().townPanels;
    if (panels && getParent() == panels && routes().removeSubLayer) {
        routes().removeSubLayer(this);
    } else {
        removeFromParentAndCleanup(true);
    }
    routes().resetTutorial();
}

bool TouchLayer::ccTouchBegan([[maybe_unused]] Touch* touch) {
    return true;
}

void TouchLayer::registerWithTouchDispatcher() {
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, m_prority, true);
}

void TouchLayer::setTownPanels(Node* container, const Callback<Node*>& removeSubLayer) {
    routes().townPanels = container;
    routes().removeSubLayer = removeSubLayer;
}

void TouchLayer::setTutorialReset(const Callback<>& reset) {
    routes().resetTutorial = reset;
}
