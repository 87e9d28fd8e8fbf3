/*
 * Runs actions on nodes of a test stage and checks the positions, colours, callbacks and numbers
 * of running actions they leave. Time moves only through Stage::frames, and QuarterStage makes
 * each frame a quarter of a second, so expected values follow from counting frames: an action of
 * one second is under way after three and done after four. Recorder shows the fractions that
 * easings, sequences and repeats hand to the action inside them. Listener notes callbacks and can
 * react from within one, which lets the tests stop and start actions while others are being
 * stepped.
 */
#include "Engine/Actions/ActionManager.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Scene/Node.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

// A power of two has an exact binary form, so four of these sum to exactly 1. With a tenth,
// rounding could move an action's end to a neighbouring frame.
constexpr double kQuarter = 0.25;

/// A stage whose frames last a quarter of a second, so that times add up exactly.
struct QuarterStage : Stage {
    // The base Stage is built before this body runs; the interval is set on the shared director,
    // not on the stage itself.
    QuarterStage() { Director::sharedDirector()->setAnimationInterval(kQuarter); }

    // Gives a fresh node already in the scene. The caller gets a plain pointer and relies on the
    // scene to keep the node alive.
    Node* node() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
};

/// Notes the fractions it is given, as a game's own action would use them.
struct Recorder : ActionInterval {
    // Not owned: the vector belongs to the test and must live for as long as the action can still
    // be stepped.
    std::vector<float>* fractions = nullptr;

    static Recorder* create(float duration, std::vector<float>* fractions) {
        Recorder* recorder = make<Recorder>();
        recorder->initWithDuration(duration);
        recorder->fractions = fractions;
        return recorder;
    }
    void update(float fraction) override { fractions->push_back(fraction); }
    // A clone writes to the same vector as its source, so the fractions of both would mix in one
    // list.
    Recorder* clone() const override { return create(m_duration, fractions); }
};

/// A screen whose callbacks the actions call.
struct Listener : Node {
    std::vector<std::string> heard;
    // Optional; runs inside the callback, after the call was noted, and so while the action that
    // called is still being stepped.
    std::function<void(Node*)> reaction;

    void hear(Node* sender) {
        // Notes whether a sender came along, so a call without its node shows up as a different
        // word in the expected list.
        heard.push_back(sender ? "call" : "null");
        if (reaction) {
            reaction(sender);
        }
    }
    CallFunc* call() { return CallFunc::create({this, &Listener::hear}); }
};

} // namespace

