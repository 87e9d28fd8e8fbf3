/*
 * Checks how replies about the bag, rewards, trade and equipment change the player. A test sets up
 * balances or bag entries, opens a NoteLog where it expects notifications, and dispatches a reply
 * or calls addItem(); then it compares player data, tips, notifications and any requests sent in
 * return. Bag lists are maps keyed by the first word of a record, while getItemCount() looks up by
 * item id.
 */
#include "Network/Protocol/Commands.h"
#include "Notifications.h"
#include "tests/online/PlayerFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

Bytes record(uint32_t key, uint32_t type, uint32_t count) {
    return Bytes().u32(key).u32(type).u32(count);
}

} // namespace

TEST_F(PlayerOnlineTest, TheBagReplyReplacesEveryListAndBothCounts) {
    // This entry is missing from the reply: were the lists merged instead of replaced, 99 would
    // still stand beside 1 below.
    user->bagItems()[99] = {99, 10002, 1};
    NoteLog notes({note::BAGCHANGE_NOTE});
    // First 12 places used and 40 in all, then four lists, each after its own count: items, cards,
    // stuff and equipment.
    dispatch(cmd::GET_PACKAGE, Bytes()
                                   .u32(12)
                                   .u32(40)
                                   .i32(1)
                                   .then(record(1, 10001, 5))
                                   .i32(1)
                                   .then(record(2, 60001, 2))
                                   .i32(2)
                                   .then(record(3, 20001, 9))
                                   .then(record(4, 30001, 1))
                                   .i32(1)
                                   .then(piece(9001, 40001)));
    EXPECT_EQ(user->bagUsed, 12U);
    EXPECT_EQ(user->bagCapacity, 40U);
    EXPECT_THAT(user->bagItems(), ElementsAre(Pair(1U, package_item_t{1, 10001, 5})));
    EXPECT_THAT(user->bagCards(), ElementsAre(Pair(2U, package_item_t{2, 60001, 2})));
    EXPECT_EQ(user->bagStuff().size(), 2U);
    EXPECT_THAT(user->bagEquips(), ElementsAre(Pair(9001U, pieceRecord(9001, 40001))));
    EXPECT_THAT(notes.lines(), ElementsAre("BAGCHANGE_NOTE"));
}

TEST_F(PlayerOnlineTest, RewardsAreGrantedByTheirTypeWord) {
    struct Case {
        uint32_t type;
        int amount;
        std::function<uint64_t(UserData*, HeroData*)> read;
        uint64_t expected;
    };
    // Amounts differ from row to row and every balance starts at 100, so type 0 with 50 must read
    // 150. The read function picks the one value that its row checks.
    const Case cases[] = {
        {0, 50, [](UserData* u, HeroData*) { return u->getyxb(); }, 150},
        {1, 40, [](UserData*, HeroData* h) { return h->getExp(); }, 140},
        {2, 7, [](UserData* u, HeroData*) { return u->getGold(); }, 107},
        {3, 8, [](UserData* u, HeroData*) { return u->getPower(); }, 108},
        {4, 9, [](UserData* u, HeroData*) { return u->getNerveValue(); }, 109},
        {5, 10, [](UserData* u, HeroData*) { return u->getEnery(); }, 110},
        {6, 11, [](UserData* u, HeroData*) { return u->getPrestige(); }, 111},
        {7, 12, [](UserData*, HeroData* h) { return h->getInForceExp(); }, 112},
        // An item id changes nothing here.
        {10001, 5, [](UserData* u, HeroData*) { return u->getItemCount(10001); }, 0},
    };
    for (const Case& test : cases) {
        user->setyxb(100);
        hero->setExp(100);
        user->setGold(100);
        user->setPower(100);
        user->setNerveValue(100);
        user->setEnery(100);
        user->setPrestige(100);
        hero->setInForceExp(100);
        online->addItem(test.type, test.amount);
        EXPECT_EQ(test.read(user, hero), test.expected) << test.type;
    }
}

