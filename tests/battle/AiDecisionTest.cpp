/*
 * Checks how AiManager walks judge trees to a state and a number of frames. Small trees and unit
 * views are built by hand, stored in the fixture's map and reached by the walk through the world's
 * lookup function. The fixture also carries the last leaf and the remaining hold from call to
 * call, so tests that want a fresh decision reset the leaf first. Choices are drawn with lrand48,
 * which is why seeds are set before the draws. The last test runs the same walks over the game's
 * own trees.
 */
#include "BattleScene/AiManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace {

// An inner node: its test leads to one child for yes and another for no. The third value of a
// condition names a sub-tree to go on in when the child is 0; here it is 0 too, so a child of 0
// leads nowhere.
AIJudgeTreeNode_t judgeNode(int id, int type, float norm, int whenTrue, int whenFalse) {
    AIJudgeTreeNode_t node;
    node.nodeID = id;
    node.judgeType = type;
    node.judgeNorm = norm;
    node.conditions = {{true, whenTrue, 0}, {false, whenFalse, 0}};
    return node;
}

// An end node. Each choice is a state, the start and end of its half-open range of rolls from 0 to
// 99, and the frames it lasts.
AIJudgeTreeNode_t leafNode(int id, std::vector<AIProbabilyState_t> choices) {
    AIJudgeTreeNode_t node;
    node.nodeID = id;
    node.policies = std::move(choices);
    return node;
}

// A leaf whose one choice covers 0 to 100, so every roll picks it and the result does not depend
// on the seed.
AIJudgeTreeNode_t only(int id, int state, int frames = 20) {
    return leafNode(id, {{state, 0, 100, frames}});
}

/// A unit standing on the ground at x, its body 40 wide and 80 tall.
AIUnitView unitAt(float x, int hp = 500) {
    AIUnitView view;
    view.position = {x, 140};
    view.centreX = x;
    view.screenX = x;
    // The box starts at x - 20 and y 100, which puts the position, at y 140, in its middle. Tests
    // that lift a unit change only the box, measured from this 100.
    view.box = {{x - 20, 100}, {40, 80}};
    view.hp = hp;
    view.maxHp = 1000;
    return view;
}

class AiDecisionTest : public ::testing::Test {
protected:
    AiDecisionTest() {
        world.mapWidth = 2000;
        // The lookup reads the fixture's map at call time, so a test may replace trees after
        // construction. An unknown id gives null, which the walk has to bear.
        world.trees = [this](uint16_t id) -> const AIJudgeTree* {
            const auto found = trees.find(id);
            return found == trees.end() ? nullptr : &found->second;
        };
        // Fixes the rolls, so that a failure can be repeated.
        srand48(7);
    }

    // Starts as no decision: frames stays 0 unless a walk sets it, which tells a chosen stand from
    // a walk that found nothing.
    struct Decision {
        int state = 0;
        int frames = 0;
        bool defer = false;
    };

    // Walks as a monster. The call records the leaf it reached in lastLeaf, while hold is only
    // passed in, so a test sets it by hand.
    Decision monster(const AIUnitView& self, const AIUnitView* target, uint16_t tree = 1, int range = 80) {
        Decision out;
        out.state = AiManager::getUnitAIPolicy(self, target, world, tree, range, out.defer, out.frames, lastLeaf, hold);
        return out;
    }

    // Walks as the enemy hero with a fixed reach of 80; streak is the number that judge type 16
    // compares with its norm.
    Decision enemyHero(const AIUnitView& self, const AIUnitView* target, uint16_t tree, int streak) {
        Decision out;
        out.state = AiManager::getEnemyHeroAIPolicy(self, target, world, tree, 80, streak, out.defer, out.frames,
                                                    lastLeaf, hold);
        return out;
    }

