/*
 * Checks the login messages against hand-made bodies whose values mostly count upwards, so that a
 * field taken from the wrong offset shows a wrong number. A shared head supplies the fixed part of
 * the login reply, and the tests append its three counted lists, empty or with one partner. The
 * remaining tests cover the login extension, the attribute refresh and two small messages, along
 * with the lengths that the messages report.
 */
#include "Network/Protocol/Messages/LoginMessages.h"
#include "tests/protocol/Bytes.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The request is 4 zero bytes, the account id with its low byte first, and 20 more zero bytes, 28
// in all.
TEST(LoginMessages, TheLoginRequestSendsAnAllZeroSessionBlock) {
    cli_user_login_in request;
    request.account_id = 0x01020304;
    EXPECT_EQ(written(request), Bytes().u32(0).raw({4, 3, 2, 1}).zeros(20));
    EXPECT_EQ(request.get_msg_len(), 28);
}

// Every field of the login reply holds its own number, so a field read from the wrong place shows.
Bytes loginHead() {
    Bytes bytes;
    bytes.u32(1).text("霜岭客", 32).u32(3).u32(4).u32(5).u32(6).u32(1); // experience 0x1_0000_0006
    // Twelve words, 7 to 18. The 7 follows the experience and is not checked itself, but it must
    // be skipped for silver to come out as 8.
    for (uint32_t field = 7; field <= 18; ++field) {
        bytes.u32(field);
    }
    // Signed and unsigned writes give the same four bytes, so 0xFFFFFFFF stands in the place of
    // the 24th value and reads back as -1.
    bytes.i32(-19).u32(20).u32(21).u32(22).u32(23).u32(0xFFFFFFFF);
    // The three equipped skills, a fixed group without a count, then the auto-battle word.
    bytes.u32(25).u32(26).u32(27).u32(1);
    return bytes;
}

TEST(LoginMessages, TheLoginReplyTakesEveryFieldFromItsPlace) {
    // The head takes 144 bytes and the three empty lists add only their counts: 144 + 12 = 156.
    const Bytes bytes = Bytes(loginHead()).i32(0).i32(0).i32(0);
    ASSERT_EQ(bytes.size(), 156u);
    cli_user_login_out reply;
    uint32_t unread = 1;
    ASSERT_EQ(readFrom(bytes, reply, &unread), 1);
    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(reply.role_name.view(), "霜岭客");
    EXPECT_EQ(reply.hero_id, 3u);
    EXPECT_EQ(reply.gold, 4u);
    EXPECT_EQ(reply.recharge_gold, 5u);
    EXPECT_EQ(reply.exp, 0x100000006u);
    EXPECT_EQ(reply.silver, 8u);
    EXPECT_EQ(reply.town_map_id, 9u);
    EXPECT_EQ(reply.energy, 10u);
    EXPECT_EQ(reply.energy_recover_time, 11u);
    EXPECT_EQ(reply.force_exp, 12u);
    EXPECT_EQ(reply.nerve_level, 13u);
    EXPECT_EQ(reply.nerve_points, 14u);
    EXPECT_EQ(reply.power, 15u);
    EXPECT_EQ(reply.prestige, 16u);
    EXPECT_EQ(reply.bag_used, 17u);
    EXPECT_EQ(reply.bag_capacity, 18u);
    EXPECT_EQ(reply.hp, -19);
    EXPECT_EQ(reply.inner_defence, 23);
    EXPECT_EQ(reply.force, -1) << "unsigned bytes on the wire read back as the signed value";
    EXPECT_THAT(reply.equipped_skills, ElementsAre(25u, 26u, 27u));
    EXPECT_EQ(reply.auto_battle, 1u);
    EXPECT_TRUE(reply.partners.empty());
}

TEST(LoginMessages, OnePartnerMakesTheLoginReply640Bytes) {
    Bytes partner = Bytes().u32(2001).u32(7).u32(0).u32(5);
    // Fills the partner up to its fixed 484 bytes. Four words are set, so 468 zeros follow, and
    // the reply grows from 156 to 640 bytes.
    partner.zeros(484 - partner.size());
    const Bytes bytes = Bytes(loginHead()).i32(0).i32(0).i32(1).then(partner);
    ASSERT_EQ(bytes.size(), 640u);
    cli_user_login_out reply;
    ASSERT_EQ(readFrom(bytes, reply), 1);
    ASSERT_EQ(reply.partners.size(), 1u);
    EXPECT_EQ(reply.partners[0].partner_id, 2001u);
    EXPECT_EQ(reply.partners[0].exp, 7u);
    EXPECT_EQ(reply.partners[0].level, 5u);
    EXPECT_EQ(reply.get_msg_len(), 640);

    cli_user_login_out cut;
    EXPECT_EQ(readFrom(bytes.withoutLast(1), cut), 0) << "a partner cut short is dropped";
    EXPECT_TRUE(cut.partners.empty());
}

