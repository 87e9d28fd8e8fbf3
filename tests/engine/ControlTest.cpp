/*
 * Plays made-up fingers through the shared TouchDispatcher and typed text through the shared
 * TextInput, then checks what buttons, menus, scroll views and edit boxes report. Listeners write
 * down the calls they get in order, and the tests compare those records with expected lists. A
 * touch is delivered at once, without a frame, while gliding and springing back need Stage::frames
 * to move time on. The controls have to be in the stage's scene before a finger lands.
 */
#include "Engine/Controls/Button.h"
#include "Engine/Controls/EditBox.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Controls/ScrollView.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/SpriteFrame.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// A screen that hears its controls.
struct Screen : Layer {
    std::vector<std::string> heard;
    // Runs after the call has been recorded, so a test can change or destroy things from inside a
    // control's callback. When empty it is skipped.
    std::function<void()> reaction;

    void onButton(Node* sender, uint32_t events) {
        // The title is read at the moment of the call, so the entry also shows which state the
        // button was in. Touch down and a lift outside both end in "other"; only the title tells
        // them apart.
        heard.push_back(std::string(sender->getDisplayedText()) + (events & Button::TouchUpInside ? " up" : " other"));
        if (reaction) {
            reaction();
        }
    }
    void onItem(Node* sender) { heard.push_back(std::string(sender->getDisplayedText())); }
};

Scale9Sprite* background(float side) {
    Texture* texture = Texture::create(30, 30, std::vector<uint8_t>(30 * 30 * 4, 255), "button");
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(texture, {0, 0, 30, 30}));
    sprite->setPreferredSize({side, side});
    return sprite;
}

// Plays a whole touch within one frame: down, perhaps one move, and up. The finger is held here
// until the last call has returned.
void touch(Point at, int32_t id = 0, std::optional<Point> moveTo = std::nullopt) {
    const Retained<Touch> finger = make<Touch>(id, at);
    TouchDispatcher* dispatcher = TouchDispatcher::sharedDispatcher();
    dispatcher->touchesBegan({finger.get()});
    if (moveTo) {
        finger->moveTo(*moveTo);
        dispatcher->touchesMoved({finger.get()});
    }
    dispatcher->touchesEnded({finger.get()});
}

/// A finger put down, moved through points one frame apart, and lifted.
void drag(Point from, const std::vector<Point>& through) {
    const Retained<Touch> finger = make<Touch>(0, from);
    TouchDispatcher* dispatcher = TouchDispatcher::sharedDispatcher();
    dispatcher->touchesBegan({finger.get()});
    for (const Point& point : through) {
        finger->moveTo(point);
        dispatcher->touchesMoved({finger.get()});
        // Unlike touch, each step takes a frame, so the movement has a duration that a glide can
        // follow from.
        Stage::frames(1);
    }
    dispatcher->touchesEnded({finger.get()});
}

// Serves as delegate for scroll views and edit boxes alike. It is a node so that the scene can
// hold it for as long as the controls that report to it.
struct Watcher : Node, ScrollViewDelegate, EditBoxDelegate {
    int scrolls = 0;
    std::vector<std::string> events;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("text " + text); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
};

} // namespace

TEST(Buttons, ShowTheTitleOfTheirStateAndTellTheirTargetsWhereTheFingerWasLifted) {
    Stage stage;
    Screen* screen = create<Screen>();
    stage.scene->addChild(screen);
    Button* button = Button::create("确定", "Arial", 20);
    button->setTitleForState("按下", Button::State::Highlighted);
    button->setBackgroundSpriteForState(background(10), Button::State::Normal);
    button->setPreferredSize({100, 40});
    button->setPosition(200, 200);
    button->addTargetWithActionForControlEvents({screen, &Screen::onButton},
                                                Button::TouchDown | Button::TouchUpInside | Button::TouchUpOutside);
    screen->addChild(button);
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    // The background asked for 10 by 10 when it was made; the button's preferred size overrides
    // that.
    EXPECT_EQ(button->getBackgroundSpriteForState(Button::State::Normal)->getContentSize(), Size(100, 40));

    // The first finger is lifted on the button, the second slides off it before lifting, and the
    // third never touches it. That gives two entries, two entries and none.
    touch({200, 200});
    touch({200, 200}, 1, Point{400, 400});
    touch({10, 10});
    EXPECT_THAT(screen->heard, ElementsAre("按下 other", "确定 up", "按下 other", "确定 other"));
    EXPECT_EQ(button->getDisplayedText(), "确定");

    // Nothing is claimed under a hidden ancestor, nor while disabled.
    screen->heard.clear();
    screen->setVisible(false);
    touch({200, 200});
    screen->setVisible(true);
    button->setEnabled(false);
    touch({200, 200});
    EXPECT_TRUE(screen->heard.empty());
}