    // The partner's walk takes neither the last leaf nor a hold, so its calls don't affect each
    // other through the fixture.
    Decision partner(const AIUnitView& self, const AIUnitView* hero, const AIUnitView* foe, uint16_t tree) {
        Decision out;
        out.state = AiManager::getPartnerAIPolicy(self, hero, foe, world, tree, 80, out.defer, out.frames);
        return out;
    }

    /// A tree that answers 5 (yes) or 1 (no) for one judge type.
    void probe(uint16_t id, int type, float norm) {
        // The no leaf lasts 7 frames, so it differs from a walk that decided nothing, which also
        // stands but leaves 0.
        trees[id] = {judgeNode(1, type, norm, 2, 3), only(2, kAIAttack), only(3, kAIStand, 7)};
    }

    std::map<uint16_t, AIJudgeTree> trees;
    AIWorldView world;
    // -1 matches no node, as the trees here number theirs from 1.
    int lastLeaf = -1;
    // Frames left of the last decision; above 0, reaching the same leaf again draws nothing new.
    int hold = 0;
};

TEST_F(AiDecisionTest, AMonsterAttacksInReachChasesWhenNearAndWaitsWhenFar) {
    // In reach: attack; within 300: chase for 40 frames; beyond: stand for 30.
    trees[1] = {judgeNode(1, 1, 0, 2, 3), only(2, kAIAttack, 15), judgeNode(3, 3, 0, 4, 5), only(4, kAIMoveToward, 40),
                only(5, kAIStand, 30)};
    struct Case {
        float targetX;
        int state;
        int frames;
    };
    // The unit stands at 100 with a reach of 80. A target at 179 is 79 away and is attacked; at
    // 181 it is 81 away, so node 3 asks about 300 and chases. At 399 it is 299 away and still
    // near, at 400 no longer. The target at -150 shows that the side doesn't matter: 250 away is
    // near.
    for (const Case& each : {Case{179, kAIAttack, 15}, Case{181, kAIMoveToward, 40}, Case{399, kAIMoveToward, 40},
                             Case{400, kAIStand, 30}, Case{-150, kAIMoveToward, 40}}) {
        lastLeaf = -1;
        const AIUnitView target = unitAt(each.targetX);
        const Decision got = monster(unitAt(100), &target);
        EXPECT_EQ(got.state, each.state) << each.targetX;
        EXPECT_EQ(got.frames, each.frames) << each.targetX;
    }
}

TEST_F(AiDecisionTest, TheSameLeafHoldsWhileFramesRemainAndDrawsAgainAtZero) {
    trees[1] = {only(1, kAIMoveToward, 40)};
    const AIUnitView target = unitAt(300);
    EXPECT_EQ(monster(unitAt(100), &target).frames, 40);
    EXPECT_EQ(lastLeaf, 1);

    // The leaf reached is still node 1, so with 12 frames left the answer is stand with 0 frames,
    // meaning that no new decision was made.
    hold = 12;
    const Decision held = monster(unitAt(100), &target);
    EXPECT_EQ(held.state, kAIStand);
    EXPECT_EQ(held.frames, 0);

    hold = 0;
    const Decision again = monster(unitAt(100), &target);
    EXPECT_EQ(again.state, kAIMoveToward);
    EXPECT_EQ(again.frames, 40);
}

