/*
 * Checks the two loading screens by running frames and reading their bars. The preloader advances
 * with each sprite sheet, holds the full bar for a second, then calls back and removes itself. The
 * other bar waits at 80 until it is told that loading is over, and then runs to its end.
 */
#include "Controlls/LoadingLayer.h"
#include "Controlls/ProgressLayer.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "tests/controlls/Touches.h"

using namespace engine;

namespace {

class Caller : public Object {
public:
    void onLoaded(Node* sender) { senders.push_back(sender); }
    void onDone() { ++done; }
    std::vector<Node*> senders;
    int done = 0;
};

const std::vector<std::string> kSheets{"action/hero_1_stay_a.plist", "action/hero_2_stay_a.plist",
                                       "action/hero_3_stay_a.plist", "item/items.plist"};

} // namespace

using Loading = OnStage;

TEST_F(Loading, ThePreloaderFillsOneQuarterASheetAndCallsBackASecondAfterTheLast) {
    // Sheets cached by earlier tests are dropped, so that finding a frame afterwards proves the
    // preloader loaded it.
    for (const std::string& sheet : kSheets) {
        SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(sheet);
    }
    Retained<Caller> caller = make<Caller>();
    Weak<ProgressLayer> layer =
        place(ProgressLayer::create("login_bkg.png", kSheets, false, {caller.get(), &Caller::onLoaded}), {480, 320});
    // Kept for comparing addresses only; the layer is gone by the time the callback's sender is
    // checked.
    const Node* made = layer.get();
    std::vector<float> shown;
    // Stops once all four sheets are in, and after 20 frames at the latest, so a preloader that
    // stalls cannot hang the test.
    for (int frame = 0; frame < 20 && layer->getLoaded() < 4; ++frame) {
        frames(1);
        shown.push_back(layer->getBar()->getPercentage());
    }
    frames(3);
    EXPECT_FLOAT_EQ(layer->getBar()->getPercentage(), 100);
    for (const float step : {25.0f, 50.0f, 75.0f}) {
        EXPECT_NE(std::ranges::find(shown, step), shown.end()) << step;
    }
    EXPECT_NE(SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("hero_3_0001.png"), nullptr);
    // The two waits fall on either side of the one-second hold: no call after 0.8, one call after
    // 1.2.
    seconds(0.8);
    EXPECT_TRUE(caller->senders.empty()) << "the full bar is held for a second";
    seconds(0.4);
    ASSERT_EQ(caller->senders.size(), 1u);
    EXPECT_EQ(caller->senders[0], made);
    EXPECT_EQ(layer.get(), nullptr) << "it removed itself";
}

TEST_F(Loading, APreloaderWithoutSheetsOrCallbackOnlyGoes) {
    Weak<ProgressLayer> layer = place(ProgressLayer::create("login_bkg.png", {}, false, {}), {480, 320});
    seconds(1.2);
    EXPECT_EQ(layer.get(), nullptr);
}

TEST_F(Loading, TheLoadingBarHoldsAtEightyUntilLoadingIsFinished) {
    Retained<Caller> caller = make<Caller>();
    Weak<LoadingLayer> layer = place(LoadingLayer::create({caller.get(), &Caller::onDone}), {0, 0});
    seconds(3);
    EXPECT_FLOAT_EQ(layer->getPercent(), 80);
    EXPECT_FLOAT_EQ(layer->getBar()->getPercentage(), 80);
    layer->setLoadingFinished();
    seconds(0.3);
    EXPECT_GT(layer->getPercent(), 80);
    seconds(1);
    EXPECT_EQ(caller->done, 1) << "closed at 99.9 and called once";
    EXPECT_EQ(layer.get(), nullptr);
    // More time passes to show that the callback is not repeated.
    seconds(0.5);
    EXPECT_EQ(caller->done, 1);
}
