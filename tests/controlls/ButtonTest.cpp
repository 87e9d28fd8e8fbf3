#include "Controlls/KvButton.h"
#include "Controlls/KvDownButton.h"
#include "Controlls/KvLblButton.h"
#include "Controlls/KvMenuItemLabel.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/SpriteFrame.h"
#include "tests/controlls/Touches.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr const char* kRedImage = "public/public_btn_red.png";
constexpr const char* kRedPressed = "public/public_btn_red_light.png";
constexpr const char* kGrey = "public/public_btn_gray.png";
constexpr Point kAt{300, 200};

/// The colour in the middle of the picture a sprite shows, straight from its texture.
Rgba middleOf(const Sprite* sprite) {
    const SpriteFrame* frame = sprite->displayFrame();
    const Rect rect = frame->getRect();
    const auto x = static_cast<uint32_t>(rect.midX());
    const auto y = static_cast<uint32_t>(rect.midY());
    const std::vector<uint8_t>& pixels = frame->getTexture()->pixels();
    const size_t at = (static_cast<size_t>(y) * frame->getTexture()->getPixelsWide() + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

class Buttons : public OnStage {
protected:
    KvButton* redButton(int priority = -10) {
        KvButton* button = KvButton::createWithFileAndPriority(kRedImage, kRedPressed, kGrey, priority);
        button->setBeginCallback({owner.get(), &Owner::onBegin});
        button->setEndCallback({owner.get(), &Owner::onEnd});
        return place(button, kAt);
    }

    Retained<Owner> owner = make<Owner>();
};

} // namespace

TEST_F(Buttons, ATapCallsTheOwnerOnPressAndOnReleaseWithTheButton) {
    KvButton* button = redButton();
    finger.down(kAt);
    EXPECT_EQ(button->displayFrame(), button->getPressedFrame());
    finger.up();

    ASSERT_EQ(owner->calls.size(), 2U);
    EXPECT_EQ(owner->calls[0].kind, "begin");
    EXPECT_EQ(owner->calls[1].kind, "end");
    EXPECT_EQ(owner->calls[1].sender, button);
    EXPECT_EQ(button->displayFrame(), button->getNormalFrame());
}

TEST_F(Buttons, AFingerThatStrayedDoesNotTapEvenWhenItComesBack) {
    KvButton* button = redButton();
    finger.down(kAt);
    finger.move(kAt + Point{36, 0});
    finger.move(kAt);
    // Leaving the button's own rectangle dropped the pressed look, and coming back does not restore it.
    finger.move(kAt + Point{100, 0});
    finger.move(kAt);
    EXPECT_EQ(button->displayFrame(), button->getNormalFrame());
    finger.up();
    EXPECT_EQ(owner->count("end"), 0U);

    finger.down(kAt);
    finger.move(kAt + Point{30, 0});
    finger.up();
    EXPECT_EQ(owner->count("end"), 1U) << "a drag within 35 points still taps";
}

TEST_F(Buttons, WhatTheButtonDoesNotClaimReachesTheScreenBehind) {
    struct Screen : Layer {
        int touches = 0;
        bool ccTouchBegan(Touch*) override { return ++touches > 0; }
    };
    auto* screen = make<Screen>();
    screen->setTouchEnabled(true);
    screen->setTouchMode(Layer::TouchMode::OneByOne);
    screen->setTouchPriority(0);
    place(screen, {});
    redButton(-10);

    finger.tap(kAt);
    EXPECT_EQ(screen->touches, 0) << "the button swallows what it claims";
    finger.tap(kAt + Point{200, 0});
    EXPECT_EQ(screen->touches, 1);
}

TEST_F(Buttons, NothingUnderAHiddenAncestorClaimsATouch) {
    Node* holder = place(Node::create(), {});
    KvButton* button = KvButton::create(kRedImage, -10);
    button->setEndCallback({owner.get(), &Owner::onEnd});
    button->setPosition(kAt);
    holder->addChild(button);
    holder->setVisible(false);
    frames(1);

    finger.tap(kAt);
    EXPECT_TRUE(owner->calls.empty());
}

TEST_F(Buttons, TheLowerPriorityOfTwoOverlappingButtonsTakesTheTouch) {
    KvButton* below = redButton(-10);
    KvButton* above = redButton(-20);
    finger.tap(kAt);
    ASSERT_EQ(owner->count("end"), 1U);
    EXPECT_EQ(owner->calls.back().sender, above);

    above->setProirity(-5);
    frames(1);
    finger.tap(kAt);
    EXPECT_EQ(owner->calls.back().sender, below);
}

TEST_F(Buttons, WithoutAnOwnerThereIsNoPressedLook) {
    KvButton* button = place(KvButton::createWithFileAndPriority(kRedImage, kRedPressed, kGrey, -10), kAt);
    finger.down(kAt);
    EXPECT_EQ(button->displayFrame(), button->getNormalFrame());
    finger.up();
}

TEST_F(Buttons, PressedAndDisabledLooksFallBackToCopiesOfTheNormalPicture) {
    KvButton* button = place(KvButton::create(kRedImage, -10), kAt);
    button->setEndCallback({owner.get(), &Owner::onEnd});
    const Rgba normal = middleOf(button);

    finger.down(kAt);
    const Rgba pressed = middleOf(button);
    EXPECT_NE(button->displayFrame(), button->getNormalFrame());
    EXPECT_GT(pressed.r, normal.r) << "brightened";
    finger.up();

    button->setEnable(false);
    const Rgba grey = middleOf(button);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    finger.tap(kAt);
    EXPECT_EQ(owner->count("end"), 1U) << "a disabled button claims nothing";

    button->setEnable(true);
    EXPECT_EQ(button->displayFrame(), button->getNormalFrame());
}

TEST_F(Buttons, TheCaptionIsMadeOnceAndLaterOnlyItsTextChanges) {
    KvButton* button = redButton();
    LabelTTF* caption = button->setLbl("确定", "Arial-BoldMT", 20, 0);
    EXPECT_EQ(caption->getPosition(), button->getContentSize().center());
    EXPECT_EQ(button->setLbl("取消", "Arial", 30, 10), caption);
    EXPECT_EQ(caption->getString(), "取消");
    EXPECT_EQ(caption->getFontSize(), 20);
    EXPECT_EQ(caption->getFontName(), "Arial-BoldMT");
}

TEST_F(Buttons, AMissingPictureGivesAnEmptyButtonThatCarriesOn) {
    KvButton* button = KvButton::create("public/no_such_button.png", -10);
    ASSERT_NE(button, nullptr);
    place(button, kAt);
    button->setImage("no_such_icon.png", 1);
    button->setEnable(false);
    finger.tap(kAt);
    EXPECT_EQ(KvButton::create(nullptr, -10), nullptr);
}

TEST_F(Buttons, AStepperRepeatsEverFasterWhileHeldAndStopsWhenDraggedOff) {
    Director::sharedDirector()->setAnimationInterval(0.001);
    KvDownButton* plus = KvDownButton::create(kRedImage, kRedPressed, -10);
    place(plus, kAt);
    std::vector<double> firedAt;
    double clock = 0;
    struct Counter : Object {
        std::vector<double>* fired = nullptr;
        const double* clock = nullptr;
        void onStep() { fired->push_back(*clock); }
    };
    auto counter = Retained(make<Counter>());
    counter->fired = &firedAt;
    counter->clock = &clock;
    plus->setBeginCallback({counter.get(), &Counter::onStep});
    plus->setEndCallback({owner.get(), &Owner::onEnd});

    finger.down(kAt);
    for (; clock < 1.5; clock += 0.001) {
        frames(1);
    }
    // Each gap is 0.7 of the one before, from half a second, and never below a tenth.
    const std::vector<double> expected{0, 0.5, 0.85, 1.095, 1.2665, 1.38655, 1.48655};
    ASSERT_EQ(firedAt.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(firedAt[i], expected[i], 0.01) << "step " << i;
    }

    finger.move(kAt + Point{200, 0});
    const size_t beforeDrag = firedAt.size();
    for (int i = 0; i < 500; ++i) {
        frames(1);
    }
    EXPECT_EQ(firedAt.size(), beforeDrag);
    finger.up();
    EXPECT_EQ(owner->count("end"), 0U) << "a stepper acts only while held";
    EXPECT_FLOAT_EQ(plus->getInterval(), KvDownButton::kFastestInterval) << "the pace is kept for the next press";
}

TEST_F(Buttons, ATextButtonTakesTouchesUpToTenPointsBesideItsText) {
    KvLblButton* link = KvLblButton::create("查看详情", "Arial-BoldMT", 20, -10);
    link->setEndCallback({owner.get(), &Owner::onEnd});
    link->setAnchorPoint({});
    link->setLine(true);
    place(link, {100, 100});
    const Size text = link->getLabel()->getContentSize();
    ASSERT_GT(text.width, 0);

    finger.tap({100 - 9, 100 - 9});
    finger.tap({100 + text.width + 9, 100 + text.height + 9});
    EXPECT_EQ(owner->count("end"), 2U);
    finger.tap({100 - 12, 100});
    finger.tap({100 + text.width + 12, 100});
    EXPECT_EQ(owner->count("end"), 2U);

    link->setString("查看更多的详情");
    const float longer = link->getLabel()->getContentSize().width;
    finger.tap({100 + longer + 5, 100});
    EXPECT_EQ(owner->count("end"), 3U);
}

TEST_F(Buttons, AnUnderlinedMenuTextStillActsAsAMenuItem) {
    LabelTTF* words = LabelTTF::create("前往商城", "Arial-BoldMT", 22);
    KvMenuItemLabel* item = KvMenuItemLabel::create(words, {owner.get(), &Owner::onEnd});
    item->setLine(true);
    Menu* menu = Menu::create({item});
    place(menu, {0, 0});
    item->setPosition(400, 100);
    frames(1);
    finger.tap(item->convertToWorldSpace(item->getContentSize().center()));
    ASSERT_EQ(owner->count("end"), 1U);
    EXPECT_EQ(owner->calls[0].sender, item);
    EXPECT_TRUE(item->getLine());
}
