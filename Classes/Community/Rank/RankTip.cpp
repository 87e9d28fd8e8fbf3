/*
 * Builds the card that offers two actions on a ranked player, and the layer that holds it. The
 * card only places the buttons and connects them to the caller's handlers. The layer remembers the
 * row the card was opened from, and takes the selection off it when a touch gets past the buttons.
 */
#include "Community/Rank/RankTip.h"

#include "Community/Rank/RankCell.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvButton.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kButtonImage = "public/public_btn_red.png";
constexpr const char* kFont = "Arial-BoldMT";
constexpr float kCaptionSize = 18;

// Returns null when the button cannot be made; the card then stands without it.
KvButton* addButton(RankTip& card, const char* caption, Point anchor, Point at, const Callback<Node*>& press) {
    KvButton* button = KvButton::create(kButtonImage, KvTips::kButtonPriority);
    if (!button) {
        return nullptr;
    }
    button->setLbl(caption, kFont, kCaptionSize, 0);
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    button->setEndCallback(press);
    card.addChild(button);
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
    // The anchors make the 50 and 450 outer edges: on a card 500 wide both buttons keep 50 from
    // their side.
    addButton(*this, "查看", {0, 0.5f}, {50, 60}, view);
    addButton(*this, "加为好友", {1, 0.5f}, {450, 60}, add);
    // A plain picture without a handler: a touch on it goes on to the layer.
    Sprite* close = Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName(kCloseImage));
    close->setAnchorPoint({1, 1});
    close->setPosition(kSize.width, kSize.height);
    addChild(close);
}

bool RankTipLayer::init(RankCell* row) {
    if (!KvTipsLayer::init()) {
        return false;
    }
    m_row = row;
    return true;
}

bool RankTipLayer::ccTouchBegan(Touch* touch) {
    // The row is held weakly, so a list rebuilt while the card is open leaves nothing to unmark.
    if (RankCell* row = m_row.get()) {
        row->setSelect(false);
    }
    return KvTipsLayer::ccTouchBegan(touch);
}
