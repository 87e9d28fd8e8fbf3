#include "tests/standin/StandInFixture.h"

#include <string>
#include <vector>

namespace {

constexpr uint16_t kCancelCoolDown = 533;
constexpr uint16_t kArenaInfo = 641;
constexpr uint16_t kArenaTop = 642;
constexpr uint16_t kArenaReports = 643;
constexpr uint16_t kWorship = 644;
constexpr uint16_t kArenaStart = 645;
constexpr uint16_t kArenaOver = 646;
constexpr uint16_t kRankPrize = 647;
constexpr uint16_t kWorshipInfo = 648;
constexpr uint32_t kArenaCoolDown = 1011;
constexpr uint32_t kBadRequest = 10007;
constexpr uint32_t kBadData = 10009;
constexpr uint32_t kNoGold = 10013;
constexpr uint32_t kNoVip = 10017;
constexpr uint32_t kTaken = 10028;
constexpr uint32_t kLimitReached = 10029;
constexpr uint32_t kCoolingDown = 10035;
// The world's six rivals hold ranks 1 to 6, the stronger higher: 楚留香 first, 小鱼儿 sixth.
constexpr uint32_t kFirstRival = 90005;
constexpr uint32_t kSixthRival = 90006;
constexpr uint32_t kSecondRival = 90002;
constexpr size_t kRowBytes = 52;
constexpr size_t kInfoRows = 12;

struct Row {
    uint32_t rank;
    uint32_t userId;
    std::string nick;
};

Row rowAt(const std::vector<uint8_t>& body, size_t at) {
    return {wordAt(body, at), wordAt(body, at + 4), textAt(body, at + 12, 32)};
}

class ArenaCommandsTest : public PlayingStandIn {
protected:
    static constexpr int64_t kNoon = 20300LL * Saves::kSecondsPerDay + Saves::kSecondsPerDay / 2;

    void SetUp() override {
        PlayingStandIn::SetUp();
        // The day's counts and prizes follow the server's day: on a clock of its own a test cannot run over midnight.
        saves->now = [] { return kNoon; };
        enter("arena", "新秀");
    }

    GameClient::Frame fight(uint32_t foe, uint32_t result) {
        EXPECT_EQ(request(kArenaStart, {foe}).head.ret, 0u);
        std::vector<uint32_t> over = {result, foe};
        over.resize(2 + 8, 0);
        return request(kArenaOver, over);
    }

    uint32_t gold() { return saves->roles.load(roleId)->gold; }
    void setGold(uint32_t value) {
        Roles::Role role = *saves->roles.load(roleId);
        role.gold = value;
        saves->roles.save(role);
    }
};

TEST_F(ArenaCommandsTest, ANewPlayerStandsBelowTheRivalsAndSeesTheFiveAboveHim) {
    const GameClient::Frame info = request(kArenaInfo, {});
    ASSERT_EQ(info.head.ret, 0u);
    ASSERT_EQ(info.body.size(), kInfoRows + 6 * kRowBytes);
    // VIP 0: ten free challenges and five paid ones; no cool-down; today's prize is that of rank 7.
    EXPECT_EQ(wordAt(info.body, 0), 15u);
    EXPECT_EQ(wordAt(info.body, 4), 0u);
    EXPECT_EQ(wordAt(info.body, 8), 7u);
    const Row first = rowAt(info.body, kInfoRows);
    EXPECT_EQ(first.rank, 2u);
    EXPECT_EQ(first.userId, kSecondRival);
    EXPECT_EQ(first.nick, "燕南天");
    const Row own = rowAt(info.body, kInfoRows + 5 * kRowBytes);
    EXPECT_EQ(own.rank, 7u);
    EXPECT_EQ(own.userId, roleId);
    EXPECT_EQ(own.nick, "新秀");

    // The top list is the whole ladder, a page at a time, its empty rows zero.
    const GameClient::Frame top = request(kArenaTop, {1});
    ASSERT_EQ(top.head.ret, 0u);
    EXPECT_EQ(wordAt(top.body, 0), 1u);
    EXPECT_EQ(rowAt(top.body, 4).userId, kFirstRival);
    EXPECT_EQ(rowAt(top.body, 4 + 6 * kRowBytes).userId, roleId);
    EXPECT_EQ(rowAt(top.body, 4 + 7 * kRowBytes).userId, 0u);
    EXPECT_EQ(request(kArenaTop, {6}).head.ret, kBadRequest);
}

TEST_F(ArenaCommandsTest, AWinOverABetterRankTakesItsPlaceAndBothFightsAreReported) {
    request(kArenaInfo, {});
    // Only the rows shown can be challenged: the first is out of reach from rank 7.
    EXPECT_EQ(request(kArenaStart, {kFirstRival}).head.ret, kBadData);
    ASSERT_EQ(fight(kSixthRival, 1).head.ret, 0u);

    const GameClient::Frame info = request(kArenaInfo, {});
    EXPECT_EQ(wordAt(info.body, 0), 14u);
    EXPECT_GE(wordAt(info.body, 4), 599u);
    EXPECT_LE(wordAt(info.body, 4), 600u);
    const Row own = rowAt(info.body, kInfoRows + 5 * kRowBytes);
    EXPECT_EQ(own.rank, 6u);
    EXPECT_EQ(own.userId, roleId);
    // The day's prize stays that of the rank held at the day's first look.
    EXPECT_EQ(wordAt(info.body, 8), 7u);

    // The cool-down refuses the next challenge until it is cleared for its minutes' gold.
    EXPECT_EQ(request(kArenaStart, {kSecondRival}).head.ret, kCoolingDown);
    setGold(100);
    EXPECT_EQ(request(kCancelCoolDown, {kArenaCoolDown, 3}).head.ret, kBadData);
    const GameClient::Frame cleared = request(kCancelCoolDown, {kArenaCoolDown, 10});
    ASSERT_EQ(cleared.head.ret, 0u);
    EXPECT_EQ(wordAt(cleared.body, 4), 10u);
    EXPECT_EQ(gold(), 90u);
    EXPECT_EQ(request(kCancelCoolDown, {kArenaCoolDown, 1}).head.ret, kBadData);

    // A lost challenge leaves the ranks as they are.
    ASSERT_EQ(fight(kSecondRival, 0).head.ret, 0u);
    const GameClient::Frame reports = request(kArenaReports, {});
    ASSERT_EQ(wordAt(reports.body, 0), 2u);
    constexpr size_t kReportBytes = 52;
    // Newest first: attacker, second word, nick, day, win, rank.
    EXPECT_EQ(wordAt(reports.body, 4), 1u);
    EXPECT_EQ(textAt(reports.body, 12, 32), "燕南天");
    EXPECT_EQ(wordAt(reports.body, 44), 0u);
    EXPECT_EQ(wordAt(reports.body, 48), 0u);
    EXPECT_EQ(wordAt(reports.body, 52), 6u);
    EXPECT_EQ(textAt(reports.body, 4 + kReportBytes + 8, 32), "小鱼儿");
    EXPECT_EQ(wordAt(reports.body, 4 + kReportBytes + 44), 1u);
    EXPECT_EQ(wordAt(reports.body, 4 + kReportBytes + 48), 6u);
}

TEST_F(ArenaCommandsTest, TheLastChallengesOfADayCostFiveGoldAndNoneAreLeftAfterThem) {
    request(kArenaInfo, {});
    setGold(7);
    // A challenge without its report starts no cool-down, so the day's ten free ones go quickly.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(request(kArenaStart, {kSixthRival}).head.ret, 0u);
    }
    EXPECT_EQ(gold(), 7u);
    ASSERT_EQ(request(kArenaStart, {kSixthRival}).head.ret, 0u);
    EXPECT_EQ(gold(), 2u);
    EXPECT_EQ(request(kArenaStart, {kSixthRival}).head.ret, kNoGold);
    EXPECT_EQ(gold(), 2u);
    setGold(100);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(request(kArenaStart, {kSixthRival}).head.ret, 0u);
    }
    EXPECT_EQ(gold(), 80u);
    EXPECT_EQ(wordAt(request(kArenaInfo, {}).body, 0), 0u);
    EXPECT_EQ(request(kArenaStart, {kSixthRival}).head.ret, kLimitReached);
    EXPECT_EQ(gold(), 80u);
}

