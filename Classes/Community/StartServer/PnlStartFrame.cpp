/*
 * Drives the event's entry frame: it puts glows on the entry buttons and opens the window behind a
 * tapped one. The glows follow the bonus checks of UserDataEx, first when the frame loads and
 * again whenever refresh is called. Opened windows become children of this frame, so they go away
 * with it.
 */
#include "Community/StartServer/PnlStartFrame.h"

#include "Community/Rank/HeroRankLayer.h"
#include "Community/StartServer/PnlOneWindow.h"
#include "Community/StartServer/PnlTargetWindow.h"
#include "Community/StartServer/PnlVip6Window.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"

using namespace engine;

namespace {

constexpr uint32_t kGlowEffect = 29;

} // namespace

TouchLayer* PnlStartFrame::loadLayer() {
    setPrority(priority::kScreen);
    refresh();
    return this;
}

void PnlStartFrame::setGlow(Button* button, bool on) {
    if (!button) {
        return;
    }
    // Clears in a loop, so the button ends without a glow even if several children carry the tag.
    if (!on) {
        while (Node* glow = button->getChildByTag(kGlowTag)) {
            glow->removeFromParentAndCleanup(true);
        }
        return;
    }
    // Keeps repeated refreshes from stacking glows on one button.
    if (button->getChildByTag(kGlowTag)) {
        return;
    }
    if (Sprite* glow = EffectResource::sharedInstance()->spriteWithEffect(kGlowEffect, true, false)) {
        // Anchoring the glow by its bottom right corner at (width, 0) lines it up with the
        // button's own bottom right corner.
        glow->setAnchorPoint({1, 0});
        glow->setPosition(button->getContentSize().width, 0);
        button->addChild(glow, 1, kGlowTag);
    }
}

void PnlStartFrame::refresh() {
    const UserDataEx* words = UserDataEx::shareInstance();
    setGlow(m_seven, words->hasOpenTargetBonus());
    setGlow(m_who, words->hasOpenVip6Bonus());
    setGlow(m_one, words->hasOpenCountryBonus());
    setGlow(m_double, words->hasOpenDoubleBonus());
}

void PnlStartFrame::onSeven([[maybe_unused]] Node* sender) {
    // A window that fails to open gives null, and the tap then does nothing.
    if (PnlTargetWindow* window = PnlTargetWindow::open(this)) {
        addChild(window, 1);
    }
}

void PnlStartFrame::onWho([[maybe_unused]] Node* sender) {
    if (PnlVip6Window* window = PnlVip6Window::open(this)) {
        addChild(window, 1);
    }
}

void PnlStartFrame::onDouble([[maybe_unused]] Node* sender) {
    if (PnlOneWindow* window = PnlOneWindow::open(this)) {
        addChild(window, 1);
    }
}

void PnlStartFrame::onOne([[maybe_unused]] Node* sender) {
    HeroRankLayer* ranking = HeroRankLayer::create();
    if (!ranking) {
        return;
    }
    // The ranking stands at the screen's origin, wherever the frame is.
    ranking->setPosition(-getPositionX(), -getPositionY());
    engine::log("PnlStartFrame at %.1f, %.1f", static_cast<double>(getPositionX()),
                static_cast<double>(getPositionY()));
    addChild(ranking, 1);
}

void PnlStartFrame::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
