/*
 * Exercises the shared tutorial overlay with stage frames and simulated taps, pinning how it
 * points at a control, lifts it above a mask that swallows touches, and puts it back. The fixture
 * stacks the overlay over a touch-counting screen that holds a nested button. Tests call
 * addControlTip, whose first flag asks for a lift and whose last one mirrors the arrow to the left
 * side, then check parents, positions and touch counts. removeControlTip ends a hint and returns
 * the lifted control. The overlay is one instance used by every test, so what a test leaves on it
 * would reach the next.
 */
#include "Controlls/KvBaseTouchSprite.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/ControlTips.h"
#include "Tutorial/KvTutorialLayer.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// A screen that counts the touches that reach it.
struct Screen : TouchLayer {
    int touches = 0;
    bool init() {
        TouchLayer::init();
        // The mask has to be served ahead of this priority: while a control is lifted, a tap
        // beside it must leave the count at 0.
        setPrority(-128);
        return true;
    }
    bool ccTouchBegan(Touch* touch) override {
        ++touches;
        return TouchLayer::ccTouchBegan(touch);
    }
};

class TutorialOverlay : public testing::Test {
protected:
    TutorialOverlay() {
        FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        m_overlay = KvTutorialLayer::getInstance();
        m_stage.scene->addChild(m_screen);
        m_stage.scene->addChild(m_overlay, GameManager::kTutorialOverlayZOrder);
        // The offset makes the button's own position differ from its place on the stage: (200,
        // 150) in the holder is (300, 200) on the stage. Code that forgot to convert between
        // parents would fail the position checks.
        m_holder->setPosition(100, 50);
        m_screen->addChild(m_holder);
        m_button->setPreferredSize({80, 40});
        m_button->setPosition(200, 150);
        m_holder->addChild(m_button);
        Stage::frames(1);
    }
    // The body runs before the members are destroyed, so the stage is still there when a lifted
    // control goes back to its parent. The overlay is then detached without cleanup, ready to be
    // added to the next test's scene.
    ~TutorialOverlay() override {
        m_overlay->removeControlTip();
        m_overlay->removeFromParentAndCleanup(false);
    }

    ControlTips* arrow() const { return m_overlay->arrow(); }

    CapturedLog m_log;
    Stage m_stage;
    KvTutorialLayer* m_overlay = nullptr;
    Screen* m_screen = engine::create<Screen>();
    Node* m_holder = Node::create();
    Button* m_button = Button::create("出发", "Arial", 20);
};

TEST_F(TutorialOverlay, TheArrowStands120PointsBesideTheControlOnTheSideAsked) {
    m_overlay->addControlTip(m_button, "点击出发", false, 0, 0, false);
    EXPECT_EQ(arrow()->getParent(), m_overlay);
    EXPECT_TRUE(arrow()->isVisible());
    EXPECT_FALSE(arrow()->isFlipX());
    // The button stands at x 100 + 200 = 300 and y 50 + 150 = 200 on the stage; with zero offsets
    // the arrow is 120 to its right, at (420, 200).
    EXPECT_EQ(arrow()->getPosition(), Point(300 + 120, 200));
    EXPECT_EQ(arrow()->getAnchorPoint(), m_button->getAnchorPoint());

    m_overlay->addControlTip(m_button, "点击出发", false, 5, -7, true);
    EXPECT_TRUE(arrow()->isFlipX());
    // The offsets are added as given and only the 120 changes sign with the side: x is 300 + 5 -
    // 120 = 185, y is 200 - 7 = 193.
    EXPECT_EQ(arrow()->getPosition(), Point(300 + 5 - 120, 200 - 7));
    EXPECT_FALSE(m_overlay->isLifted());
    // Pointing only: the control stays where it was and the screen still takes touches.
    EXPECT_EQ(m_button->getParent(), m_holder);
    screen::tap({700, 600});
    EXPECT_EQ(m_screen->touches, 1);
}