TEST_F(PlayerOnlineTest, ANegativeExperienceRewardIsReportedAndStillLowersTheExperience) {
    hero->setExp(300);
    online->addItem(1, -50);
    // 300 - 50 = 250: the logged problem does not stop the change.
    EXPECT_EQ(hero->getExp(), 250U);
    EXPECT_THAT(log.problems(), ElementsAre(testing::HasSubstr("Exp can't be negative number.")));
}

TEST_F(PlayerOnlineTest, UsingAnItemRemovesItGrantsItsResultsAndAsksForTheBag) {
    user->bagItems()[5] = {5, 10001, 2};
    user->setyxb(10);
    hero->setInForceExp(0);
    NoteLog notes({note::SWAPCOMPLETE_NOTE});
    // The item used, the number of results, then the results. The record starting with 0 pays
    // silver, 10 + 30 = 40, and the one starting with 8 adds four of item 10002. The reply gives
    // no count for the used item; its stack falls by one, from 2 to 1.
    dispatch(cmd::USE_ITEM,
             Bytes().u32(10001).i32(3).then(record(0, 0, 30)).then(record(1, 7, 5)).then(record(8, 10002, 4)));
    EXPECT_EQ(user->getItemCount(10001), 1U);
    EXPECT_EQ(user->getyxb(), 40U);
    // Type 7 is an item id under this rule, not inner force.
    EXPECT_EQ(hero->getInForceExp(), 0U);
    EXPECT_EQ(user->getItemCount(10002), 4U);
    EXPECT_THAT(notes.lines(), ElementsAre("SWAPCOMPLETE_NOTE reply"));
    EXPECT_THAT(network.commands(), ElementsAre(cmd::GET_PACKAGE));
}

TEST_F(PlayerOnlineTest, AShortItemUseReplyStillPostsAndAsksForTheBag) {
    user->bagItems()[5] = {5, 10001, 2};
    NoteLog notes({note::SWAPCOMPLETE_NOTE});
    // States two results but holds one. The used item still goes, 2 to 1, and the bag is still
    // asked for, whose reply replaces the lists as a whole.
    dispatch(cmd::USE_ITEM, Bytes().u32(10001).i32(2).then(record(0, 0, 30)));
    EXPECT_EQ(user->getItemCount(10001), 1U);
    EXPECT_THAT(notes.lines(), ElementsAre("SWAPCOMPLETE_NOTE reply"));
    EXPECT_THAT(network.commands(), ElementsAre(cmd::GET_PACKAGE));
}

TEST_F(PlayerOnlineTest, AnExchangeGrantsItsGainsWithoutAskingForTheBag) {
    user->setGold(0);
    NoteLog notes({note::SWAPCOMPLETE_NOTE});
    // The gains have the same record layout as the results of using an item: 0, 2, 15 adds 15
    // gold, and 3, 10002, 1 adds one of item 10002.
    dispatch(cmd::EXCHANGE, Bytes().u32(88).i32(2).then(record(0, 2, 15)).then(record(3, 10002, 1)));
    EXPECT_EQ(user->getGold(), 15U);
    EXPECT_EQ(user->getItemCount(10002), 1U);
    EXPECT_THAT(notes.lines(), ElementsAre("SWAPCOMPLETE_NOTE reply"));
    EXPECT_THAT(network.sent, IsEmpty());
}

TEST_F(PlayerOnlineTest, BuyingSpendsTheSilverTheReplyNames) {
    user->setyxb(500);
    NoteLog notes({note::BUY_NPC_ITEM_NOTE});
    // The two replies differ in their second word, and just one of them takes effect: 500 - 120 =
    // 380, where two would leave 260, and a single notification is posted.
    dispatch(cmd::BUY_ITEM, Bytes().u32(120));
    dispatch(cmd::BUY_ITEM, Bytes().u32(120).u32(0));
    EXPECT_EQ(user->getyxb(), 380U);
    EXPECT_THAT(notes.lines(), ElementsAre("BUY_NPC_ITEM_NOTE"));
}

