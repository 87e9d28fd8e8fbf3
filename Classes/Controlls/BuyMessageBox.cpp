/*
 * Builds the purchase dialog on the two-button base box. The base init must run first, since it
 * makes the window, buttons and message label that create then renames, moves and measures. The
 * goods and the cost are added as two rows around the window's middle.
 */
#include "Controlls/BuyMessageBox.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

namespace {

constexpr float kMessageRise = 40;
constexpr float kTextSize = 20;
constexpr engine::Color kAmountColour{255, 255, 0};

} // namespace

BuyMessageBox* BuyMessageBox::create(const char* message, const char* picture, int count, int price, bool gold,
                                     const Handler& ok, const Handler& cancelHandler) {
    auto* box = engine::make<BuyMessageBox>();
    if (!box->init("", message, true, ok, cancelHandler)) {
        return nullptr;
    }
    box->setBtnText(1, "购买");
    box->setBtnText(2, "取消");
    // A null message leaves the box without this label, hence the check.
    if (engine::LabelTTF* text = box->getMsgLabel()) {
        text->setPositionY(text->getPositionY() + kMessageRise);
        text->setHorizontalAlignment(engine::TextAlignment::Center);
    }
    // In a window of 400 by 300 the middle is (200, 150), which puts the picture at (150, 170) and
    // the cost row at y 120.
    const engine::Point middle = box->windowSize().center();
    box->addPicture(picture, middle + engine::Point{-50, 20});
    box->addText(engine::format("X%d", count).c_str(), kTextSize, middle + engine::Point{10, 20}, engine::kAnchorLeft)
        ->setColor(kAmountColour);
    box->addText("本次消费：", kTextSize, middle + engine::Point{-50, -30}, engine::kAnchorCenter);
    box->addText(engine::format("%d%s", price, gold ? "黄金" : "银两").c_str(), kTextSize,
                 middle + engine::Point{10, -30}, engine::kAnchorLeft)
        ->setColor(kAmountColour);
    return box;
}
