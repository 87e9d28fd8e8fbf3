/*
 * Pins the wire layout of event, farm, mail and friend messages against bytes written out by hand.
 * Requests are filled, written and compared with the expected bytes, while replies are read from a
 * body and compared field by field. Neighbouring fields mostly get different values so that
 * swapped fields show up as a mismatch. Reads of whole bodies usually check the unread count too,
 * which starts at a nonzero value and must come out as 0.
 */
#include "Network/Protocol/Messages/BossMessages.h"
#include "Network/Protocol/Messages/DiceMessages.h"
#include "Network/Protocol/Messages/FarmMessages.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "Network/Protocol/Messages/MoneyTreeMessages.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Network/Protocol/Messages/TowerMessages.h"
#include "tests/protocol/Bytes.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

using testing::ElementsAre;

TEST(FriendRequestWire, TheCountOfIdsComesBeforeTheDecision) {
    // The decision is assigned before the ids, yet the wire starts with the number of ids: 3, then
    // 0 for a refusal, then 101, 102 and 103. That makes 4 + 4 + 3 * 4 = 20 bytes.
    cli_user_deal_friend_reqeust_in refusal;
    refusal.decision = FriendDecision::Refuse;
    refusal.requester_ids = {101, 102, 103};
    const Bytes refused{0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x65, 0x00,
                        0x00, 0x00, 0x66, 0x00, 0x00, 0x00, 0x67, 0x00, 0x00, 0x00};
    EXPECT_EQ(written(refusal), refused);
    EXPECT_EQ(refusal.get_msg_len(), 20);

    cli_user_deal_friend_reqeust_in acceptance;
    acceptance.decision = FriendDecision::Accept;
    acceptance.requester_ids = {77};
    EXPECT_EQ(written(acceptance), Bytes().u32(1).u32(1).u32(77));
    EXPECT_EQ(acceptance.get_msg_len(), 12);
}

TEST(FriendRequestWire, AReadTakesTheIdsThatTheCountAnnounces) {
    cli_user_deal_friend_reqeust_in request;
    uint32_t unread = 99;
    EXPECT_EQ(readFrom(Bytes().u32(2).u32(1).u32(5).u32(6), request, &unread), 1);
    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(request.decision, FriendDecision::Accept);
    EXPECT_THAT(request.requester_ids, ElementsAre(5u, 6u));

    cli_user_deal_friend_reqeust_in cut;
    // Three ids are announced and two are there. The read fails, but the ids that arrived whole
    // stay in the list.
    EXPECT_EQ(readFrom(Bytes().u32(3).u32(0).u32(5).u32(6), cut), 0);
    EXPECT_THAT(cut.requester_ids, ElementsAre(5u, 6u));
}

struct RequestCase {
    const char* name;
    // A function rather than finished bytes, so that the request is written inside the loop and a
    // failure within the write is reported under the case's name.
    std::function<Bytes()> write;
    Bytes expected;
};

// The request operations of the pill, the speed-up and the harvest take their arguments in another order.
TEST(RequestWire, EventAndFriendRequestsPutTheirFieldsInTheServersOrder) {
    // Some cases assign the fields in a different order from the wire on purpose. The order of the
    // bytes must come from the message's layout alone.
    const RequestCase cases[] = {
        {"experience pill: role, item, count",
         [] {
             cli_user_partner_eat_exp_in request;
             request.role_id = 11;
             request.count = 33;
             request.item_id = 22;
             return written(request);
         },
         Bytes().u32(11).u32(22).u32(33)},
        {"speeding up a plant: plot, plant, gold",
         [] {
             cli_user_speed_plant_in request;
             request.plant_id = 7;
             request.plot_id = 3;
             request.gold = 10;
             return written(request);
         },
         Bytes().u32(3).u32(7).u32(10)},
        {"harvest: plot, plant",
         [] {
             cli_user_havest_plant_in request;
             request.plant_id = 7;
             request.plot_id = 3;
             return written(request);
         },
         Bytes().u32(3).u32(7)},
        {"planting: seed, plot",
         [] {
             // Here the seed goes ahead of the plot, unlike the speed-up and the harvest, which
             // start with the plot.
             cli_user_plant_in request;
             request.seed_id = 30001;
             request.plot_id = 2;
             return written(request);
         },
         Bytes().u32(30001).u32(2)},
        {"mail update: mail, operation",
         [] {
             cli_user_update_mail_in request;
             request.mail_id = 9;
             // The operation travels as a 32-bit word, and this one has the value 2.
             request.operation = MailOperation::TakeAttachments;
             return written(request);
         },
         Bytes().u32(9).u32(2)},
        {"adding a friend: the name in 32 bytes",
         [] {
             cli_user_add_friend_in request;
             // The character takes three bytes in UTF-8, so 29 zero bytes fill the rest of the
             // block.
             request.nick = "丁";
             return written(request);
         },
         Bytes().text("丁", 32)},
    };
    for (const RequestCase& request : cases) {
        SCOPED_TRACE(request.name);
        EXPECT_EQ(request.write(), request.expected);
    }
}