// Each case must take exactly one second, or be instant: the loop looks once after three frames
// and once after the fourth. Some starting values are chosen to tell near behaviours apart.
// Rotating from 350 to 10 goes 20 degrees forward and ends at 370, not at 10; scaling by 2 from
// 1.5 gives 3; blinking starts hidden, so the visible end must come from the action.
TEST(Actions, EachEndsAtItsValue) {
    QuarterStage stage;
    struct Case {
        const char* name;
        std::function<Action*()> action;
        std::function<void(Node*)> before;
        std::function<bool(const Node*)> reached;
    };
    const auto nothing = [](Node*) {};
    const std::vector<Case> cases = {
        {"move to",
         [] {
             return MoveTo::create(1, {30, 40});
         },
         nothing, [](const Node* n) { return n->getPosition() == Point(30, 40); }},
        {"scale to", [] { return ScaleTo::create(1, 2, 3); }, nothing,
         [](const Node* n) { return n->getScaleX() == 2 && n->getScaleY() == 3; }},
        {"scale by", [] { return ScaleBy::create(1, 2); }, [](Node* n) { n->setScale(1.5f); },
         [](const Node* n) { return n->getScaleX() == 3; }},
        {"rotate to, the short way", [] { return RotateTo::create(1, 10); }, [](Node* n) { n->setRotation(350); },
         [](const Node* n) { return n->getRotation() == 370; }},
        {"rotate by", [] { return RotateBy::create(1, -90); }, nothing,
         [](const Node* n) { return n->getRotation() == -90; }},
        {"fade to", [] { return FadeTo::create(1, 100); }, nothing,
         [](const Node* n) { return n->getOpacity() == 100; }},
        {"fade out", [] { return FadeOut::create(1); }, nothing, [](const Node* n) { return n->getOpacity() == 0; }},
        {"tint", [] { return TintTo::create(1, 10, 20, 30); }, nothing,
         [](const Node* n) {
             return n->getColor() == Color{10, 20, 30};
         }},
        {"blink ends visible", [] { return Blink::create(1, 3); }, [](Node* n) { n->setVisible(false); },
         [](const Node* n) { return n->isVisible(); }},
        {"instant: hide", [] { return Hide::create(); }, nothing, [](const Node* n) { return !n->isVisible(); }},
        {"instant: show", [] { return Show::create(); }, [](Node* n) { n->setVisible(false); },
         [](const Node* n) { return n->isVisible(); }},
        {"instant: place",
         [] {
             return Place::create({5, 6});
         },
         nothing, [](const Node* n) { return n->getPosition() == Point(5, 6); }},
        {"bezier to",
         [] {
             // The first two points only bend the path; the third is where the node must arrive.
             return BezierTo::create(1, {{0, 100}, {100, 100}, {100, 0}});
         },
         nothing, [](const Node* n) { return n->getPosition() == Point(100, 0); }},
        {"orbit", [] { return OrbitCamera::create(1, 1, 0, 0, 90, 0, 0); }, nothing,
         [](const Node* n) { return n->getOrbitAngle() == 90; }},
        {"eased move",
         [] {
             // Four moves of a quarter second fill the second, one frame each. Every easing must
             // end at its full 10 points, so the sum is 40; the small tolerance in the check
             // allows for rounding along the way.
             return Sequence::create(EaseInOut::create(MoveBy::create(0.25f, {10, 0}), 2),
                                     EaseSineInOut::create(MoveBy::create(0.25f, {10, 0})),
                                     EaseExponentialIn::create(MoveBy::create(0.25f, {10, 0})),
                                     EaseBackOut::create(MoveBy::create(0.25f, {10, 0})));
         },
         nothing, [](const Node* n) { return std::abs(n->getPositionX() - 40) < 1e-4f; }},
        {"spawn lasts as long as the longest",
         [] {
             // The move is done after two frames and its value must hold while the rotation goes
             // on to the fourth. The spawn counts as one running action until then.
             return Spawn::create(MoveTo::create(0.5f, {1, 1}), RotateTo::create(1, 45));
         },
         nothing, [](const Node* n) { return n->getPosition() == Point(1, 1) && n->getRotation() == 45; }},
    };
    for (const Case& c : cases) {
        Node* node = stage.node();
        c.before(node);
        node->runAction(c.action());
        Stage::frames(3);
        // The name of a case takes part in the check: one that begins with "instant" must have
        // finished by now, any other must still be running. A new instant action needs that
        // prefix, or this line expects it to be under way.
        EXPECT_EQ(node->numberOfRunningActions(), std::string_view(c.name).find("instant") == 0 ? 0u : 1u) << c.name;
        Stage::frames(1);
        EXPECT_TRUE(c.reached(node)) << c.name;
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << c.name;
    }
}

