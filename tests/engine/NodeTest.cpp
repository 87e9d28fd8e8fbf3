/*
 * Pins down how nodes find, order, place and remove their children, and how timers run on nodes
 * and on other counted objects. Small node types count calls or act from a callback or destructor,
 * and the tests watch them through counters, weak pointers or the journal shared by Marker nodes.
 * Tests that need a running scene build a Stage first and move time on by playing frames. Where
 * lifetime matters, a node is held in Retained, or the autorelease pool is drained before the
 * removal.
 */
#include "Engine/Actions/Action.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Scheduler.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// Counts its timer's runs; the reaction may change the timer from inside the call.
struct Ticker : Node {
    int runs = 0;
    std::function<void(Ticker&)> reaction;

    // The run is counted before the reaction, so a reaction that reads the counter sees the
    // current run included.
    void tick() {
        ++runs;
        if (reaction) {
            reaction(*this);
        }
    }
    // Builds a new value on each call. Timers are matched by object and method, so a later value
    // can cancel or change a timer started with an earlier one.
    Tick callback() { return {this, &Ticker::tick}; }
};

/// Tells when the virtual removal was taken.
struct Screen : Node {
    int virtualRemovals = 0;
    void removeFromParent() override {
        ++virtualRemovals;
        Node::removeFromParent();
    }
};

/// Removes a sibling from its destructor, as a screen that hands on the tutorial does.
struct Neighbour : Node {
    // Weak, as the sibling may die first; get() then gives null and the destructor does nothing.
    Weak<Node> sibling;
    ~Neighbour() override {
        if (Node* other = sibling.get()) {
            other->removeFromParent();
        }
    }
};

// Rounds to three decimals, as rotation leaves small float remainders: 199.99996 becomes 200 and
// can be compared exactly.
Point near(Point point) {
    return {std::round(point.x * 1000) / 1000, std::round(point.y * 1000) / 1000};
}

} // namespace

TEST(NodeTags, AnyValueIsATagAndLookUpGivesTheFirstDirectChild) {
    Retained<Node> parent = Node::create();
    EXPECT_EQ(Node::create()->getTag(), kNoTag);
    for (const int32_t tag : {0, 1, -2, INT32_MAX, INT32_MIN}) {
        Node* first = Node::create();
        Node* second = Node::create();
        Node* grandchild = Node::create();
        Node* holder = Node::create();
        // The grandchild carries the same tag and its holder comes before the direct matches, so a
        // search that went into subtrees would return it instead.
        holder->addChild(grandchild, 0, tag);
        parent->addChild(holder);
        parent->addChild(first, 0, tag);
        parent->addChild(second, 0, tag);
        EXPECT_EQ(parent->getChildByTag(tag), first) << tag;
        parent->removeAllChildren();
    }
    EXPECT_EQ(parent->getChildByTag(0), nullptr);
}

TEST(NodeOrder, NegativeZDrawsBehindTheParentAndEqualZKeepsInsertionOrder) {
    Stage stage;
    std::vector<std::string> journal;
    Marker* parent = Marker::create("parent", &journal);
    stage.scene->addChild(parent);
    for (const auto& [name, z] :
         std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}, {"f", 0}}) {
        parent->addChild(Marker::create(name, &journal), z);
    }
    // No frame has been drawn since the adds, and index 0 is still the first child added, not the
    // lowest z. A reorder counts as a new insertion even at the same z: a, c, f becomes c, f, a.
    parent->reorderChild(parent->getChildren()[0], 0); // "a" moves behind its equals
    journal.clear();
    Stage::frames(1);
    EXPECT_THAT(journal, ElementsAre("b", "e", "parent", "c", "f", "a", "d"));
}

TEST(NodeGeometry, ChildrenArePlacedFromTheParentsLowerLeft) {
    Retained<Node> parent = Node::create();
    parent->setContentSize({100, 50});
    parent->setAnchorPoint(kAnchorCenter);
    parent->setPosition(200, 100);
    Node* child = Node::create();
    child->setPosition(10, 20);
    parent->addChild(child);
    // The parent's lower left is (200 - 50, 100 - 25) = (150, 75); the child's (10, 20) is added
    // to that.
    EXPECT_EQ(near(child->convertToWorldSpace({})), Point(160, 95));
    EXPECT_EQ(near(child->convertToNodeSpace({160, 95})), Point(0, 0));
    EXPECT_EQ(parent->boundingBox(), Rect(150, 75, 100, 50));

    // Clockwise degrees, about the anchor.
    parent->setRotation(90);
    // A quarter turn clockwise takes ten to the right into ten down, from (200, 100) to (200, 90).
    EXPECT_EQ(near(parent->convertToWorldSpaceAR({10, 0})), Point(200, 90));
    EXPECT_EQ(near(parent->convertToNodeSpaceAR({200, 90})), Point(10, 0));
    parent->setRotation(0);
    parent->setScale(2);
    EXPECT_EQ(parent->boundingBox(), Rect(100, 50, 200, 100));

    // Layers and scenes ignore the anchor for their position.
    Layer* layer = Layer::create();
    layer->setPosition(5, 5);
    EXPECT_EQ(layer->boundingBox().origin, Point(5, 5));
    EXPECT_EQ(layer->getContentSize(), Director::sharedDirector()->getWinSize());
}

