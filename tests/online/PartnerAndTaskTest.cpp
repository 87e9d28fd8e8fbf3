/*
 * Checks the requests for partners, jars, prestige and tasks, and the effects of their replies,
 * without a server. Request operations are compared with the exact frame they write. Replies go in
 * through `dispatch`, after which the tests read the player data, the posted notes, the recorded
 * game calls and the frames sent in response. The ids in reply bodies refer to the small config
 * tables installed during SetUp, so a name or partner is found just for ids with a row there. A
 * NoteLog hears posts from its construction on, so it is created before the dispatches whose notes
 * matter.
 */
#include "Engine/Core/Values.h"
#include "Network/Protocol/Commands.h"
#include "Notifications.h"
#include "Player/PartnerSkill.h"
#include "Player/PartnersData.h"
#include "tests/online/PlayerFixture.h"

#include <gmock/gmock.h>

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// A 484-byte partner record without worn pieces.
Bytes partnerRecord(uint32_t id, uint32_t seat) {
    // Seven words make 28 bytes; with 16, eight blank 52-byte pieces (416) and 24 that gives 484.
    // The 52 is also the length of PlayerOnlineTest::piece, nine words and 16 zero bytes, so a
    // change of the piece layout touches both.
    return Bytes().u32(id).u32(10).u32(0).u32(1).u32(0).u32(0).u32(seat).zeros(16).zeros(52 * 8).zeros(24);
}

} // namespace

// Partner replies against a player whose partners the test places itself. A partner made by `seat`
// has its config id as role id, which is why the expected ids below equal the ids passed in.
class PartnerReplies : public PlayerOnlineTest {
protected:
    void SetUp() override {
        PlayerOnlineTest::SetUp();
        // Gives the hero a known role id, so that a reply can name him instead of a partner.
        hero->setRoleId(1);
    }

    // Places a partner the way the player data keeps it: the reserve is a list, the battle seats a
    // map keyed by seat number. The partner stores its seat as well, and the two must agree or the
    // checks in `seats` and `reserve` fail. Using a battle seat twice replaces its first partner.
    engine::Retained<PartnerData> seat(int id, int seatNumber) {
        engine::Retained<PartnerData> partner = PartnerData::create(id);
        partner->setSeat(seatNumber);
        if (seatNumber == PartnerData::kReserve) {
            user->reservePartners().push_back(partner);
        } else {
            user->battlePartners()[seatNumber] = partner;
        }
        return partner;
    }

    // Role ids by battle seat, sorted by seat number because the result is a std::map. It also
    // catches a reply that moves a map entry but leaves the partner's own seat number behind.
    std::map<int, uint32_t> seats() const {
        std::map<int, uint32_t> ids;
        for (const auto& [number, partner] : user->battlePartners()) {
            EXPECT_EQ(partner->getSeat(), number);
            ids[number] = partner->getRoleId();
        }
        return ids;
    }

    // Role ids in list order, so the expectations also fix the order in which partners join the
    // reserve.
    std::vector<uint32_t> reserve() const {
        std::vector<uint32_t> ids;
        for (const auto& partner : user->reservePartners()) {
            EXPECT_EQ(partner->getSeat(), PartnerData::kReserve);
            ids.push_back(partner->getRoleId());
        }
        return ids;
    }
};

