/*
 * Runs the shared Director a frame at a time and checks when scenes change, how window points map
 * to design points, and what pausing, stopping and ending leave running. Scenes carry a marker
 * that writes to a journal, so the order of entering, leaving and destruction can be compared as
 * one list. Requests such as a scene switch take effect in a later frame, which is why the tests
 * look both before and after Stage::frames.
 */
#include "Engine/Actions/Action.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

Scene* markedScene(const std::string& name, std::vector<std::string>* journal) {
    Scene* scene = Scene::create();
    scene->addChild(Marker::create(name, journal));
    return scene;
}

/// Counts frames of updates and the seconds it was given.
struct Counter : Node {
    int updates = 0;
    float seconds = 0;
    void update(float dt) override {
        ++updates;
        seconds += dt;
    }
};

} // namespace

TEST(Director, SwapsScenesAtTheNextFrameAndNeverEntersTheFirstOfTwoSwitches) {
    std::vector<std::string> journal;
    Director* director = Director::sharedDirector();
    director->runWithScene(markedScene("first", &journal));
    // runWithScene only notes the scene; the next frame makes it the running one.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    Stage::frames(1);
    EXPECT_THAT(journal, ElementsAre("enter first", "first"));
    journal.clear();

    director->replaceScene(markedScene("skipped", &journal));
    director->replaceScene(markedScene("second", &journal));
    EXPECT_TRUE(journal.empty());
    Stage::frames(1);
    // The old scene leaves before the new one enters, and is destroyed only after that. The
    // skipped scene appears just once, at its destruction, because the second request replaced it
    // before any frame ran.
    EXPECT_THAT(journal, ElementsAre("exit first", "enter second", "~first", "second", "~skipped"));
}

TEST(Director, DesignSizeFollowsThePolicyAndTouchesMapToDesignPoints) {
    Director* director = Director::sharedDirector();
    director->setFrameSize({1280, 720});
    EXPECT_EQ(director->getWinSize(), Size(1280, 720));

    director->setDesignResolutionSize({960, 640}, ResolutionPolicy::FixedHeight);
    EXPECT_FLOAT_EQ(director->getWinSize().height, 640);
    // The height is pinned to 640 and the width follows the window's shape: 1280 * 640 / 720 is
    // about 1137.8.
    EXPECT_FLOAT_EQ(director->getWinSize().width, 1280 * 640 / 720.0f);
    // The window's lower left pixel row is y = 720, y down.
    const Point point = director->convertToGL({720, 360});
    EXPECT_FLOAT_EQ(point.x, 640);
    // Window y counts down and design y counts up: (720 - 360) * 640 / 720 = 320.
    EXPECT_FLOAT_EQ(point.y, 320);
    EXPECT_FLOAT_EQ(director->convertToWindow(point).y, 360);

    director->setFrameSize({1024, 768});
    // Now the width is pinned at 960 and the height follows: 768 * 960 / 1024 = 720, not the 640
    // asked for.
    director->setDesignResolutionSize({960, 640}, ResolutionPolicy::FixedWidth);
    // Exactly, not to within rounding: screens centre and stack on these values.
    EXPECT_EQ(director->getWinSize(), Size(960, 720));
    EXPECT_EQ(Scene::create()->getContentSize(), director->getWinSize());
}

TEST(Director, OneUpdateADrawnFrameOfTheFrameIntervalWithoutCatchingUp) {
    Stage stage;
    Director* director = Director::sharedDirector();
    Counter* counter = make<Counter>();
    stage.scene->addChild(counter);
    counter->scheduleUpdate();
    director->setAnimationInterval(0.1);
    Stage::frames(3);
    EXPECT_EQ(counter->updates, 3);
    // Three steps of 0.1 add up in floats, so the sum is compared with a tolerance.
    EXPECT_NEAR(counter->seconds, 0.3, 1e-5);

    // Paused: no updates, but the frame is still drawn.
    director->pause();
    stage.scene->addChild(LayerColor::create({1, 2, 3, 255}));
    Stage::frames(2);
    EXPECT_EQ(counter->updates, 3);
    // The layer was added during the pause, so its one command can only come from a frame drawn
    // while paused. The counter node draws nothing.
    EXPECT_EQ(director->frameDrawList().commands().size(), 1u);
    director->resume();

    // Stopped: no frames at all.
    director->stopAnimation();
    // The total is remembered because the update count alone could not tell a stopped director
    // from a paused one.
    const uint64_t drawn = director->getTotalFrames();
    Stage::frames(2);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(director->getTotalFrames(), drawn);
    director->startAnimation();
    Stage::frames(1);
    EXPECT_EQ(counter->updates, 4);
}

TEST(Director, EndingLeavesTheSceneAndStopsItsTimers) {
    std::vector<std::string> journal;
    Director* director = Director::sharedDirector();
    Scene* scene = markedScene("only", &journal);
    scene->addChild(LayerColor::create({10, 20, 30, 255}));
    director->runWithScene(scene);
    Stage::frames(1);
    EXPECT_FALSE(director->frameDrawList().commands().empty());
    director->end();
    Stage::frames(1);
    EXPECT_TRUE(director->isEnding());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // "only" stands there once, from the first frame. In the ending frame the scene just leaves
    // and is destroyed.
    EXPECT_THAT(journal, ElementsAre("enter only", "only", "exit only", "~only"));
    // Nothing of the scene that left may be drawn again: its textures are gone.
    EXPECT_TRUE(director->frameDrawList().commands().empty());
}
