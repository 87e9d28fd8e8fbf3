/*
 * Runs growth, energy, sweep, battle, prize and attribute replies through the online manager and
 * checks the player's money, experience and energy afterwards. Replies differ in how they count:
 * some name a cost or a gain to apply, others carry the new total to set. The battle result is a
 * case of its own, since its grants come from the earlier report and not from the reply. Cut
 * replies are tried as well, to show how much of them still takes effect.
 */
#include "Network/Protocol/Commands.h"
#include "Notifications.h"
#include "Player/UserDataEx.h"
#include "tests/online/PlayerFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// One sweep round: its number, then its two reward lists of (type, count).
Bytes round(uint32_t number, uint32_t silver, uint32_t exp) {
    // Each list is a count followed by its pairs. Type 0 is silver and type 1 is experience, so
    // round(1, 30, 5) grants 30 silver and 5 experience.
    return Bytes().u32(number).i32(1).u32(0).u32(silver).i32(1).u32(1).u32(exp);
}

} // namespace

TEST_F(PlayerOnlineTest, InnerForceGrowsAndGoldIsChargedOnlyForTheGoldMode) {
    struct Case {
        uint32_t mode;
        uint32_t goldAfter;
    };
    // The price of 10 is in all three replies, but only mode 2 takes it, from 100 to 90.
    for (const Case test : {Case{1, 100}, Case{2, 90}, Case{3, 100}}) {
        user->setGold(100);
        hero->setInForceExp(5);
        NoteLog notes({note::UPGRADE_FORCE_NOTE});
        // The second word is the growth, added to what is there: 5 + 30 gives 35.
        dispatch(cmd::UPGRADE_FORCE, Bytes().u32(1).u32(30).u32(test.mode).u32(10).u32(0));
        EXPECT_EQ(hero->getInForceExp(), 35U) << test.mode;
        EXPECT_EQ(user->getGold(), test.goldAfter) << test.mode;
        EXPECT_THAT(notes.lines(), ElementsAre("UPGRADE_FORCE_NOTE reply")) << test.mode;
    }
}

TEST_F(PlayerOnlineTest, TheMeridianReplyReachesItsAdapterInTheAdaptersOrder) {
    // Six different values make a swapped argument visible: the adapter gets the second three
    // words first, then the first three.
    dispatch(cmd::NERVE_UPGRADE, Bytes().u32(1).u32(2).u32(3).u32(4).u32(5).u32(6));
    EXPECT_THAT(game.calls, ElementsAre("nerveUpgradeToOnlineSucc 4 5 6 1 2 3"));
}

TEST_F(PlayerOnlineTest, EnergyBoughtAndRecoveredIsSetAsTheServerSays) {
    user->setGold(50);
    // The first word is a price and the second a total: gold goes from 50 to 30, while energy
    // becomes 150 whatever it was before.
    dispatch(cmd::BUY_ENERGY, Bytes().u32(20).u32(150).u32(0).u32(0));
    EXPECT_EQ(user->getEnery(), 150U);
    EXPECT_EQ(user->getGold(), 30U);
    dispatch(cmd::RECOVER_ENERGY, Bytes().u32(155).u32(300));
    EXPECT_EQ(user->getEnery(), 155U);
    EXPECT_EQ(user->getEneryTime(), 300);
}

