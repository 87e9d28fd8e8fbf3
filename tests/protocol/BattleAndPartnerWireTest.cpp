/*
 * Checks the wire layout of battle, sweep, partner, jar, wanted task and prestige messages in both
 * directions. Replies are built word by word, read with readFrom and compared field by field, and
 * the count of unread bytes shows whether the reader stopped exactly at the end. Requests and the
 * battle report are filled in and compared as bytes through written(). Some lists carry a signed
 * count in front while others have a fixed length and no count, and mixing up the two shifts all
 * that follows.
 */
#include "Network/Protocol/Messages/BattleMessages.h"
#include "Network/Protocol/Messages/JarMessages.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Network/Protocol/Messages/PrestigeMessages.h"
#include "Network/Protocol/Messages/TaskMessages.h"
#include "tests/protocol/Bytes.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::ElementsAre;

TEST(BattleReportWire, AnEmptyReportIsItsWordsBlocksAndFourZeroCounts) {
    const cli_user_battle_over_in report;

    // Twelve words and three medicine slots make 60 bytes, and the four list counts another 16. An
    // empty list still sends its count, so 76 is the least a report can take.
    EXPECT_EQ(written(report), Bytes().zeros(76));
    EXPECT_EQ(report.get_msg_len(), 76);
}

// Besides the order, this pins the two entry widths: a kill packs its monster and number into two
// 16-bit halves, 4 bytes in all, while an item takes two full words. The length grows from 76 to
// 76 + 4 + 8 + 8 = 96.
TEST(BattleReportWire, TheCombosHitsAndHealthComeBeforeTheMedicinesAndTheLists) {
    cli_user_battle_over_in report;
    report.mission_id = 301;
    report.result = BattleReportResult::Quit;
    report.kill_counts = {1, 2, 3, 4};
    report.silver = 50;
    report.exp = 60;
    report.gold = 7;
    report.highest_combo = 12;
    report.hits_taken = 3;
    report.hp_percent = 80;
    // All three slots are sent, the unused one as 0, and no count goes before them. The constant
    // appears on the wire as 10001.
    report.medicine_slots = {cli_user_battle_over_in::kMedicineItemId, cli_user_battle_over_in::kMedicineItemId, 0};
    report.kills = {{2001, 5}};
    report.items = {{10001, 2}};
    report.thief_items = {{0, 30}};

    const Bytes expected = Bytes()
                               .u32(301)
                               .u32(2)
                               .u32(1)
                               .u32(2)
                               .u32(3)
                               .u32(4)
                               .u32(50)
                               .u32(60)
                               .u32(7)
                               .u32(12)
                               .u32(3)
                               .u32(80)
                               .u32(10001)
                               .u32(10001)
                               .u32(0)
                               .raw({0x01, 0x00, 0x00, 0x00, 0xD1, 0x07, 0x05, 0x00}) // one kill: monster 2001, 5
                               .u32(0)                                                // the list never filled
                               .u32(1)
                               .u32(10001)
                               .u32(2)
                               .u32(1)
                               .u32(0)
                               .u32(30);
    // Checks the hand-made bytes first, so a slip in the expectation isn't taken for one in the
    // message.
    ASSERT_EQ(expected.size(), 96u);
    EXPECT_EQ(written(report), expected);
    EXPECT_EQ(report.get_msg_len(), 96);
}

TEST(BattleOverReplyWire, TheKindResultAndGradePrecedeTheBonusCardAndRewardLists) {
    // Three words, then three counted lists of two-word entries. The middle list has a count of 0
    // and no entries, so the rewards' count follows it directly; a reader that passed over the
    // empty list would take that 0 as the rewards' count and leave bytes behind.
    const Bytes body = Bytes()
                           .u32(1) // a stage
                           .u32(1) // first win
                           .u32(3)
                           .i32(1)
                           .u32(3)
                           .u32(20)
                           .i32(0)
                           .i32(2)
                           .u32(0)
                           .u32(100)
                           .u32(1)
                           .u32(50);
    cli_user_battle_over_out reply;
    // Starts at a number that can't pass, so the later check for 0 holds only if readFrom has
    // really set it. The tests below do the same.
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, reply, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(reply.kind, BattleOverKind::Stage);
    EXPECT_EQ(reply.result, BattleOverResult::FirstWin);
    EXPECT_EQ(reply.grade, 3u);
    EXPECT_THAT(reply.bonuses, ElementsAre(item_unit_t{3, 20}));
    EXPECT_TRUE(reply.first_clear_cards.empty());
    EXPECT_THAT(reply.rewards, ElementsAre(item_unit_t{0, 100}, item_unit_t{1, 50}));
}

