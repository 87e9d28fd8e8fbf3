/*
 * Checks which layers the touch dispatcher asks, in what order and for how long. The layer types
 * here note the touches they get in a journal or a list of counts, while Finger hands a Touch
 * straight to the shared dispatcher as began, moved or ended. A layer takes part once touch is
 * enabled on it and it is on stage, so the tests first add layers to a running scene, then send
 * touches and compare the notes with the expected order.
 */
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// A one-by-one layer that notes what reaches it; what it does on a touch is up to the test.
struct Pad : Layer {
    std::string label;
    // Has to be set before the first touch, as the handlers write through it unchecked; layers not
    // made by Pad::create get it by hand.
    std::vector<std::string>* journal = nullptr;
    bool claims = true;
    std::function<void()> onBegan;
    std::function<void()> onEnded;

    static Pad* create(std::string name, std::vector<std::string>* journal, int32_t priority, bool swallows = true) {
        // Qualified, because inside the class the plain name finds Pad::create itself.
        Pad* pad = engine::create<Pad>();
        pad->label = std::move(name);
        pad->journal = journal;
        pad->setTouchMode(TouchMode::OneByOne);
        pad->setTouchPriority(priority);
        pad->setSwallowsTouches(swallows);
        // Comes last, so that mode, priority and swallowing are in place when the layer registers.
        pad->setTouchEnabled(true);
        return pad;
    }
    bool ccTouchBegan(Touch*) override {
        journal->push_back("began " + label);
        if (onBegan) {
            onBegan();
        }
        // Read after the callback, so the pad must outlive onBegan, which may still change the
        // answer.
        return claims;
    }
    void ccTouchMoved(Touch*) override { journal->push_back("moved " + label); }
    void ccTouchEnded(Touch*) override {
        journal->push_back("ended " + label);
        // The last step: this handler reads no member after the callback, which may take the whole
        // scene away.
        if (onEnded) {
            onEnded();
        }
    }
};

/// An all-at-once layer that notes how many touches each event brought.
struct Sheet : Layer {
    std::vector<size_t> counts;
    bool init() {
        Layer::init();
        setTouchEnabled(true);
        return true;
    }
    // One entry per event, not per touch: two fingers in one call give a single 2.
    void ccTouchesBegan(const std::vector<Touch*>& touches) override { counts.push_back(touches.size()); }
};

/// Registers at a priority of its own, whatever the plain setter says.
struct Modal : Pad {
    static constexpr int32_t kOwnPriority = -128;
    void registerWithTouchDispatcher() override {
        // Takes no account of the priority or swallowing set on the layer; both are fixed here.
        TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kOwnPriority, true);
    }
};

/// A layer that is not the first base of its class.
struct Mixin {
    virtual ~Mixin() = default;
    int unused = 0;
};
// With Mixin in front, the Pad part usually does not start where the whole object does, so a
// look-up by raw address without conversion would miss it.
struct LatePad : Mixin, Pad {};

struct Finger {
    // One Touch object goes through all phases, so an end can be matched with the claim made at
    // its beginning.
    Retained<Touch> touch;
    explicit Finger(Point at, int32_t id = 0) : touch(make<Touch>(id, at)) {}
    void down() const { TouchDispatcher::sharedDispatcher()->touchesBegan({touch.get()}); }
    void move() const { TouchDispatcher::sharedDispatcher()->touchesMoved({touch.get()}); }
    void up() const { TouchDispatcher::sharedDispatcher()->touchesEnded({touch.get()}); }
    void tap() const {
        down();
        up();
    }
};

} // namespace

TEST(Touches, LowerPriorityFirstThenTheLaterRegistrationAndALayerBeforeItsChildren) {
    Stage stage;
    std::vector<std::string> journal;
    Pad* low = Pad::create("low", &journal, -10, false);
    Pad* early = Pad::create("early", &journal, 0, false);
    Pad* late = Pad::create("late", &journal, 0, false);
    stage.scene->addChild(early);
    stage.scene->addChild(late);
    // Added last but asked first: priority comes before the order of registration. None of these
    // pads swallows, so the touch reaches them all.
    stage.scene->addChild(low);
    // A message box and its button share a priority; the button, registered after its box, is asked first.
    Pad* box = Pad::create("box", &journal, 5, false);
    box->addChild(Pad::create("button", &journal, 5, false));
    stage.scene->addChild(box);

    Finger({1, 1}).down();
    EXPECT_THAT(journal, ElementsAre("began low", "began late", "began early", "began button", "began box"));

    // Changing a priority on stage re-sorts.
    journal.clear();
    box->setTouchPriority(-20);
    Finger({1, 1}, 1).down();
    EXPECT_THAT(journal, ElementsAre("began box", "began low", "began late", "began early", "began button"));
}

TEST(Touches, MovesAndEndsGoToClaimersOnlyAndSwallowedTouchesMissTheAllAtOnceSet) {
    Stage stage;
    std::vector<std::string> journal;
    Pad* watcher = Pad::create("watcher", &journal, -5, false);
    Pad* swallower = Pad::create("swallower", &journal, 0, true);
    Pad* behind = Pad::create("behind", &journal, 10, true);
    Sheet* sheet = create<Sheet>();
    stage.scene->addChild(sheet);
    stage.scene->addChild(behind);
    stage.scene->addChild(swallower);
    stage.scene->addChild(watcher);
    watcher->claims = true;

    const Finger finger({1, 1});
    finger.down();
    finger.move();
    finger.up();
    EXPECT_THAT(journal, ElementsAre("began watcher", "began swallower", "moved watcher", "moved swallower",
                                     "ended watcher", "ended swallower"));
    EXPECT_TRUE(sheet->counts.empty());

    // A claim that is refused lets the touch go on, down to the all-at-once set.
    journal.clear();
    // Swallowing needs a claim: a pad that swallows but answers false does not stop the touch.
    swallower->claims = false;
    behind->claims = false;
    const Finger first({1, 1}, 1);
    const Finger second({2, 2}, 2);
    // Each touch goes through the whole one-by-one list before the next, hence the repeated order
    // below; the sheet then gets both in one call.
    TouchDispatcher::sharedDispatcher()->touchesBegan({first.touch.get(), second.touch.get()});
    EXPECT_THAT(sheet->counts, ElementsAre(2));
    // Only watcher claimed this touch, so it alone hears of the end.
    first.up();
    EXPECT_THAT(journal, ElementsAre("began watcher", "began swallower", "began behind", "began watcher",
                                     "began swallower", "began behind", "ended watcher"));
}