TEST_F(AiDecisionTest, ARollPicksTheChoiceWhoseHalfOpenRangeHoldsItAndAGapDecidesNothing) {
    const AIJudgeTreeNode_t split = leafNode(1, {{kAIAttack, 0, 30, 11}, {kAIMoveAway, 30, 100, 22}});
    const AIJudgeTreeNode_t gapped = leafNode(1, {{kAIAttack, 0, 30, 11}, {kAIMoveAway, 60, 100, 22}});
    for (long seed = 1; seed <= 60; ++seed) {
        srand48(seed);
        // Draws the number the judge will see; seeding again below replays it. This holds as long
        // as the judge uses the first draw after the seed, taken modulo 100.
        const long roll = lrand48() % 100;

        srand48(seed);
        int frames = 0;
        const int state = AiManager::aiPolicyJudge(split, frames);
        EXPECT_EQ(state, roll < 30 ? kAIAttack : kAIMoveAway) << roll;
        EXPECT_EQ(frames, roll < 30 ? 11 : 22) << roll;

        srand48(seed);
        // In a gap the judge leaves frames as they were, so the 11 or 22 from the call above must
        // be cleared first.
        frames = 0;
        const int gapState = AiManager::aiPolicyJudge(gapped, frames);
        // Rolls 30 to 59 belong to no choice of the gapped leaf. Roll 30 moves away in the split
        // leaf, because the attack range ends before 30.
        const bool inGap = roll >= 30 && roll < 60;
        EXPECT_EQ(gapState, inGap ? kAIStand : roll < 30 ? kAIAttack : kAIMoveAway) << roll;
        EXPECT_EQ(frames == 0, inGap) << roll;
    }
    // Starts at 5 to show that a leaf without choices leaves the number alone, rather than setting
    // it to 0.
    int frames = 5;
    EXPECT_EQ(AiManager::aiPolicyJudge(leafNode(1, {}), frames), kAIStand);
    EXPECT_EQ(frames, 5);
}

TEST_F(AiDecisionTest, ConditionsAndTheirDefaults) {
    // Needed by the screen tests. A centred half of 960 runs from 240 to 720, so 300 is inside;
    // with the full share, 1 is inside and the edge 0 is not.
    world.screenWidth = 960;
    struct Case {
        const char* what;
        int type;
        float norm;
        AIUnitView self;
        AIUnitView target;
        bool yes;
    };
    AIUnitView left = unitAt(100);
    left.mirrored = true;
    AIUnitView hurt = unitAt(100);
    hurt.action = 16;
    AIUnitView screenLeft = unitAt(100);
    screenLeft.screenX = -1;
    AIUnitView blocked = unitAt(100);
    blocked.blockedRight = true;
    // One past the map width of 2000 set by the fixture.
    AIUnitView far = unitAt(2001);
    AIUnitView jumping = unitAt(400);
    jumping.action = 4;
    jumping.standing = false;
    // 105 above the ground box, beyond the 50 allowed to a standing target, yet accepted because
    // this one is jumping.
    jumping.box.origin.y = 205;
    AIUnitView high = unitAt(400);
    // 51 above the ground box, just over the limit of 50.
    high.box.origin.y = 151;
    AIUnitView knocked = unitAt(400);
    knocked.action = 17;
    knocked.standing = false;
    // 300 above the ground box: for a knocked-down target the height doesn't count.
    knocked.box.origin.y = 400;
    // The paired rows sit on either side of a limit, and a value equal to the limit answers no: 99
    // hp is low and 100 is not. A norm of 0 selects the default, such as 300 for near.
    const std::vector<Case> cases = {
        {"reach from the range argument", 1, 0, unitAt(100), unitAt(179), true},
        {"reach from the norm", 1, 50, unitAt(100), unitAt(151), false},
        {"near defaults to 300", 3, 0, unitAt(100), unitAt(399), true},
        {"near at 300 is not near", 3, 0, unitAt(100), unitAt(400), false},
        {"low hp defaults to 100", 4, 0, unitAt(100, 99), unitAt(0), true},
        {"100 hp is not low", 4, 0, unitAt(100, 100), unitAt(0), false},
        {"centre share defaults to 1", 5, 0, unitAt(1), unitAt(0), true},
        {"the screen edge is not inside", 5, 0, unitAt(0), unitAt(0), false},
        {"centre share from the norm", 5, 0.5f, unitAt(300), unitAt(0), true},
        {"faces right toward a target on the right", 6, 0, unitAt(100), unitAt(300), true},
        {"faces left away from it", 6, 0, left, unitAt(300), false},
        {"being hit", 2, 0, hurt, unitAt(0), true},
        {"on screen", 14, 0, unitAt(100), unitAt(0), true},
        {"off screen", 14, 0, screenLeft, unitAt(0), false},
        {"blocked toward the target", 11, 0, blocked, unitAt(300), true},
        {"free on the other side", 11, 0, blocked, unitAt(0), false},
        {"same row on the ground", 8, 0, unitAt(100), high, false},
        {"same row within 50", 8, 0, unitAt(100), unitAt(400), true},
        {"a jumping target within a jump's height", 8, 0, unitAt(100), jumping, true},
        {"a knocked-down target counts as in the row", 8, 0, unitAt(100), knocked, true},
        {"past the map's end", 17, 0, far, unitAt(0), true},
        {"partner-only types are false for a monster", 9, 0, unitAt(100), unitAt(0), false},
        {"enemy-hero-only types are false for a monster", 15, 0.9f, unitAt(100), unitAt(0), false},
        {"unknown types are false", 7, 0, unitAt(100), unitAt(0), false},
    };
    for (const Case& each : cases) {
        probe(1, each.type, each.norm);
        // Both leaves of a probe keep their ids from case to case, so the last leaf is forgotten
        // to keep the cases apart.
        lastLeaf = -1;
        const Decision got = monster(each.self, &each.target);
        EXPECT_EQ(got.state, each.yes ? kAIAttack : kAIStand) << each.what;
        // Only a yes to being hit, type 2, asks the caller to defer.
        EXPECT_EQ(got.defer, each.type == 2 && each.yes) << each.what;
    }
}

