/*
 * Drives one unit through its action states and checks the order in which they follow: ground
 * attacks and their queue, an air attack, being knocked down, restarted and refused changes, and
 * the limits of hp. A test puts the unit into a state directly, then runs frames until the
 * expected next state appears. Because the tests wait for states in sequence, each wait starts
 * from the state where the previous one stopped. The attacks are compared by address, as the unit
 * points into the fixture's own animation set.
 */
#include "Engine/Core/NotificationCenter.h"
#include "Notifications.h"
#include "UnitFixture.h"
#include "tests/support/CapturedLog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using UnitActions = UnitTest;

// Runs frames until the unit is in `action`, at most `limit`; answers whether it got there.
bool reaches(UnitTest& test, BattleUnitSprite* unit, kRoleActionType action, int limit = 60) {
    (void)test;
    // Ends at once, without running a frame, when the unit is already in the action. Unlike the
    // fixture's step(), it leaves world.time where it is.
    for (int i = 0; i < limit && unit->getAction() != action; ++i) {
        engine::Director::sharedDirector()->drawScene();
        unit->update();
    }
    return unit->getAction() == action;
}

TEST_F(UnitActions, aGroundAttackWindsUpHitsRecoversAndStands) {
    TestUnit* unit = standing(0);
    unit->attackBegin();
    EXPECT_EQ(unit->getAction(), kRoleActionAttackBegin);
    EXPECT_EQ(unit->getCurrentAttack(), &look.attacks[0]);
    EXPECT_TRUE(reaches(*this, unit, kRoleActionAttackValid));
    EXPECT_TRUE(reaches(*this, unit, kRoleActionAttackEnd));
    EXPECT_TRUE(reaches(*this, unit, kRoleActionStandby));
}

TEST_F(UnitActions, attacksQueuedDuringAnAttackFollowAndTheListWrapsToItsStart) {
    TestUnit* unit = standing(0);
    unit->attackBegin();
    unit->attackBegin();
    // The attack being played stays at the front of the queue, so one running and one waiting make
    // two.
    ASSERT_EQ(unit->getComboQueue().size(), 2U);
    EXPECT_EQ(unit->getComboQueue()[1], &look.attacks[1]);
    EXPECT_TRUE(reaches(*this, unit, kRoleActionAttackValid));
    // A waiting attack follows straight from the hitting frames of the one before it.
    ASSERT_TRUE(reaches(*this, unit, kRoleActionAttackBegin));
    EXPECT_EQ(unit->getCurrentAttack(), &look.attacks[1]);
    // After the last attack of the list the next one queued is the first again.
    unit->attackBegin();
    ASSERT_EQ(unit->getComboQueue().size(), 2U);
    EXPECT_EQ(unit->getComboQueue()[1], &look.attacks[0]);
}

TEST_F(UnitActions, everyAttackShowsItsOwnFramesEachTimeAndAMissingFrameIsReportedEachTime) {
    // The second attack's wind-up starts at another frame; the closing animation of both, which only the last attack
    // of a chain plays, runs into a missing frame.
    look.attacks[1].animations[0] = falling(2, 2);
    // The fixture registers frames 0 to 3. Two frames from 3 on means 3 and 4, and tu_0004.png
    // does not exist.
    for (AttackInfo_t& attack : look.attacks) {
        attack.animations[2] = falling(3, 2);
    }
    const CapturedLog log;
    TestUnit* unit = standing(0);
    auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    const auto showsItsWindUp = [&](const AttackInfo_t& attack) {
        const uint16_t first = attack.animations[0].frameStart;
        return unit->getAction() == kRoleActionAttackBegin && unit->getCurrentAttack() == &attack &&
               unit->isFrameDisplayed(cache->spriteFrameByName(engine::format("tu_%04u.png", first)));
    };
    // The first attack with the second queued after it, twice over.
    for (int round = 0; round < 2; ++round) {
        unit->attackBegin();
        unit->attackBegin();
        // The picture is compared after a step, when the new animation has been through a drawn
        // frame.
        step(unit);
        EXPECT_TRUE(showsItsWindUp(look.attacks[0])) << round;
        for (int i = 0; i < 60 && unit->getCurrentAttack() != &look.attacks[1]; ++i) {
            step(unit);
        }
        step(unit);
        EXPECT_TRUE(showsItsWindUp(look.attacks[1])) << round;
        // Waiting for the end of the chain lets the next round begin with the first attack again.
        ASSERT_TRUE(reaches(*this, unit, kRoleActionStandby));
    }
    const std::vector<std::string> lines = log.lines();
    // One report per round: each round is one chain and plays the closing animation once. A count
    // of 1 would mean that the second showing went unreported.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.starts_with("message box") && line.find("tu_0004.png") != std::string::npos;
                            }),
              2);
}