TEST_F(OnlineTest, PartnerJarPrestigeAndTaskRequestsSendTheirWordsInWireOrder) {
    const RequestCase cases[] = {
        {"partner info", [](OnlineManager& m) { return m.userTakePartnerInfo(); }, 554, Bytes()},
        {"recruit", [](OnlineManager& m) { return m.userTakePartnerCard(2, 50); }, 555, Bytes().u32(2).u32(50)},
        {"use card", [](OnlineManager& m) { return m.userUsePartnerCard(60001, 1); }, 556, Bytes().u32(60001).u32(1)},
        {"swap cards",
         [](OnlineManager& m) {
             // A list goes out as its count and then its entries: two cards become 2, 60001, 2,
             // 60002, 1, after the target card 60003.
             return m.userSwapPartnerCard(60003, {{60001, 2}, {60002, 1}});
         },
         557, Bytes().u32(60003).i32(2).u32(60001).u32(2).u32(60002).u32(1)},
        {"inherit", [](OnlineManager& m) { return m.userInheritPartner(3, 4, 20); }, 558,
         Bytes().u32(3).u32(4).u32(20)},
        {"upgrade", [](OnlineManager& m) { return m.userPartnerUpgrade(3, 10, true); }, 559,
         Bytes().u32(3).u32(10).u32(1)},
        {"jars", [](OnlineManager& m) { return m.getPotListToOnline(); }, 564, Bytes()},
        {"upgrade jar", [](OnlineManager& m) { return m.potUpgradeToOnline(2); }, 565, Bytes().u32(2)},
        {"break jar", [](OnlineManager& m) { return m.potClickToOnline(5); }, 566, Bytes().u32(5)},
        {"hammer", [](OnlineManager& m) { return m.userBuyHammer(10); }, 567, Bytes().u32(10)},
        {"seats", [](OnlineManager& m) { return m.userSwapPartnerSeat(1, 3); }, 569, Bytes().u32(1).u32(3)},
        {"partner list", [](OnlineManager& m) { return m.usergetPartnerList(2); }, 571, Bytes().u32(2)},
        {"seat", [](OnlineManager& m) { return m.userOnPlayerPartner(7, 2); }, 572, Bytes().u32(7).u32(2)},
        {"skills", [](OnlineManager& m) { return m.usergetPartnerSkillList(); }, 573, Bytes()},
        {"change skill", [](OnlineManager& m) { return m.userChangePartnerSkill(1, 7, 30, 400); }, 574,
         Bytes().u32(1).u32(7).u32(30).u32(400)},
        {"upgrade skill",
         [](OnlineManager& m) {
             // The same counted form for plain ids: 2, 31, 32 after the two leading words.
             return m.userUpgradePartnerSkill(30, 400, {31, 32});
         },
         575, Bytes().u32(30).u32(400).i32(2).u32(31).u32(32)},
        {"travel", [](OnlineManager& m) { return m.partnerTravelToOnline(7, 2, false); }, 576,
         Bytes().u32(7).u32(2).u32(0)},
        // The third argument goes second.
        {"pill", [](OnlineManager& m) { return m.userPartnerEatExp(7, 3, 10011); }, 577,
         Bytes().u32(7).u32(10011).u32(3)},
        {"recall", [](OnlineManager& m) { return m.userRecallPartner(7, 1); }, 578, Bytes().u32(7).u32(1)},
        {"title", [](OnlineManager& m) { return m.userGetPrestigeTitle(); }, 579, Bytes()},
        {"prize", [](OnlineManager& m) { return m.userGetPrestigePrize(); }, 580, Bytes()},
        // The stake goes out counted from 0.
        {"lottery", [](OnlineManager& m) { return m.userPrestigeLottery(3, true); }, 581, Bytes().u32(2).u32(1)},
        {"detach", [](OnlineManager& m) { return m.userDetachPartner(); }, 582, Bytes()},
        {"tasks", [](OnlineManager& m) { return m.userGetTaskList(); }, 585, Bytes()},
        {"accept", [](OnlineManager& m) { return m.userAcceptTask(12); }, 587, Bytes().u32(12)},
        {"set", [](OnlineManager& m) { return m.userSetTask(12, 3); }, 588, Bytes().u32(12).u32(3)},
        {"finish", [](OnlineManager& m) { return m.userFinishTask(12, 1); }, 589, Bytes().u32(12).u32(1)},
        {"drop", [](OnlineManager& m) { return m.userDropTask(12); }, 590, Bytes().u32(12)},
        {"bounty list", [](OnlineManager& m) { return m.userGetWantedTaskList(); }, 591, Bytes()},
        {"bounty accept", [](OnlineManager& m) { return m.userAcceptWantedTask(3); }, 592, Bytes().u32(3)},
        {"bounty upgrade", [](OnlineManager& m) { return m.userUpgradeWantedTask(3); }, 593, Bytes().u32(3)},
        {"bounty done", [](OnlineManager& m) { return m.userSetWantedTaskFinish(3); }, 594, Bytes().u32(3)},
        {"bounty finish", [](OnlineManager& m) { return m.userFinishWantedTask(3, 10055); }, 595,
         Bytes().u32(3).u32(10055)},
        {"bounty refresh", [](OnlineManager& m) { return m.userRefreshWantedTask(); }, 596, Bytes()},
    };
    // `anonymous` keeps its default of false, so these frames are expected to carry the user id.
    expectRequests(cases);
}

