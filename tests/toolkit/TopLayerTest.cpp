/*
 * Checks the overlay that stands above a scene: a waiting spinner that takes the touches, and
 * toasts that rise, fade and remove themselves. The fixture puts a touch-counting box beneath the
 * overlay, so a test learns whether a touch was swallowed by reading the box's count. Time
 * advances in counted frames, sixty to the second, which lets a test look at a toast at a chosen
 * moment of its life.
 */
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scene.h"
#include "Global.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr int kFramesASecond = 60;

/// A message box's worth of modal screen that counts the touches it is given.
struct Box : TouchLayer {
    int touches = 0;
    bool init() {
        TouchLayer::init();
        setPrority(-129);
        return true;
    }
    bool ccTouchBegan(Touch* touch) override {
        // Counted before the base class is asked, so the count rises whatever TouchLayer answers.
        ++touches;
        return TouchLayer::ccTouchBegan(touch);
    }
};

class Overlay : public testing::Test {
protected:
    Overlay() {
        FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        // The expected positions follow from this point: the spinner sits exactly on it, and a
        // toast starts 20 points lower, at (480, 300).
        Global::_ui_middle = {480, 320};
        // After the assets and the metrics, as at start-up.
        m_top = KvTopLayer::getInstance();
        m_stage.scene->addChild(m_box);
        m_stage.scene->addChild(m_top, 128);
        Stage::frames(1);
    }

    // Null once the spinner has been removed, so a test dereferences it only after ShowWaiting.
    Node* spinner() const { return m_top->getChildByTag(KvTopLayer::kWaitingTag); }

    // Declared before the stage, so it is built first and destroyed last and covers the stage's
    // whole life.
    CapturedLog m_log;
    Stage m_stage;
    KvTopLayer* m_top = nullptr;
    Box* m_box = engine::create<Box>();
};

TEST_F(Overlay, TheSpinnerSwallowsEveryTouchWhileShownAndOneRemovalEndsIt) {
    screen::tap({10, 10});
    EXPECT_EQ(m_box->touches, 1);

    m_top->ShowWaiting();
    // Shown twice on purpose: the calls are not counted, so there is still one child and a single
    // RemoveWaiting is enough.
    m_top->ShowWaiting();
    Stage::frames(1);
    EXPECT_EQ(m_top->getChildrenCount(), 1u);
    screen::tap({10, 10});
    screen::tap({480, 320});
    // Still the one touch from before the spinner: neither the corner nor the middle of the screen
    // lets a touch through.
    EXPECT_EQ(m_box->touches, 1);

    m_top->RemoveWaiting();
    // The spinner is gone as soon as the call returns, before the next frame runs.
    EXPECT_EQ(spinner(), nullptr);
    Stage::frames(1);
    screen::tap({10, 10});
    EXPECT_EQ(m_box->touches, 2);

    // Removing a spinner that is not shown must change nothing: the next tap still reaches the
    // box, and no problem is logged.
    m_top->RemoveWaiting();
    Stage::frames(1);
    screen::tap({10, 10});
    EXPECT_EQ(m_box->touches, 3);
    EXPECT_THAT(m_log.problems(), testing::IsEmpty());
}

TEST_F(Overlay, TheSpinnerTurnsEachTimeItIsShown) {
    m_top->ShowWaiting();
    // The part that turns is the spinner's first child; the spinner node itself stays where it is.
    Node* mark = spinner()->getChildren().front();
    EXPECT_EQ(spinner()->getPosition(), Point(480, 320));
    Stage::frames(kFramesASecond / 4);
    // Fifteen frames are a quarter of a second, so 90 degrees means one full turn a second. The
    // tolerance of 6 degrees is one frame's share of that turn.
    EXPECT_NEAR(mark->getRotation(), 90, 6);

    m_top->RemoveWaiting();
    Stage::frames(kFramesASecond);
    m_top->ShowWaiting();
    // The same pointer is read after a removal and a second's pause, so this test relies on the
    // overlay bringing back the same node.
    const float shownAt = mark->getRotation();
    Stage::frames(kFramesASecond / 4);
    // Measured from the angle at which it reappeared, because that need not be 0. Asking for 80 of
    // the 90 degrees leaves room for one frame.
    EXPECT_GT(mark->getRotation(), shownAt + 80);
}

TEST_F(Overlay, AfterASceneSwitchTheSpinnerIsGoneUntilShownAgainAndThenTurns) {
    m_top->ShowWaiting();
    // A toast joins the spinner so that the switch has both kinds of child to clear.
    m_top->ShowTip("一");
    // What the scene flow does with the overlay at a switch.
    m_top->removeAllChildren();
    m_top->removeFromParentAndCleanup(false);
    Retained<Scene> next = Scene::create();
    Director::sharedDirector()->replaceScene(next);
    Stage::frames(1);
    next->addChild(m_top, 128);
    EXPECT_EQ(m_top->getChildrenCount(), 0u);

    m_top->ShowWaiting();
    // Fetched again after the switch, since removeAllChildren took the earlier spinner off the
    // overlay.
    Node* mark = spinner()->getChildren().front();
    const float shownAt = mark->getRotation();
    Stage::frames(kFramesASecond / 4);
    EXPECT_GT(mark->getRotation(), shownAt + 80);
    // This box arrives while the spinner is already up, and coming later must not let it hear the
    // touch first.
    Box* box = engine::create<Box>();
    next->addChild(box);
    Stage::frames(1);
    screen::tap({10, 10});
    EXPECT_EQ(box->touches, 0);
    m_top->RemoveWaiting();
    Stage::frames(1);
    screen::tap({10, 10});
    EXPECT_EQ(box->touches, 1);
}

