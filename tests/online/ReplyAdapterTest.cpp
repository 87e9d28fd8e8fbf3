/*
 * Hand-built reply bodies go through dispatch, and the checks look at what comes out:
 * notifications gathered by a NoteLog, log lines, or adapter calls recorded in game.calls. Strict
 * replies are dropped whole when the body does not fit, while loose ones are posted with what
 * could be read. Item-count replies also depend on earlier requests, because the kind given with a
 * request decides which note its reply posts.
 */
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Notifications.h"
#include "tests/online/OnlineFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// An empty list of lines speaks for these notes alone, so a note has to be listed here before a
// test can notice it.
const std::vector<std::string_view> kNotes = {
    note::GET_HAMMER_COUNT_NOTE,
    note::GET_PILL_COUNT_NOTE,
    note::GET_CARD_COUNT_NOTE,
    note::GETMISSIONCOMPLETE_NOTE,
    note::HEROTRAIN_CONFIRM_NOTE,
    note::ATTRBITECHANGE_NOTE,
    note::PARTNER_TRAVEL_COUNT_NOTE,
    note::GET_PRESTIGE_CHALLENGE_COUNT,
    note::GET_ENERY_COUNT,
    note::GET_BUY_HAMMER_COUNT_TIMES_NOTE,
    note::GET_SHAKE_MONEY_COUNT_NOTE,
    note::ACTIVITY_DICE_COUNT_NOTE,
    note::AUTOBATTLESTART_NOTE,
    note::AUTOBATTLEEND_NOTE,
};

// Nine words and 16 zero bytes make 52 bytes. The length matters because the wash reply is read
// strictly: with one byte more it is dropped.
Bytes piece(uint32_t uniqueId, uint32_t itemId) {
    return Bytes().u32(uniqueId).u32(itemId).u32(3).u32(0).u32(0).u32(1).u32(40).u32(2).u32(55).zeros(16);
}

} // namespace

TEST_F(OnlineTest, AStrictReplyIsDroppedUnlessItsBodyIsReadWholeAndExactly) {
    struct Case {
        const char* what;
        Bytes body;
        bool posted;
    };
    // A count of 1 and one pair, 12 bytes in all.
    const Bytes whole = Bytes().i32(1).u32(10001).u32(7);
    const Case cases[] = {
        {"whole", whole, true},
        {"a byte over", Bytes(whole).u8(0), false},
        {"cut inside a word", whole.withoutLast(2), false},
        // Cut where a field ends: the reader stops at the end of the body, but the list is short.
        {"cut at a field boundary", Bytes().i32(2).u32(10001).u32(7), false},
        {"empty", Bytes(), false},
    };
    for (const Case& test : cases) {
        NoteLog notes(kNotes);
        log.clear();
        // The request has to come first: its kind, 1, picks the notification, and a reply without
        // a request posts nothing even when its body is whole.
        online->userGetItemListCountToOnline({10001}, 1);
        dispatch(cmd::GET_ITEM_LIST_COUNT, test.body);
        EXPECT_EQ(notes.lines().size(), test.posted ? 1U : 0U) << test.what;
        // The same log line stands for a body that is too long and for one that is too short.
        EXPECT_EQ(log.contains("报文过多，请检查！"), !test.posted) << test.what;
    }
}

TEST_F(OnlineTest, ALooseReplyIsPostedWithWhatCouldBeRead) {
    struct Case {
        const char* what;
        Bytes body;
        uint32_t resetFlag;
        size_t missions;
    };
    // In the cut list the count promises two missions, but the second has just one of its three
    // words, so one mission is kept. An empty body leaves flag and list at zero, and a spare word
    // at the end is ignored.
    const Case cases[] = {
        {"whole", Bytes().u32(1).i32(1).u32(1005).u32(3).u32(1), 1, 1},
        {"list cut", Bytes().u32(1).i32(2).u32(1005).u32(3).u32(1).u32(1006), 1, 1},
        {"empty", Bytes(), 0, 0},
        {"long", Bytes().u32(1).i32(0).u32(99), 1, 0},
    };
    for (const Case& test : cases) {
        NoteLog notes(kNotes);
        // No case expects 99, so a callback that did not run, or left early at its assertion,
        // fails the comparisons below.
        uint32_t resetFlag = 99;
        size_t missions = 99;
        notes.onReply = [&](std::string_view, Cmessage* reply) {
            auto* decoded = dynamic_cast<cli_user_get_mission_out*>(reply);
            ASSERT_NE(decoded, nullptr);
            resetFlag = decoded->reset_flag;
            missions = decoded->missions.size();
        };
        dispatch(cmd::GET_MISSION, test.body);
        EXPECT_THAT(notes.lines(), ElementsAre("GETMISSIONCOMPLETE_NOTE reply")) << test.what;
        EXPECT_EQ(resetFlag, test.resetFlag) << test.what;
        EXPECT_EQ(missions, test.missions) << test.what;
    }
}

