/*
 * Builds the small card for a tapped player name and the modal layer that holds it. The card
 * starts without buttons; setFuncCallback adds them with the two handlers, so it is called once,
 * after init. The holder tells its opener to deselect before the base class handles the touch.
 */
#include "Community/Chat/RankTip.h"

#include "Controlls/KvButton.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kButtonImage = "public/public_btn_red.png";
constexpr const char* kCloseImage = "village/close.png";
constexpr const char* kCaptionFont = "Arial-BoldMT";
constexpr float kCaptionSize = 18;
constexpr Point kViewAt{50, 60};
constexpr Point kAddAt{450, 60};

KvButton* cardButton(const char* caption, Point anchor, Point at, const Callback<Node*>& press) {
    KvButton* button = KvButton::create(kButtonImage, RankTip::kButtonPriority);
    button->setLbl(caption, kCaptionFont, kCaptionSize, 0);
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    button->setEndCallback(press);
    return button;
}

} // namespace

bool RankTip::init() {
    if (!KvTips::init()) {
        return false;
    }
    setPreferredSize(kSize);
    return true;
}

void RankTip::setFuncCallback(const Callback<Node*>& view, const Callback<Node*>& add) {
    // On the 500 wide card this button's left edge is at 50 and the other's right edge at 450, so
    // both margins are 50.
    addChild(cardButton("查看", {0, 0.5f}, kViewAt, view));
    addChild(cardButton("加为好友", {1, 0.5f}, kAddAt, add));
    // Only a picture: the holder closes at any touch.
    Sprite* close = Sprite::create(kCloseImage);
    close->setAnchorPoint({1, 1});
    close->setPosition(kSize.width, kSize.height);
    addChild(close);
}

bool RankTipLayer::ccTouchBegan(Touch* touch) {
    // A copy is called, so the handler outlives its own call even if that call replaces
    // m_deselect.
    if (const Callback<> deselect = m_deselect) {
        deselect();
    }
    return KvTipsLayer::ccTouchBegan(touch);
}