// The reply names two seats, not two partners. With partner 1 in seat 1 and partner 2 in seat 3,
// the pair 1, 3 leaves partner 2 in seat 1 and partner 1 in seat 3.
TEST_F(PartnerReplies, SwappingSeatsExchangesTwoSeatedPartnersAndNeedsOneInEach) {
    seat(1, 1);
    seat(2, 3);
    NoteLog notes({note::PARTNER_ONPLAY_NOTE, note::updatecmtpartner});
    dispatch(cmd::SWAP_PARTNER_SEAT, Bytes().u32(1).u32(3));
    EXPECT_THAT(seats(), ElementsAre(Pair(1, 2U), Pair(3, 1U)));
    // Seat 5 is empty, so nobody moves: partner 2 must not be carried into it. Both notes are
    // posted all the same.
    dispatch(cmd::SWAP_PARTNER_SEAT, Bytes().u32(1).u32(5));
    EXPECT_THAT(seats(), ElementsAre(Pair(1, 2U), Pair(3, 1U)));
    EXPECT_THAT(notes.lines(),
                ElementsAre("PARTNER_ONPLAY_NOTE", "updatecmtpartner", "PARTNER_ONPLAY_NOTE", "updatecmtpartner"));
}

// The reply holds the role id first and the seat second. Partner 2 leaves the reserve for seat 2,
// and partner 1, who sat there, takes its place in the reserve. The notes come in the reverse
// order of a seat swap.
TEST_F(PartnerReplies, SeatingAPartnerMovesTheFormerOccupantToTheReserve) {
    seat(1, 2);
    seat(2, PartnerData::kReserve);
    NoteLog notes({note::PARTNER_ONPLAY_NOTE, note::updatecmtpartner});
    dispatch(cmd::ONPLAY_PARTNER, Bytes().u32(2).u32(2).u32(0));
    EXPECT_THAT(seats(), ElementsAre(Pair(2, 2U)));
    EXPECT_THAT(reserve(), ElementsAre(1U));
    EXPECT_THAT(notes.lines(), ElementsAre("updatecmtpartner", "PARTNER_ONPLAY_NOTE"));
}

TEST_F(PartnerReplies, OnlyPartnersTakeSeatsAndAnUnknownIdOnlyPosts) {
    seat(2, 1);
    NoteLog notes({note::PARTNER_ONPLAY_NOTE, note::updatecmtpartner});
    // Role id 1 is the hero's.
    dispatch(cmd::ONPLAY_PARTNER, Bytes().u32(1).u32(1).u32(0));
    // No partner has role id 99. Seat 1 is occupied, so an occupant sent to the reserve before the
    // newcomer was looked up would show in the two checks below.
    dispatch(cmd::ONPLAY_PARTNER, Bytes().u32(99).u32(1).u32(0));
    EXPECT_THAT(seats(), ElementsAre(Pair(1, 2U)));
    EXPECT_THAT(reserve(), IsEmpty());
    // Two notes for each of the two replies, though neither changed a seat.
    EXPECT_EQ(notes.lines().size(), 4U);
}

// The same body is dispatched for both kinds, since the reply does not say which list it is; the
// kind comes from the request sent before it. Of the three records, id 0 and id 55, which has no
// partner row, are left out of the rebuilt reserve.
TEST_F(PartnerReplies, TheReserveListIsRebuiltForKindTwoAndKindThreeIsOnlyPosted) {
    seat(1, PartnerData::kReserve);
    seat(2, 1);
    NoteLog notes({note::GET_EXILE_PARTNERLIST_NOTE});
    const Bytes body = Bytes().i32(3).then(partnerRecord(2, 4)).then(partnerRecord(0, 0)).then(partnerRecord(55, 0));
    online->usergetPartnerList(3);
    dispatch(cmd::GET_PARTNER_LIST, body);
    // Kind 3 leaves the stored reserve alone; its records reach listeners through the note's reply
    // payload.
    EXPECT_THAT(reserve(), ElementsAre(1U));
    online->usergetPartnerList(2);
    dispatch(cmd::GET_PARTNER_LIST, body);
    // Partner 1 is gone because the list is replaced, not merged. `reserve` also checks that
    // partner 2 now carries kReserve, although its record says seat 4.
    EXPECT_THAT(reserve(), ElementsAre(2U));
    EXPECT_THAT(seats(), ElementsAre(Pair(1, 2U)));
    EXPECT_THAT(notes.lines(), ElementsAre("GET_EXILE_PARTNERLIST_NOTE reply"));
}