TEST_F(ArenaCommandsTest, TheRankPrizeIsPaidOnceADay) {
    EXPECT_EQ(request(kRankPrize, {}).head.ret, kTaken);
    request(kArenaInfo, {});
    const uint32_t silver = saves->roles.load(roleId)->silver;
    const GameClient::Frame prize = request(kRankPrize, {});
    ASSERT_EQ(prize.head.ret, 0u);
    EXPECT_EQ(wordAt(prize.body, 0), 470000u);
    EXPECT_EQ(wordAt(prize.body, 4), 9300u);
    EXPECT_EQ(saves->roles.load(roleId)->silver, silver + 470000);
    EXPECT_EQ(request(kRankPrize, {}).head.ret, kTaken);
    EXPECT_EQ(wordAt(request(kArenaInfo, {}).body, 8), 0u);
}

TEST_F(ArenaCommandsTest, EachWorshipIsOnceADayAtItsPriceAndItsVipLevel) {
    Roles::Role role = *saves->roles.load(roleId);
    role.gold = 150;
    role.silver = 1500;
    saves->roles.save(role);
    EXPECT_EQ(request(kWorship, {1}).head.ret, kNoVip);
    EXPECT_EQ(request(kWorship, {4}).head.ret, kBadRequest);
    const GameClient::Frame low = request(kWorship, {2});
    ASSERT_EQ(low.head.ret, 0u);
    EXPECT_EQ(wordAt(low.body, 0), 0u);
    EXPECT_EQ(wordAt(low.body, 4), 20u);
    const GameClient::Frame plain = request(kWorship, {3});
    ASSERT_EQ(plain.head.ret, 0u);
    EXPECT_EQ(wordAt(plain.body, 0), 1000u);
    EXPECT_EQ(request(kWorship, {3}).head.ret, kTaken);
    const Roles::Role after = *saves->roles.load(roleId);
    EXPECT_EQ(after.gold, 130u);
    EXPECT_EQ(after.silver, 500u);
    EXPECT_EQ(after.power, role.power + wordAt(low.body, 8) + wordAt(plain.body, 8));

    const GameClient::Frame info = request(kWorshipInfo, {});
    ASSERT_EQ(info.head.ret, 0u);
    EXPECT_EQ(wordAt(info.body, 0), 6u);
    EXPECT_EQ(rowAt(info.body, 4).userId, kFirstRival);
    EXPECT_EQ(rowAt(info.body, 4 + 2 * kRowBytes).rank, 3u);
}

} // namespace