TEST_F(PlayerOnlineTest, TheEnergyTimerAsksOnceWhenItRunsOutAndTheReplyStartsItAgain) {
    // Counts over everything sent since the test began, so the expected numbers below are running
    // totals.
    const auto recoveries = [&] { return std::ranges::count(network.commands(), cmd::RECOVER_ENERGY); };
    user->setEnery(150);
    // Sets the countdown to 2 seconds. It stands at 0 after two of them and the request goes out a
    // second later, so 2.5 seconds are still too early.
    dispatch(cmd::RECOVER_ENERGY, Bytes().u32(150).u32(2));
    runFor(2.5);
    EXPECT_EQ(recoveries(), 0);
    // At 0 it asks, once, and waits for the answer however long it takes.
    runFor(10);
    EXPECT_EQ(recoveries(), 1);
    EXPECT_EQ(user->getEneryTime(), 0);

    dispatch(cmd::RECOVER_ENERGY, Bytes().u32(151).u32(3));
    EXPECT_EQ(user->getEnery(), 151U);
    // 3, 2, 1, 0, then the question.
    runFor(3.5);
    EXPECT_EQ(recoveries(), 1);
    runFor(1);
    // The countdown from 3 reaches 0 after three seconds and asks at the fourth; 3.5 + 1 seconds
    // have run by now.
    EXPECT_EQ(recoveries(), 2);
    runFor(10);
    EXPECT_EQ(recoveries(), 2);
}

TEST_F(PlayerOnlineTest, SweepRoundsGrantTheirSilverAndExperienceAndAFullEnergyAsksForTheAttributes) {
    // The two sides of the limit: at 199 nothing is sent, at 200 one request follows.
    for (const uint32_t energy : {199U, 200U}) {
        network.sent.clear();
        user->setEnery(energy);
        user->setyxb(0);
        hero->setExp(0);
        NoteLog notes({note::GETROUNDSBATTLE_NOTE});
        dispatch(cmd::GET_ROUNDS_BATTLE,
                 Bytes().u32(1005).u32(0).u32(0).u32(2).i32(2).then(round(1, 30, 5)).then(round(2, 40, 6)));
        // Both rounds count: 30 + 40 silver, and 5 + 6 experience for the hero.
        EXPECT_EQ(user->getyxb(), 70U);
        EXPECT_EQ(hero->getExp(), 11U);
        EXPECT_THAT(notes.lines(), ElementsAre("GETROUNDSBATTLE_NOTE reply"));
        EXPECT_EQ(network.sent.size(), energy >= 200 ? 1U : 0U) << energy;
        // The sweep panel reads where the sweep stands from the player's state.
        const UserDataEx::Sweep& sweep = UserDataEx::shareInstance()->sweep;
        EXPECT_EQ(sweep.stageId, 1005U);
        EXPECT_EQ(sweep.roundsFinished, 2);
        // Still 2 on the second pass of the loop, so a reply replaces the rounds of the one before
        // and does not append to them.
        EXPECT_EQ(sweep.newRounds.size(), 2U);
    }
}

TEST_F(PlayerOnlineTest, ACutSpeedUpReplyGrantsItsWholeRoundsAndIsLogged) {
    user->setyxb(0);
    NoteLog notes({note::SPEEDBATTLE_NOTE});
    // The list count promises two rounds, but the second one is cut three bytes short below.
    const Bytes body = Bytes().u32(0).u32(5).u32(0).u32(0).u32(0).u32(2).i32(2).then(round(1, 30, 5));
    dispatch(cmd::SPEED_AUTO_BATTLE, Bytes(body).then(round(2, 40, 6).withoutLast(3)));
    // Only the 30 of the complete round is granted, not 70. The note is still posted although the
    // cut is logged.
    EXPECT_EQ(user->getyxb(), 30U);
    EXPECT_TRUE(log.contains("OnlineManager::userSpeedAotoBattleCbk"));
    EXPECT_THAT(notes.lines(), ElementsAre("SPEEDBATTLE_NOTE reply"));
}

