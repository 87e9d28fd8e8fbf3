#include "Config/GameData.h"
#include "Network/Protocol/Commands.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint32_t kLoginDay = 1113;
constexpr uint32_t kLevelTarget = 1114;
constexpr uint32_t kPowerTarget = 1115;
constexpr uint32_t kLevelRanking = 1116;
constexpr uint32_t kBadRequest = 10007;
constexpr uint32_t kTaken = 10028;
// The login extension's sealed words.
constexpr size_t kSealedLoginAt = 4;
constexpr size_t kSealedRewardAt = 5;

class SealedBonusTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        saves->now = [this] { return clock; };
        enter("sealer", "封侠");
    }

    uint32_t silver() { return wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 0); }
    /// One of the last eight words of the login extension.
    uint32_t eventWord(size_t index) {
        const GameClient::Frame reply = request(cmd::LOGIN_EXTENSION, {});
        return wordAt(reply.body, reply.body.size() - (8 - index) * 4);
    }

    int64_t clock = 1700000000;
};

TEST_F(SealedBonusTest, ALoginDayIsPaidOnceFromTheDayItCounts) {
    // The login counted today as the first day.
    EXPECT_EQ(eventWord(kSealedLoginAt), 1u << 16);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLoginDay, 2}).head.ret, kBadRequest);
    const uint32_t before = silver();
    const GameClient::Frame paid = request(cmd::GET_PLATFORM_BONUS, {kLoginDay, 1});
    ASSERT_EQ(paid.head.ret, 0u);
    EXPECT_EQ(wordAt(paid.body, 0), kLoginDay);
    EXPECT_EQ(wordAt(paid.body, 4), 3171u);
    EXPECT_EQ(silver(), before + 1000);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLoginDay, 1}).head.ret, kTaken);
    EXPECT_EQ(eventWord(kSealedLoginAt), 1u << 16 | 1u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLoginDay, 8}).head.ret, kBadRequest);
}

TEST_F(SealedBonusTest, TargetsArePaidOnlyOnceReachedAndTheRankingRewardByTheOwnTier) {
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLevelTarget, 1}).head.ret, kBadRequest);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kPowerTarget, 1}).head.ret, kBadRequest);
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET exp = ? WHERE id = ?",
                                     {static_cast<int64_t>(GameData::getLVExp(25)), roleId}));
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLevelTarget, 1}).head.ret, 0u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLevelTarget, 2}).head.ret, kBadRequest);
    // Level 25 of the zone's only role stands among the world's rivals; its tier is the one paid.
    const GameClient::Frame ranking = request(cmd::GET_RANK_INFO, {101});
    uint32_t rank = 0;
    for (size_t at = 8; at + 52 <= ranking.body.size(); at += 52) {
        if (wordAt(ranking.body, at + 4) == roleId) {
            rank = wordAt(ranking.body, at);
        }
    }
    ASSERT_GE(rank, 1u);
    ASSERT_LE(rank, 4u);
    const uint32_t tier = rank == 1 ? 1 : 2;
    EXPECT_EQ(eventWord(kSealedRewardAt) >> 8 & 0xFF, 1u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLevelRanking, tier == 1 ? 2u : 1u}).head.ret, kBadRequest);
    EXPECT_EQ(wordAt(request(cmd::GET_PLATFORM_BONUS, {kLevelRanking, tier}).body, 4), 3200 + tier);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLevelRanking, tier}).head.ret, kTaken);
    // Taken is 2; the level target's bit is the top byte's first.
    EXPECT_EQ(eventWord(kSealedRewardAt) >> 8 & 0xFF, 2u);
    EXPECT_EQ(eventWord(kSealedRewardAt) >> 24, 1u);
}

TEST_F(SealedBonusTest, TheWeeklyLoginRowsWantThatManyLoginDaysThisWeekAndTheLevelTargetsTheLevel) {
    constexpr uint32_t kWeekLogin = 1102;
    constexpr uint32_t kLevelGift = 1103;
    // The clock stands on a Tuesday evening; a login after midnight makes two days this week.
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kWeekLogin, 1}).head.ret, kBadRequest);
    clock += 5 * 3600;
    client = std::make_unique<GameClient>(game->port());
    ASSERT_TRUE(gameLogin(*client, accountId, roleId));
    const GameClient::Frame paid = request(cmd::GET_PLATFORM_BONUS, {kWeekLogin, 1});
    ASSERT_EQ(paid.head.ret, 0u);
    EXPECT_EQ(wordAt(paid.body, 4), 3001u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kWeekLogin, 1}).head.ret, kTaken);

    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLevelGift, 1}).head.ret, kBadRequest);
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET exp = ? WHERE id = ?",
                                     {static_cast<int64_t>(GameData::getLVExp(10)), roleId}));
    EXPECT_EQ(wordAt(request(cmd::GET_PLATFORM_BONUS, {kLevelGift, 1}).body, 4), 3007u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLevelGift, 1}).head.ret, kTaken);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kLevelGift, 2}).head.ret, kBadRequest);
}

} // namespace