TEST_F(UnitActions, aJumpAttackLandingInItsHittingFramesRecoversAndLands) {
    TestUnit* unit = standing(0);
    // Jump and attack at once, so that the hit comes low and the ground ends it.
    look.airAttacks[0].animations[1] = falling(1, 3);
    ASSERT_TRUE(unit->moveJump());
    // The attack must start in the air to become a jump attack; from the ground it would be a
    // ground attack.
    ASSERT_TRUE(reaches(*this, unit, kRoleActionFall));
    unit->attackBegin();
    EXPECT_EQ(unit->getAction(), kRoleActionJumpAttackBegin);
    ASSERT_TRUE(reaches(*this, unit, kRoleActionJumpAttackValid));
    // Hitting frames of the air attack have no end of their own: the ground ends them.
    EXPECT_TRUE(reaches(*this, unit, kRoleActionJumpAttackEnd));
    EXPECT_TRUE(reaches(*this, unit, kRoleActionLand));
    EXPECT_TRUE(reaches(*this, unit, kRoleActionStandby));
}

TEST_F(UnitActions, aKnockDownLandsLiesAndGetsUp) {
    TestUnit* unit = standing(0);
    unit->setHitIndex(2);
    unit->changeAction(kRoleActionKnockDown, true);
    EXPECT_TRUE(reaches(*this, unit, kRoleActionLieDown));
    EXPECT_FALSE(unit->canUnderAttack());
    EXPECT_TRUE(reaches(*this, unit, kRoleActionGetUp));
    EXPECT_FALSE(unit->canUnderAttack());
    EXPECT_TRUE(reaches(*this, unit, kRoleActionStandby));
    // The unit still has hp, so getting up must not lead to its removal.
    EXPECT_TRUE(world.removed.empty());
}

TEST_F(UnitActions, aKnockedDownUnitCanOnlyBeHitWhenItsHitIndexIsSix) {
    TestUnit* unit = makeUnit({0, 300});
    unit->setHitIndex(5);
    unit->changeAction(kRoleActionKnockDown, true);
    EXPECT_FALSE(unit->canUnderAttack());
    // The unit stays in the same knock-down; changing the index alone changes the answer, so it is
    // read at the moment of asking.
    unit->setHitIndex(6);
    EXPECT_TRUE(unit->canUnderAttack());
}

TEST_F(UnitActions, changingToTheSameActionAgainRestartsIt) {
    TestUnit* unit = standing(0);
    ASSERT_TRUE(unit->moveJump());
    step(unit, 2);
    // Two frames have brought the speed from 10.5 down to 8.5. Entering the same action again must
    // set the full jump speed anew.
    unit->changeAction(kRoleActionJumpUp);
    EXPECT_FLOAT_EQ(unit->getSpeed().y, 10.5f);
}

TEST_F(UnitActions, aRefusedChangeIsLoggedAndMadeAllTheSame) {
    TestUnit* unit = standing(0);
    CapturedLog log;
    unit->changeAction(kRoleActionLieDown, true);
    EXPECT_EQ(unit->getAction(), kRoleActionLieDown);
    EXPECT_TRUE(log.contains("Change action error"));
}

TEST_F(UnitActions, healingAtFullHpChangesAndPostsNothingAndDamageStopsAtZero) {
    TestUnit* unit = standing(0, 100);
    int posts = 0;
    struct Counter : engine::Object {
        int* count = nullptr;
        void onNote() { ++*count; }
    };
    engine::Retained<Counter> counter = engine::make<Counter>();
    // Set before the observer is registered, since onNote() writes through this pointer.
    counter->count = &posts;
    engine::NotificationCenter::sharedInstance()->addObserver(note::UNITHPCHANGE_NOTE,
                                                              {counter.get(), &Counter::onNote});
    // 100 + 20 is cut back to the maximum of 100, so the value stays the same and no note goes
    // out.
    unit->addHp(20);
    EXPECT_EQ(unit->getHp(), 100);
    EXPECT_EQ(posts, 0);
    // 100 - 250 ends at 0, not at -150, and counts as one change.
    unit->addHp(-250);
    EXPECT_EQ(unit->getHp(), 0);
    EXPECT_EQ(posts, 1);
    // At 0 nothing changes any more.
    unit->addHp(30);
    EXPECT_EQ(unit->getHp(), 0);
    EXPECT_EQ(posts, 1);
    // The notification centre is shared and outlives the test, while the counter and the number it
    // points to are local.
    engine::NotificationCenter::sharedInstance()->removeAllObservers(counter.get());
}

} // namespace