TEST(LoginMessages, TheLoginExtensionKeepsItsBlocksInOrder) {
    Bytes bytes;
    // One task: the word 701, then four single bytes that must land in four separate fields.
    // Reading them as one word would give the same size but lose the values.
    bytes.i32(1).u32(701).u8(0).u8(1).u8(2).u8(3);
    bytes.u32(3600);
    // The first wanted task takes 2 + 2 + 2 + 1 + 1 = 8 bytes. The 24 zeros are the other three,
    // since this block has a fixed size and no count.
    bytes.u16(31).u16(1).u16(5).u8(2).u8(1).zeros(24);
    for (uint32_t word = 1; word <= 8; ++word) {
        bytes.u32(100 + word);
    }
    bytes.i32(2).u32(7).u32(8);
    bytes.i32(1).u32(2).u32(50);
    // Eleven words without a count, between two counted lists. One word too few or too many would
    // make the next count wrong.
    for (uint32_t word = 1; word <= 11; ++word) {
        bytes.u32(200 + word);
    }
    bytes.i32(2).u32(3).u32(9);
    for (uint32_t word = 1; word <= 8; ++word) {
        bytes.u32(300 + word);
    }
    cli_user_login_ex_out reply;
    uint32_t unread = 1;
    ASSERT_EQ(readFrom(bytes, reply, &unread), 1);
    EXPECT_EQ(unread, 0u);
    EXPECT_THAT(reply.tasks, ElementsAre(task_info_t{701, 0, 1, 2, 3}));
    EXPECT_EQ(reply.wanted_refresh_seconds, 3600u);
    EXPECT_EQ(reply.wanted_tasks[0], (award_task_info_t{31, 1, 5, 2, 1}));
    EXPECT_EQ(reply.bonus_words[0], 101u);
    EXPECT_EQ(reply.bonus_words[7], 108u);
    EXPECT_THAT(reply.word_list, ElementsAre(7u, 8u));
    EXPECT_THAT(reply.reward_list, ElementsAre(item_unit_t{2, 50}));
    EXPECT_EQ(reply.daily_words[10], 211u);
    EXPECT_THAT(reply.bonus_values, ElementsAre(3u, 9u));
    EXPECT_EQ(reply.event_words[7], 308u);
    // The fixed part: four counts (16), the refresh time (4), the wanted tasks (32), and words of
    // 32, 44 and 32 bytes, which add up to 160. The filled lists then add 8 bytes each.
    EXPECT_EQ(cli_user_login_ex_out().get_msg_len(), 160);
    EXPECT_EQ(reply.get_msg_len(), 160 + 8 + 8 + 8 + 8);
}

TEST(LoginMessages, AnEmptyAttributeRefreshFailsItsRead) {
    cli_user_get_attr_item_out reply;
    reply.gold = 500;
    // An empty body must count as a failure and not as a refresh to zeros, so the gold set before
    // the read stays.
    EXPECT_EQ(readFrom(Bytes(), reply), 0);
    EXPECT_EQ(reply.gold, 500u);
    EXPECT_EQ(cli_user_get_attr_item_out().get_msg_len(), 36);

    // Nine words make the 36 bytes. Silver is the first, gold the third and the bag capacity the
    // last.
    Bytes bytes;
    for (uint32_t word = 1; word <= 9; ++word) {
        bytes.u32(word);
    }
    ASSERT_EQ(readFrom(bytes, reply), 1);
    EXPECT_EQ(reply.silver, 1u);
    EXPECT_EQ(reply.gold, 3u);
    EXPECT_EQ(reply.bag_capacity, 9u);
}

TEST(LoginMessages, SmallBodies) {
    cli_user_keep_alive_out alive;
    ASSERT_EQ(readFrom(Bytes().u32(1700000000), alive), 1);
    EXPECT_EQ(alive.server_time, 1700000000u);

    cli_user_cheat_item_in grant;
    grant.item_id = 2;
    // A negative count goes out in two's complement: -5 is 0xFFFFFFFB, low byte first FB FF FF FF.
    grant.count = -5;
    EXPECT_EQ(written(grant), Bytes().u32(2).raw({0xFB, 0xFF, 0xFF, 0xFF}));
}

} // namespace