TEST(AutoBattleWire, EachRoundPutsBothCountsAndItsStageBeforeItsLists) {
    // Two rounds. The first announces 1 clear reward and 2 drops, names stage 1201, then lists the
    // reward {0, 300} followed by the drops {10001, 1} and {20001, 2}. Both counts stand before
    // the stage, so a layout that put each count directly before its list would take 1201 for
    // something else.
    const Bytes body = Bytes()
                           .u32(2)
                           .u32(1)
                           .u32(2)
                           .u32(1201)
                           .u32(0)
                           .u32(300)
                           .u32(10001)
                           .u32(1)
                           .u32(20001)
                           .u32(2)
                           .u32(0) // a round with no rewards is its two counts and its stage
                           .u32(0)
                           .u32(1202);
    cli_user_auto_boss_battle_out boss;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, boss, &unread), 1);

    EXPECT_EQ(unread, 0u);
    ASSERT_EQ(boss.rounds.size(), 2u);
    EXPECT_EQ(boss.rounds[0].stage_id, 1201u);
    EXPECT_THAT(boss.rounds[0].clear_rewards, ElementsAre(item_unit_t{0, 300}));
    EXPECT_THAT(boss.rounds[0].drops, ElementsAre(item_unit_t{10001, 1}, item_unit_t{20001, 2}));
    EXPECT_EQ(boss.rounds[1].stage_id, 1202u);
    EXPECT_TRUE(boss.rounds[1].drops.empty());
    // Writing the message back must rebuild both counts from the lists, including the zeros of the
    // empty round.
    EXPECT_EQ(written(boss), body);
    // 4 bytes for the number of rounds, 12 + 3 * 8 = 36 for the first round and 12 for the empty
    // one.
    EXPECT_EQ(boss.get_msg_len(), 52);

    // The tower's automatic battle has the same layout.
    cli_user_auto_towerbattle_out tower;
    EXPECT_EQ(readFrom(body, tower), 1);
    EXPECT_EQ(tower.rounds.size(), 2u);
}

// One mail with the sender "GM", the given title, an empty content and one attachment of item 2,
// count 100. The texts are preceded by their length and have no padding, so the mail takes 42
// bytes plus the title: 45 for "hi!".
Bytes mailBytes(uint32_t id, std::string_view title) {
    return Bytes()
        .u32(id)
        .u32(0)
        .u32(1700000000)
        .u32(0)
        .u32(2)
        .text("GM", 2)
        .u32(static_cast<uint32_t>(title.size()))
        .text(title, title.size())
        .u32(0)
        .u32(1)
        .u32(2)
        .u32(100);
}

TEST(MailWire, AMailCutShortIsDroppedAndEndsTheRead) {
    cli_user_mail_out whole;
    uint32_t unread = 99;
    EXPECT_EQ(readFrom(Bytes().u32(1).then(mailBytes(1, "hi!")), whole, &unread), 1);
    EXPECT_EQ(unread, 0u);
    ASSERT_EQ(whole.mails.size(), 1u);
    const mail_info_t& mail = whole.mails[0];
    EXPECT_EQ(mail.mail_id, 1u);
    EXPECT_EQ(mail.send_time, 1700000000u);
    EXPECT_EQ(mail.sender.view(), "GM");
    EXPECT_EQ(mail.title.view(), "hi!");
    EXPECT_TRUE(mail.content.empty());
    EXPECT_THAT(mail.attachments, ElementsAre(item_unit_t{2, 100}));

    cli_user_mail_out cut;
    // The last 10 bytes are the attachment's two words and half of the attachment count. The
    // second mail has its id and title by then, but it must still not appear in the list, while
    // the first mail is kept.
    EXPECT_EQ(readFrom(Bytes().u32(2).then(mailBytes(1, "hi!")).then(mailBytes(2, "bye").withoutLast(10)), cut), 0);
    ASSERT_EQ(cut.mails.size(), 1u);
    EXPECT_EQ(cut.mails[0].mail_id, 1u);
}

TEST(MailWire, ATitleLongerThanItsBufferFailsTheRead) {
    const struct {
        size_t length;
        int result;
        size_t mails;
    } cases[] = {{100, 1, 1}, {101, 0, 0}};
    // A title of 100 bytes is the longest that is accepted. With 101 the read fails even though
    // all of the bytes are present, and the mail is not kept.
    for (const auto& title : cases) {
        SCOPED_TRACE(title.length);
        cli_user_mail_out reply;
        EXPECT_EQ(readFrom(Bytes().u32(1).then(mailBytes(5, std::string(title.length, 't'))), reply), title.result);
        EXPECT_EQ(reply.mails.size(), title.mails);
    }
}