// Pending kinds form a queue, and a reply takes the oldest one. The bodies differ in their
// partner, so a mix-up would show as the wrong id in the reserve.
TEST_F(PartnerReplies, OverlappingListRequestsAreAnsweredInTheOrderTheyWereSent) {
    seat(1, PartnerData::kReserve);
    NoteLog notes({note::GET_EXILE_PARTNERLIST_NOTE});
    const Bytes one = Bytes().i32(1).then(partnerRecord(1, 0));
    const Bytes two = Bytes().i32(1).then(partnerRecord(2, 0));
    // The exile list is asked for while the reserve is still being fetched: neither is read as the other.
    online->usergetPartnerList(2);
    online->usergetPartnerList(3);
    dispatch(cmd::GET_PARTNER_LIST, two);
    dispatch(cmd::GET_PARTNER_LIST, one);
    EXPECT_THAT(reserve(), ElementsAre(2U));
    EXPECT_THAT(notes.lines(), ElementsAre("GET_EXILE_PARTNERLIST_NOTE reply"));
    // A failed request is answered too; a reply that nobody waits for changes nothing.
    online->usergetPartnerList(3);
    online->usergetPartnerList(2);
    // The failure uses up the pending kind 3. If it stayed queued, the next body would be read as
    // the exile list and partner 1 would not reach the reserve.
    dispatch(cmd::GET_PARTNER_LIST, Bytes(), 10003);
    dispatch(cmd::GET_PARTNER_LIST, one);
    // Both requests are answered by now, so this body neither rebuilds the reserve nor posts a
    // note.
    dispatch(cmd::GET_PARTNER_LIST, two);
    EXPECT_THAT(reserve(), ElementsAre(1U));
    EXPECT_EQ(notes.lines().size(), 1U);
}

TEST_F(PartnerReplies, ThePartnerSkillListReplacesTheOwnedSkills) {
    // A skill owned beforehand, so that a reply which appended instead of replacing would leave
    // two entries.
    PartnersData::sharedInstance()->skills()->add(PartnerSkill::create());
    NoteLog notes({note::GET_SKILLLIST_NOTE});
    dispatch(cmd::GET_PARTNER_SKILL_LIST, Bytes().i32(1).u32(30).u32(400).u32(12).u32(2));
    engine::Array* skills = PartnersData::sharedInstance()->skills();
    ASSERT_EQ(skills->size(), 1U);
    const auto* skill = skills->at<PartnerSkill>(0);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->instanceId, 30);
    EXPECT_EQ(skill->skillId, 400);
    EXPECT_EQ(skill->exp, 12);
    EXPECT_EQ(skill->ownerId, 2);
    EXPECT_THAT(notes.lines(), ElementsAre("GET_SKILLLIST_NOTE"));
}

// 250 and 100 would make 350, but the hero has 300, so the partner stops at 300. The tip still
// names the full 100 of the reply.
TEST_F(PartnerReplies, APillNeverLiftsAPartnerAboveTheHero) {
    hero->setExp(300);
    engine::Retained<PartnerData> partner = seat(2, 1);
    partner->setExp(250);
    NoteLog notes({note::PARTNEREATEXP_NOTE});
    dispatch(cmd::PARTNER_EAT_EXP, Bytes().u32(2).u32(100));
    EXPECT_EQ(partner->getExp(), 300U);
    dispatch(cmd::PARTNER_EAT_EXP, Bytes().u32(99).u32(40));
    EXPECT_THAT(game.tips, ElementsAre("经验值 X 100", "经验值 X 40"));
    // Both replies ask for the package again, even the one whose role id matches no partner.
    EXPECT_THAT(network.commands(), ElementsAre(cmd::GET_PACKAGE, cmd::GET_PACKAGE));
    EXPECT_THAT(notes.lines(), ElementsAre("PARTNEREATEXP_NOTE", "PARTNEREATEXP_NOTE"));
    // The event tracker hears of the partner found, not of the unknown role.
    EXPECT_EQ(std::ranges::count(game.calls, "partnerExpChange"), 1);
}