TEST_F(PlayerOnlineTest, TheBattleStartLeavesAtMostTwoMedicinesToDrink) {
    // Pairs of the count sent and the count left: up to 2 it passes unchanged, above that it is
    // held at 2.
    const std::pair<uint32_t, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {7, 2}};
    for (const auto& [sent, left] : cases) {
        NoteLog notes({note::BATTLESTART_NOTE});
        // The first two words end up in the battle terms and the third is the medicine count.
        dispatch(cmd::BATTLE_START, Bytes().u32(1).u32(2).u32(sent).i32(0).u32(0).u32(0).i32(0));
        EXPECT_EQ(user->medicineCount, left) << sent;
        EXPECT_THAT(notes.lines(), ElementsAre("BATTLESTART_NOTE reply"));
        EXPECT_EQ(UserDataEx::shareInstance()->battleTerms.valueA, 1U);
        EXPECT_EQ(UserDataEx::shareInstance()->battleTerms.valueB, 2U);
    }
}

TEST_F(PlayerOnlineTest, TheBattleOverReplyGrantsWhatTheClientReportedAndHandsItsListsOn) {
    user->setyxb(0);
    user->setGold(0);
    hero->setExp(90);
    // Keyed by item with the count as value; key 0 stands for silver, not for an item.
    const std::map<int, int> drops = {{0, 11}, {10001, 2}};
    // The report has to go out first, because the manager keeps its 500 silver, 60 experience and
    // 7 gold and grants them when the reply comes.
    online->battleOverToOnline(1005, 1, {0, 0, 0, 0}, 500, 60, 7, 0, nullptr, &drops, nullptr, 0, 0, 100);
    // Clears what the report itself caused, so the checks below see only the effects of the reply.
    game.calls.clear();
    network.sent.clear();
    // The reply's own words differ from the report; the report is what counts.
    dispatch(cmd::BATTLE_OVER,
             Bytes().u32(1).u32(2).u32(3).i32(1).u32(0).u32(99).i32(0).i32(2).u32(10002).u32(1).u32(2).u32(5));
    // 500 reported plus 11 from the type-0 drop; item drops go nowhere here.
    EXPECT_EQ(user->getyxb(), 511U);
    EXPECT_EQ(user->getGold(), 7U);
    // 90 + 60 from the report, which is enough for the one level checked below.
    EXPECT_EQ(hero->getExp(), 150U);
    EXPECT_EQ(user->getItemCount(10001), 0U);
    EXPECT_EQ(UserDataEx::shareInstance()->levelsGained, 1U);
    // The reply's three lists reach the adapter in wire order, including the empty one; the 99
    // silver in the first is shown but not granted.
    EXPECT_THAT(game.calls, testing::Contains("battleOverToOnlineSucc 1 2 3 [0:99] [] [10002:1 2:5]"));
    // The level gained asks for the tasks it may open.
    EXPECT_THAT(network.commands(), ElementsAre(cmd::GET_TASK_LIST));
}

TEST_F(PlayerOnlineTest, ADroppedBattleOverReplyGrantsNothingAndOpensNoResult) {
    user->setyxb(0);
    online->battleOverToOnline(1005, 1, {0, 0, 0, 0}, 500, 60, 7, 0, nullptr, nullptr, nullptr, 0, 0, 100);
    game.calls.clear();
    // The count of the third list is missing, so the reply cannot be read to its end, and even the
    // 500 silver from the report is withheld.
    dispatch(cmd::BATTLE_OVER, Bytes().u32(1).u32(2).u32(3).i32(0).i32(0));
    EXPECT_EQ(user->getyxb(), 0U);
    EXPECT_THAT(game.calls, IsEmpty());
}

TEST_F(PlayerOnlineTest, TheCardPrizeIsGrantedAndHandedToItsAdapter) {
    user->setGold(0);
    // One pair of type and count; type 2 is gold.
    dispatch(cmd::GET_CARD_PRIZE, Bytes().u32(2).u32(25));
    EXPECT_EQ(user->getGold(), 25U);
    EXPECT_THAT(game.calls, ElementsAre("getCardPrizeToOnlineSucc 2:25"));
}