// Actions on one node must add their own share to the position instead of writing an absolute one:
// 100 and 20 make 120 across, while the shorter move adds 50 up. If each wrote its own start plus
// progress, the last one stepped would wipe out the others.
TEST(Actions, TwoMoveBysAddUpAndFadeInStartsFromNothing) {
    QuarterStage stage;
    Node* node = stage.node();
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 50}));
    node->runAction(MoveBy::create(1, {20, 0}));
    Stage::frames(4);
    EXPECT_EQ(node->getPosition(), Point(120, 50));

    node->setOpacity(200);
    node->runAction(FadeIn::create(1));
    Stage::frames(1);
    // A quarter of 255 is 63.75, rounded to 64. Starting from the opacity of 200 set above would
    // give a value above 200 instead.
    EXPECT_EQ(node->getOpacity(), 64);
    Stage::frames(3);
    EXPECT_EQ(node->getOpacity(), 255);

    // Blinking hides the node part of the time.
    std::vector<bool> seen;
    // Two blinks in a second last half a second each. The frames at 0.25 and 0.75 fall in the
    // middle of a blink and see the node; the one at 0.5 begins the second blink and finds it
    // hidden. At 1 a third blink would begin, but the action ends and leaves the node visible.
    node->runAction(Blink::create(1, 2));
    for (int i = 0; i < 4; ++i) {
        Stage::frames(1);
        seen.push_back(node->isVisible());
    }
    EXPECT_THAT(seen, ElementsAre(true, false, true, true));
}

TEST(Actions, ASubclassIsGivenTheFractionsOfItsTime) {
    QuarterStage stage;
    std::vector<float> fractions;
    Action* action = stage.node()->runAction(Recorder::create(1, &fractions));
    action->setTag(7);
    // runAction hands back the action it was given, so the tag can be set afterwards and the node
    // still finds it.
    EXPECT_EQ(action->getTarget()->getActionByTag(7), action);
    // Two frames more than the action lasts: the list must stop at 1 with no update after the end.
    // Run by itself, the action also gets no update at 0; its first fraction is that of the first
    // frame.
    Stage::frames(6);
    EXPECT_THAT(fractions, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));

    // Repeated twice, in a sequence after a wait; each part starts from 0 as the one before ends.
    fractions.clear();
    // The wait takes two frames and each round two more. Frame 2 ends the wait and starts the
    // first round at 0, frame 3 gives 0.5, frame 4 gives 1 and at once the 0 of the second round,
    // and frames 5 and 6 bring the rest. The last two frames must add nothing. A quarter of the
    // whole 1.5 seconds is no exact fraction, hence the comparison with a tolerance.
    stage.node()->runAction(
        Sequence::create(DelayTime::create(0.5f), Repeat::create(Recorder::create(0.5f, &fractions), 2)));
    Stage::frames(8);
    EXPECT_THAT(fractions, Pointwise(FloatNear(1e-6f), {0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f}));
}