TEST(Buttons, TakeTouchesAtTheirOwnPriorityAndMayDestroyTheirSceneFromTheirCallback) {
    Stage stage;
    Screen* screen = create<Screen>();
    stage.scene->addChild(screen);
    Button* low = Button::create("low", "Arial", 20);
    Button* high = Button::create("high", "Arial", 20);
    for (Button* button : {low, high}) {
        button->setPreferredSize({50, 50});
        // Both buttons cover the same spot, so position cannot decide which one gets the touch.
        button->setPosition(100, 100);
        button->addTargetWithActionForControlEvents({screen, &Screen::onButton}, Button::TouchUpInside);
        screen->addChild(button);
    }
    // The lower number goes first: low is heard although high was added after it, and high hears
    // nothing of that touch.
    low->setTouchPriority(-10);
    touch({100, 100});
    EXPECT_THAT(screen->heard, ElementsAre("low up"));

    // The screen removes the whole scene from inside the button's call, and goes on.
    bool wentOn = false;
    // The closure is stored in the screen that it removes. It can reach its last line only if the
    // screen stays alive until the call has returned.
    screen->reaction = [&] {
        Director::sharedDirector()->replaceScene(Scene::create());
        stage.scene->removeAllChildren();
        stage.scene = nullptr;
        wentOn = true;
    };
    const Weak<Button> watched = low;
    // Drops the references that the pool still holds from creation. Otherwise they could keep the
    // button alive and the weak pointer would not turn null after the touch.
    drainAutoreleasePool();
    touch({100, 100});
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(watched.get(), nullptr);
    Stage::frames(1);
    // The spot where the destroyed buttons stood is touched once more: the dispatcher must have no
    // entry left for them.
    touch({100, 100});
}

TEST(Menus, ActivateTheItemTheFingerIsLiftedOnBeforeButtons) {
    Stage stage;
    Screen* screen = create<Screen>();
    stage.scene->addChild(screen);
    MenuItemLabel* start = MenuItemLabel::create(LabelTTF::create("开始", "Arial", 20), {screen, &Screen::onItem});
    MenuItemLabel* quit = MenuItemLabel::create(LabelTTF::create("离开", "Arial", 20), {screen, &Screen::onItem});
    Menu* menu = Menu::create({start, quit});
    menu->alignItemsVertically(10);
    screen->addChild(menu);
    // Positive, because the first item stands above the second. The centres are half of each
    // height plus the padding apart: two labels 24 high would give 12 + 12 + 10 = 34.
    const float gap = start->getPositionY() - quit->getPositionY();
    EXPECT_FLOAT_EQ(gap, (start->getContentSize().height + quit->getContentSize().height) / 2 + 10);

    Button* under = Button::create("under", "Arial", 20);
    under->setPreferredSize({300, 300});
    // The button lies under the whole menu, so a touch that the menu leaves alone shows up as
    // "under up".
    under->setPosition(menu->getPosition());
    under->addTargetWithActionForControlEvents({screen, &Screen::onButton}, Button::TouchUpInside);
    screen->addChild(under);

    // The zero point relative to an item's anchor, taken to world space, is a spot that surely
    // lies on that item.
    const Point onStart = start->convertToWorldSpaceAR({});
    const Point onQuit = quit->convertToWorldSpaceAR({});
    touch(onStart);
    // Sliding from one item to the other activates the second, since the item under the lifted
    // finger counts and not the one first touched.
    touch(onStart, 1, onQuit);
    // A disabled item and a hidden menu both let the touch through to the button below, which
    // accounts for the last two entries.
    quit->setEnabled(false);
    touch(onQuit);
    menu->setVisible(false);
    touch(onStart);
    EXPECT_THAT(screen->heard, ElementsAre("开始", "离开", "under up", "under up"));
}

