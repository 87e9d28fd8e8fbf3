/*
 * Builds the arena's result window on top of the base message box and hands the button press on to
 * the caller. init lets the base build its window first, takes out the parts it replaces and then
 * adds the sign, the two amounts and its own button. onSure closes the box before it runs the
 * stored handler.
 */
#include "BattleScene/SubLayer/ArenaResultLayer.h"

#include "Controlls/KvButton.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

namespace {

constexpr int32_t kBackdropTag = 301;
constexpr float kNumberSize = 16;
constexpr float kCaptionSize = 20;
// The plate spans both amount boxes with their icons, which stand out about 220 points either side of the middle.
constexpr float kAmountRowWidth = 460;

} // namespace

ArenaResultLayer* ArenaResultLayer::create(bool won, int silver, int power, const Handler& done) {
    auto* box = engine::make<ArenaResultLayer>();
    return box->init(won, silver, power, done) ? box : nullptr;
}

bool ArenaResultLayer::init(bool won, int silver, int power, const Handler& done) {
    if (!BaseMessageBox::init("", "", false, {this, &ArenaResultLayer::onSure}, nullptr)) {
        return false;
    }
    m_done = done;
    // The tagged child and the base's OK button can go only after the base init has run; the red
    // button below takes over with the same handler.
    removeChildByTag(kBackdropTag);
    if (KvButton* ok = getOkButton()) {
        ok->removeFromParent();
    }
    engine::Sprite* window = getWindow();
    const engine::Size size = windowSize();
    const float w = size.width;
    const float h = size.height;
    const auto place = [window](engine::Node* node, engine::Point at) {
        node->setPosition(at);
        window->addChild(node);
    };
    place(engine::Sprite::create(won ? "PnlSportsResource/win.png" : "PnlSportsResource/lose.png"),
          {w / 2, h / 2 + 120});
    place(engine::LabelTTF::create("获得奖励", kFont, kCaptionSize), {w / 2, h / 2 + 50});
    addPlate({w / 2, h / 2 - 10}, kAmountRowWidth);
    // The icon and the number are children of the amount's background, so their positions count
    // from its corner and move with it.
    const auto amountBox = [&](float x, const char* icon, int amount) {
        engine::Sprite* box = engine::Sprite::create("public/public_num_bg.png");
        place(box, {x, h / 2 - 10});
        engine::Sprite* picture = engine::Sprite::create(icon);
        picture->setPosition(-10, box->getContentSize().height / 2);
        box->addChild(picture);
        engine::LabelTTF* label = engine::LabelTTF::create(engine::format("%d", amount), kFont, kNumberSize);
        label->setAnchorPoint(engine::kAnchorBottomLeft);
        label->setPosition(40, 5);
        box->addChild(label);
    };
    amountBox(w / 2 - 100, "public/money.png", silver);
    amountBox(w / 2 + 100, "public/power_icon.png", power);
    addRedButton({w / 2, h / 2 - 80}, "确定", {this, &ArenaResultLayer::onSure});
    return true;
}

void ArenaResultLayer::onSure(engine::Node* sender) {
    // The handler is copied first because close may destroy this box, and m_done with it.
    const Handler done = m_done;
    close();
    if (done) {
        done(sender);
    }
}