TEST_F(Overlay, AToastRisesFadesAndGoesAfterTwoSecondsWithoutBlockingTouches) {
    m_top->ShowTip("背包空间不足！");
    ASSERT_EQ(m_top->getChildrenCount(), 1u);
    Node* toast = m_top->getChildren().front();
    auto* words = toast->getChildByTag<LabelTTF>(KvTopLayer::kTipTextTag);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getString(), "背包空间不足！");
    EXPECT_EQ(toast->getPosition(), Point(480, 300));
    EXPECT_GT(toast->getContentSize().width, 0);

    // The tap lands on the toast itself and must still reach the box below.
    screen::tap({480, 300});
    EXPECT_EQ(m_box->touches, 1);

    Stage::frames(kFramesASecond);
    // In its first second the toast climbs 60 points, from 300 to 360, and stays fully opaque.
    EXPECT_EQ(toast->getPosition(), Point(480, 360));
    EXPECT_EQ(toast->getOpacity(), 255);
    Stage::frames(kFramesASecond * 3 / 4);
    // At 1.75 seconds the fade is under way. The label is checked as well as the toast, because
    // the words must fade along with their background.
    EXPECT_LT(toast->getOpacity(), 255);
    EXPECT_LT(words->getOpacity(), 255);
    // This brings the total to 122 frames, two seconds and two spare frames. The toast and its
    // label are not touched after this point.
    Stage::frames(kFramesASecond / 4 + 2);
    EXPECT_EQ(m_top->getChildrenCount(), 0u);
    EXPECT_THAT(m_log.problems(), testing::IsEmpty());
}

TEST_F(Overlay, ToastsShownInTheSameSecondEachKeepTheirOwnClock) {
    m_top->ShowTip("一");
    Stage::frames(kFramesASecond / 2);
    m_top->ShowTip("二");
    Stage::frames(kFramesASecond / 2);
    m_top->ShowTip("三");
    ASSERT_EQ(m_top->getChildrenCount(), 3u);
    EXPECT_EQ(m_top->getChildren().back()->getPosition(), Point(480, 300));

    // The toasts start at 0, 0.5 and 1 second. This wait ends just past 2 seconds, when only the
    // first has run out; the next ends just past 2.5, when the second has too.
    Stage::frames(kFramesASecond + 2);
    EXPECT_EQ(m_top->getChildrenCount(), 2u);
    Stage::frames(kFramesASecond / 2);
    EXPECT_EQ(m_top->getChildrenCount(), 1u);
}

TEST_F(Overlay, AListToastStopsAtTheFirstElementThatIsNoText) {
    Array* lines = Array::create();
    lines->add(String::create("银两 X 7000"));
    lines->add(nullptr);
    lines->add(String::create("经验 X 10"));
    m_top->ShowTip(lines);
    m_top->ShowTip(Array::create());
    // The cast picks the list overload, as ShowTip also takes text and a dictionary. Neither the
    // null list nor the empty one before it puts up a toast.
    m_top->ShowTip(static_cast<Array*>(nullptr));

    ASSERT_EQ(m_top->getChildrenCount(), 1u);
    Node* toast = m_top->getChildren().front();
    // One line only: the null entry ends the list, so the text after it is not reached.
    ASSERT_EQ(toast->getChildrenCount(), 1u);
    auto* line = dynamic_cast<LabelTTF*>(toast->getChildren().front().get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getString(), "银两 X 7000");
    EXPECT_EQ(line->getColor(), kGreen);
    // The outlined label puts its top-left corner on a whole pixel, at most half a point from where it was asked.
    EXPECT_NEAR(line->getPosition().x, 184, 0.5);
    EXPECT_NEAR(line->getPosition().y, 65, 0.5);
    // The toast is 130 points taller than its line, rounded down: a line of 24.6 points would give
    // 154.
    EXPECT_EQ(toast->getContentSize().height, std::floor(130 + line->getContentSize().height));
    Stage::frames(kFramesASecond * 2 + 2);
    EXPECT_EQ(m_top->getChildrenCount(), 0u);
}

TEST_F(Overlay, ABoxedListToastColoursEachLineAndTagsItWithItsItem) {
    Dictionary* lines = Dictionary::create();
    // The keys are item ids written as text, and each becomes the tag of its line, so "1001" is
    // found under 1001.
    lines->set("1001", String::create("小还丹 X 2"));
    lines->set("2002", String::create("玄铁 X 1"));
    // No item table is loaded: an unknown item takes the given colour.
    m_top->ShowTip(lines, true, kYellow);
    m_top->ShowTip(Dictionary::create(), false, kYellow);

    ASSERT_EQ(m_top->getChildrenCount(), 1u);
    Node* box = m_top->getChildren().front();
    ASSERT_EQ(box->getChildrenCount(), 2u);
    auto* first = box->getChildByTag<LabelTTF>(1001);
    auto* second = box->getChildByTag<LabelTTF>(2002);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getColor(), kYellow);
    EXPECT_LT(first->getPositionY(), second->getPositionY());
    EXPECT_FLOAT_EQ(box->getScale(), 0.1f);
    // The box grows from a tenth of its size to full size within half a second. With the wait
    // below, 123 frames pass, just over the two seconds it lives.
    Stage::frames(kFramesASecond / 2 + 1);
    EXPECT_FLOAT_EQ(box->getScale(), 1);
    Stage::frames(kFramesASecond * 3 / 2 + 2);
    EXPECT_EQ(m_top->getChildrenCount(), 0u);
    EXPECT_THAT(m_log.problems(), testing::IsEmpty());
}

} // namespace