TEST(Actions, SequencesCallInOrderAndZeroTimeEndsAtOnce) {
    QuarterStage stage;
    Listener* listener = make<Listener>();
    stage.scene->addChild(listener);
    Node* node = stage.node();
    // Parts without duration run in the frame in which the part before them ends: the first call
    // comes with the end of the move in frame 2, the hiding and the second call with the end of
    // the wait in frame 4.
    node->runAction(Sequence::create(MoveBy::create(0.5f, {10, 0}), listener->call(), DelayTime::create(0.5f),
                                     Hide::create(), listener->call()));
    Stage::frames(2);
    EXPECT_THAT(listener->heard, ElementsAre("call"));
    EXPECT_TRUE(node->isVisible());
    Stage::frames(2);
    EXPECT_THAT(listener->heard, ElementsAre("call", "call"));
    EXPECT_FALSE(node->isVisible());

    // Zero seconds and zero repeats: done within the first frame.
    listener->heard.clear();
    node->runAction(MoveTo::create(0, {1, 2}));
    node->runAction(Repeat::create(listener->call(), 0));
    node->runAction(Repeat::create(listener->call(), 3));
    node->runAction(Sequence::create(listener->call(), listener->call()));
    Stage::frames(1);
    EXPECT_EQ(node->getPosition(), Point(1, 2));
    // None from the repeat of zero, three from the repeat of three and two from the sequence, all
    // within one frame.
    EXPECT_EQ(listener->heard.size(), 5u);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The callback clears the node's actions while one of them, the sequence, is in the middle of its
// step. The sequence must then not go on to its last part, and the move begun after the clearing
// must not be swept away with the rest.
TEST(Actions, AnEndCallMayStopAllActionsOfItsNodeAndStartAnotherThatSurvives) {
    QuarterStage stage;
    Listener* listener = make<Listener>();
    stage.scene->addChild(listener);
    Node* node = stage.node();
    listener->reaction = [](Node* sender) {
        sender->stopAllActions();
        sender->runAction(MoveBy::create(1, {0, 40}));
    };
    // Run before the sequence, so in the second frame it is stepped first and reaches 45 degrees,
    // half of its 90, before the callback stops it.
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    node->runAction(Sequence::create(MoveBy::create(0.5f, {10, 0}), listener->call(), MoveBy::create(1, {99, 0})));
    Stage::frames(2);
    // Just the move started by the callback; the endless rotation and the sequence are both gone.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    Stage::frames(10);
    // The 10 comes from the sequence's first part and the 40 from the callback's move. An x of
    // more than 10 would mean that the part of 99 had begun.
    EXPECT_EQ(node->getPosition(), Point(10, 40));
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
}

TEST(Actions, ARetainedActionRunsAgainFromTheStartAndACloneRunsApart) {
    QuarterStage stage;
    Node* node = stage.node();
    // Held by the test, since the same action is run again after it has finished and its node no
    // longer needs it.
    const Retained<Action> move = MoveBy::create(0.5f, {10, 0});
    node->runAction(move);
    Stage::frames(5);
    node->runAction(move);
    Stage::frames(1);
    // The first run ended at 10 after two of its five frames; one frame of the second run adds
    // half of the next 10.
    EXPECT_EQ(node->getPosition(), Point(15, 0));
    // Run again while under way: it starts over from where the node is.
    node->runAction(move);
    Stage::frames(2);
    // The restart drops what was left of the second run and adds a full 10 to the 15 reached.
    // Finishing the old run as well would give 30.
    EXPECT_EQ(node->getPosition(), Point(25, 0));
    // Run on another node while under way: it leaves the first one where it got to.
    node->runAction(move);
    Stage::frames(1);
    Node* third = stage.node();
    // Read before the action starts, because the move is checked relative to it.
    const Point thirdStart = third->getPosition();
    third->runAction(move);
    Stage::frames(2);
    // One frame took the first node from 25 to 30. Moving the action to the third node ends it
    // here, so the two frames after that change only the third.
    EXPECT_EQ(node->getPosition(), Point(30, 0));
    EXPECT_EQ(third->getPosition(), thirdStart + Point(10, 0));
    EXPECT_EQ(ActionManager::sharedManager()->numberOfRunningActionsInTarget(node), 0u);

    const Retained<Action> sequence = Sequence::create(MoveBy::create(0.5f, {0, 10}), RotateBy::create(0.5f, 30));
    Node* other = stage.node();
    node->runAction(sequence);
    // The clone has its own target and progress, so the two nodes finish side by side. Running the
    // sequence itself here would take it away from the first node.
    other->runAction(sequence->clone());
    Stage::frames(4);
    EXPECT_EQ(other->getPosition(), Point(0, 10));
    EXPECT_EQ(other->getRotation(), 30);
    EXPECT_EQ(node->getRotation(), 30);
}

TEST(Actions, ForeverRepeatsUntilStoppedAndRemoveSelfEndsTheNode) {
    QuarterStage stage;
    Node* node = stage.node();
    // One round takes four frames, out and back. The fifth frame is the first of the second round
    // and stands at 5, so stopping there shows that the node stays where it got to, neither
    // finishing the round nor returning.
    node->runAction(
            RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0}))))
        ->setTag(3);
    Stage::frames(5);
    EXPECT_EQ(node->getPosition(), Point(5, 0));
    node->stopActionByTag(3);
    Stage::frames(2);
    EXPECT_EQ(node->getPosition(), Point(5, 0));

    // A weak reference does not keep the node alive, so it shows when the last owner lets go.
    const Weak<Node> watched = stage.node();
    watched->runAction(Sequence::create(DelayTime::create(0.25f), RemoveSelf::create(), Hide::create()));
    // Lets go of the references held by the pool. Otherwise the node would outlive its removal and
    // the check below would still find it.
    drainAutoreleasePool();
    // The wait ends in this frame and RemoveSelf follows at once, with Hide due behind it although
    // the node has already left its parent. After the frame nothing may hold the node any longer.
    Stage::frames(1);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST(Actions, EasingsKeepTheirEndsAndBendTheMiddle) {
    QuarterStage stage;
    struct Case {
        const char* name;
        ActionInterval* (*ease)(ActionInterval*);
        float atQuarter;
    };
    // The expected values are the curves at a quarter of the time. In-out with rate 2 gives half
    // of 0.5 squared, 0.125; the exponential gives 2 to the power 10 * (0.25 - 1), that is -7.5.
    // Back out uses t = 0.25 - 1 = -0.75, whose cube is -0.421875 and whose square is 0.5625, and
    // gives about 0.817, well ahead of the time.
    const Case cases[] = {
        {"in-out", [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 2); }, 0.125f},
        {"sine in-out", [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); },
         0.5f - 0.5f * std::cos(3.14159265f / 4)},
        {"exponential in", [](ActionInterval* a) -> ActionInterval* { return EaseExponentialIn::create(a); },
         std::pow(2.0f, -7.5f)},
        {"back out", [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); },
         -0.421875f * 2.70158f + 0.5625f * 1.70158f + 1},
    };
    for (const Case& c : cases) {
        std::vector<float> fractions;
        stage.node()->runAction(c.ease(Recorder::create(1, &fractions)));
        Stage::frames(4);
        // Ends the test on a wrong count, since the checks below index the first and the last
        // fraction.
        ASSERT_EQ(fractions.size(), 4u) << c.name;
        EXPECT_NEAR(fractions[0], c.atQuarter, 1e-5) << c.name;
        // Exact on purpose: a curve that ended at nearly 1 would leave the node just short of its
        // target.
        EXPECT_EQ(fractions[3], 1.0f) << c.name;
    }
}