TEST(NodeRemoval, TheVirtualFormIsTheOnlyOneThatGoesThroughTheOverride) {
    Retained<Node> parent = Node::create();
    // Returned as Retained, since the parent's hold ends with the removal and the counter is still
    // read afterwards.
    const auto added = [&] {
        Screen* screen = make<Screen>();
        parent->addChild(screen);
        return Retained<Screen>(screen);
    };
    Retained<Screen> screen = added();
    screen->removeFromParent();
    EXPECT_EQ(screen->virtualRemovals, 1);
    EXPECT_EQ(screen->getParent(), nullptr);

    // A new screen, so its counter starts at zero and has to stay there through the three other
    // ways of removal.
    screen = added();
    screen->removeFromParentAndCleanup(true);
    parent->addChild(screen);
    parent->removeChild(screen);
    parent->addChild(screen);
    screen->removeFromParentAndCleanup(false);
    EXPECT_EQ(screen->virtualRemovals, 0);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // A parentless node: nothing happens.
    screen->removeFromParent();
    screen->removeFromParentAndCleanup(true);
    EXPECT_EQ(screen->virtualRemovals, 1);
}

TEST(NodeRemoval, ARemovedNodeDiesAtOnceAndItsDestructorMayRemoveOthers) {
    Stage stage;
    std::vector<std::string> journal;
    Neighbour* neighbour = make<Neighbour>();
    Marker* sibling = Marker::create("sibling", &journal);
    Marker* other = Marker::create("other", &journal);
    stage.scene->addChild(neighbour);
    stage.scene->addChild(sibling);
    stage.scene->addChild(other);
    neighbour->sibling = sibling;
    // Creation leaves references in the pool; without the drain they would keep the neighbour
    // alive past its removal.
    drainAutoreleasePool();
    journal.clear();

    const Weak<Node> watched = neighbour;
    neighbour->removeFromParent();
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_THAT(journal, ElementsAre("exit sibling", "~sibling"));

    // Removing all children while their destructors remove each other.
    Neighbour* first = make<Neighbour>();
    stage.scene->addChild(first);
    first->sibling = other;
    drainAutoreleasePool();
    journal.clear();
    // Whether other goes through the scene or through the destructor of first, it must leave and
    // die just once.
    stage.scene->removeAllChildren();
    EXPECT_EQ(stage.scene->getChildrenCount(), 0u);
    EXPECT_THAT(journal, ElementsAre("exit other", "~other"));
}

TEST(NodeStage, AddingToTheStageEntersAtOnceAndWhatWasStartedOffStageWaits) {
    Stage stage;
    Retained<Ticker> ticker = make<Ticker>();
    ticker->schedule(ticker->callback());
    Stage::frames(3);
    EXPECT_EQ(ticker->runs, 0);
    EXPECT_FALSE(ticker->isRunning());

    stage.scene->addChild(ticker);
    EXPECT_TRUE(ticker->isRunning());
    // One run per frame from here on; the three frames off stage are not made up for.
    Stage::frames(3);
    EXPECT_EQ(ticker->runs, 3);
}

TEST(NodeStage, RemovalWithoutCleanUpPausesAndWithCleanUpStopsRecursively) {
    Stage stage;
    Retained<Node> holder = Node::create();
    Retained<Ticker> ticker = make<Ticker>();
    holder->addChild(ticker);
    stage.scene->addChild(holder);
    ticker->schedule(ticker->callback());
    Stage::frames(2);
    ASSERT_EQ(ticker->runs, 2);

    holder->removeFromParentAndCleanup(false);
    EXPECT_FALSE(ticker->isRunning());
    Stage::frames(2);
    EXPECT_EQ(ticker->runs, 2);
    // Adding it again resumes the timer: 2 + 2 runs, with the two paused frames left out.
    stage.scene->addChild(holder);
    Stage::frames(2);
    EXPECT_EQ(ticker->runs, 4);

    // Only holder is removed, yet the timer of its child is cancelled too, so coming back brings
    // no more runs.
    holder->removeFromParentAndCleanup(true);
    stage.scene->addChild(holder);
    Stage::frames(2);
    EXPECT_EQ(ticker->runs, 4);
}

