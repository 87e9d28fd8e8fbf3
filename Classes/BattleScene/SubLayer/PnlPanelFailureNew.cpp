/*
 * Runs the choices after a lost battle: retry, go to a town panel, or let the countdown return to
 * the town. loadLayer hides the shortcuts the hero's level does not reach and starts the timer;
 * the shortcuts, the return button and the expired countdown meet in leaveFor, which changes the
 * scene. A retry goes through renewOrAskEnergy, and the energy count note opens a box whose
 * answers lead to buyEnergy or back to the town.
 */
#include "BattleScene/SubLayer/PnlPanelFailureNew.h"

#include "Controlls/TouchPriorities.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "Notifications.h"
#include "Player/UserData.h"

namespace {

constexpr float kTickSeconds = 1.0f;
constexpr int32_t kPartnerCaptionTag = 3;
constexpr int32_t kInforceCaptionTag = 7;
constexpr int kSpecialTownPanel = 307;
constexpr int kSpecialKind = 4;

// The caption is a sibling found by its tag; hiding the button alone would leave its text on the
// panel.
void hideWithCaption(engine::Node* button, int32_t captionTag) {
    button->setVisible(false);
    if (engine::Node* parent = button->getParent()) {
        if (engine::Node* caption = parent->getChildByTag(captionTag)) {
            caption->setVisible(false);
        }
    }
}

} // namespace

// The failure panel offers the retry's energy whatever the gold; the server refuses what cannot be paid.
PnlPanelFailureNew::PnlPanelFailureNew() : BattleResultPanel({.checksGold = false}) {
    observe(note::GET_ENERY_COUNT, &PnlPanelFailureNew::onShowDialog);
}

PnlPanelFailureNew::~PnlPanelFailureNew() {
    // The timer calls back into this object, so it must not outlive it.
    unscheduleAllSelectors();
}

TouchLayer* PnlPanelFailureNew::loadLayer() {
    setPrority(priority::kBattleResult);
    const int level = UserData::sharedInstance()->getLV();
    if (level < kPartnerFromLevel) {
        hideWithCaption(m_partner, kPartnerCaptionTag);
    }
    if (level < kInforceFromLevel) {
        hideWithCaption(m_inforce, kInforceCaptionTag);
    }
    m_digits = addCountDown(m_countDown, kCountDownSeconds);
    schedule({this, &PnlPanelFailureNew::countDown}, kTickSeconds);
    return this;
}

void PnlPanelFailureNew::countDown(float /*dt*/) {
    if (tickCountDown(m_digits)) {
        onReturn(nullptr);
    }
}

void PnlPanelFailureNew::leaveFor(int panel) {
    // Stopped first, so the countdown cannot ask for a second scene change.
    unschedule({this, &PnlPanelFailureNew::countDown});
    GameManager::sharedInstance()->replaceScene(kSceneCommunity, true, panel);
}

void PnlPanelFailureNew::onReturn(engine::Node* /*sender*/) {
    leaveFor(m_kind == kSpecialKind ? kSpecialTownPanel : 0);
}

void PnlPanelFailureNew::onPartner(engine::Node* /*sender*/) {
    leaveFor(kPartnerPanel);
}

void PnlPanelFailureNew::onStrengthen(engine::Node* /*sender*/) {
    leaveFor(kStrengthenPanel);
}

void PnlPanelFailureNew::onInforce(engine::Node* /*sender*/) {
    leaveFor(kInforcePanel);
}

void PnlPanelFailureNew::onRenew(engine::Node* /*sender*/) {
    // The panel goes only on true; otherwise it stays up for the energy box.
    if (renewOrAskEnergy()) {
        removeFromParent();
    }
}

void PnlPanelFailureNew::onShowDialog(engine::Object* count) {
    showEnergyBox(count, {this, &PnlPanelFailureNew::onAddConfirm}, {this, &PnlPanelFailureNew::onCancel});
}

void PnlPanelFailureNew::onAddConfirm(engine::Node* /*sender*/) {
    buyEnergy();
}

void PnlPanelFailureNew::onCancel(engine::Node* sender) {
    onReturn(sender);
}
