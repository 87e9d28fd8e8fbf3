/*
 * Checks how a button can be swapped for a grey one that still reports touches. The fixture puts
 * one button on a screen in a running scene and writes the grey picture into a temporary asset
 * folder. The tests then call CommonUtility and compare what the replacement shows with what the
 * original was given. Counting the screen's children shows whether a call added a node.
 */
#include "Controlls/DisabledButton.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Image.h"
#include "tests/support/Folders.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr const char* kGrey = "public/btn_grey.png";

/// A running scene holding a screen with one button, and a 40 x 30 grey picture among the assets.
class GreyButton : public testing::Test {
protected:
    void SetUp() override {
        FileUtils::sharedInstance()->setAssetRoot(m_assets.path());
        // Written first so that the public folder exists by the time savePng puts the picture in
        // it.
        m_assets.write("public/.keep", "");
        ASSERT_TRUE(Image(40, 30).savePng(m_assets.path() + "/" + kGrey));
        scene = Scene::create();
        Director::sharedDirector()->runWithScene(scene);
        Director::sharedDirector()->drawScene();
        screen = make<Screen>();
        scene->addChild(screen);
        button = Button::create("购买", "Arial", 20);
        button->setTitleForState("已售罄", Button::State::Disabled);
        button->setTouchPriority(-20);
        button->setPosition(200, 100);
        screen->addChild(button);
    }

    struct Screen : Layer {
        int touches = 0;
        // Events arrive as a bit mask; a call without the TouchUpInside bit adds nothing, so the
        // count is of completed taps.
        void onTouched(Node*, uint32_t events) { touches += (events & Button::TouchUpInside) != 0 ? 1 : 0; }
    };

    // Holds the scene for the whole test; the two raw pointers below rely on the scene tree to
    // keep their nodes alive.
    Retained<Scene> scene;
    Screen* screen = nullptr;
    Button* button = nullptr;

private:
    TempFolder m_assets;
};

} // namespace

TEST_F(GreyButton, StandsInForTheHiddenButtonAndStillAnswersATouch) {
    Button* standIn = CommonUtility::setDisabledButton(button, kGrey, 18, {screen, &Screen::onTouched});

    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->getParent(), screen);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(standIn->isVisible());
    EXPECT_EQ(standIn->getPosition(), Point(200, 100));
    // The size is that of the 40 x 30 picture, while the font size below comes from the call's 18
    // and not from the original's 20.
    EXPECT_EQ(standIn->getPreferredSize(), Size(40, 30));
    EXPECT_EQ(standIn->getTouchPriority(), -20);
    EXPECT_EQ(standIn->getTitleLabel()->getString(), "已售罄");
    EXPECT_EQ(standIn->getTitleLabel()->getFontSize(), 18.0f);

    Director::sharedDirector()->drawScene();
    screen::tap({200, 100});
    EXPECT_EQ(screen->touches, 1);
}

TEST_F(GreyButton, EachCallAddsAnotherStandIn) {
    CommonUtility::setButtonEnableState(button, false, kGrey, 18, {screen, &Screen::onTouched});
    CommonUtility::setButtonEnableState(button, false, kGrey, 18, {screen, &Screen::onTouched});
    // The original, now hidden, plus one replacement per call: 1 + 2 = 3.
    EXPECT_EQ(screen->getChildren().size(), 3U);
}

TEST_F(GreyButton, EnablingTouchesNothingElse) {
    button->setEnabled(false);
    CommonUtility::setButtonEnableState(button, true, kGrey, 18, {screen, &Screen::onTouched});
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(screen->getChildren().size(), 1U);
}

TEST_F(GreyButton, AButtonWithoutAParentIsLeftAlone) {
    Button* loose = Button::create("购买", "Arial", 20);
    EXPECT_EQ(CommonUtility::setDisabledButton(loose, kGrey, 18, {screen, &Screen::onTouched}), nullptr);
    EXPECT_TRUE(loose->isVisible());
}