TEST(ScrollViews, DragAlongTheirAxesGlideOnAndSpringBackFromTheEnds) {
    Stage stage;
    Watcher* watcher = make<Watcher>();
    stage.scene->addChild(watcher);
    Node* content = Node::create();
    content->setContentSize({200, 600});
    ScrollView* view = ScrollView::create({200, 200}, content);
    view->setDirection(ScrollView::Direction::Vertical);
    view->setDelegate(watcher);
    // The content is 600 high in a view of 200, so the offset runs from 200 - 600 = -400, where
    // the top of the content shows, up to 0, where its bottom shows.
    view->setContentOffset(view->minContainerOffset());
    stage.scene->addChild(view);
    ASSERT_EQ(view->getContentOffset(), Point(0, -400));

    // Upward and sideways: only the vertical part counts, and the glide goes on after the finger is lifted.
    drag({100, 100}, {{100, 110}, {120, 130}, {140, 150}});
    const float released = view->getContentOffset().y;
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    // The finger rose from 100 to 150, so the offset went from -400 to -350. The 40 points
    // sideways are dropped.
    EXPECT_FLOAT_EQ(released, -350);
    Stage::frames(5);
    const float gliding = view->getContentOffset().y;
    EXPECT_GT(gliding, released + 20);
    // Long enough for the glide to run out. Equal offsets five frames apart then show that it has
    // come to rest, not merely slowed down.
    Stage::frames(300);
    const float stopped = view->getContentOffset().y;
    Stage::frames(5);
    EXPECT_EQ(view->getContentOffset().y, stopped);
    EXPECT_LE(stopped, 0);
    EXPECT_GT(watcher->scrolls, 5);

    // Dragged past the top end it gives, and springs back once released.
    drag({100, 100}, {{100, 300}, {100, 500}, {100, 700}});
    // The finger rose by 600, more than the whole range of 400, so the offset passes 0 wherever
    // the glide had stopped.
    EXPECT_GT(view->getContentOffset().y, 0);
    Stage::frames(300);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);

    // Without bounce it stops at the end; with no axis nothing moves.
    view->setBounceable(false);
    // The finger goes down by 900 from an offset of 0. Without bounce the offset is held at -400
    // during the drag, so no frames are needed for a return.
    drag({100, 100}, {{100, 50}, {100, -400}, {100, -800}});
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -400);
    view->setDirection(ScrollView::Direction::None);
    drag({100, 100}, {{100, 150}, {100, 200}});
    Stage::frames(30);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -400);
}

TEST(ScrollViews, CodeMayPlaceTheContainerWithoutASnapBackAndHiddenViewsClaimNothing) {
    Stage stage;
    ScrollView* view = ScrollView::create({200, 200});
    view->getContainer()->setContentSize({400, 100});
    // Content 400 wide in a view of 200 scrolls between -200 and 0, so an x of 150 lies outside
    // what a drag could settle on. It must stay there, because only a released finger starts the
    // way back.
    view->getContainer()->setPosition(150, 80);
    stage.scene->addChild(view);
    Stage::frames(60);
    EXPECT_EQ(view->getContentOffset(), Point(150, 80));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(400, 100));

    Node* parent = Node::create();
    ScrollView* hidden = ScrollView::create({200, 200});
    parent->addChild(hidden);
    stage.scene->addChild(parent);
    // Hides the parent and leaves the view's own flag alone, so the view has to look at its
    // ancestors before it claims a finger.
    parent->setVisible(false);
    drag({100, 100}, {{100, 150}, {100, 200}});
    Stage::frames(30);
    EXPECT_EQ(hidden->getContentOffset(), Point(0, 0));
}

