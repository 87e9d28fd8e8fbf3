/*
 * Blocks input with a turning mark while it is on an overlay. The mark and its endless action are
 * built once in initwith, and runLoading restarts them at each showing. Every touch is checked
 * against the siblings in the overlay, so a message box there can still get it.
 */
#include "Controlls/KvWaitForConnectLayer.h"

#include "Controlls/BaseMessageBox.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kSpinnerScale = 0.5f;
constexpr float kTurnSeconds = 1;
constexpr float kFullTurn = 360;

} // namespace

KvWaitForConnectLayer* KvWaitForConnectLayer::WaitLayerInit() {
    auto* layer = make<KvWaitForConnectLayer>();
    return layer->initwith() ? layer : nullptr;
}

bool KvWaitForConnectLayer::initwith() {
    Layer::init();
    setTouchEnabled(true);
    m_spinner = Sprite::create("public/public_loadprocess.png");
    m_spinner->setAnchorPoint(kAnchorCenter);
    m_spinner->setScale(kSpinnerScale);
    addChild(m_spinner);
    // Held by the member so that it survives being stopped and can be run again.
    m_turning = RepeatForever::create(RotateBy::create(kTurnSeconds, kFullTurn));
    return true;
}

KvWaitForConnectLayer::~KvWaitForConnectLayer() = default;

void KvWaitForConnectLayer::runLoading() {
    // The one action object must not be running already when it is run again.
    m_spinner->stopAllActions();
    m_spinner->runAction(m_turning);
}

bool KvWaitForConnectLayer::underQuestion() const {
    const Node* overlay = getParent();
    if (!overlay) {
        return false;
    }
    for (const Retained<Node>& sibling : overlay->getChildren()) {
        // Only boxes level with the spinner or above it count, and only while they are running;
        // one at a lower z order does not free the touch.
        if (sibling->getZOrder() >= getZOrder() && sibling->isRunning() &&
            dynamic_cast<const BaseMessageBox*>(sibling.get())) {
            return true;
        }
    }
    return false;
}

bool KvWaitForConnectLayer::ccTouchBegan([[maybe_unused]] Touch* touch) {
    // A box asked before the wait began must still be answerable: it claims and swallows every touch itself, so the
    // screens below stay blocked.
    return !underQuestion();
}

void KvWaitForConnectLayer::registerWithTouchDispatcher() {
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