TEST_F(OnlineTest, EachItemCountReplyIsPostedUnderTheKindOfTheRequestItAnswers) {
    NoteLog notes(kNotes);
    // Two screens ask in a row: the replies come in order, each under its own request's kind.
    online->userGetItemListCountToOnline({10001}, 6);
    // Kinds 6 and 0 wait in the order they were asked, so the first reply posts the card note and
    // the second the hammer note, although the two bodies are identical.
    online->userGetItemListCountToOnline({60001}, 0);
    dispatch(cmd::GET_ITEM_LIST_COUNT, Bytes().i32(0));
    dispatch(cmd::GET_ITEM_LIST_COUNT, Bytes().i32(0));
    // An error reply answers its request as well; a kind without a notification and a reply nobody asked for
    // post nothing.
    online->userGetItemListCountToOnline({10001}, 0);
    online->userGetItemListCountToOnline({10001}, 6);
    // The error uses up the waiting kind 0. Otherwise the next reply would take it and post the
    // hammer note instead of the card note of kind 6.
    dispatch(cmd::GET_ITEM_LIST_COUNT, Bytes(), 10003);
    dispatch(cmd::GET_ITEM_LIST_COUNT, Bytes().i32(0));
    online->userGetItemListCountToOnline({10001}, -1);
    dispatch(cmd::GET_ITEM_LIST_COUNT, Bytes().i32(0));
    dispatch(cmd::GET_ITEM_LIST_COUNT, Bytes().i32(0));
    EXPECT_THAT(notes.lines(),
                ElementsAre("GET_CARD_COUNT_NOTE reply", "GET_HAMMER_COUNT_NOTE reply", "GET_CARD_COUNT_NOTE reply"));
}

TEST_F(OnlineTest, RepliesReachTheirAdaptersWithTheirWordsInTheAdaptersOrder) {
    struct Case {
        uint16_t cmd;
        Bytes body;
        std::string call;
    };
    const Case cases[] = {
        {cmd::EQUIPMENT_WASH, piece(9001, 40001), "equipmentWashToOnlineSucc 9001 40001"},
        {cmd::EQUIPMENT_UPGRADE, Bytes().u32(50).u32(9002).u32(40011).u32(4),
         "equipmentUpgradeToOnlineSucc 9002 40011 4 50"},
        {cmd::EQUIPMENT_INLAY, Bytes().u32(3), "equipmentAnimaToOnlineSucc 3"},
        {cmd::GET_COOL_DOWN, Bytes().u32(1000).u32(120).u32(1), "getCDTimeToOnlineSucc 1000 1 120"},
        {cmd::CANCEL_COOL_DOWN, Bytes().u32(1001).u32(6), "cancelCoolDownToOnlineSucc 1001 6"},
        {cmd::DEVELOPER_GRANT, Bytes(), "userCheatItemSucc"},
    };
    for (const Case& test : cases) {
        game.calls.clear();
        dispatch(test.cmd, test.body);
        EXPECT_THAT(game.calls, ElementsAre(test.call)) << test.cmd;
        // The strict ones among them drop a body with a byte over.
        game.calls.clear();
        // DEVELOPER_GRANT is the one case here that still calls its adapter despite the extra
        // byte.
        dispatch(test.cmd, Bytes(test.body).u8(1));
        EXPECT_EQ(game.calls.empty(), test.cmd != cmd::DEVELOPER_GRANT) << test.cmd;
    }
}

TEST_F(OnlineTest, DailyEventCountersArePostedByTheirType) {
    struct Case {
        uint16_t cmd;
        uint32_t type;
        std::vector<std::string> lines;
    };
    // Command and type choose the note together: 1201 posts under GET_EVENT_COUNT but not under
    // GET_DAILY_EVENT, and 3001 the other way round. Depending on the type, the note carries the
    // count 4 as a string, as an integer or inside the whole reply.
    const Case cases[] = {
        {cmd::GET_DAILY_EVENT, 3001, {"PARTNER_TRAVEL_COUNT_NOTE str 4"}},
        {cmd::GET_DAILY_EVENT, 3002, {"GET_PRESTIGE_CHALLENGE_COUNT reply"}},
        {cmd::GET_DAILY_EVENT, 3004, {"GET_ENERY_COUNT str 4"}},
        {cmd::GET_DAILY_EVENT, 3006, {"GET_BUY_HAMMER_COUNT_TIMES_NOTE int 4"}},
        {cmd::GET_DAILY_EVENT, 1201, {}},
        {cmd::GET_EVENT_COUNT, 1201, {"GET_SHAKE_MONEY_COUNT_NOTE int 4"}},
        {cmd::GET_EVENT_COUNT, 1401, {"ACTIVITY_DICE_COUNT_NOTE int 4"}},
        {cmd::GET_EVENT_COUNT, 3001, {}},
    };
    for (const Case& test : cases) {
        NoteLog notes(kNotes);
        dispatch(test.cmd, Bytes().u32(test.type).u32(4));
        EXPECT_EQ(notes.lines(), test.lines) << test.cmd << " " << test.type;
    }
}

TEST_F(OnlineTest, TrainingKeptAndSweepRepliesPostTheirNotes) {
    NoteLog notes(kNotes);
    // One TRAIN_CONFIRM reply posts two notes, the reply first and ATTRBITECHANGE_NOTE after it.
    dispatch(cmd::TRAIN_CONFIRM, Bytes().u32(300).i32(5).i32(-2).i32(0).i32(1).i32(0).i32(3));
    dispatch(cmd::START_AUTO_BATTLE, Bytes().u32(60));
    dispatch(cmd::STOP_AUTO_BATTLE, Bytes());
    EXPECT_THAT(notes.lines(), ElementsAre("HEROTRAIN_CONFIRM_NOTE reply", "ATTRBITECHANGE_NOTE",
                                           "AUTOBATTLESTART_NOTE reply", "AUTOBATTLEEND_NOTE"));
}
