/*
 * Touches scaling buttons, tabs and a tick box with a simulated finger and checks their scale,
 * pictures, enabled state and calls to the owner. ScaleButtons wires a button's begin and end
 * callbacks to a recording Owner, and Tabs adds three select buttons kept by one KvGroup.
 * Cool-downs and the press animation depend on time, so those tests let it run with seconds()
 * before they look.
 */
#include "Controlls/KvBattleButton.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvRollButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvSpecialSelectButton.h"
#include "Controlls/KvToggleButton.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/SpriteFrame.h"
#include "tests/controlls/Touches.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr const char* kSkill = "public/public_frame_3.png";
constexpr const char* kIcon = "public/gold.png";
constexpr const char* kTab = "public/public_btn_menu.png";
constexpr const char* kTabOn = "public/public_btn_menu_sele.png";
// withOwner() places its button here and the tests touch the same point, so the two cannot drift
// apart.
constexpr Point kAt{400, 300};

class ScaleButtons : public OnStage {
protected:
    // Takes any button type with begin and end callbacks and returns it as that type, so tests can
    // go on to use its special methods.
    template <class T>
    T* withOwner(T* button) {
        button->setBeginCallback({owner.get(), &Owner::onBegin});
        button->setEndCallback({owner.get(), &Owner::onEnd});
        return place(button, kAt);
    }

    Retained<Owner> owner = make<Owner>();
};

} // namespace

TEST_F(ScaleButtons, APressGrowsTheButtonWithoutAnotherPictureAndTheReleaseShrinksIt) {
    KvScaleButton* button = withOwner(KvScaleButton::create(kSkill, -10));
    SpriteFrame* normal = button->displayFrame();
    finger.down(kAt);
    // Growing takes a moment, so time has to pass before the full press scale can be read.
    seconds(0.1);
    EXPECT_FLOAT_EQ(button->getScale(), KvScaleButton::kPressScale);
    // Texture names are compared because the pressed frame may be a separate object that shows the
    // same picture.
    EXPECT_EQ(button->getPressedFrame()->getTexture()->getName(), normal->getTexture()->getName());
    finger.up();
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    EXPECT_EQ(owner->count("end"), 1U);
}

TEST_F(ScaleButtons, ACoolDownLocksTheButtonForItsTimeAndThenFreesIt) {
    KvScaleButton* button = withOwner(KvScaleButton::create(kSkill, -10));
    // The icon has to be set before the duration: setCD() then makes the clock overlay, while
    // without an icon it leaves the overlay null.
    button->setImage(kIcon, 1);
    button->setCD(1);
    ASSERT_NE(button->getCoolDownOverlay(), nullptr);
    button->showProgressSprite();
    EXPECT_NE(button->getChildByTag(KvScaleButton::kShadeTag), nullptr);
    EXPECT_FALSE(button->getEnable());

    seconds(0.5);
    // Half of the one second has passed, so the clock stands near 50; the tolerance of 2 allows
    // for whole frame steps.
    EXPECT_NEAR(button->getCoolDownOverlay()->getPercentage(), 50, 2);
    // Enabled again from outside, it still ignores presses while the clock runs.
    button->setEnabled(true);
    finger.tap(kAt);
    EXPECT_TRUE(owner->calls.empty());

    // Brings the total to 1.1 seconds, just past the cool-down. The shade is then removed, whereas
    // the clock overlay is only hidden.
    seconds(0.6);
    EXPECT_EQ(button->getChildByTag(KvScaleButton::kShadeTag), nullptr);
    EXPECT_FALSE(button->getCoolDownOverlay()->isVisible());
    EXPECT_TRUE(button->getEnable());
    finger.tap(kAt);
    EXPECT_EQ(owner->count("end"), 1U);
}

TEST_F(ScaleButtons, ADisabledButtonStaysDisabledAfterItsCoolDown) {
    KvScaleButton* button = withOwner(KvScaleButton::create(kSkill, -10));
    button->setImage(kIcon, 1);
    button->setCD(0.2f);
    // Disabled before the clock starts, so the end of the cool-down must bring back this state and
    // not simply enable the button.
    button->setEnabled(false);
    button->showProgressSprite();
    seconds(0.3);
    EXPECT_FALSE(button->getEnable());
}

TEST_F(ScaleButtons, NoDurationMeansNoCoolDownAndAMissingIconStillCoolsDown) {
    KvScaleButton* button = withOwner(KvScaleButton::create(kSkill, -10));
    // No duration has been set yet, so this starts nothing and puts up no shade.
    button->showProgressSprite();
    EXPECT_EQ(button->getChildByTag(KvScaleButton::kShadeTag), nullptr);

    button->setCD(0.2f);
    // There is no icon to lay a clock over, but the lock itself still runs for its 0.2 seconds and
    // then lifts.
    EXPECT_EQ(button->getCoolDownOverlay(), nullptr);
    button->showProgressSprite();
    EXPECT_FALSE(button->getEnable());
    seconds(0.3);
    EXPECT_TRUE(button->getEnable());
}

TEST_F(ScaleButtons, ABattleButtonReportsEveryMoveOffItAndTheReleaseWherever) {
    KvBattleButton* attack = withOwner(KvBattleButton::create(kSkill, -10));
    finger.down(kAt);
    finger.move(kAt + Point{200, 0});
    finger.move(kAt + Point{210, 0});
    finger.up();
    EXPECT_EQ(owner->count("begin"), 1U);
    // Two moves off the button and the release make three. The second move counts although the
    // finger was already outside.
    EXPECT_EQ(owner->count("end"), 3U);
    EXPECT_FLOAT_EQ(attack->getScale(), 1);
}