TEST_F(PartnerReplies, DetachingEmptiesTheFirstThreeSeatsOnly) {
    seat(1, 1);
    seat(2, 3);
    // The partner table has rows 1 and 2 alone, so a third partner borrows row 1 and gets role id
    // 9 to be told apart. It is placed by hand because `seat` would leave the role id at 1.
    engine::Retained<PartnerData> fourth = PartnerData::create(1);
    fourth->setRoleId(9);
    fourth->setSeat(4);
    user->battlePartners()[4] = fourth;
    NoteLog notes({note::PARTNER_ONPLAY_NOTE, note::updatecmtpartner});
    dispatch(cmd::DETACH_PARTNER, Bytes());
    EXPECT_THAT(seats(), ElementsAre(Pair(4, 9U)));
    // The freed partners join the reserve in seat order: seat 1, then seat 3.
    EXPECT_THAT(reserve(), ElementsAre(1U, 2U));
    EXPECT_THAT(notes.lines(), ElementsAre("updatecmtpartner", "PARTNER_ONPLAY_NOTE"));
}

// For a recall, status 1 with a record posts the reply and status 0 posts the drop note without a
// payload.
TEST_F(PlayerOnlineTest, RecallPostsByItsStatusAndJarsCountTheirHammers) {
    NoteLog notes({note::PARTNER_RECALL_NOTE, note::PARTNER_DROP_NOTE, note::GET_POT_BONUS_NOTE});
    dispatch(cmd::RECALL_PARTNER, Bytes().u32(1).then(partnerRecord(2, 0)));
    dispatch(cmd::RECALL_PARTNER, Bytes().u32(0).then(partnerRecord(2, 0)));
    // Status 1 without the record that should follow posts nothing; the expected lines hold a
    // single recall note, ahead of the drop.
    dispatch(cmd::RECALL_PARTNER, Bytes().u32(1));
    UserDataEx::shareInstance()->hammerCount = 1;
    dispatch(cmd::POT_CLICK, Bytes().u32(10001).u32(1));
    // The first click used the one hammer. The second must leave the count at 0 rather than take
    // it below, and its bonus is still posted.
    dispatch(cmd::POT_CLICK, Bytes().u32(10001).u32(1));
    EXPECT_EQ(UserDataEx::shareInstance()->hammerCount, 0U);
    EXPECT_THAT(notes.lines(), ElementsAre("PARTNER_RECALL_NOTE reply", "PARTNER_DROP_NOTE", "GET_POT_BONUS_NOTE reply",
                                           "GET_POT_BONUS_NOTE reply"));
}

TEST_F(PlayerOnlineTest, ThePrestigeLotterySpendsWhatItNamesAndAddsPrestige) {
    user->setyxb(100);
    user->setGold(10);
    user->setPrestige(5);
    NoteLog notes({note::PRESTIGE_LOTTERY, note::SETUSERATTR_NOTE});
    // The last three words are silver spent, gold spent and prestige won: 100 - 0, 10 - 4 = 6 and
    // 5 + 20 = 25. The balances are updated before the lottery note, so its listeners already see
    // the new values.
    dispatch(cmd::PRESTIGE_LOTTERY, Bytes().u32(1).u32(0).u32(4).u32(20));
    EXPECT_EQ(user->getyxb(), 100U);
    EXPECT_EQ(user->getGold(), 6U);
    EXPECT_EQ(user->getPrestige(), 25U);
    // No change of silver, so no note for it.
    EXPECT_THAT(notes.lines(), ElementsAre("SETUSERATTR_NOTE", "SETUSERATTR_NOTE", "PRESTIGE_LOTTERY reply"));
}