TEST_F(PlayerOnlineTest, TheDivinationSpendsWhatItsReplyNames) {
    user->setGold(10);
    user->setyxb(100);
    NoteLog notes({note::BALLOTCOMPLETE_NOTE});
    // The raw bytes are the little-endian float 3.0. Silver and gold costs follow: 100 - 30 leaves
    // 70 and 10 - 4 leaves 6. The drop count of 6 is passed on as it stands.
    dispatch(cmd::BALLOT, Bytes().raw({0, 0, 0x40, 0x40}).u32(30).u32(4).i32(1).u32(10001).u32(6));
    EXPECT_EQ(user->getGold(), 6U);
    EXPECT_EQ(user->getyxb(), 70U);
    // The panel hears the multiplier and the multiplied drops, not the wire message.
    EXPECT_THAT(notes.lines(), ElementsAre("BALLOTCOMPLETE_NOTE divination 3.0 10001:6"));
}

TEST_F(PlayerOnlineTest, TheAttributeRefreshSetsEveryValueAndGoldThroughItsAdder) {
    tables.install(GameData::pVipConf, R"(<VIP VIPLV="0" VIPfunction="0"/><VIP VIPLV="1" VIPfunction="10"/>
        <VIP VIPLV="2" VIPfunction="100"/><VIP VIPLV="3" VIPfunction="500"/><VIP VIPLV="4" VIPfunction="1000"/>
        <VIP VIPLV="5" VIPfunction="2000"/><VIP VIPLV="6" VIPfunction="5000"/><VIP VIPLV="7" VIPfunction="10000"/>
        <VIP VIPLV="8" VIPfunction="20000"/><VIP VIPLV="9" VIPfunction="50000"/><VIP VIPLV="10" VIPfunction="100000"/>
        <VIP VIPLV="11" VIPfunction="200000"/><VIP VIPLV="12" VIPfunction="500000"/>)");
    // Going from 100 to the 130 in the reply is a gain of 30, which also counts as recharged. That
    // total lies between 10 and 100 in the table above, hence VIP level 1.
    user->setGold(100);
    user->rechargeTotal = 0;
    NoteLog notes({note::SETUSERATTR_NOTE});
    // Nine words in fixed order: silver, experience, gold, power, nerve value, energy, energy
    // time, bag used and bag capacity. Distinct values show a mix-up at once.
    dispatch(cmd::GET_ATTRIBUTES, Bytes().u32(1).u32(2).u32(130).u32(4).u32(5).u32(6).u32(7).u32(8).u32(9));
    EXPECT_EQ(user->getyxb(), 1U);
    EXPECT_EQ(hero->getExp(), 2U);
    EXPECT_EQ(user->getGold(), 130U);
    EXPECT_EQ(user->rechargeTotal, 30U);
    EXPECT_EQ(user->getVipLevel(), 1);
    EXPECT_EQ(user->getPower(), 4U);
    EXPECT_EQ(user->getNerveValue(), 5U);
    EXPECT_EQ(user->getEnery(), 6U);
    EXPECT_EQ(user->getEneryTime(), 7);
    EXPECT_EQ(user->bagUsed, 8U);
    EXPECT_EQ(user->bagCapacity, 9U);
    // The adder's note, then the reply's.
    EXPECT_THAT(notes.lines(), ElementsAre("SETUSERATTR_NOTE", "SETUSERATTR_NOTE reply"));
}

TEST_F(PlayerOnlineTest, AnEmptyOrCutAttributeRefreshLeavesTheMoneyAlone) {
    user->setGold(100);
    user->setyxb(200);
    // No words at all, then eight of the nine. Gold and silver come early in the body and would be
    // readable, but a reply short of its last word must not set them.
    for (const Bytes& body : {Bytes(), Bytes().u32(1).u32(2).u32(3).u32(4).u32(5).u32(6).u32(7).u32(8)}) {
        dispatch(cmd::GET_ATTRIBUTES, body);
        EXPECT_EQ(user->getGold(), 100U);
        EXPECT_EQ(user->getyxb(), 200U);
    }
}