TEST(ScrollViews, AViewThatLetsGoOfTheFingerItselfNeitherGlidesNorSpringsBack) {
    struct Placing : ScrollView {
        void ccTouchEnded(Touch* touch) override {
            // Notes whether the view still held the finger when the end arrived, then lets go of
            // it. The base method is not called, so nothing it would do at the end of a touch
            // takes place.
            held = holdsTouch(touch);
            releaseTouch(touch);
        }
        bool held = false;
    };
    Stage stage;
    auto* view = make<Placing>();
    // The object comes from make and not from create, so init has to be called by hand. With no
    // container passed, the view supplies its own, which the next line uses.
    view->init({200, 200}, nullptr);
    view->getContainer()->setContentSize({200, 600});
    view->setDirection(ScrollView::Direction::Vertical);
    stage.scene->addChild(view);

    drag({100, 100}, {{100, 130}, {100, 160}, {100, 190}});
    EXPECT_TRUE(view->held);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    const Point released = view->getContentOffset();
    // The content starts at offset 0, its upper end, and the finger pulls it up from there. An
    // ordinary release would spring back from here, so an unchanged offset 60 frames later shows
    // that nothing was started.
    EXPECT_GT(released.y, 0);
    Stage::frames(60);
    EXPECT_EQ(view->getContentOffset(), released);
    // The next finger is taken again.
    drag({100, 100}, {{100, 50}});
    EXPECT_LT(view->getContentOffset().y, released.y);
}

TEST(EditBoxes, ShowPlaceholderStarsAndCompositionAndTellTheirDelegate) {
    Stage stage;
    Watcher* watcher = make<Watcher>();
    stage.scene->addChild(watcher);
    // Held by the test as well as by the scene, so that the box outlives its removal from the
    // parent and goes exactly when the test lets go.
    Retained<EditBox> box = EditBox::create({200, 40});
    box->setPosition(300, 300);
    box->setPlaceHolder("请输入名字");
    box->setMaxLength(4);
    box->setDelegate(watcher);
    stage.scene->addChild(box);
    EXPECT_EQ(box->getDisplayedText(), "请输入名字");

    // Focus from code; the input method composes, then commits.
    box->attachWithIME();
    EXPECT_EQ(TextInput::sharedInstance()->receiver(), box.get());
    TextReceiver* keyboard = TextInput::sharedInstance()->receiver();
    // Text still being composed takes the place of the placeholder on screen but is not reported:
    // the list of events below has no entry for "xia".
    keyboard->setComposition("xia");
    EXPECT_EQ(box->getDisplayedText(), "xia");
    keyboard->insertText("侠客");
    // The limit of 4 counts characters, not bytes. Two are there and three arrive, so the last one
    // is cut off and the delegate hears the shortened text.
    keyboard->insertText("行天下");
    EXPECT_EQ(box->getText(), "侠客行天");
    keyboard->deleteBackward();
    EXPECT_EQ(box->getDisplayedText(), "侠客行");
    // Return also gives up the focus, and the delegate hears "return" before "end".
    keyboard->returnPressed();
    EXPECT_FALSE(box->hasFocus());
    EXPECT_THAT(watcher->events, ElementsAre("begin", "text 侠客", "text 侠客行天", "text 侠客行", "return", "end"));

    box->setInputFlag(EditBox::InputFlag::Password);
    // One star for each of the three characters, although each takes three bytes.
    EXPECT_EQ(box->getDisplayedText(), "***");

    // A tap on it gives the keyboard, a tap elsewhere takes it away; a box that goes lets go of it.
    touch({300, 300});
    EXPECT_TRUE(box->hasFocus());
    touch({10, 10});
    EXPECT_FALSE(box->hasFocus());
    // The box has the focus when it is removed and released. The receiver must be null afterwards,
    // or the next key would go to a box that no longer exists.
    box->attachWithIME();
    box->removeFromParent();
    box = nullptr;
    EXPECT_EQ(TextInput::sharedInstance()->receiver(), nullptr);
}

TEST(EditBoxes, TellTheInputMethodWhereTheyStandOnTheScreen) {
    Stage stage;
    Retained<Node> window = Node::create();
    window->setPosition(40, 20);
    stage.scene->addChild(window);
    Retained<EditBox> box = EditBox::create({200, 40});
    // Placed by its middle inside the window.
    box->setPosition(300, 100);
    window->addChild(box);
    // The middle lies at (40 + 300, 20 + 100) = (340, 120). Taking off half the size, (100, 20),
    // gives the lower left corner (240, 100).
    EXPECT_EQ(box->inputRect(), (Rect{{240, 100}, {200, 40}}));
    window->setScale(2);
    // The window scales about its own position, so the middle moves to (40 + 600, 20 + 200) =
    // (640, 220). Half of the doubled size is (200, 40), which gives (440, 180).
    EXPECT_EQ(box->inputRect(), (Rect{{440, 180}, {400, 80}}));
}
