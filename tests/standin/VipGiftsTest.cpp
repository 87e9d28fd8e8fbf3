#include "Network/Protocol/Commands.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint32_t kGrowthGift = 1105;
constexpr uint32_t kNoVip = 10017;
constexpr uint32_t kTaken = 10028;
constexpr uint32_t kBadRequest = 10007;

using VipGiftsTest = PlayingStandIn;

TEST_F(VipGiftsTest, AReachedLevelsGiftIsGivenOnceAndItsGoldCredited) {
    enter("vipplayer", "贵宾");
    const uint32_t goldBefore = wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 8);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kGrowthGift, 1}).head.ret, kNoVip);

    // 100 gold recharged reach VIP 2; the gift of level 1 gives 20 gold among its items (entry 2101).
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET recharge_gold = 100 WHERE id = ?", {roleId}));
    const GameClient::Frame first = request(cmd::GET_PLATFORM_BONUS, {kGrowthGift, 1});
    ASSERT_EQ(first.head.ret, 0u);
    ASSERT_EQ(first.body.size(), 16u);
    EXPECT_EQ(wordAt(first.body, 0), kGrowthGift);
    EXPECT_EQ(wordAt(first.body, 4), 2101u);
    // The levels taken are a bit mask with level 1 in the lowest bit; taking level 2 as well makes
    // it 0b11.
    EXPECT_EQ(wordAt(first.body, 8), 0b1u);
    EXPECT_EQ(wordAt(first.body, 12), 0u);
    EXPECT_EQ(wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 8), goldBefore + 20);

    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kGrowthGift, 1}).head.ret, kTaken);
    // Level 3 exists but is not reached, while 13 is refused as a bad request.
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kGrowthGift, 3}).head.ret, kNoVip);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kGrowthGift, 13}).head.ret, kBadRequest);
    EXPECT_EQ(wordAt(request(cmd::GET_PLATFORM_BONUS, {kGrowthGift, 2}).body, 8), 0b11u);
    // 20 gold from level 1 and 50 from level 2; the refused claims in between added nothing.
    EXPECT_EQ(wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 8), goldBefore + 70);
}

} // namespace
