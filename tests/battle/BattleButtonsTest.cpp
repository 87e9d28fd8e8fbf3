/*
 * Taps the two battle buttons with a simulated finger and checks what reaches their callbacks and
 * how the buttons look afterwards. One Presses object per test does the counting, so a test reads
 * its two counters to learn whether a touch was taken. Its wish for a cooldown travels back to the
 * button through the press callback, and the tests then let stage time pass to see the sweep end.
 */
#include "BattleScene/BattleCDButton.h"
#include "BattleScene/BattleUIButton.h"
#include "Engine/Scene/Sprite.h"
#include "tests/controlls/Touches.h"
#include "tests/support/CapturedLog.h"

namespace {

constexpr const char* kNormal = "BattleUI/attack-auto.png";
constexpr const char* kPressed = "BattleUI/attack-hover.png";
constexpr engine::Point kAt{300, 200};
constexpr float kCoolDown = 0.5f;

/// Counts the presses and releases it hears, and answers each press with whether to cool down.
class Presses : public engine::Object {
public:
    void began(engine::Node* /*sender*/, bool& coolDown) {
        ++pressed;
        // The answer goes back through the reference, so the button learns it only once this
        // handler returns.
        coolDown = coolDownWanted;
    }
    void plainBegan(engine::Node* /*sender*/) { ++pressed; }
    void ended(engine::Node* /*sender*/) { ++released; }

    int pressed = 0;
    int released = 0;
    bool coolDownWanted = true;
};

class BattleButtons : public OnStage {
protected:
    void TearDown() override {
        // The buttons leave the stage while the Presses object that their callbacks name is still
        // held by the fixture.
        scene->removeAllChildren();
        OnStage::TearDown();
    }
    BattleCDButton* cdButton(int32_t tag) {
        BattleCDButton* button = BattleCDButton::create(kNormal, kCoolDown, {presses.get(), &Presses::began},
                                                        {presses.get(), &Presses::ended});
        EXPECT_TRUE(button);
        // The tag shifts the touch priority, so it is set before the button goes on the stage.
        button->setTag(tag);
        return place(button, kAt);
    }

    engine::Retained<Presses> presses = engine::make<Presses>();
};

TEST_F(BattleButtons, APressThatAsksForItCoolsDownAndPressesDuringTheSweepDoNothing) {
    BattleCDButton* button = cdButton(1);
    finger.tap(kAt);
    EXPECT_EQ(presses->pressed, 1);
    EXPECT_EQ(presses->released, 1);
    EXPECT_TRUE(button->isCoolingDown());
    finger.tap(kAt);
    EXPECT_EQ(presses->pressed, 1);
    // A tenth of a second beyond the 0.5 s sweep, so that rounding of frame times cannot leave it
    // unfinished.
    seconds(kCoolDown + 0.1);
    EXPECT_FALSE(button->isCoolingDown());

    presses->coolDownWanted = false;
    finger.tap(kAt);
    EXPECT_EQ(presses->pressed, 2);
    EXPECT_FALSE(button->isCoolingDown());
}

TEST_F(BattleButtons, ATouchBesideTheButtonOrOnADisabledOneIsNotTaken) {
    BattleCDButton* button = cdButton(1);
    const float half = button->getImage()->getContentSize().width / 2;
    // Five points past the right edge, near enough to catch a touch area larger than the picture.
    finger.tap(kAt + engine::Point(half + 5, 0));
    button->setEnabled(false);
    finger.tap(kAt);
    EXPECT_EQ(presses->pressed, 0);
    EXPECT_EQ(presses->released, 0);
}

TEST_F(BattleButtons, AFingerThatSlidesOffReleasesOnceAndTheHigherTagIsAskedFirst) {
    // At equal priorities the later registration would be asked first.
    BattleCDButton* higher = cdButton(5);
    BattleCDButton* lower = cdButton(3);
    finger.down(kAt);
    // Priority minus the tag: the button tagged 5 takes the touch and swallows it.
    EXPECT_EQ(presses->pressed, 1);
    EXPECT_TRUE(higher->isCoolingDown());
    EXPECT_FALSE(lower->isCoolingDown());
    // 400 points is far off the button; the release is reported during the slide, and lifting
    // afterwards must not add a second one.
    finger.move(kAt + engine::Point(400, 0));
    EXPECT_EQ(presses->released, 1);
    finger.up();
    EXPECT_EQ(presses->released, 1);
}

TEST_F(BattleButtons, TheUiButtonShowsThePressedPictureWhileHeld) {
    BattleUIButton* button = BattleUIButton::create(kNormal, kPressed, {presses.get(), &Presses::plainBegan},
                                                    {presses.get(), &Presses::ended});
    ASSERT_TRUE(button);
    place(button, kAt);
    engine::Texture* normal = engine::Sprite::create(kNormal)->getTexture();
    engine::Texture* pressed = engine::Sprite::create(kPressed)->getTexture();
    // If both files gave one texture, the checks below would pass without any change of picture.
    ASSERT_NE(normal, pressed);
    finger.down(kAt);
    EXPECT_EQ(presses->pressed, 1);
    EXPECT_EQ(button->getImage()->getTexture(), pressed);
    finger.up();
    EXPECT_EQ(presses->released, 1);
    EXPECT_EQ(button->getImage()->getTexture(), normal);
}

TEST_F(BattleButtons, AButtonWithoutAPictureIsNotMade) {
    CapturedLog log;
    EXPECT_FALSE(BattleUIButton::create("", kPressed, {}, {}));
    EXPECT_TRUE(log.contains("BattleUIButton::initWithFile: file should not null!"));
    EXPECT_FALSE(BattleCDButton::create(std::string{}, kCoolDown, {}, {}));
    EXPECT_TRUE(log.contains("BattleCDButton::initWithFile: file should not null!"));
}

} // namespace
