/*
 * Checks the effect table and its sprite sheets, timed, single and looping playback, the effect
 * queue, floating pictures, the screen shake and the placed interface pictures. Most tests put
 * sprites on a Stage and step it by whole frames at 60 a second, while effects run at 35 or 17.5
 * frames a second, so the step counts are chosen to fall just before or after an expected change.
 * The resources, caches and layers used are shared instances, and state left in them carries over
 * to later tests.
 */
#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "GameManager.h"
#include "Global.h"
#include "ResourcesManager/EffectResource.h"
#include "ResourcesManager/ShakeAction.h"
#include "ResourcesManager/UIResources.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tests/tutorial/TutorialFixtures.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace engine;

namespace {

constexpr int kFramesASecond = 60;

class Effects : public testing::Test {
protected:
    Effects() {
        FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        Global::_ui_middle = {480, 320};
    }
    // The queue test registers a town that it holds only for its own length; the shared manager
    // must not keep pointing to it.
    ~Effects() override { GameManager::sharedInstance()->setCommunityLayer(nullptr); }

    static EffectResource* effects() { return EffectResource::sharedInstance(); }

    CapturedLog m_log;
    Stage m_stage;
};

// The sheets are drawn to the table: each effect has exactly its frames, 01 up to its count.
TEST_F(Effects, EverySheetHoldsTheFramesOfItsEffectAndNoMore) {
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // Indexed by id - 1, since effect ids start at 1.
    const unsigned expected[] = {33, 20, 30, 40, 24, 30, 25, 20, 16, 16, 32, 24, 32, 15, 8, 25,
                                 16, 20, 18, 40, 40, 20, 40, 16, 30, 30, 35, 24, 30, 28, 33};
    for (uint32_t id = 1; id <= 31; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(effects()->frameCount(id), expected[id - 1]);
        ASSERT_TRUE(cache->addSpriteFramesWithFile(EffectResource::sheetName(id)));
        for (unsigned frame = 1; frame <= expected[id - 1]; ++frame) {
            EXPECT_TRUE(cache->hasSpriteFrame(EffectResource::frameName(id, frame))) << frame;
        }
        EXPECT_FALSE(cache->hasSpriteFrame(EffectResource::frameName(id, expected[id - 1] + 1)));
    }
    // Ids outside 1 to 31 are turned away quietly: a count of 0, null results, nothing queued and
    // no problem logged.
    EXPECT_EQ(effects()->frameCount(32), 0u);
    EXPECT_EQ(effects()->spriteWithEffect(32, true, false), nullptr);
    EXPECT_EQ(effects()->createEffectAnimate(0), nullptr);
    effects()->showEffectInQueue(32, true);
    EXPECT_EQ(effects()->queuedCount(), 0u);
    EXPECT_TRUE(m_log.problems().empty());
}

TEST_F(Effects, ATimedEffectRepeatsForWholeRunsAtTheUsualFrameTimeAndTheSlowOnesTakeTwiceAsLong) {
    // Runs are counted at the usual 1/35 s a frame even for the slow effects, which then take
    // twice as long. Effect 15 has 8 frames, so 1.0 s holds 4.375 runs, cut to 4; at 2/35 s a
    // frame those last 1.83 s, longer than was asked for. Effect 5 fits 2.9 runs into 2 s and also
    // gets 2.
    struct Timed {
        uint32_t id;
        float seconds;
        float expected;
    };
    // 2.0 s of effect 6 is 2.33 runs of 30 frames, cut to 2, at 2/35 s a frame; effect 5 has 24 frames.
    const Timed cases[] = {{6, 2.0f, 2 * 30 * 2 / 35.0f}, {15, 1.0f, 4 * 8 * 2 / 35.0f}, {5, 2.0f, 2 * 24 / 35.0f}};
    for (const Timed& timed : cases) {
        // A float here asks for a length in seconds; the tests below pass a bool in its place,
        // which chooses between looping and a single run.
        Sprite* sprite = effects()->spriteWithEffect(timed.id, timed.seconds, false);
        ASSERT_NE(sprite, nullptr);
        const auto* repeat = dynamic_cast<Repeat*>(sprite->getActionByTag(EffectResource::kEffectActionTag));
        ASSERT_NE(repeat, nullptr);
        EXPECT_NEAR(repeat->getDuration(), timed.expected, 1e-4) << timed.id;
    }
}

TEST_F(Effects, AnEffectPlayedOnceLeavesAndDropsItsSheetAndALoopGoesOn) {
    // Held, so that it can be looked at once it has left.
    const Retained<Sprite> once = effects()->spriteWithEffect(9, false, true);
    // The first flag loops the effect and the second removes it at its end. With neither set, the
    // sprite plays once and stays on its last frame.
    Sprite* loop = effects()->spriteWithEffect(10, true, false);
    Sprite* kept = effects()->spriteWithEffect(11, false, false);
    ASSERT_TRUE(once && loop && kept);
    m_stage.scene->addChild(once);
    m_stage.scene->addChild(loop);
    m_stage.scene->addChild(kept);
    // 16 frames at 1/35 s, 0.46 s.
    Stage::frames(kFramesASecond / 3);
    EXPECT_EQ(once->getParent(), m_stage.scene.get());
    // Ten more frames make 0.5 s, just past the end of the run.
    Stage::frames(kFramesASecond / 6);
    EXPECT_EQ(once->getParent(), nullptr);
    // The frames of effect 9 must be gone from the cache too, not just the sprite from the scene.
    EXPECT_FALSE(SpriteFrameCache::sharedSpriteFrameCache()->hasSpriteFrame(EffectResource::frameName(9, 1)));
    Stage::frames(2 * kFramesASecond);
    EXPECT_EQ(loop->getParent(), m_stage.scene.get());
    EXPECT_NE(loop->getActionByTag(EffectResource::kEffectActionTag), nullptr);
    EXPECT_EQ(kept->getParent(), m_stage.scene.get());
    // Effect 11 has 32 frames and ended after 0.91 s, so its last frame should still be showing.
    EXPECT_TRUE(kept->isFrameDisplayed(
        SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(EffectResource::frameName(11, 32))));
}

TEST_F(Effects, TheQueueShowsOneEffectASecondAndTheLevelUpBurstOnTheTownHero) {
    TutorialJournal journal;
    const Retained<TutorialTownStandIn> town = make<TutorialTownStandIn>(&journal);
    Node* hero = Node::create();
    hero->setContentSize({80, 150});
    town->hero = hero;
    town->addChild(hero);
    m_stage.scene->addChild(town);
    GameManager::sharedInstance()->setCommunityLayer(town.get());
    KvTopLayer* top = KvTopLayer::getInstance();
    m_stage.scene->addChild(top, 128);
    // The top layer is shared and may already have children, so the checks count from here.
    const size_t before = top->getChildrenCount();

    // Ties the queue to the town, whose removal at the end of the test empties it.
    effects()->updateEffectInQueue(town);
    effects()->showEffectInQueue(1, false);
    effects()->showEffectInQueue(EffectResource::kLevelUpEffect, false);
    effects()->showEffectInQueue(2, false);
    // The first effect does not wait for a second to pass; it appears within these few frames.
    Stage::frames(3);
    EXPECT_EQ(top->getChildrenCount(), before + 1);
    EXPECT_EQ(top->getChildren().back()->getPosition(), Point(480, 320));
    EXPECT_EQ(top->getChildren().back()->getZOrder(), 128);
    // 57 frames in all, still short of a second, so the second effect must not be out yet. The 8
    // frames after that carry the count to 65.
    Stage::frames(kFramesASecond - 6);
    EXPECT_EQ(hero->getChildrenCount(), 0u);
    Stage::frames(8);
    ASSERT_EQ(hero->getChildrenCount(), 1u);
    Node* burst = hero->getChildren().front();
    // Placed within the hero, whose width of 80 puts the burst's x at the middle.
    EXPECT_EQ(burst->getPosition(), Point(40, 65));
    EXPECT_FLOAT_EQ(burst->getScale(), 0.7f);
    // Unchanged: the level-up burst went to the hero and not to the top layer.
    EXPECT_EQ(top->getChildrenCount(), before + 1);
    // 129 frames in all, past the second full second, so the third effect is out and the queue is
    // empty.
    Stage::frames(kFramesASecond + 4);
    EXPECT_EQ(top->getChildrenCount(), before + 2);
    EXPECT_EQ(effects()->queuedCount(), 0u);

    // Leaving the stage drops what still waits.
    effects()->showEffectInQueue(3, false);
    town->removeFromParent();
    EXPECT_EQ(effects()->queuedCount(), 0u);
    // Emptied and taken off the stage because the layer is shared, and later users would otherwise
    // find this test's effects on it.
    top->removeAllChildren();
    top->removeFromParentAndCleanup(false);
}

TEST_F(Effects, AFloatingPictureRisesLingersAndFadesAway) {
    const Retained<Sprite> floating = effects()->spriteWithActionFloat("public/public_btn_red.png", true);
    ASSERT_NE(floating, nullptr);
    floating->setPosition(100, 100);
    m_stage.scene->addChild(floating);
    // 91 frames, just over 1.5 s: the picture has risen 180 points from y 100 and is still fully
    // opaque. It is fading at about 3 s and gone by 3.5 s.
    Stage::frames(kFramesASecond * 3 / 2 + 1);
    EXPECT_NEAR(floating->getPositionY(), 280, 0.5);
    EXPECT_EQ(floating->getOpacity(), 255);
    Stage::frames(kFramesASecond * 3 / 2);
    EXPECT_LT(floating->getOpacity(), 255);
    Stage::frames(kFramesASecond / 2);
    EXPECT_EQ(floating->getParent(), nullptr);
}

TEST(ScreenShake, MovesOnlyUpAndDownFromWhereTheTargetWasWhenItStarted) {
    const Stage stage;
    Node* map = Node::create();
    map->setPosition(10, 50);
    stage.scene->addChild(map);
    ShakeAction* shake = ShakeAction::create(0.5f, {3, 4}, 10, 2, false);
    shake->startWithTarget(map);
    // Moved after the shake has started: x must stay at 77, which shows that the shake writes only
    // y, while y still swings around the 50 it had at the start.
    map->setPositionX(77);
    // A quarter of one of the ten oscillations.
    shake->update(0.025f);
    EXPECT_FLOAT_EQ(map->getPositionX(), 77);
    // The sine is almost 1 here, so y is about 52. The factor 6.28 is repeated as it stands,
    // because the tolerance is tight.
    EXPECT_NEAR(map->getPositionY(), 50 + 2 * std::sin(6.28f * 10 * 0.025f), 1e-4);

    ShakeAction* again = ShakeAction::create(0.5f, {}, 10, 2, true);
    again->startWithTarget(map);
    // The second shake swings around the height where the first one left the map, not around 50.
    const float start = map->getPositionY();
    again->update(0.5f);
    // With damping, the rate drops from 10 to 7.5 at 0.5 and the swing is divided by 2. The phase
    // of 3.75 turns gives a sine near -1, so the map ends about 1 below its start.
    const float damped = 2 * std::sin(6.28f * 0.5f * (10 - 0.5f * 10 * 0.5f)) / (2 * 0.5f + 1);
    EXPECT_NEAR(map->getPositionY(), start + damped, 1e-4);
    EXPECT_NE(dynamic_cast<ShakeAction*>(again->clone()), nullptr);
}

TEST(InterfacePictures, PlacedPicturesComeReadyAndTheBattleButtonsBare) {
    FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    // Set before the table is filled, since a position depends on it: picture 11005 is expected
    // 100 short of this width, at 1036.
    Global::_screen_width = 1136;
    UIResources* table = UIResources::sharedInstance();
    table->initUIResources();
    const CapturedLog log;
    Sprite* backdrop = table->createUISpriteWithID(10001);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getPosition(), Point(480, 320));
    EXPECT_EQ(table->getUIResourceWithID(11005)->position, Point(1036, 100));
    EXPECT_FLOAT_EQ(table->getUIResourceWithID(11011)->scale, 0.85f);
    Sprite* jump = table->createUISpriteWithID(11007);
    ASSERT_NE(jump, nullptr);
    // Button 11007 comes with neither place nor scale applied, unlike the backdrop, so its user
    // has to set both.
    EXPECT_EQ(jump->getPosition(), Point(0, 0));
    EXPECT_FLOAT_EQ(jump->getScale(), 1.0f);
    // An unknown id gives null and, unlike an unknown effect, a line in the log.
    EXPECT_EQ(table->createUISpriteWithID(12000), nullptr);
    EXPECT_TRUE(log.contains("can not find resource ID"));
    // Global outlives the test, so the width is set to 960 again for those that run later.
    Global::_screen_width = 960;
}

} // namespace