TEST(NodeStage, VisibilityAndLookDoNotReachChildren) {
    Retained<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(10);
    parent->setColor(kRed);
    EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_EQ(child->getColor(), kWhite);
    // No scene runs here: the answer comes from the visible flags of the node and its ancestors,
    // not from being on stage.
    EXPECT_TRUE(child->isVisibleOnScreen());
    parent->setVisible(false);
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleOnScreen());
}

TEST(Timers, FirstRunComesOneIntervalLaterAndRepeatNMeansNPlusOneRuns) {
    Stage stage;
    // Each frame moves timers on by this interval, so four frames make one second.
    Director::sharedDirector()->setAnimationInterval(0.25);
    Ticker* ticker = make<Ticker>();
    stage.scene->addChild(ticker);
    ticker->schedule(ticker->callback(), 1.0f, 2);
    Stage::frames(3);
    EXPECT_EQ(ticker->runs, 0);
    Stage::frames(1);
    EXPECT_EQ(ticker->runs, 1);
    // Twenty frames are 5 s, enough to show that after the first run and two repeats a fourth does
    // not come.
    Stage::frames(20);
    EXPECT_EQ(ticker->runs, 3);

    // With a delay: the delay, then one whole interval.
    Ticker* late = make<Ticker>();
    stage.scene->addChild(late);
    // A delay of 1 s plus an interval of 0.5 s is 1.5 s, the sixth frame; after five only 1.25 s
    // have passed.
    late->schedule(late->callback(), 0.5f, kRepeatForever, 1.0f);
    Stage::frames(5);
    EXPECT_EQ(late->runs, 0);
    Stage::frames(1);
    EXPECT_EQ(late->runs, 1);

    Ticker* once = make<Ticker>();
    stage.scene->addChild(once);
    once->scheduleOnce(once->callback(), 0.5f);
    Stage::frames(10);
    EXPECT_EQ(once->runs, 1);
}

TEST(Timers, SchedulingAgainChangesOnlyTheIntervalAndATimerMayCancelOrRearmItself) {
    Stage stage;
    Director::sharedDirector()->setAnimationInterval(0.5);
    Ticker* ticker = make<Ticker>();
    stage.scene->addChild(ticker);
    ticker->schedule(ticker->callback(), 1.0f, 1);
    ticker->schedule(ticker->callback(), 0.5f, kRepeatForever); // still two runs
    Stage::frames(10);
    EXPECT_EQ(ticker->runs, 2);

    Ticker* quitter = make<Ticker>();
    stage.scene->addChild(quitter);
    quitter->reaction = [](Ticker& self) { self.unschedule(self.callback()); };
    quitter->schedule(quitter->callback());
    Stage::frames(5);
    EXPECT_EQ(quitter->runs, 1);

    // A once-timer that arms itself again from its own run.
    Ticker* again = make<Ticker>();
    stage.scene->addChild(again);
    // Runs 1 and 2 arm the timer again, run 3 does not. The once-timer that is just ending must
    // not take the newly armed one with it.
    again->reaction = [](Ticker& self) {
        if (self.runs < 3) {
            self.scheduleOnce(self.callback(), 0);
        }
    };
    again->scheduleOnce(again->callback(), 0);
    Stage::frames(10);
    EXPECT_EQ(again->runs, 3);
}

TEST(Timers, AnyCountedObjectIsATargetAndATimerEndsWithIt) {
    Stage stage;
    struct Plain : Object {
        int runs = 0;
        void tick() { ++runs; }
    };
    Retained<Plain> plain = make<Plain>();
    Scheduler* scheduler = Scheduler::sharedInstance();
    const Scheduler::Tick tick(plain.get(), &Plain::tick);
    scheduler->schedule(tick, 0, kRepeatForever, 0, false);
    EXPECT_TRUE(scheduler->isScheduled(tick));
    Stage::frames(2);
    EXPECT_EQ(plain->runs, 2);
    scheduler->pauseTarget(plain);
    Stage::frames(2);
    EXPECT_EQ(plain->runs, 2);
    scheduler->resumeTarget(plain);
    Stage::frames(1);
    EXPECT_EQ(plain->runs, 3);
    // The scheduler does not keep its target alive, so dropping this reference ends the timer
    // without an unschedule call. From then on tick serves only as a key to ask with.
    plain = nullptr;
    Stage::frames(2);
    EXPECT_FALSE(scheduler->isScheduled(tick));
}
