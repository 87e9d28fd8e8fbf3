/*
 * Moves a unit's box through a small fixed terrain and checks which sides stop it and where. The
 * answer is a set of bits, because one move can be blocked sideways and vertically at once. The
 * stopping coordinates come back through references and describe the box's leading edge, not its
 * origin: a box stopped on its right reports the position of its right edge.
 */
#include "BattleScene/BattleTypes.h"
#include "BattleScene/ObstacleCollision.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The distance left between a stopped edge and the face it hit.
constexpr float kGap = 0.0001f;

// The ground up to y 100, a solid platform from x 300 to 400 with its top at 200, and a solid wall right of it.
class Collision : public ::testing::Test {
protected:
    // Both coordinates are reset first, so a value still at -1 shows that the call did not write
    // that axis.
    int check(engine::Rect box, float dx, float dy) {
        x = -1;
        y = -1;
        return ObstacleCollision::checkDirection(obstacles, traps, box, dx, dy, x, y);
    }

    std::vector<ObstacleBox> obstacles{
        {{-2880, 0, 6000, 100}, kObstacleDown},
        {{300, 150, 100, 50}, kObstacleNone},
        {{400, 150, 50, 300}, kObstacleNone},
    };
    // Stays unset except in the trap test, which assigns its own query.
    ObstacleCollision::TrapQuery traps;
    float x = -1;
    float y = -1;
};

TEST_F(Collision, aUnitFallingOntoTheGroundStandsOnItsTop) {
    // The bottom edge would go from 102 to 97, below the ground's top at 100.
    EXPECT_EQ(check({0, 102, 20, 40}, 0, -5), kObstacleDown);
    EXPECT_FLOAT_EQ(y, 100 + kGap);
}

TEST_F(Collision, freeMovesAndTinyMovesAreNotBlocked) {
    EXPECT_EQ(check({0, 300, 20, 40}, 3, -5), kObstacleNone);
    EXPECT_EQ(check({0, 102, 20, 40}, 0.0000001f, -0.0000001f), kObstacleNone);
}

TEST_F(Collision, touchingEdgesDoNotBlock) {
    // Sliding along the ground's top, and running along the wall's left face.
    EXPECT_EQ(check({0, 100, 20, 40}, 5, 0), kObstacleNone);
    // 380 + 20 puts the right edge exactly on the wall's left face at 400; the next box starts
    // exactly on its right face at 450.
    EXPECT_EQ(check({380, 300, 20, 40}, 0, -3), kObstacleNone);
    EXPECT_EQ(check({450, 200, 20, 40}, 0, 5), kObstacleNone);
}

TEST_F(Collision, aUnitFallingBesideAWallIsOnlyStoppedSideways) {
    // The vertical move alone is free, so only the wall's side counts.
    EXPECT_EQ(check({370, 300, 30, 40}, 5, -3), kObstacleRight);
    EXPECT_FLOAT_EQ(x, 400 - kGap);
}

TEST_F(Collision, aUnitStandingOnABlockAndPushingIntoAWallIsStoppedBothWays) {
    // The right edge would go from 395 to 405, into the wall, while the step down meets the
    // platform just below the feet.
    EXPECT_EQ(check({365, 200.0001f, 30, 40}, 10, -1), kObstacleRight | kObstacleDown);
    EXPECT_FLOAT_EQ(x, 400 - kGap);
    EXPECT_FLOAT_EQ(y, 200 + kGap);
}

TEST_F(Collision, walkingOnASolidBlockStandsOnIt) {
    // The feet are already above the platform's top, so it stops the step down but not the walk.
    EXPECT_EQ(check({320, 200.0001f, 20, 40}, 4, -1), kObstacleDown);
    EXPECT_FLOAT_EQ(y, 200 + kGap);
}

TEST_F(Collision, jumpingIntoABlockFromBelowHitsItsUnderside) {
    // The head would rise from 140 to 155, past the underside at 150.
    EXPECT_EQ(check({320, 100, 20, 40}, 0, 15), kObstacleUp);
    EXPECT_FLOAT_EQ(y, 150 - kGap);
}

TEST_F(Collision, walkingLeftIntoAWallStopsAtItsRightFace) {
    EXPECT_EQ(check({452, 300, 20, 40}, -4, 0), kObstacleLeft);
    EXPECT_FLOAT_EQ(x, 450 + kGap);
}

TEST_F(Collision, aTrapInTheWayIsAskedFirstAndBlocksLikeABlock) {
    int asked = 0;
    traps = [&asked](const engine::Rect&, float, float, float& trapX, float&) {
        ++asked;
        trapX = 42;
        return true;
    };
    // The query's x is handed on unchanged, while the bit follows from the move to the right. How
    // often the query is asked is left open.
    EXPECT_EQ(check({0, 300, 20, 40}, 5, 0), kObstacleRight);
    EXPECT_FLOAT_EQ(x, 42);
    EXPECT_GT(asked, 0);
}

TEST_F(Collision, anObstacleWithADirectionGivesOnlyItsOwnBit) {
    obstacles.insert(obstacles.begin(), {{600, 250, 100, 20}, kObstacleUp});
    // The box touches the underside at 250 and moves both right and up, yet x stays unwritten.
    EXPECT_EQ(check({620, 240, 20, 10}, 3, 5), kObstacleUp);
    EXPECT_FLOAT_EQ(y, 250 - kGap);
    EXPECT_FLOAT_EQ(x, -1);
}

TEST(CollisionRect, theCommonPartOfTwoRectangles) {
    EXPECT_EQ(ObstacleCollision::intersection({0, 0, 10, 10}, {5, 2, 10, 3}), engine::Rect(5, 2, 5, 3));
    // Sharing only the edge at x 10 gives the default rectangle, not one of zero width at 10.
    EXPECT_EQ(ObstacleCollision::intersection({0, 0, 10, 10}, {10, 0, 5, 5}), engine::Rect());
}

} // namespace