TEST_F(ScaleButtons, ARollButtonActsOnPressEvenWhenDisabledAndNeverOnRelease) {
    KvRollButton* roll = KvRollButton::createWithFileAndPriority(kSkill, kSkill, nullptr, -10);
    withOwner(roll);
    roll->setEnabled(false);
    finger.down(kAt);
    finger.move(kAt + Point{200, 0});
    finger.up();
    // The press reports despite the disabled state, and neither the move away nor the release adds
    // an "end" call.
    EXPECT_EQ(owner->count("begin"), 1U);
    EXPECT_EQ(owner->count("end"), 0U);
    EXPECT_FLOAT_EQ(roll->getScale(), 1);
}

namespace {

/// Three tabs in a row, kept by one group, the owner hearing which was touched.
class Tabs : public ScaleButtons {
protected:
    void SetUp() override {
        ScaleButtons::SetUp();
        group = KvGroup::create();
        // The tabs get no callbacks of their own, so the "end" calls counted in these tests come
        // through the group.
        group->setCallback({owner.get(), &Owner::onEnd});
        for (int i = 0; i < 3; ++i) {
            // The last argument is false for the middle tab only. Tabs 0 and 2 swap their picture
            // when on, while tab 1 lays the second picture over the first.
            tabs.push_back(place(KvSelectButton::create(kTab, kTabOn, -10, i != 1), at(i)));
            group->addBtn(tabs.back());
        }
    }
    // Gives x 200, 350 and 500 for the three tabs, all at y 500.
    static Point at(int i) { return {200.0f + 150.0f * static_cast<float>(i), 500}; }
    std::vector<bool> onStates() const {
        std::vector<bool> states;
        for (KvSelectButton* tab : tabs) {
            states.push_back(tab->getTurnOn());
        }
        return states;
    }

    Retained<KvGroup> group;
    std::vector<KvSelectButton*> tabs;
};

} // namespace

TEST_F(Tabs, ATouchedTabTurnsTheOthersOffAndTellsTheOwnerOnce) {
    finger.tap(at(0));
    EXPECT_EQ(onStates(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(tabs[0]->displayFrame(), tabs[0]->getPressedFrame()) << "swapped in";
    finger.tap(at(1));
    EXPECT_EQ(onStates(), (std::vector<bool>{false, true, false}));
    EXPECT_NE(tabs[1]->getChildByTag(KvSelectButton::kOverlayTag), nullptr) << "laid over";
    EXPECT_EQ(tabs[0]->displayFrame(), tabs[0]->getNormalFrame());
    // Two touches make two calls: turning the previous tab off reports nothing. The sender is the
    // touched tab, not the group.
    ASSERT_EQ(owner->count("end"), 2U);
    EXPECT_EQ(owner->calls.back().sender, tabs[1]);

    finger.tap(at(1));
    EXPECT_EQ(owner->count("end"), 2U) << "a tab that is on calls nothing";
    EXPECT_EQ(group->getSelectBtn(), tabs[1]);
}

TEST_F(Tabs, ADisabledTabKeepsItsStateUnlessSetFromCode) {
    group->setSelectButtonByIndex(2);
    tabs[2]->setEnable(false);
    finger.tap(at(0));
    // Touching tab 0 cannot turn the disabled tab 2 off, so two tabs are on at once, and the group
    // names the touched one as selected.
    EXPECT_EQ(onStates(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(group->getSelectBtn(), tabs[0]);

    // Selecting from code does reach the disabled tab and turns it off.
    group->setSelectButton(tabs[1]);
    EXPECT_EQ(onStates(), (std::vector<bool>{false, true, false}));
    // Valid indexes run from 0 to 2; one past either end is ignored and the selection stays as it
    // was.
    group->setSelectButtonByIndex(3);
    group->setSelectButtonByIndex(-1);
    EXPECT_EQ(onStates(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(owner->count("end"), 1U) << "choosing from code tells no one";
}

TEST_F(Tabs, AddingATabTwiceChangesNothing) {
    group->addBtn(tabs[0]);
    EXPECT_EQ(group->getButtons().size(), 3U);
    group->removeBtn(tabs[0]);
    // One removal leaves two buttons, so the repeated add did not leave a second entry behind.
    EXPECT_EQ(group->getButtons().size(), 2U);
}

TEST_F(ScaleButtons, ASpecialTabCallsAgainWhenItIsOnAlready) {
    withOwner(KvSpecialSelectButton::create(kTab, kTabOn, -10, true));
    finger.tap(kAt);
    finger.tap(kAt);
    // A plain tab that is already on would stay silent at the second tap; this kind reports both.
    EXPECT_EQ(owner->count("end"), 2U);
}

TEST_F(ScaleButtons, ATickBoxFlipsItsMarkOnEveryTouch) {
    KvToggleButton* tick = withOwner(KvToggleButton::create(kTab, kIcon, -10));
    finger.tap(kAt);
    ASSERT_NE(tick->getChildByTag(KvToggleButton::kMarkTag), nullptr);
    EXPECT_TRUE(tick->getTurnOn());
    EXPECT_TRUE(tick->getChildByTag(KvToggleButton::kMarkTag)->isVisible());
    finger.tap(kAt);
    EXPECT_FALSE(tick->getTurnOn());
    // Turning the tick off hides the mark but keeps it as a child, so it can still be looked up by
    // its tag.
    EXPECT_FALSE(tick->getChildByTag(KvToggleButton::kMarkTag)->isVisible());
    EXPECT_EQ(owner->count("end"), 2U);
}