TEST_F(PlayerOnlineTest, ExpandingTheBagAlwaysAddsOneSlotWhateverTheGold) {
    user->setGold(100);
    user->bagCapacity = 30;
    NoteLog notes({note::BAGSIZECHANGE_NOTE});
    // The word is the gold spent: 100 - 25 - 0 = 75. Each reply adds one slot, even the one that
    // cost nothing, so 30 becomes 32.
    dispatch(cmd::EXPAND_PACKAGE, Bytes().u32(25));
    dispatch(cmd::EXPAND_PACKAGE, Bytes().u32(0));
    EXPECT_EQ(user->getGold(), 75U);
    EXPECT_EQ(user->bagCapacity, 32U);
    EXPECT_THAT(game.tips, ElementsAre("背包空间+1", "背包空间+1"));
    EXPECT_THAT(notes.lines(), ElementsAre("BAGSIZECHANGE_NOTE", "BAGSIZECHANGE_NOTE"));
}

TEST_F(PlayerOnlineTest, ASaleFreesOnePlaceWhateverTheCountSold) {
    user->bagStuff()[4] = {4, 20001, 9};
    user->bagUsed = 10;
    user->setyxb(0);
    NoteLog notes({note::BAGSIZECHANGE_NOTE});
    // Bag key, item id, count sold and silver earned. The stack keeps 9 - 6 = 3, yet the used
    // places still fall from 10 to 9.
    dispatch(cmd::SELL_ITEM, Bytes().u32(4).u32(20001).u32(6).u32(60));
    EXPECT_EQ(user->getItemCount(20001), 3U);
    EXPECT_EQ(user->getyxb(), 60U);
    EXPECT_EQ(user->bagUsed, 9U);
    EXPECT_THAT(notes.lines(), ElementsAre("BAGSIZECHANGE_NOTE"));
    EXPECT_THAT(game.tips, ElementsAre("获得 60 银两"));
}

TEST_F(PlayerOnlineTest, StrengtheningCountsForBountyTasksAndPassesItsWordsOn) {
    // The second reply lacks the last word and leads to no call. The words are passed on in
    // another order: 300, 60, 1 arrives as 300 1 60.
    dispatch(cmd::EQUIPMENT_STRENGTHEN, Bytes().u32(300).u32(60).u32(1));
    dispatch(cmd::EQUIPMENT_STRENGTHEN, Bytes().u32(300).u32(60));
    EXPECT_THAT(game.calls, ElementsAre("equipmentStrengthenToOnlineSucc 300 1 60"));
}

TEST_F(PlayerOnlineTest, WearingAPieceFromTheReplyPutsItOnTheHero) {
    NoteLog notes({note::EQUIPCHANGE_NOTE});
    // The piece comes whole in the reply, so it need not be in the bag first.
    dispatch(cmd::EQUIPMENT_WEAR, piece(9001, 40002));
    ASSERT_NE(hero->equipmentAt(2), nullptr);
    EXPECT_EQ(*hero->equipmentAt(2), pieceRecord(9001, 40002));
    EXPECT_THAT(notes.lines(), ElementsAre("EQUIPCHANGE_NOTE"));
}

TEST_F(PlayerOnlineTest, AWornPieceLeavesTheBagAndTheOneItReplacesGoesBackToIt) {
    dispatch(cmd::EQUIPMENT_WEAR, piece(9001, 40002));
    // Both pieces are of 40002 and so compete for slot 2; 9001 and 9002 tell them apart.
    user->addBagEquipItem(pieceRecord(9002, 40002));
    dispatch(cmd::EQUIPMENT_WEAR, piece(9002, 40002));
    ASSERT_NE(hero->equipmentAt(2), nullptr);
    EXPECT_EQ(*hero->equipmentAt(2), pieceRecord(9002, 40002));
    // Matches a bag with exactly one piece, so it checks both halves of the swap: 9002 has left
    // and 9001 is back.
    EXPECT_THAT(user->bagEquips(), ElementsAre(Pair(9001U, pieceRecord(9001, 40002))));
}
