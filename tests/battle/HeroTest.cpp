/*
 * Drives one hero frame by frame and checks its action, position, hit count and anger. The fixture
 * puts the hero in a scene, steps it once and counts the MP notes posted for it. Attack and jump
 * tests step the hero until the wanted action appears, under a frame limit, so an action that is
 * not reached fails an assertion instead of looping forever. Anger is set with setMp first
 * wherever a test measures a gain or a cost.
 */
#include "BattleScene/HeroSprite.h"
#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Notifications.h"
#include "UnitFixture.h"
#include "tests/support/Folders.h"

namespace {

class Hero : public SkilledUnitTest {
protected:
    Hero() : SkilledUnitTest(11) {
        stats.kind = kUnitHero;
        hero = HeroSprite::create(stats, &look);
        hero->setPosition({0, FakeWorld::kGround + 40.001f});
        scene->addChild(hero);
        step(hero);
        engine::NotificationCenter::sharedInstance()->addObserver(note::MP_CHANGE_NOTE,
                                                                  {scene.get(), [this] { ++angerPosts; }});
    }
    // The observer's lambda holds this fixture, so it is taken off by its scene key before the
    // fixture is gone; a later note would otherwise call into a dead object.
    ~Hero() override { engine::NotificationCenter::sharedInstance()->removeAllObservers(scene.get()); }

    /// A unit hit from the left by a plain swing.
    void hitFromLeft() { hero->underAttack(false, &look.attacks[0], 1, false); }