TEST(SweepWire, RoundsCarryTheirNumberAndTwoRewardListsAndACutRoundIsDropped) {
    // One round is 36 bytes: its number, a list of one entry (4 + 8) and a list of two (4 + 16).
    const Bytes round = Bytes().u32(1).i32(1).u32(0).u32(500).i32(2).u32(1).u32(40).u32(10001).u32(3);
    const Bytes head = Bytes().u32(101).u32(30).u32(2).u32(1);

    cli_user_get_rounds_battle_out whole;
    uint32_t unread = 99;
    // The builder appends in place, so a copy of the constant head takes the count and the round.
    EXPECT_EQ(readFrom(Bytes(head).i32(1).then(round), whole, &unread), 1);
    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(whole.stage_id, 101u);
    EXPECT_EQ(whole.round_seconds_left, 30u);
    EXPECT_EQ(whole.rounds_left, 2u);
    EXPECT_EQ(whole.rounds_finished, 1u);
    ASSERT_EQ(whole.rounds.size(), 1u);
    EXPECT_EQ(whole.rounds[0].round, 1u);
    EXPECT_THAT(whole.rounds[0].clear_rewards, ElementsAre(item_unit_t{0, 500}));
    EXPECT_THAT(whole.rounds[0].battle_gains, ElementsAre(item_unit_t{1, 40}, item_unit_t{10001, 3}));

    // The second round stops inside its second list: the first round stays, the read fails.
    cli_user_speed_auto_battle_out cut;
    const Bytes speedHead = Bytes().u32(0).u32(25).u32(0).u32(0).u32(0).u32(2);
    // The count promises two rounds, but the second has 32 of its 36 bytes: the amount of its last
    // item is gone. The read gives 0, yet the first round and the gold from the head stay in the
    // message, so a caller has to look at the result before using the lists.
    EXPECT_EQ(readFrom(Bytes(speedHead).i32(2).then(round).then(round.withoutLast(4)), cut), 0);
    EXPECT_EQ(cut.gold_spent, 25u);
    EXPECT_EQ(cut.rounds.size(), 1u);
}

TEST(PartnerWire, ARecallReplyCarriesTheWholePartnerEvenWhenDismissed) {
    // One worn piece of 52 bytes: three words, 8 zeros, the attached pair 1 and 25, and 24 zeros.
    // Seven empty pieces follow, because the eight slots are always sent and have no count.
    Bytes equipment = Bytes().u32(900).u32(40001).u32(3).zeros(8).u32(1).u32(25).zeros(24);
    equipment.zeros(7 * 52);
    const Bytes body = Bytes()
                           .u32(0) // dismissed
                           .u32(3001)
                           .u32(5)
                           .u32(1) // experience: low word 5, high word 1
                           .u32(10)
                           .u32(1)
                           .u32(7)
                           .u32(2)
                           .u32(11)
                           .u32(12)
                           .u32(13)
                           .u32(14)
                           .then(equipment)
                           .i32(-1)
                           .i32(2)
                           .i32(3)
                           .i32(4)
                           .i32(5)
                           .i32(6);
    // 12 words (48 bytes), eight pieces (416) and six signed values (24) make 488.
    ASSERT_EQ(body.size(), 488u);
    cli_user_recall_partner_out reply;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, reply, &unread), 1);

    EXPECT_EQ(unread, 0u);
    // Status 0 doesn't shorten the body: the partner behind it is still read in full.
    EXPECT_EQ(reply.status, 0u);
    const partner_info_t& partner = reply.partner;
    EXPECT_EQ(partner.partner_id, 3001u);
    // Joined from two words, low one first: 1 * 4294967296 + 5 = 4294967301. Swapped, they would
    // give 5 * 4294967296 + 1.
    EXPECT_EQ(partner.exp, (uint64_t{1} << 32) + 5);
    EXPECT_EQ(partner.level, 10u);
    EXPECT_EQ(partner.aptitude, 7u);
    EXPECT_EQ(partner.position, 2u);
    // The skill is the four words 11 to 14, and its owner is the last of them.
    EXPECT_EQ(partner.skill.owner_id, 14u);
    EXPECT_EQ(partner.equipment[0].unique_id, 900u);
    EXPECT_EQ(partner.equipment[0].attached[0].value, 25u);
    EXPECT_EQ(partner.equipment[7].unique_id, 0u);
    // The values behind the equipment come out right only if all eight slots were read at their
    // full width; -1 also shows that they are signed.
    EXPECT_EQ(partner.hp, -1);
    EXPECT_EQ(partner.force, 6);
}

TEST(PartnerWire, TheRecruitInformationIsThreeArraysOfOneEntryPerTier) {
    // The tiers' values lie array by array, not tier by tier. Read as three records of three, the
    // free recruits would come out as 1, 0, 9 instead of 1, 0, 0.
    const Bytes body = Bytes().u32(1).u32(0).u32(0).u32(0).u32(600).u32(7200).u32(9).u32(8).u32(7);
    cli_user_take_partner_info_out reply;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, reply, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_THAT(reply.free_recruits_left, ElementsAre(1u, 0u, 0u));
    EXPECT_THAT(reply.cooldown_seconds, ElementsAre(0u, 600u, 7200u));
}

TEST(JarWire, TheBoardIsOneByteACell) {
    // Sixteen cells, no count and no padding. The filled cells at both ends catch a shifted board,
    // and writing it again must give the same bytes.
    const Bytes body{0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 10};
    cli_user_get_jar_list_out board;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, board, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(board.cells[1], 1);
    EXPECT_EQ(board.cells[3], 3);
    EXPECT_EQ(board.cells[15], 10);
    EXPECT_EQ(written(board), body);
}

