/*
 * Runs the popup around CommonPanel: it opens small and grows, then goes away on an icon tap or on
 * a touch that reaches the layer. showPanel attaches it and sets or animates the scale from the
 * 0.1 left by init. An icon tap opens the chosen screen through GameManager before the popup is
 * removed, while a plain touch first lets the tutorial move on.
 */
#include "Community/CommonPanelLayer.h"

#include "Community/CommonPanel.h"
#include "Engine/Actions/Interval.h"
#include "GameManager.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

namespace {
/// The tutorial steps that a touch on the open chooser confirms, the first current one only.
constexpr int kChooserSteps[] = {32, 43, 36};
} // namespace

bool CommonPanelLayer::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    setPrority(kPriority);
    m_panel = CommonPanel::create();
    if (!m_panel) {
        return false;
    }
    m_panel->setTarget({this, &CommonPanelLayer::onShowSubViewByTag});
    m_panel->setScale(kClosedScale);
    addChild(m_panel);
    return true;
}

void CommonPanelLayer::showPanel(engine::Node* parent, bool animate) {
    if (parent) {
        parent->addChild(this);
    }
    if (animate) {
        m_panel->runAction(engine::ScaleTo::create(kOpenTime, 1.0f));
    } else {
        m_panel->setScale(1.0f);
    }
}

void CommonPanelLayer::onShowSubViewByTag(engine::Node* icon) {
    if (!icon) {
        return;
    }
    // Opening the other screen, or the removal below, may drop the last outside reference to this
    // layer. Holding one here keeps it alive until the method ends.
    const engine::Retained<CommonPanelLayer> self(this);
    GameManager::sharedInstance()->showLayerWithMenuType(static_cast<unsigned>(icon->getTag()), kSubLayerOnTop);
    removeFromParentAndCleanup(true);
}

bool CommonPanelLayer::ccTouchBegan([[maybe_unused]] engine::Touch* touch) {
    TutorialManager* tutorial = TutorialManager::getInstance();
    for (const int step : kChooserSteps) {
        // The steps are tried in the order of the array, and the break lets one touch confirm a
        // single step at most.
        if (tutorial->trySkipStep(step)) {
            KvTutorialLayer::getInstance()->removeControlTip();
            tutorial->setNextTutorialStatus(kTutorialConfirm);
            break;
        }
    }
    // Closing goes through the town's stack, which the chooser was recorded on.
    removeFromParent();
    // Claims the touch. No member is used after the removal, which may have released the layer.
    return true;
}