    engine::Retained<HeroSprite> hero;
    int angerPosts = 0;
};

TEST_F(Hero, AJumpRisesFiftyPointsInTenFramesAndLandsOnTheTwentyFirst) {
    const float ground = hero->getPositionY();
    ASSERT_TRUE(hero->moveJump());
    // Speeds 9.5, 8.5 ... 0.5 under a gravity of 1: 50 points up.
    step(hero, 10);
    EXPECT_NEAR(hero->getPositionY(), ground + 50, 0.01);
    EXPECT_NE(hero->getAction(), kRoleActionLand);
    // Down again by the same speeds, and the twenty-first frame meets the ground.
    step(hero, 10);
    EXPECT_NEAR(hero->getPositionY(), ground, 0.01);
    EXPECT_NE(hero->getAction(), kRoleActionLand);
    // Twenty frames bring the hero back to its starting height, but the landing action comes only
    // with the frame that meets the ground.
    step(hero);
    EXPECT_EQ(hero->getAction(), kRoleActionLand);
    EXPECT_NEAR(hero->getPositionY(), ground, 0.01);
    EXPECT_FALSE(hero->moveJump()) << "no jump from a landing";
}

TEST_F(Hero, AnAirAttackHitGivesOneAndAHalfAngerAndAGroundHitAFifth) {
    hero->setMp(50);
    TestUnit* foe = standing(60);
    ASSERT_TRUE(hero->moveJump());
    step(hero, 4);
    // By the jump's speeds the hero is still rising after four frames, yet its action is already
    // the fall, and the air attack starts from there.
    ASSERT_EQ(hero->getAction(), kRoleActionFall);
    hero->attackBegin();
    EXPECT_EQ(hero->getAction(), kRoleActionJumpAttackBegin);
    for (int i = 0; i < 10 && hero->getAction() != kRoleActionJumpAttackValid; ++i) {
        step(hero);
    }
    ASSERT_EQ(hero->getAction(), kRoleActionJumpAttackValid);
    // The hero has left the ground, so the foe is moved to its height, 60 points to the right,
    // where the swing can reach it.
    foe->setPosition(hero->getPosition() + engine::Point(60, 0));
    ASSERT_TRUE(hero->attack(foe, hero->getCurrentAttack()));
    // The air hit adds 1.5 to the 50 set above.
    EXPECT_FLOAT_EQ(hero->getAnger(), 51.5f);

    for (int i = 0; i < 120 && hero->getAction() != kRoleActionStandby; ++i) {
        step(hero);
    }
    ASSERT_EQ(hero->getAction(), kRoleActionStandby);
    foe->setPosition(hero->getPosition() + engine::Point(60, 0));
    step(foe, 30);
    // Seen outside its swing, the hero is forgotten by the foe it hit.
    hero->attack(foe, hero->getCurrentAttack());
    hero->attackBegin();
    for (int i = 0; i < 10 && hero->getAction() != kRoleActionAttackValid; ++i) {
        step(hero);
    }
    ASSERT_TRUE(hero->attack(foe, hero->getCurrentAttack()));
    // The ground hit adds 0.2: 51.5 becomes 51.7. Being hit afterwards adds 1 and gives 52.7.
    EXPECT_FLOAT_EQ(hero->getAnger(), 51.7f);
    hitFromLeft();
    EXPECT_FLOAT_EQ(hero->getAnger(), 52.7f);
}

TEST_F(Hero, ARollCoversTwiceTheRunSpeedAFrameAndCannotBeHit) {
    const float start = hero->getPositionX();
    ASSERT_TRUE(hero->roll());
    EXPECT_EQ(hero->getAction(), kRoleActionRoll);
    step(hero, 3);
    // Three frames at twice the run speed, with no speeding up or slowing down in between.
    EXPECT_NEAR(hero->getPositionX(), start + 3 * 2 * look.moveSpeed, 0.01);
    EXPECT_FALSE(hero->canUnderAttack());
}

TEST_F(Hero, AngerStaysWithinZeroAndTheMaximumAndAFullGaugeIgnoresGains) {
    EXPECT_FLOAT_EQ(hero->getMaxMp(), 100);
    EXPECT_FLOAT_EQ(hero->getAnger(), 100);
    hero->addMp(HeroSprite::kHitAnger);
    // The gauge starts at its maximum of 100, so the gain is dropped and no note is posted for it.
    EXPECT_EQ(angerPosts, 0);
    hero->setMp(0.5f);
    hero->addMp(-10);
    EXPECT_FLOAT_EQ(hero->getAnger(), 0);
    // 0.5 - 10 is held at 0, and setMp and addMp together have posted one note.
    EXPECT_EQ(angerPosts, 1);
    hero->addMp(120);
    EXPECT_FLOAT_EQ(hero->getAnger(), 100);

    // The fixture has stepped the hero once.
    hero->setMp(10);
    // With the fixture's frame this makes kPassiveAngerFrames - 1, one short of a period. The
    // single step after it completes the period and adds 5.
    step(hero, HeroSprite::kPassiveAngerFrames - 2);
    EXPECT_FLOAT_EQ(hero->getAnger(), 10);
    step(hero);
    EXPECT_FLOAT_EQ(hero->getAnger(), 15);
}

TEST_F(Hero, FiveHitsEachWithinASecondKnockTheHeroDownAndAPauseStartsTheCountAgain) {
    for (int i = 0; i < 4; ++i) {
        hitFromLeft();
        EXPECT_EQ(hero->getAction(), kRoleActionHurt);
        // Gaps of 40 frames keep the count running, so these four hits leave it one short of a
        // knock-down.
        step(hero, 40);
    }
    // More than a second of quiet.
    step(hero, 65);
    EXPECT_EQ(hero->getHitCount(), 0);
    // The count starts from nothing here. Without the reset, the first of these hits would be the
    // fifth and knock the hero down too early.
    for (int i = 0; i < 4; ++i) {
        hitFromLeft();
        step(hero, 50);
    }
    hitFromLeft();
    EXPECT_EQ(hero->getAction(), kRoleActionKnockDown);
    // It falls facing the hitter on its left.
    EXPECT_TRUE(hero->isFlipX());
}

TEST_F(Hero, ASkillSpendsItsAngerAndOnlyAttackSkillsThatTheHeroHasStart) {
    // A skill code is the skill's id followed by two digits of level: 100801 is skill 1008 at
    // level 1, and 100111 is skill 1001 at level 11. The four refused calls must leave the 30
    // anger whole; the accepted one costs 20 and leaves 10.
    hero->setMp(30);
    EXPECT_FALSE(hero->skillAttack(100801)) << "1008 is not an attack skill";
    EXPECT_FALSE(hero->skillAttack(200101)) << "no such skill in the hero's animation set";
    EXPECT_FALSE(hero->skillAttack(900101)) << "no such skill in the table";
    EXPECT_FALSE(hero->skillAttack(100111)) << "no such level";
    EXPECT_FLOAT_EQ(hero->getAnger(), 30);
    ASSERT_TRUE(hero->skillAttack(100101));
    EXPECT_EQ(hero->getAction(), kRoleActionSkillBegin);
    EXPECT_EQ(hero->getSkillCode(), 100101);
    EXPECT_FLOAT_EQ(hero->getAnger(), 10);
    EXPECT_FALSE(hero->skillAttack(100101)) << "already in a skill";
}

TEST_F(Hero, HoldingAttackRepeatsTheGroundComboFromTheStart) {
    hero->setAttackHeld(true);
    hero->attackBegin();
    std::vector<const AttackInfo_t*> swings;
    for (int i = 0; i < 200 && swings.size() < 3; ++i) {
        step(hero);
        // A swing is noted when a begin action shows another attack than the last one noted, so
        // the several begin frames of one swing count once. Attacks are compared by address, which
        // works because the hero was created with this same look.
        if (hero->getAction() == kRoleActionAttackBegin &&
            (swings.empty() || swings.back() != hero->getCurrentAttack())) {
            swings.push_back(hero->getCurrentAttack());
        }
    }
    ASSERT_EQ(swings.size(), 3U);
    EXPECT_EQ(swings[0], &look.attacks[0]);
    EXPECT_EQ(swings[1], &look.attacks[1]);
    // The combo has wrapped: after the second attack the held button leads back to the first.
    EXPECT_EQ(swings[2], &look.attacks[0]);
    // Once the button is let go the swings must run out, and the hero comes to rest in standby.
    hero->setAttackHeld(false);
    for (int i = 0; i < 200 && hero->getAction() != kRoleActionStandby; ++i) {
        step(hero);
    }
    EXPECT_EQ(hero->getAction(), kRoleActionStandby);
}

} // namespace