TEST(Touches, RegistrationsDuringAnEventTakeEffectAfterIt) {
    Stage stage;
    std::vector<std::string> journal;
    Pad* opener = Pad::create("opener", &journal, 0, true);
    stage.scene->addChild(opener);
    // Held here, as no scene owns it until the first tap adds it.
    Retained<Pad> popup = Pad::create("popup", &journal, -100, true);
    opener->onBegan = [&] {
        // Needed for the later tap that reaches opener while popup is already on stage.
        if (!popup->getParent()) {
            stage.scene->addChild(popup);
        }
    };
    Finger({1, 1}).tap();
    EXPECT_THAT(journal, ElementsAre("began opener", "ended opener"));
    journal.clear();
    Finger({1, 1}).tap();
    EXPECT_THAT(journal, ElementsAre("began popup", "ended popup"));

    // Dropped during an event, a delegate is still asked for the rest of it, and then no more.
    journal.clear();
    popup->claims = false;
    popup->onBegan = [&] { opener->removeFromParentAndCleanup(false); };
    // Keeps opener alive after its removal, since popup's callback uses the pointer again on the
    // second tap. No end is noted for the first tap: popup refused it, and opener has been dropped
    // by then.
    Retained<Pad> kept = opener;
    Finger({1, 1}).tap();
    Finger({1, 1}).tap();
    EXPECT_THAT(journal, ElementsAre("began popup", "began opener", "began popup"));
}

TEST(Touches, ALayersOwnRegistrationWinsOverThePlainPrioritySetter) {
    Stage stage;
    std::vector<std::string> journal;
    Modal* modal = create<Modal>();
    modal->label = "modal";
    modal->journal = &journal;
    modal->setTouchEnabled(true);
    stage.scene->addChild(modal);
    // Would re-sort an ordinary pad; here the priority given by the override has to stand.
    modal->setTouchPriority(50);
    // Null stands for "not registered", which the check after the removal relies on.
    const int32_t* priority = TouchDispatcher::sharedDispatcher()->priorityOf(modal);
    ASSERT_NE(priority, nullptr);
    EXPECT_EQ(*priority, Modal::kOwnPriority);

    // Leaving the stage drops the registration; touches and drawing go on while paused.
    Director::sharedDirector()->pause();
    Finger({1, 1}).tap();
    EXPECT_THAT(journal, ElementsAre("began modal", "ended modal"));
    modal->removeFromParent();
    EXPECT_EQ(TouchDispatcher::sharedDispatcher()->priorityOf(modal), nullptr);
}

TEST(Touches, AButtonMayDestroyItsOwnSceneInItsCallback) {
    std::vector<std::string> journal;
    Director* director = Director::sharedDirector();
    {
        Scene* scene = Scene::create();
        Pad* button = Pad::create("button", &journal, 0, true);
        Pad* other = Pad::create("other", &journal, 0, false);
        scene->addChild(other);
        scene->addChild(button);
        // The scene is replaced and the running one emptied while the button's own handler is
        // still on the call stack.
        button->onEnded = [director] {
            director->replaceScene(Scene::create());
            director->getRunningScene()->removeAllChildren();
        };
        // The pointer is captured by value, since the variable ends with this block, before the
        // first touch. The button registered later and is asked first, so other is removed before
        // its turn and notes nothing.
        button->onBegan = [other] { other->removeFromParent(); };
        director->runWithScene(scene);
        Stage::frames(1);
    }
    const Finger finger({1, 1});
    finger.down();
    finger.up();
    Stage::frames(2);
    // The button and the sibling it removed are gone; the handlers list holds nothing stale.
    EXPECT_THAT(journal, ElementsAre("began button", "ended button"));
    finger.tap();
    EXPECT_EQ(journal.size(), 2u);
}

TEST(Touches, TheDispatcherIgnoresVisibilityAndLeavingTheStageDropsAnyLayer) {
    Stage stage;
    std::vector<std::string> journal;
    Pad* hidden = Pad::create("hidden", &journal, 0, true);
    hidden->setVisible(false);
    stage.scene->addChild(hidden);
    // Not made by Pad::create, so the same settings follow by hand, with touch enabled last.
    LatePad* late = create<LatePad>();
    late->label = "late";
    late->journal = &journal;
    late->setTouchMode(Layer::TouchMode::OneByOne);
    late->setTouchPriority(-1);
    late->setSwallowsTouches(false);
    late->setTouchEnabled(true);
    stage.scene->addChild(late);
    Finger({1, 1}).tap();
    EXPECT_THAT(journal, ElementsAre("began late", "began hidden", "ended late", "ended hidden"));

    journal.clear();
    // Removal has to find this registration in spite of the base in front of Pad; otherwise the
    // next tap would still be noted.
    late->removeFromParent();
    hidden->removeFromParent();
    Finger({1, 1}).tap();
    EXPECT_TRUE(journal.empty());
}