// Task replies over three configured tasks whose types differ, because completing a task has a
// different effect by type: 11 leads to a new choice of task, 12 to a walk.
class TaskReplies : public PlayerOnlineTest {
protected:
    void SetUp() override {
        PlayerOnlineTest::SetUp();
        tables.install(GameData::pTaskConfig, R"(
            <Task ID="11" name="a" desc="a" taskType="2"/><Task ID="12" name="b" desc="b" taskType="4"/>
            <Task ID="13" name="c" desc="c" taskType="5"/>)");
        taskSide = UserDataEx::shareInstance();
    }

    // An eight-byte task entry. The fixed 9 is its first byte after the id, chosen to differ from
    // the stored 7 so that a merge which overwrites that byte is noticed.
    static Bytes task(uint32_t id, uint8_t state, uint8_t progress, uint8_t goal) {
        return Bytes().u32(id).u8(9).u8(state).u8(progress).u8(goal);
    }

    UserDataEx* taskSide = nullptr;
};

TEST_F(TaskReplies, AMergeKeepsKnownTasksFirstByteAndTakesStateAndProgress) {
    taskSide->tasks[12] = {12, 7, 0, 0, 3};
    NoteLog notes({note::UPDATE_TASK_LIST_NOTE});
    dispatch(cmd::SET_TASK, Bytes().i32(2).then(task(12, 1, 2, 9)).then(task(13, 1, 0, 2)));
    // Stored {7, 0, 0, 3} meets incoming {9, 1, 2, 9}: state and progress become 1 and 2, while
    // the first byte 7 and the goal 3 stay. Task 13 was not known, so it is taken whole.
    EXPECT_EQ(taskSide->tasks.at(12), (task_info_t{12, 7, 1, 2, 3}));
    EXPECT_EQ(taskSide->tasks.at(13), (task_info_t{13, 9, 1, 0, 2}));
    EXPECT_NE(taskSide->getCurTask(), UserDataEx::kNone);
    EXPECT_THAT(notes.lines(), ElementsAre("UPDATE_TASK_LIST_NOTE"));
}

TEST_F(TaskReplies, AMergeThatCompletesARaidTaskRechoosesAndAWalkTaskWalks) {
    taskSide->tasks[11] = {11, 0, 1, 0, 2};
    taskSide->tasks[12] = {12, 0, 1, 0, 3};
    taskSide->setCurTask(11);
    NoteLog notes({note::UPDATE_TASK_LIST_NOTE, note::RAIDTASK_COMPLETELNOTE});
    // Progress 2 reaches the goal of 2 for the current task. The completion note precedes the list
    // note, and no walk starts.
    dispatch(cmd::SET_TASK, Bytes().i32(1).then(task(11, 1, 2, 2)));
    EXPECT_THAT(notes.lines(), ElementsAre("RAIDTASK_COMPLETELNOTE", "UPDATE_TASK_LIST_NOTE"));
    EXPECT_EQ(taskSide->getCurTask(), taskSide->getOptimalTask());
    EXPECT_THAT(game.calls, IsEmpty());

    taskSide->setCurTask(12);
    // Progress 3 of 3 completes the walk task, which stays current. The calls were empty until
    // here, so the walk comes from this reply.
    dispatch(cmd::SET_TASK, Bytes().i32(1).then(task(12, 1, 3, 3)));
    EXPECT_THAT(game.calls, ElementsAre("taskFindRoad 12"));
    EXPECT_EQ(taskSide->getCurTask(), 12);
}

