#include "StandIn/Database.h"
#include "tests/standin/StandInFixture.h"

#include <vector>

namespace {

constexpr uint16_t kDailyEvent = 534;
constexpr uint16_t kTitle = 579;
constexpr uint16_t kGift = 580;
constexpr uint16_t kLottery = 581;
constexpr uint32_t kThrows = 3002;
constexpr uint32_t kBadRequest = 10007;
constexpr uint32_t kNoSilver = 10008;
constexpr uint32_t kBadData = 10009;
constexpr uint32_t kNoGold = 10013;
constexpr uint32_t kTaken = 10028;
constexpr uint32_t kLimitReached = 10029;

class PrestigeCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        enter("dicer", "掷骰人");
    }

    void setMoney(uint32_t gold, uint32_t silver) {
        Roles::Role role = *saves->roles.load(roleId);
        role.gold = gold;
        role.silver = silver;
        saves->roles.save(role);
    }
};

TEST_F(PrestigeCommandsTest, ThreeThrowsADayChargeTheStakeAndPayPrestigeByTheOutcome) {
    setMoney(98, 50000);
    EXPECT_EQ(request(kLottery, {3, 0}).head.ret, kBadRequest);
    EXPECT_EQ(request(kLottery, {1, 0}).head.ret, kNoSilver);
    EXPECT_EQ(request(kLottery, {0, 1}).head.ret, kNoGold);
    setMoney(200, 200000);
    const GameClient::Frame first = request(kLottery, {0, 0});
    ASSERT_EQ(first.head.ret, 0u);
    EXPECT_EQ(wordAt(first.body, 4), 50000u);
    EXPECT_EQ(wordAt(first.body, 8), 0u);
    // A big outcome pays 20 prestige for the first stake, a small one 10; the gold option doubles it.
    EXPECT_EQ(wordAt(first.body, 12), wordAt(first.body, 0) == 1 ? 20u : 10u);
    const GameClient::Frame doubled = request(kLottery, {0, 1});
    ASSERT_EQ(doubled.head.ret, 0u);
    EXPECT_EQ(wordAt(doubled.body, 8), 99u);
    EXPECT_EQ(wordAt(doubled.body, 12), wordAt(doubled.body, 0) == 1 ? 40u : 20u);
    ASSERT_EQ(request(kLottery, {0, 0}).head.ret, 0u);
    EXPECT_EQ(request(kLottery, {0, 0}).head.ret, kLimitReached);
    const Roles::Role role = *saves->roles.load(roleId);
    EXPECT_EQ(role.silver, 50000u);
    EXPECT_EQ(role.gold, 101u);
    EXPECT_GE(role.prestige, 10u + 20u + 10u);
    EXPECT_LE(role.prestige, 20u + 40u + 20u);
    EXPECT_EQ(wordAt(request(kDailyEvent, {kThrows}).body, 4), 3u);
}

TEST_F(PrestigeCommandsTest, NoTitleMeansNoGiftAndTheGiftOfATitleComesOnceADay) {
    const GameClient::Frame none = request(kTitle, {});
    ASSERT_EQ(none.head.ret, 0u);
    EXPECT_EQ(wordAt(none.body, 0), 0u);
    EXPECT_EQ(request(kGift, {}).head.ret, kBadData);

    // The first and third ladder stages won: the title is the first, as the second breaks the row.
    for (const uint32_t stage : {30001u, 30003u}) {
        ASSERT_TRUE(saves->database.exec("INSERT INTO missions (role_id, mission_id, stars) VALUES (?, ?, 3)",
                                         {roleId, stage}));
    }
    const GameClient::Frame first = request(kTitle, {});
    EXPECT_EQ(wordAt(first.body, 0), 1u);
    EXPECT_EQ(wordAt(first.body, 4), 0u);
    const GameClient::Frame gift = request(kGift, {});
    ASSERT_EQ(gift.head.ret, 0u);
    EXPECT_EQ(wordAt(gift.body, 0), 1u);
    EXPECT_EQ(wordAt(gift.body, 4), 100011u);
    EXPECT_EQ(request(kGift, {}).head.ret, kTaken);
    EXPECT_EQ(wordAt(request(kTitle, {}).body, 4), 1u);
}

} // namespace