TEST_F(AiDecisionTest, TheEnemyHerosOwnTestsAndItsSubTreesWalkedAsAMonsters) {
    // Type 15 compares hp with a share of the maximum: 499 of 1000 is below half, 500 is not. A
    // norm of 0 has no default here, so even 1 hp answers no.
    probe(27, 15, 0.5f);
    EXPECT_EQ(enemyHero(unitAt(100, 499), nullptr, 27, 0).state, kAIAttack);
    lastLeaf = -1;
    EXPECT_EQ(enemyHero(unitAt(100, 500), nullptr, 27, 0).state, kAIStand);
    probe(27, 15, 0);
    lastLeaf = -1;
    EXPECT_EQ(enemyHero(unitAt(100, 1), nullptr, 27, 0).state, kAIStand);
    // Type 16 holds while the streak is below the norm: 2 passes for 3, and 3 does not.
    probe(27, 16, 3);
    lastLeaf = -1;
    EXPECT_EQ(enemyHero(unitAt(100), nullptr, 27, 2).state, kAIAttack);
    lastLeaf = -1;
    EXPECT_EQ(enemyHero(unitAt(100), nullptr, 27, 3).state, kAIStand);

    // In a sub-tree the enemy hero's tests are gone and the monster's map test is there.
    AIJudgeTreeNode_t jump = judgeNode(1, 16, 3, 0, 0);
    // Child 0 with tree 40 on both edges, so the walk enters tree 40 whatever this node answers.
    jump.conditions = {{true, 0, 40}, {false, 0, 40}};
    trees[27] = {jump};
    // A streak of 0 would pass this test in the hero's own tree; standing shows that the sub-tree
    // doesn't know type 16.
    probe(40, 16, 3);
    lastLeaf = -1;
    EXPECT_EQ(enemyHero(unitAt(100), nullptr, 27, 0).state, kAIStand);
    // 2100 lies past the map width of 2000, which the monster's test for type 17 accepts.
    probe(40, 17, 0);
    lastLeaf = -1;
    EXPECT_EQ(enemyHero(unitAt(2100), nullptr, 27, 0).state, kAIAttack);
}

