/*
 * Wraps one popup in a touch layer: create makes both, entering the scene centres the popup and
 * starts its growth, and a touch removes the layer and then confirms the step.
 */
#include "Tutorial/Controls/LaunchTutorialLayer.h"

#include "Global.h"
#include "Tutorial/Controls/LaunchTutorial.h"
#include "Tutorial/TutorialManager.h"

using namespace engine;

LaunchTutorialLayer* LaunchTutorialLayer::create(int step) {
    LaunchTutorial* popup = LaunchTutorial::create(step);
    // Without a popup no holder is made, so the caller gets null for either failure.
    LaunchTutorialLayer* holder = popup ? create() : nullptr;
    if (holder) {
        holder->setPopup(popup);
    }
    return holder;
}

bool LaunchTutorialLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setPrority(kTouchPriority);
    return true;
}

void LaunchTutorialLayer::setPopup(LaunchTutorial* popup) {
    if (m_popup) {
        m_popup->removeFromParentAndCleanup(true);
    }
    m_popup = popup;
    if (popup) {
        addChild(popup);
    }
}

void LaunchTutorialLayer::onEnter() {
    GrayLayer::onEnter();
    if (m_popup) {
        Node* parent = m_popup->getParent();
        // The middle is converted into the parent's space, since a child's position is relative to
        // its parent.
        m_popup->setPosition(parent ? parent->convertToNodeSpace(Global::_ui_middle) : Global::_ui_middle);
        m_popup->show();
    }
}

bool LaunchTutorialLayer::ccTouchBegan([[maybe_unused]] Touch* touch) {
    // Keeps the layer alive until this method returns, as removal may drop the last other
    // reference.
    const Retained<LaunchTutorialLayer> self = this;
    removeFromParent();
    TutorialManager::getInstance()->setNextTutorialStatus(kTutorialConfirm);
    return true;
}
