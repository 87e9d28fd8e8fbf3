/*
 * Checks chat, arena, player, shop, rank and bonus messages against the bytes they have on the
 * wire. Replies are built with Bytes and read with readFrom, which gives the result code and can
 * also report the number of bytes left unread; requests are filled in and turned into bytes with
 * written. An unread count of 0 matters as much as the values, because a reader that stops early
 * could still get the first fields right. Several tests also check the body's size before reading
 * it, so a mistake in the test data is not taken for one in the reader.
 */
#include "Network/Protocol/Messages/ArenaMessages.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/MallMessages.h"
#include "Network/Protocol/Messages/PlayerMessages.h"
#include "Network/Protocol/Messages/RankMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "tests/protocol/Bytes.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

using testing::ElementsAre;

// Three words and the bare letters make 4 + 4 + 4 + 3 = 15 bytes, with no terminating zero and no
// padding. The target is left unset and goes out as 0.
TEST(ChatWire, AWorldLineIsChannelTargetLengthAndTheBytes) {
    cli_user_chat_in line;
    line.channel = ChatChannel::World;
    line.text = "abc";

    const Bytes expected{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'};
    EXPECT_EQ(written(line), expected);
    EXPECT_EQ(line.get_msg_len(), 15);
}

// The whole text would be 257 bytes. A plain cut at 255 would keep one byte of the last character,
// so the length sent must be 254.
TEST(ChatWire, ALineTooLongIsCutBeforeTheCharacterThatDoesNotFit) {
    cli_user_chat_in line;
    line.channel = ChatChannel::Talk;
    line.target_id = 42;
    // 254 bytes of letters and a three-byte character: only the letters fit in 255 bytes.
    std::string text(254, 'a');
    text.append("中");
    line.text = text;

    const Bytes expected = Bytes().u32(6).u32(42).u32(254).text(std::string(254, 'a'), 254);
    EXPECT_EQ(written(line), expected);
}

// Builds a 64-byte fixed part and a text of the given length. The length word always agrees with
// the bytes that follow, so a refused read cannot come from a body that is too short.
Bytes pushedLine(uint32_t textLength) {
    return Bytes()
        .u32(77)
        .text("侠客", 32)
        .u32(30)
        .u32(2)
        .u32(1700000000)
        .u32(3)
        .u32(2)
        .u32(88)
        .u32(textLength)
        .text(std::string(textLength, 'x'), textLength);
}

TEST(ChatWire, APushedLineFillsEveryFieldInOrder) {
    cli_user_chat_out line;
    // Starts at a value the test does not expect, so the 0 checked below must have been set by the
    // read.
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(pushedLine(5), line, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(line.sender_id, 77u);
    EXPECT_EQ(line.nick.view(), "侠客");
    EXPECT_EQ(line.level, 30u);
    EXPECT_EQ(line.unit_id, 2u);
    EXPECT_EQ(line.time, 1700000000u);
    EXPECT_EQ(line.vip_level, 3u);
    EXPECT_EQ(line.channel, ChatChannel::Friend);
    EXPECT_EQ(line.target_id, 88u);
    EXPECT_EQ(line.text.view(), "xxxxx");
}

// 255 bytes is the longest text the field takes. One byte more fails the read and leaves the text
// empty instead of cutting it, unlike the outgoing line above.
TEST(ChatWire, APushedTextLongerThanTheFieldFailsTheRead) {
    const struct {
        uint32_t length;
        int result;
    } cases[] = {{255, 1}, {256, 0}};
    for (const auto& length : cases) {
        SCOPED_TRACE(length.length);
        cli_user_chat_out line;
        EXPECT_EQ(readFrom(pushedLine(length.length), line), length.result);
        EXPECT_EQ(line.text.size(), length.result ? length.length : 0u);
    }
}

// The body is 12 + 32 + 8 bytes up to the maximum health, ten floats (40), three skill words (12)
// and 32 closing bytes: 136. The floats are given as raw bytes, low byte first, so 1.5 is
// 0x3FC00000. The chosen values are exact in binary and can be compared without a tolerance.
TEST(ArenaWire, TheFightStartCarriesTheOpponentsStatsAsFloats) {
    const Bytes body = Bytes()
                           .u32(5001)
                           .u32(2)
                           .u32(0)
                           .text("对手", 32)
                           .u32(40)
                           .u32(9000)
                           .raw({0x00, 0x00, 0xC0, 0x3F}) // outer attack 1.5
                           .raw({0x00, 0x00, 0x00, 0xC0}) // outer defence -2
                           .zeros(28)
                           .raw({0x00, 0x00, 0x80, 0x3E}) // life steal 0.25
                           .u32(10102)
                           .u32(10203)
                           .u32(0)
                           .zeros(32);
    ASSERT_EQ(body.size(), 136u);
    cli_user_start_arena_battle_out opponent;
    uint32_t unread = 99;

    // The 32 closing bytes have no expectation of their own; the unread count of 0 shows that the
    // read takes them too.
    EXPECT_EQ(readFrom(body, opponent, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(opponent.opponent_id, 5001u);
    EXPECT_EQ(opponent.role_type, 2u);
    EXPECT_EQ(opponent.nick.view(), "对手");
    EXPECT_EQ(opponent.level, 40u);
    EXPECT_EQ(opponent.max_hp, 9000u);
    EXPECT_EQ(opponent.outer_attack, 1.5f);
    EXPECT_EQ(opponent.outer_defence, -2.0f);
    EXPECT_EQ(opponent.damage_bonus, 0.0f);
    EXPECT_EQ(opponent.life_steal, 0.25f);
    EXPECT_EQ(opponent.skill1, 10102u);
    EXPECT_EQ(opponent.skill2, 10203u);
}

// One ranking row of 52 bytes: three words, a name block of 32 and two words. Role type 3, level
// 50 and fight power 12345 are the same in every row.
Bytes rankRow(uint32_t rank, uint32_t userId, std::string_view nick) {
    return Bytes().u32(rank).u32(userId).u32(3).text(nick, 32).u32(50).u32(12345);
}

// The number of rows is fixed for each message: 6, 20 and 3. Places without a player are sent as
// zero rows, which still have to be in the body.
TEST(ArenaWire, RankingRowsComeWithNoCount) {
    cli_user_get_arena_info_out info;
    uint32_t unread = 99;
    // Three words and six rows: 12 + 6 * 52 = 324 bytes.
    const Bytes infoBody = Bytes().u32(5).u32(600).u32(0).then(rankRow(1, 900, "甲")).zeros(5 * 52);
    ASSERT_EQ(infoBody.size(), 324u);
    EXPECT_EQ(readFrom(infoBody, info, &unread), 1);
    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(info.challenges_left, 5u);
    EXPECT_EQ(info.cooldown_seconds, 600u);
    EXPECT_EQ(info.rows[0].nick.view(), "甲");
    EXPECT_EQ(info.rows[0].fight_power, 12345u);
    // The last row is all zeros and reads as user 0.
    EXPECT_EQ(info.rows[5].user_id, 0u);

    cli_user_get_arena_top_100_out page;
    // Only the last of the 20 rows is filled, so it lands at index 19 only if each row before it
    // takes exactly 52 bytes.
    const Bytes pageBody = Bytes().u32(2).zeros(19 * 52).then(rankRow(40, 901, "乙"));
    ASSERT_EQ(pageBody.size(), 1044u);
    EXPECT_EQ(readFrom(pageBody, page, &unread), 1);
    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(page.page, 2u);
    EXPECT_EQ(page.rows[19].rank, 40u);
    EXPECT_EQ(page.rows[19].user_id, 901u);

    cli_user_get_worship_info_out worship;
    // One mask word and three rows, 160 bytes. The mask has bits 0 and 2 set and must arrive
    // unchanged.
    EXPECT_EQ(readFrom(Bytes().u32(0b101).then(rankRow(1, 900, "甲")).zeros(2 * 52), worship, &unread), 1);
    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(worship.worship_mask, 0b101u);
    EXPECT_EQ(worship.top[0].user_id, 900u);
}

// The fixed part is 104 bytes, and the two closing counts, both 0, bring it to 112. Reading the
// message and asking for its length must agree on that number.
TEST(PlayerWire, AnotherPlayerWithoutListsIsTheFixedPartAndTwoCounts) {
    const Bytes body = Bytes()
                           .u32(0)
                           .text("乙", 32)
                           .u32(2)
                           .u32(0)
                           .u32(33)
                           .u32(1000)
                           .u32(4)
                           .zeros(12)
                           .i32(-1)
                           .i32(2)
                           .i32(3)
                           .i32(4)
                           .i32(5)
                           .i32(6)
                           .u32(10102)
                           .u32(0)
                           .u32(0)
                           .i32(0)
                           .i32(0);
    ASSERT_EQ(body.size(), 112u);
    cli_user_get_other_user_out player;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, player, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(player.name.view(), "乙");
    EXPECT_EQ(player.role_kind, 2u);
    EXPECT_EQ(player.level, 33u);
    EXPECT_EQ(player.inner_force_exp, 1000u);
    EXPECT_EQ(player.nerve_level, 4u);
    // The stats are signed, so the four bytes FF must come back as -1 and not as a huge number.
    EXPECT_EQ(player.max_hp, -1);
    EXPECT_EQ(player.toughness, 6);
    EXPECT_EQ(player.skill1, 10102u);
    EXPECT_EQ(player.get_msg_len(), 112);
}

// Four words come before the count of goods, and the fourth, 0 here, is not checked by itself.
TEST(MallWire, APurchaseReplyCountsItsGoodsWithAnUnsignedWord) {
    const Bytes body = Bytes().u32(7).u32(3).u32(90).u32(0).u32(1).u32(0).u32(100);
    cli_user_shop_buy_out purchase;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, purchase, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(purchase.good_id, 7u);
    EXPECT_EQ(purchase.count, 3u);
    EXPECT_EQ(purchase.gold_spent, 90u);
    // An item with kind 0 is a real entry and must stay in the list.
    EXPECT_THAT(purchase.goods, ElementsAre(item_unit_t{0, 100}));

    // An unsigned count is never an empty list: a huge one runs out of bytes and fails.
    cli_user_shop_info_out page;
    // The body ends right after the count, so the first of the claimed goods already has nothing
    // to read.
    EXPECT_EQ(readFrom(Bytes().u32(1).u32(1).u32(9).u32(0xFFFFFFFF), page), 0);
    EXPECT_TRUE(page.goods.empty());
}

// A row is three words, a name block of 32 and two words, so the body is 8 + 52 = 60 bytes.
TEST(RankWire, ARankingIsItsKindAndCountedRows) {
    const Bytes body = Bytes().u32(1).u32(1).u32(1).u32(2).u32(3).text("丙", 32).u32(0).u32(99);
    cli_user_rank_info_out ranking;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, ranking, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(ranking.kind, 1u);
    // Must stop the test on failure, because the lines after it index the first row.
    ASSERT_EQ(ranking.rows.size(), 1u);
    EXPECT_EQ(ranking.rows[0].name.view(), "丙");
    EXPECT_EQ(ranking.rows[0].value, 99u);
}

// The reward count is a signed word here, where the purchase reply above uses an unsigned one. The
// first word, 1106, has to equal the message's own constant for that kind.
TEST(BonusWire, APlatformBonusNamesItsKindExchangeAndRewards) {
    const Bytes body = Bytes().u32(1106).u32(0).u32(5).i32(1).u32(2).u32(50);
    cli_user_get_platform_bonus_out bonus;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, bonus, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(bonus.kind, cli_user_get_platform_bonus_out::kListedRewardsKind);
    EXPECT_EQ(bonus.value, 5u);
    EXPECT_THAT(bonus.rewards, ElementsAre(item_unit_t{2, 50}));
}

// The seconds and a signed count come first, then 16 bytes for each good: 24 in all.
TEST(SecretShopWire, TheGoodsFollowTheSecondsToTheNextRefresh) {
    const Bytes body = Bytes().u32(3600).i32(1).u32(10001).u32(2).u32(500).u32(0);
    cli_user_get_magic_store_out shop;
    uint32_t unread = 99;

    EXPECT_EQ(readFrom(body, shop, &unread), 1);

    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(shop.refresh_seconds, 3600u);
    EXPECT_THAT(shop.goods, ElementsAre(sell_item_t{10001, 2, 500, 0}));
}

// One row of the request table. Since each request is a type of its own, the row holds a function
// that fills and writes it, which lets them share one loop.
struct RequestCase {
    const char* name;
    std::function<Bytes()> write;
    Bytes expected;
};

// Fields in the same request get different values, so writing them in the wrong order changes the
// bytes.
TEST(RequestWire, TradeAndArenaRequestsPutTheirFieldsInWireOrder) {
    const RequestCase cases[] = {
        {"secret shop purchase: slot, price",
         [] {
             cli_user_buy_magic_item_in request;
             request.slot = 3;
             request.price = 800;
             return written(request);
         },
         Bytes().u32(3).u32(800)},
        {"platform bonus: kind, argument",
         [] {
             cli_user_get_platform_bonus_in request;
             request.kind = 1100;
             request.argument = 2;
             return written(request);
         },
         Bytes().u32(1100).u32(2)},
        {"arena fight end: result, opponent, 32 zero bytes",
         [] {
             // Only the result and the opponent are set; the 32 bytes after them must go out as
             // zeros, making 40 in all.
             cli_user_over_arena_battle_in request;
             request.result = 1;
             request.opponent_id = 5001;
             return written(request);
         },
         Bytes().u32(1).u32(5001).zeros(32)},
        {"mall page: tab, page",
         [] {
             cli_user_shop_info_in request;
             request.tab = 2;
             request.page = 1;
             return written(request);
         },
         Bytes().u32(2).u32(1)},
        {"gift box: kind, box",
         [] {
             cli_user_gift_box_get_in request;
             request.kind = 1;
             request.box_id = 31;
             return written(request);
         },
         Bytes().u32(1).u32(31)},
        {"worship: the kind",
         [] {
             cli_user_worship_top_user_in request;
             request.kind = 3;
             return written(request);
         },
         Bytes().u32(3)},
    };
    for (const RequestCase& request : cases) {
        // Names the row in a failure message, as the loop's expectation is the same line for every
        // request.
        SCOPED_TRACE(request.name);
        EXPECT_EQ(request.write(), request.expected);
    }
}

} // namespace