TEST_F(AiDecisionTest, APartnerLooksAtTheMonsterAndTheHeroAndIsSafeWithoutAMonster) {
    const AIUnitView hero = unitAt(150);
    AIUnitView foe = unitAt(170);
    probe(7, 9, 0);
    EXPECT_EQ(partner(unitAt(100), &hero, &foe, 7).state, kAIAttack);
    // A null monster must turn the tests that look at it into a no.
    EXPECT_EQ(partner(unitAt(100), &hero, nullptr, 7).state, kAIStand);

    probe(7, 1, 0);
    EXPECT_EQ(partner(unitAt(100), &hero, &foe, 7).state, kAIAttack);
    EXPECT_EQ(partner(unitAt(100), &hero, nullptr, 7).state, kAIStand);

    // Type 12 looks at the hero and so works without a monster: 50 away passes, 101 away does not.
    probe(7, 12, 0);
    EXPECT_EQ(partner(unitAt(100), &hero, nullptr, 7).state, kAIAttack);
    const AIUnitView farHero = unitAt(201);
    EXPECT_EQ(partner(unitAt(100), &farHero, nullptr, 7).state, kAIStand);

    // Being blocked counts only on the monster's side: the foe at 50 is to the left, the one at
    // 170 to the right.
    AIUnitView blockedLeft = unitAt(100);
    blockedLeft.blockedLeft = true;
    const AIUnitView leftFoe = unitAt(50);
    probe(7, 10, 0);
    EXPECT_EQ(partner(blockedLeft, &hero, &leftFoe, 7).state, kAIAttack);
    EXPECT_EQ(partner(blockedLeft, &hero, &foe, 7).state, kAIStand);

    // The partner walk has no hold rule: the same leaf draws every time.
    trees[7] = {only(1, kAIMoveToMonster, 9)};
    EXPECT_EQ(partner(unitAt(100), &hero, &foe, 7).frames, 9);
    EXPECT_EQ(partner(unitAt(100), &hero, &foe, 7).frames, 9);
}

TEST_F(AiDecisionTest, FaultyTreesAnswerStandWithNoDecisionAndEnd) {
    const AIUnitView target = unitAt(120);
    // Runs tree 1 against a target 20 away, so a reach test answers yes. Zero frames prove that
    // the stand was not picked from a leaf.
    const auto expectNothing = [&](const char* what) {
        lastLeaf = -1;
        const Decision got = monster(unitAt(100), &target);
        EXPECT_EQ(got.state, kAIStand) << what;
        EXPECT_EQ(got.frames, 0) << what;
    };
    trees.clear();
    expectNothing("missing tree");
    trees[1] = {};
    expectNothing("empty tree");
    trees[1] = {judgeNode(1, 1, 0, 9, 9)};
    expectNothing("child outside the tree");
    trees[1] = {judgeNode(1, 1, 0, 0, 0)};
    expectNothing("child 0");
    // Passing also means that the walk ended, as nothing in the tree itself would stop it.
    trees[1] = {judgeNode(1, 1, 0, 1, 1)};
    expectNothing("a node that leads to itself");
    AIJudgeTreeNode_t oneEdge = judgeNode(1, 1, 0, 2, 2);
    // Removes the edge for no. The target at 900 is out of reach, so the walk needs just that
    // edge; the yes edge still leads to a working leaf.
    oneEdge.conditions.pop_back();
    trees[1] = {oneEdge, only(2, kAIAttack)};
    const AIUnitView away = unitAt(900);
    lastLeaf = -1;
    EXPECT_EQ(monster(unitAt(100), &away).frames, 0) << "no edge for false";
    AIJudgeTreeNode_t toMissing = judgeNode(1, 1, 0, 0, 0);
    toMissing.conditions = {{true, 0, 99}, {false, 0, 99}};
    trees[1] = {toMissing};
    expectNothing("a missing sub-tree");
    AIJudgeTreeNode_t toSelf = toMissing;
    // The same kind of loop, but through sub-trees: tree 1 sends the walk back into tree 1 on both
    // edges.
    toSelf.conditions = {{true, 0, 1}, {false, 0, 1}};
    trees[1] = {toSelf};
    expectNothing("a tree that leads to itself");
}

} // namespace