// After the task id and one more word, the reply carries a counted list of id and amount pairs: 0
// with 50, 7 with 5, 10002 with 2. Id 0 raises the silver to 50; item 10002 is named in the tip
// but not added to the package count. Task 11 is removed, and task 12 becomes current and is
// walked to.
TEST_F(TaskReplies, AHandInGrantsCurrenciesNamesRewardsAndPostsInOrder) {
    taskSide->tasks[11] = {11, 0, 1, 2, 2};
    taskSide->tasks[12] = {12, 0, 1, 0, 3};
    taskSide->setCurTask(11);
    user->setyxb(0);
    hero->setInForceExp(0);
    NoteLog notes({note::UPDATE_TASK_LIST_NOTE, note::GET_TASK_AWARD_NOTE, note::POST_TASK_DATA_TUTORIAL,
                   note::POST_DATA_SHOWTIPS});
    dispatch(cmd::FINISH_TASK, Bytes().u32(11).u32(0).i32(3).u32(0).u32(50).u32(7).u32(5).u32(10002).u32(2));
    EXPECT_FALSE(taskSide->tasks.contains(11));
    EXPECT_EQ(user->getyxb(), 50U);
    EXPECT_EQ(hero->getInForceExp(), 0U);
    EXPECT_EQ(user->getItemCount(10002), 0U);
    EXPECT_EQ(taskSide->getCurTask(), 12);
    EXPECT_THAT(game.calls, ElementsAre("taskFindRoad 12"));
    // Only the reward with an item row is named.
    EXPECT_THAT(notes.lines(), ElementsAre("UPDATE_TASK_LIST_NOTE", "GET_TASK_AWARD_NOTE",
                                           "POST_TASK_DATA_TUTORIAL str 11", "POST_DATA_SHOWTIPS list 药 X 2"));
}

TEST_F(TaskReplies, BountyRepliesKeepTheirWordsAndCards) {
    // Two filled eight-byte cards, led by ids 3 and 5, then 16 zero bytes: 32 bytes in all, as in
    // the refresh reply below.
    const Bytes cards = Bytes().u16(3).u16(1).u16(4).u8(2).u8(1).u16(5).u16(0).u16(2).u8(1).u8(0).zeros(16);
    dispatch(cmd::GET_WANTED_TASK_LIST, Bytes().u32(6).u32(1).u32(2).u32(3).u32(4).u32(90).then(cards));
    EXPECT_EQ(taskSide->wantedClaimsLeft, 6U);
    EXPECT_EQ(taskSide->wantedRefreshSeconds, 90U);
    EXPECT_THAT(taskSide->wantedCardCounts, ElementsAre(1U, 2U, 3U, 4U));
    // Stops the test here if card 3 was not stored, since the `at(3)` lookups below would throw.
    ASSERT_TRUE(taskSide->wantedTasks.contains(3));

    user->setGold(100);
    dispatch(cmd::UPGRADE_WANTED_TASK, Bytes().u32(3).u32(10));
    EXPECT_EQ(taskSide->wantedTasks.at(3).stars, 5);
    // Progress jumps to 4, the third number of card 3. The two paid steps cost 10 and 5 gold,
    // which takes 100 to 85.
    dispatch(cmd::SET_WANTED_TASK_FINISH, Bytes().u32(3).u32(5));
    EXPECT_EQ(taskSide->wantedTasks.at(3).progress, 4);
    EXPECT_EQ(user->getGold(), 85U);
    // A task that is not on offer changes nothing but the gold.
    dispatch(cmd::UPGRADE_WANTED_TASK, Bytes().u32(77).u32(1));
    EXPECT_FALSE(taskSide->wantedTasks.contains(77));

    NoteLog notes({note::FINISH_WANTED_TASK_NODE, note::GET_WANTED_TASK_LIST});
    user->setyxb(0);
    // Uses the same id and amount pairs as a task hand-in: 40 silver, and one 10001 that is named
    // in the tip. One claim is used, 6 to 5, and the card stays listed with state 2.
    dispatch(cmd::FINISH_WANTED_TASK, Bytes().u32(3).i32(2).u32(0).u32(40).u32(10001).u32(1));
    EXPECT_EQ(taskSide->wantedClaimsLeft, 5U);
    EXPECT_EQ(taskSide->wantedTasks.at(3).state, 2);
    EXPECT_EQ(user->getyxb(), 40U);
    EXPECT_THAT(notes.lines(), ElementsAre("FINISH_WANTED_TASK_NODE list 丹 X 1", "GET_WANTED_TASK_LIST"));

    // The refresh costs 15 of the 40 silver and brings a new set of cards. All 32 bytes are zero,
    // so card 3 disappears instead of surviving a merge.
    dispatch(cmd::REFRESH_WANTED_TASK, Bytes().u32(15).u32(30).zeros(32));
    EXPECT_EQ(user->getyxb(), 25U);
    EXPECT_EQ(taskSide->wantedRefreshSeconds, 30U);
    EXPECT_FALSE(taskSide->wantedTasks.contains(3));
}