TEST(WantedTaskWire, FourRecordsFollowWithNoCount) {
    // A record is three 16-bit numbers and two single bytes, 8 bytes together. The 16 zeros are
    // the second and third records, so an empty task still takes its place and the last one stays
    // at index 3.
    const Bytes records = Bytes().u16(11).u16(1).u16(5).u8(2).u8(1).zeros(16).u16(14).u16(0).u16(9).u8(5).u8(2);
    const Bytes body = Bytes().u32(3).u32(1).u32(2).u32(3).u32(4).u32(600).then(records);
    // Six words (24 bytes) and four records (32).
    ASSERT_EQ(body.size(), 56u);
    cli_user_get_award_task_out reply;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, reply, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(reply.claims_left, 3u);
    EXPECT_THAT(reply.card_counts, ElementsAre(1u, 2u, 3u, 4u));
    EXPECT_EQ(reply.refresh_seconds, 600u);
    EXPECT_EQ(reply.tasks[0], (award_task_info_t{11, 1, 5, 2, 1}));
    EXPECT_EQ(reply.tasks[1], award_task_info_t{});
    EXPECT_EQ(reply.tasks[3], (award_task_info_t{14, 0, 9, 5, 2}));

    // The refresh reply ends with the same four records.
    const Bytes refreshBody = Bytes().u32(1000).u32(300).then(records);
    ASSERT_EQ(refreshBody.size(), 40u);
    cli_user_refresh_award_task_out refresh;
    EXPECT_EQ(readFrom(refreshBody, refresh, &unread), 1);
    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(refresh.silver_spent, 1000u);
    EXPECT_EQ(refresh.refresh_seconds, 300u);
    // The refresh head is only two words, so the records start at byte 8 here and at byte 24
    // above.
    EXPECT_EQ(refresh.tasks[3].stars, 5);
}

TEST(PrestigeWire, ANegativePrizeCountIsAnEmptyList) {
    cli_user_get_prestige_prize_out prize;
    // Filled beforehand, so the list can only end up empty if the read clears what the message
    // held.
    prize.items = {{1, 1}};

    EXPECT_EQ(readFrom(Bytes().i32(-1), prize), 1);
    EXPECT_TRUE(prize.items.empty());
}

// One request of the table below: the name for the failure message, a function that fills in the
// request and gives its bytes, and the bytes it should give.
struct RequestCase {
    const char* name;
    std::function<Bytes()> write;
    Bytes expected;
};

TEST(RequestWire, RequestsPutTheirFieldsInWireOrder) {
    // The values within a request differ, so two swapped fields can't cancel out. Where a list is
    // sent, its count comes from the vector and stands right before the entries.
    const RequestCase cases[] = {
        {"card prize: mission, gold, removed cards",
         [] {
             cli_user_get_battle_prize_in request;
             request.mission_id = 1101;
             request.gold = 20;
             request.removed_mask = 5;
             return written(request);
         },
         Bytes().u32(1101).u32(20).u32(5)},
        {"card exchange: the target card, then the counted cards given",
         [] {
             // Each card given is a pair of id and number, so two cards take 4 + 2 * 8 = 20 bytes
             // after the target.
             cli_user_swap_partner_card_in request;
             request.card_item_id = 60001;
             request.cards = {{60002, 1}, {60003, 2}};
             return written(request);
         },
         Bytes().u32(60001).i32(2).u32(60002).u32(1).u32(60003).u32(2)},
        {"partner skill upgrade: instance, skill, then the counted fodder",
         [] {
             // Fodder is a list of bare ids: the count 2 is followed by one word each, unlike the
             // pairs of the card exchange.
             cli_user_upgrade_partner_skill_in request;
             request.skill_instance_id = 7;
             request.skill_conf_id = 501;
             request.fodder_ids = {8, 9};
             return written(request);
         },
         Bytes().u32(7).u32(501).i32(2).u32(8).u32(9)},
        {"partner skill change: mode, role, instance, skill",
         [] {
             cli_user_change_partner_skill_in request;
             request.mode = 1;
             request.role_id = 30;
             request.skill_instance_id = 7;
             request.skill_conf_id = 501;
             return written(request);
         },
         Bytes().u32(1).u32(30).u32(7).u32(501)},
        {"prestige dice: stake, then the gold flag",
         [] {
             // The flag travels as a full word, not as a byte, so the body is 8 bytes.
             cli_user_prestige_lottery_in request;
             request.stake = 2;
             request.use_gold = 1;
             return written(request);
         },
         Bytes().u32(2).u32(1)},
        {"wanted task hand-in: task, then card",
         [] {
             cli_user_finish_award_task_in request;
             request.task_id = 14;
             request.card_item_id = 60010;
             return written(request);
         },
         Bytes().u32(14).u32(60010)},
    };
    for (const RequestCase& request : cases) {
        // The cases share one EXPECT, so the trace tells which of them failed, and the loop still
        // runs the rest.
        SCOPED_TRACE(request.name);
        EXPECT_EQ(request.write(), request.expected);
    }
}

} // namespace