TEST_F(TutorialOverlay, ALiftedControlAloneTakesTouchesUntilItIsPutBack) {
    int taps = 0;
    // A local struct cannot use the function's own variables, so the count is reached through a
    // pointer.
    struct Counter : Object {
        int* taps = nullptr;
        void tapped() { ++*taps; }
    };
    const Retained<Counter> counter = make<Counter>();
    counter->taps = &taps;
    m_button->addTargetWithActionForControlEvents({counter.get(), &Counter::tapped}, Button::TouchUpInside);

    m_overlay->addControlTip(m_button, "点击出发", true, 0, 0, false);
    EXPECT_EQ(m_button->getParent(), m_overlay);
    // The lift changes the parent but not the place on the stage, so the position is rewritten
    // from (200, 150) in the holder to (300, 200) in the overlay.
    EXPECT_EQ(m_button->getPosition(), Point(300, 200));
    EXPECT_EQ(m_button->getTouchPriority(), KvTutorialLayer::kLiftedPriority);
    EXPECT_EQ(m_overlay->mask()->getParent(), m_overlay);
    Stage::frames(1);
    screen::tap({700, 600});
    EXPECT_EQ(m_screen->touches, 0);
    screen::tap({300, 200});
    EXPECT_EQ(taps, 1);

    m_overlay->removeControlTip();
    EXPECT_FALSE(m_overlay->isLifted());
    EXPECT_EQ(m_button->getParent(), m_holder);
    EXPECT_EQ(m_button->getPosition(), Point(200, 150));
    EXPECT_EQ(m_button->getZOrder(), 0);
    // Zero children means the arrow and the mask have left along with the button.
    EXPECT_EQ(m_overlay->getChildrenCount(), 0u);
    // The control keeps its tutorial priority.
    EXPECT_EQ(m_button->getTouchPriority(), KvTutorialLayer::kLiftedPriority);
    Stage::frames(1);
    screen::tap({700, 600});
    EXPECT_EQ(m_screen->touches, 1);
}

// A lifted touch picture (a jar of the jar lottery) that kept its own priority would sit under the mask, which
// swallows every touch: a forced step could then never be taken.
TEST_F(TutorialOverlay, ButtonsAndTouchPicturesAreRaisedToTheLiftedPriority) {
    // Both start at priority -10, so the checks below see a value that the lift has set.
    KvScaleButton* scaled = KvScaleButton::create("public/public_btn_red.png", -10);
    KvBaseTouchSprite* picture = KvBaseTouchSprite::create("public/public_btn_red.png", -10);
    ASSERT_TRUE(scaled && picture);
    m_screen->addChild(scaled);
    m_screen->addChild(picture);
    m_overlay->addControlTip(scaled, "一", true, 0, 0, false);
    EXPECT_EQ(scaled->getProirity(), KvTutorialLayer::kLiftedPriority);
    // Ends the first lift, so that the picture is raised by a lift of its own.
    m_overlay->removeControlTip();
    m_overlay->addControlTip(picture, "二", true, 0, 0, false);
    EXPECT_EQ(picture->getProirity(), KvTutorialLayer::kLiftedPriority);
}

TEST_F(TutorialOverlay, ASecondLiftAddsTheMaskOnceAndMovesTheArrow) {
    Button* other = Button::create("武功", "Arial", 20);
    other->setPosition(500, 100);
    m_screen->addChild(other);
    m_overlay->addControlTip(m_button, "一", true, 0, 0, false);
    m_overlay->addControlTip(other, "二", true, 0, 0, false);
    // This button sits directly on the screen, without the holder's offset: 500 + 120 = 620, and y
    // stays 100.
    EXPECT_EQ(arrow()->getPosition(), Point(620, 100));
    EXPECT_EQ(m_overlay->mask()->getParent(), m_overlay);
    EXPECT_EQ(other->getParent(), m_overlay);
    // The first control is not put back by the second lift.
    EXPECT_EQ(m_button->getParent(), m_overlay);
    m_overlay->removeControlTip();
    EXPECT_EQ(other->getParent(), m_screen);
    EXPECT_THAT(m_log.problems(), testing::IsEmpty());
}

