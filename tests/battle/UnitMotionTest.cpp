/*
 * Checks the physics of a single unit frame by frame: falling, jumping, running, rolling and the
 * shadow's size. Gravity takes 1 from the vertical speed each frame before the unit moves, and the
 * expected numbers follow from that and from the fixture's speeds of 4 and 10.5. Positions are
 * those of the body's middle, so a unit 80 tall stands 40 above its ground.
 */
#include "Engine/Scene/Director.h"
#include "UnitFixture.h"

namespace {

using UnitMotion = UnitTest;

TEST_F(UnitMotion, aUnitInTheAirFallsOneMorePointEachFrameAndStandsOnTheGround) {
    TestUnit* unit = makeUnit({0, 200});
    step(unit);
    EXPECT_FLOAT_EQ(unit->getPositionY(), 199);
    step(unit);
    EXPECT_FLOAT_EQ(unit->getPositionY(), 197);
    // The bottom starts at 160, 60 above the ground. Falling 1 + 2 + ... + 11 = 66 covers that, so
    // 22 frames in all are enough.
    step(unit, 20);
    // The body's bottom rests just above the ground line.
    EXPECT_NEAR(unit->getUnitRect().minY(), FakeWorld::kGround, 0.001);
    EXPECT_TRUE(unit->isStanding());
    EXPECT_FLOAT_EQ(unit->getSpeed().y, 0);
}

TEST_F(UnitMotion, aJumpRisesFiftyPointsAndLandsOnTheTwentyFirstFrame) {
    TestUnit* unit = standing(0);
    const float ground = unit->getPositionY();
    ASSERT_TRUE(unit->moveJump());
    EXPECT_EQ(unit->getAction(), kRoleActionJumpUp);
    float top = ground;
    // Ten frames up and ten down, the last at -9.5, bring the unit back to its starting height. It
    // still falls then, and the next frame meets the ground.
    for (int frame = 1; frame <= 20; ++frame) {
        step(unit);
        top = std::max(top, unit->getPositionY());
        EXPECT_NE(unit->getAction(), kRoleActionLand) << frame;
    }
    // 9.5 + 8.5 + ... + 0.5 on the way up.
    EXPECT_NEAR(top - ground, 50, 1e-3);
    EXPECT_EQ(unit->getAction(), kRoleActionFall);
    step(unit);
    EXPECT_EQ(unit->getAction(), kRoleActionLand);
    EXPECT_NEAR(unit->getPositionY(), ground, 1e-3);
    step(unit, 6);
    EXPECT_EQ(unit->getAction(), kRoleActionStandby);
}

TEST_F(UnitMotion, aJumpNeedsGroundUnderFoot) {
    TestUnit* unit = makeUnit({0, 400});
    step(unit);
    EXPECT_FALSE(unit->moveJump());
    EXPECT_FALSE(unit->roll());
}

TEST_F(UnitMotion, runningOffAPlatformFallsOnTheNextFrame) {
    world.obstacles.push_back({{-100, 200, 200, 20}, 0});
    // The platform's top is at 220, so a middle at 260.001 puts the feet just above it.
    TestUnit* unit = makeUnit({60, 260.001f});
    step(unit);
    ASSERT_TRUE(unit->isStanding());
    unit->goForward();
    EXPECT_EQ(unit->getAction(), kRoleActionRun);
    int frames = 0;
    // The limit keeps a unit that fails to fall from running for ever.
    while (unit->getAction() == kRoleActionRun && frames < 100) {
        step(unit);
        ++frames;
    }
    EXPECT_EQ(unit->getAction(), kRoleActionFall);
    // The body's left side, from 40, clears the platform's right end at 100 on the fifteenth frame at 4 a frame.
    EXPECT_EQ(frames, 15);
}

TEST_F(UnitMotion, runningIntoAWallOnAPlatformStopsAtItsFace) {
    world.obstacles.push_back({{-500, 200, 1000, 20}, 0});
    world.obstacles.push_back({{100, 220, 50, 200}, 0});
    TestUnit* unit = makeUnit({0, 260.001f});
    step(unit);
    unit->goForward();
    // The right side starts at 20 and needs 20 frames at 4 to reach the wall at 100. The other 20
    // push against it.
    step(unit, 40);
    EXPECT_NEAR(unit->getUnitRect().maxX(), 100, 1e-3);
    EXPECT_TRUE(unit->isStanding());
}

TEST_F(UnitMotion, theRunTurnsTheUnitAndStopsWhenAsked) {
    TestUnit* unit = standing(0);
    unit->goBack();
    EXPECT_TRUE(unit->isFlipX());
    EXPECT_FLOAT_EQ(unit->getSpeed().x, -4);
    step(unit);
    unit->goForward();
    EXPECT_FALSE(unit->isFlipX());
    EXPECT_FLOAT_EQ(unit->getSpeed().x, 4);
    unit->stopRunning();
    EXPECT_EQ(unit->getAction(), kRoleActionStandby);
    EXPECT_EQ(unit->getIntent(), kRoleDirectionStop);
}

TEST_F(UnitMotion, aRollRunsAtTwiceTheSpeedAndEndsStanding) {
    TestUnit* unit = standing(0);
    ASSERT_TRUE(unit->roll());
    EXPECT_FLOAT_EQ(unit->getSpeed().x, 8);
    EXPECT_FALSE(unit->canUnderAttack());
    step(unit, 6);
    EXPECT_EQ(unit->getAction(), kRoleActionStandby);
}

TEST_F(UnitMotion, theShadowShrinksWithTheHeightAboveTheGround) {
    TestUnit* unit = makeUnit({0, 400});
    step(unit);
    const float height = unit->getUnitRect().minY() - FakeWorld::kGround;
    ASSERT_GT(height, 0);
    // The shadow is the unit's first child. After one step the body's bottom is at 359, so the
    // height is 259 and the scale 1 - 259 / 640, about 0.6.
    const auto* shadow = unit->getChildren().front().get();
    EXPECT_FLOAT_EQ(shadow->getScale(), 1 - height / 640);
}

} // namespace