TEST(Actions, StoppingAnActionMayStopActionsOfOtherNodes) {
    QuarterStage stage;
    /// Stops another node's action when it is stopped itself, as a linked effect does.
    struct Linked : DelayTime {
        Weak<Node> other;
        void stop() override {
            // Weak, so a node that has gone is simply passed over and this action still stops
            // itself.
            if (Node* node = other.get()) {
                node->stopAllActions();
            }
            DelayTime::stop();
        }
        Linked* clone() const override { return make<Linked>(); }
    };
    Node* first = stage.node();
    Node* second = stage.node();
    Linked* linked = make<Linked>();
    linked->initWithDuration(5);
    linked->other = second;
    first->runAction(linked);
    second->runAction(DelayTime::create(5));
    // Steps both waits once, so that they are under way when stopped.
    Stage::frames(1);
    // Stopping the linked action calls back into the stopping of the second node's actions before
    // the first call has returned, so the bookkeeping must bear being changed from within.
    first->stopAllActions();
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
    EXPECT_EQ(second->numberOfRunningActions(), 0u);
    // And while the frame steps them.
    linked = make<Linked>();
    // One frame long, so this time it ends by itself and its stop runs while the running actions
    // are being stepped. The second node's wait of five seconds could not have finished in two
    // frames; a count of zero shows that the link stopped it.
    linked->initWithDuration(0.25f);
    linked->other = second;
    first->runAction(linked);
    second->runAction(DelayTime::create(5));
    Stage::frames(2);
    EXPECT_EQ(second->numberOfRunningActions(), 0u);
}