#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "tests/support/Folders.h"

#include <set>

namespace {

TEST(ShippedTrees, MonstersPartnersTheEnemyHeroAndThievesChooseWhatTheirSituationAsks) {
    // The root has to be set before loading, as the configuration is read from beneath it.
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    ASSERT_EQ(GameData::loadAllConf(), 1);
    for (uint16_t id : {1, 7, 27, 28}) {
        EXPECT_NE(GameData::getAiJudgeTree(id), nullptr) << id;
    }
    AIWorldView world;
    world.mapWidth = 2000;
    // At 160 it faces a hero at 100, 60 away and within the reach of 80. Without the mirroring it
    // would face away, which is the second case.
    AIUnitView facingLeft = unitAt(160);
    facingLeft.mirrored = true;
    // 200 of 1000 hp, to bring out the enemy hero's choices when hurt.
    AIUnitView lowHp = unitAt(160, 200);
    lowHp.mirrored = true;
    struct Case {
        const char* what;
        AIUnitView self;
        float targetX;
        uint16_t tree;
        // A set, because the roll may pick any of several fitting states.
        std::set<int> states;
    };
    const std::vector<Case> monsters = {
        {"a monster facing the hero in reach strikes or rests", facingLeft, 100, 1, {kAIAttack, kAIStand}},
        {"a monster facing away turns to him", unitAt(160), 100, 1, {kAIMoveToward}},
        {"a monster near him closes in or waits", facingLeft, -200, 1, {kAIMoveToward, kAIStand}},
        {"a thief runs when the hero comes near", unitAt(160), 100, 28, {kAIRunRight}},
        {"a thief past the map's end gives up", unitAt(2500), 100, 28, {kAIStop}},
        {"a thief far from the hero idles or edges away", unitAt(900), 100, 28, {kAIStand, kAIMoveAway}},
    };
    // Twenty seeds vary the rolls, so more than one choice of a leaf can come up.
    for (long seed = 1; seed <= 20; ++seed) {
        srand48(seed);
        for (const Case& each : monsters) {
            const AIUnitView target = unitAt(each.targetX);
            bool defer = false;
            int frames = 0;
            // A fresh leaf and a hold of 0 for each call, so that no case is held back by the one
            // before.
            int leaf = -1;
            const int state =
                AiManager::getUnitAIPolicy(each.self, &target, world, each.tree, 80, defer, frames, leaf, 0);
            EXPECT_TRUE(each.states.contains(state)) << each.what << ": " << state;
            // A stand with 0 frames would mean that the tree had reached no decision, even where
            // standing is allowed.
            EXPECT_GT(frames, 0) << each.what;
        }
        const AIUnitView hero = unitAt(120);
        const AIUnitView farHero = unitAt(600);
        const AIUnitView foe = unitAt(100);
        bool defer = false;
        int frames = 0;
        // The hero is 40 away, so the partner stays; at 440 away, below, it follows him.
        EXPECT_EQ(AiManager::getPartnerAIPolicy(unitAt(160), &hero, nullptr, world, 7, 80, defer, frames), kAIStand);
        EXPECT_EQ(AiManager::getPartnerAIPolicy(unitAt(160), &farHero, nullptr, world, 7, 80, defer, frames),
                  kAIMoveToward);
        const int strike = AiManager::getPartnerAIPolicy(facingLeft, &hero, &foe, world, 7, 80, defer, frames);
        EXPECT_TRUE(strike == kAIAttack || strike == kAIStand) << strike;
        int leaf = -1;
        const int hurt = AiManager::getEnemyHeroAIPolicy(lowHp, &foe, world, 27, 80, 0, defer, frames, leaf, 0);
        EXPECT_TRUE(hurt == kAIRollTwice || hurt == kAIMoveAway || hurt == kAIAttack) << hurt;
    }
}

} // namespace
