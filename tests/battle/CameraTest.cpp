/*
 * Feeds the battle camera single frames and checks the map offset and hero position it returns.
 * The hero's place on screen is his own x plus the map's x, which goes negative as the view moves
 * right, and the horizontal limits apply to that sum. Vertical easing is remembered inside the
 * camera between calls, so each test starts with a fresh one.
 */
#include "BattleScene/BattleCamera.h"

#include <gtest/gtest.h>

namespace {

constexpr float kWidth = 960;

// Foot height, standing and shaking keep the frame's defaults; the tests of vertical movement set
// them afterwards.
BattleCamera::Frame frameAt(float heroX, float mapX, float left = 0, float right = 5000) {
    BattleCamera::Frame frame;
    frame.hero = {heroX, 150};
    frame.map = {mapX, 0};
    frame.leftBorder = left;
    frame.rightBorder = right;
    frame.screenWidth = kWidth;
    frame.moveSpeed = 4;
    return frame;
}

TEST(BattleCamera, theHeroNearTheLeftEdgeIsKeptAt160WhileTheMapCanScroll) {
    BattleCamera camera;
    bool autoScroll = false;
    // On screen at 150: the map scrolls so that he stands at 160.
    const auto result = camera.follow(frameAt(650, -500), autoScroll);
    EXPECT_FLOAT_EQ(result.map.x, -490);
    EXPECT_FLOAT_EQ(result.heroX, 650);
}

TEST(BattleCamera, atTheLeftBorderTheHeroWalksOnTo80AndStopsThere) {
    BattleCamera camera;
    bool autoScroll = false;
    // 120 is already left of the 160 margin, but the map is at its left end and cannot scroll
    // further, so the hero may walk on until 80.
    EXPECT_FLOAT_EQ(camera.follow(frameAt(120, 0), autoScroll).heroX, 120);
    const auto held = camera.follow(frameAt(70, 0), autoScroll);
    EXPECT_FLOAT_EQ(held.map.x, 0);
    EXPECT_FLOAT_EQ(held.heroX, 80);
}

TEST(BattleCamera, theHeroRightOfTheMiddleStaysAtTheMiddleUntilTheRightBorder) {
    BattleCamera camera;
    bool autoScroll = false;
    // The hero is at 1000 - 400 = 600 on screen, past the middle at 480, so the map moves to 480 -
    // 1000 = -520.
    EXPECT_FLOAT_EQ(camera.follow(frameAt(1000, -400), autoScroll).map.x, -520);
    // The border is within half a screen: the map shows exactly up to it.
    EXPECT_FLOAT_EQ(camera.follow(frameAt(1000, -400, 0, 1400), autoScroll).map.x, -440);
    const auto held = camera.follow(frameAt(1350, -440, 0, 1400), autoScroll);
    EXPECT_FLOAT_EQ(held.map.x, -440);
    // The right side mirrors the left: he is held 80 short of the border, 1400 - 80.
    EXPECT_FLOAT_EQ(held.heroX, 1320);
}

TEST(BattleCamera, betweenTheClipsTheMapStays) {
    BattleCamera camera;
    bool autoScroll = false;
    // 700 - 400 = 300 lies between 160 and 480.
    EXPECT_FLOAT_EQ(camera.follow(frameAt(700, -400), autoScroll).map.x, -400);
}

TEST(BattleCamera, autoScrollRunsAtTheHerosSpeedAndStopsAtTheRightBorder) {
    BattleCamera camera;
    bool autoScroll = true;
    // On screen he is at 800, yet the map moves by one step of 4 and does not jump to centre him.
    EXPECT_FLOAT_EQ(camera.follow(frameAt(900, -100, 0, 2000), autoScroll).map.x, -104);
    EXPECT_TRUE(autoScroll);
    // The right border limits the scroll; the hero reaching the middle ends it.
    EXPECT_FLOAT_EQ(camera.follow(frameAt(1400, -1038, 0, 2000), autoScroll).map.x, -1040);
    // A full step would give -1042, but the limit is 960 - 2000 = -1040. That puts him at 360 on
    // screen, left of the middle, and follow clears the caller's flag.
    EXPECT_FALSE(autoScroll);
    autoScroll = true;
    // While auto scroll is on he is held at the border itself, not 80 before it.
    EXPECT_FLOAT_EQ(camera.follow(frameAt(2100, -1200, 0, 2000), autoScroll).heroX, 2000);
}

TEST(BattleCamera, landingHigherEasesTheMapDownOverSixtyFrames) {
    BattleCamera camera;
    bool autoScroll = false;
    auto frame = frameAt(700, -400);
    frame.footHeight = 90;
    frame.standing = true;
    float mapY = 0;
    for (int i = 0; i < 60; ++i) {
        frame.map.y = mapY;
        mapY = camera.follow(frame, autoScroll).map.y;
    }
    // A step of 60 / 60 a frame; the last frame only reaches the target.
    EXPECT_FLOAT_EQ(camera.targetY(), 60);
    EXPECT_NEAR(camera.cameraY(), 60, 1e-3);
    EXPECT_NEAR(mapY, -59, 1e-3);
    EXPECT_FLOAT_EQ(camera.step(), 0);
}

TEST(BattleCamera, aJumpOrAShakeDoesNotMoveTheMapVertically) {
    BattleCamera camera;
    bool autoScroll = false;
    auto frame = frameAt(700, -400);
    frame.footHeight = 120;
    frame.standing = false;
    EXPECT_FLOAT_EQ(camera.follow(frame, autoScroll).map.y, 0);
    frame.standing = true;
    frame.shaking = true;
    // A value other than zero tells a map left where it was from one reset to 0.
    frame.map.y = 7;
    EXPECT_FLOAT_EQ(camera.follow(frame, autoScroll).map.y, 7);
}

TEST(BattleCamera, farLayersScrollFromEndToEndAndAScreenWideMapDoesNotScrollThem) {
    // The layer covers its spare width while the map covers its own: 520 x (2000 - 1480) / (2000 -
    // 960) = 260.
    EXPECT_FLOAT_EQ(BattleCamera::parallaxX(-520, 2000, 1480, kWidth), 260);
    EXPECT_FLOAT_EQ(BattleCamera::parallaxX(0, 2000, 1480, kWidth), 0);
    EXPECT_FLOAT_EQ(BattleCamera::parallaxX(-1040, 2000, 1480, kWidth), 520);
    // Here the map's spare width, the divisor, would be 0. The offset of 30 instead cancels the
    // map's -30.
    EXPECT_FLOAT_EQ(BattleCamera::parallaxX(-30, kWidth, 1480, kWidth), 30);
}

} // namespace