TEST(FriendWire, FriendsCarryTheirCountedOfflineMessages) {
    const Bytes body =
        Bytes().i32(1).u32(1).u32(55).u32(2).text("丁", 32).u32(20).u32(0).u32(1).u32(123).text("在吗", 255);
    // Guards the hand-made body: 4 bytes for the friend count, 56 for the friend up to and
    // including its message count, and 259 for one message, made of a 4-byte time and a 255-byte
    // text block. That text block is not padded to a multiple of four.
    ASSERT_EQ(body.size(), 4u + 56u + 259u);
    cli_user_get_friend_list_out list;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, list, &unread), 1);

    EXPECT_EQ(unread, 0u);
    ASSERT_EQ(list.friends.size(), 1u);
    EXPECT_EQ(list.friends[0].user_id, 55u);
    EXPECT_EQ(list.friends[0].name.view(), "丁");
    ASSERT_EQ(list.friends[0].offline_messages.size(), 1u);
    EXPECT_EQ(list.friends[0].offline_messages[0].time, 123u);
    EXPECT_EQ(list.friends[0].offline_messages[0].text.view(), "在吗");
}

// The name block lies between two plain words, so a name read at the wrong place or with the wrong
// size would also spoil the level.
TEST(FriendWire, AFoundPlayersNameStandsBetweenTheKindAndTheLevel) {
    const Bytes body = Bytes().u32(55).u32(2).text("丁", 32).u32(20);
    cli_user_find_user_from_nick_out found;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, found, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(found.user_id, 55u);
    EXPECT_EQ(found.role_kind, 2u);
    EXPECT_EQ(found.nick.view(), "丁");
    EXPECT_EQ(found.level, 20u);
}

TEST(FarmWire, TheFarmIsItsOpenedPlotsTheWarehouseAndThePlots) {
    // Four opened plots, one seed entry {30001, 6}, then two plots of three words each. The number
    // of opened plots is a value of its own and does not have to match the length of the plot
    // list, here 4 against 2.
    const Bytes body = Bytes().u32(4).i32(1).u32(30001).u32(6).i32(2).u32(1).u32(0).u32(0).u32(2).u32(40002).u32(90);
    cli_user_get_villa_info_out farm;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, farm, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(farm.opened_plots, 4u);
    EXPECT_THAT(farm.seeds, ElementsAre(item_unit_t{30001, 6}));
    EXPECT_THAT(farm.plots, ElementsAre(villa_land_info_t{1, 0, 0}, villa_land_info_t{2, 40002, 90}));
}

TEST(EventWire, FixedRepliesFillTheirFieldsInWireOrder) {
    const struct {
        const char* name;
        // Reads the body into its own reply type and returns the fields in wire order, so that
        // replies of different types can share one table and one comparison.
        std::function<std::vector<uint32_t>(const Bytes&)> read;
        std::vector<uint32_t> expected;
    } cases[] = {
        {"harvest: plot, reward type, amount",
         [](const Bytes& body) {
             cli_user_havest_plant_out reply;
             // A non-fatal check, because GoogleTest's fatal assertions need a function that
             // returns void. After a failed read the fields are still returned and compared.
             EXPECT_EQ(readFrom(body, reply), 1);
             return std::vector{reply.plot_id, reply.reward_type, reply.amount};
         },
         {3, 2, 40}},
        {"dice: energy, gold, silver",
         [](const Bytes& body) {
             cli_user_activity_dice_out reply;
             EXPECT_EQ(readFrom(body, reply), 1);
             return std::vector{reply.energy_gained, reply.gold_spent, reply.silver_spent};
         },
         {3, 2, 40}},
        {"money tree: gold, silver",
         [](const Bytes& body) {
             cli_user_shake_money_out reply;
             EXPECT_EQ(readFrom(body, reply), 1);
             // The third word has to be read into a field as well, although the case is named
             // after the first two.
             return std::vector{reply.gold_spent, reply.silver_gained, reply.extra};
         },
         {3, 2, 40}},
        {"tower: floor to challenge, highest floor, resets",
         [](const Bytes& body) {
             cli_user_tower_out reply;
             EXPECT_EQ(readFrom(body, reply), 1);
             return std::vector{reply.floor, reply.highest_floor, reply.resets_used};
         },
         {3, 2, 40}},
    };
    // One body serves all four replies. Its three values differ, so any two fields in the wrong
    // order give a different vector.
    const Bytes body = Bytes().u32(3).u32(2).u32(40);
    for (const auto& reply : cases) {
        SCOPED_TRACE(reply.name);
        EXPECT_EQ(reply.read(body), reply.expected);
    }
}

} // namespace