TEST_F(TutorialOverlay, RemovingTheHintTakesArrowAndMaskAwayAndResetLeavesItAway) {
    // No hint has been shown in this test yet; removing one must still be accepted.
    m_overlay->removeControlTip();
    EXPECT_EQ(arrow()->getParent(), nullptr);
    EXPECT_EQ(m_overlay->mask()->getParent(), nullptr);
    m_overlay->reset();
    EXPECT_EQ(arrow()->getParent(), nullptr);

    m_overlay->addControlTip(m_button, "点击出发", false, 0, 0, false);
    m_overlay->setControlTipVisible(false);
    EXPECT_FALSE(arrow()->isVisible());
    // A screen that closes shows the hint again.
    Screen* popup = engine::create<Screen>();
    m_stage.scene->addChild(popup);
    popup->removeFromParent();
    EXPECT_TRUE(arrow()->isVisible());
    // A null control is tolerated even when a lift is asked for, and nothing counts as lifted.
    m_overlay->addControlTip(nullptr, "无", true, 0, 0, false);
    EXPECT_FALSE(m_overlay->isLifted());
}

TEST_F(TutorialOverlay, ALiftedControlsMarkedChildBecomesTheGlow) {
    Sprite* mark = Sprite::create();
    // The tag alone marks a control for the glow; the lift looks for a child carrying it and puts
    // the glow in its place under the same tag.
    m_button->addChild(mark, 0, KvTutorialLayer::kGlowTag);
    m_overlay->addControlTip(m_button, "点击出发", true, 0, 0, false);
    Node* glow = m_button->getChildByTag(KvTutorialLayer::kGlowTag);
    ASSERT_NE(glow, nullptr);
    // Only the address of the mark is compared, since the replaced child may already have been
    // freed.
    EXPECT_NE(glow, mark);
    EXPECT_NE(glow->getActionByTag(EffectResource::kEffectActionTag), nullptr);
    const Size size = m_button->getContentSize();
    // A child's position counts from its parent's lower left corner, so half the content size is
    // the middle of the button.
    EXPECT_EQ(glow->getPosition(), Point(size.width / 2, size.height / 2));
    m_overlay->removeControlTip();

    Button* plain = Button::create("无光", "Arial", 20);
    m_screen->addChild(plain);
    m_overlay->addControlTip(plain, "点击", true, 0, 0, false);
    EXPECT_EQ(plain->getChildByTag(KvTutorialLayer::kGlowTag), nullptr);
}

// The lifted control goes back to its screen, which leaves with the old scene; the overlay moves on empty.
TEST_F(TutorialOverlay, ASceneChangeWhileAControlIsLiftedLeavesNothingBehind) {
    GameManager* flow = GameManager::sharedInstance();
    // The flow gets a function that yields the overlay, and uses it to carry the overlay into the
    // scene it switches to.
    flow->setOverlays([] { return KvTutorialLayer::getInstance(); }, nullptr);
    // Weak handles do not keep the nodes alive and read null once these are gone. After the scene
    // change m_button and m_holder dangle, so only the handles are consulted.
    const Weak<Button> button = m_button;
    const Weak<Node> holder = m_holder;
    m_overlay->addControlTip(m_button, "点击出发", true, 0, 0, false);

    flow->replaceScene(kSceneCommunity, false, 0);
    Stage::frames(1);
    EXPECT_FALSE(m_overlay->isLifted());
    EXPECT_EQ(button.get(), nullptr);
    EXPECT_EQ(holder.get(), nullptr);
    Scene* next = Director::sharedDirector()->getRunningScene();
    ASSERT_NE(next, m_stage.scene.get());
    EXPECT_EQ(m_overlay->getParent(), next);
    EXPECT_EQ(m_overlay->getChildrenCount(), 0u);

    Button* fresh = Button::create("下一", "Arial", 20);
    next->addChild(fresh);
    // A lift in the new scene shows that the overlay still works after the move: the mask comes
    // back and the control returns to its new parent.
    m_overlay->addControlTip(fresh, "点击", true, 0, 0, false);
    EXPECT_EQ(m_overlay->mask()->getParent(), m_overlay);
    m_overlay->removeControlTip();
    EXPECT_EQ(fresh->getParent(), next);
    // The flow is shared as well, so the overlay function is taken out before other tests run.
    flow->setOverlays(nullptr, nullptr);
}

} // namespace
