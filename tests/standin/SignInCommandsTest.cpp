#include "Config/GameData.h"
#include "Network/Protocol/Commands.h"
#include "StandIn/GameCommands.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint32_t kSignIn = 1118;
constexpr uint32_t kBadRequest = 10007;
constexpr uint32_t kTooFew = 10025;
constexpr uint32_t kTaken = 10028;
constexpr int64_t kDay = 86400;
/// A noon some years on.
constexpr int64_t kFirstDay = 20300 * kDay + kDay / 2;

class SignInCommands : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        saves->now = [this] { return m_now; };
        enter("signer", "签到人");
        // The role's cycles start on the first day it is asked of; this is its third.
        EXPECT_EQ(events::signInWords(*saves, roleId).word, 1u << 16);
        m_now += 2 * kDay;
    }
    uint32_t silver() { return wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 0); }

    int64_t m_now = kFirstDay;
};

TEST_F(SignInCommands, DaysUpToTodayAreSignedOnceAndPaid) {
    const events::SignInWords fresh = events::signInWords(*saves, roleId);
    EXPECT_EQ(fresh.word, 3u << 16);
    EXPECT_EQ(fresh.total, 1u << 16) << "the count waits for today's sign-in";

    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kSignIn, 4}).head.ret, kBadRequest);
    const uint32_t before = silver();
    const GameClient::Frame today = request(cmd::GET_PLATFORM_BONUS, {kSignIn, 3});
    ASSERT_EQ(today.head.ret, 0u);
    EXPECT_EQ(wordAt(today.body, 0), kSignIn);
    EXPECT_EQ(wordAt(today.body, 4), 3067u);
    // Entry 3067 pays 3000 silver beside its energy.
    EXPECT_EQ(silver(), before + 3000);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kSignIn, 3}).head.ret, kTaken);

    // A missed day is still signed later.
    ASSERT_EQ(request(cmd::GET_PLATFORM_BONUS, {kSignIn, 1}).head.ret, 0u);
    const events::SignInWords after = events::signInWords(*saves, roleId);
    EXPECT_EQ(after.word, 3u << 16 | 0b101);
    EXPECT_EQ(after.total, 2u << 16);
}

TEST_F(SignInCommands, ACumulativeRewardNeedsItsSignedDaysAndComesOnce) {
    ASSERT_EQ(request(cmd::GET_PLATFORM_BONUS, {kSignIn, 1}).head.ret, 0u);
    ASSERT_EQ(request(cmd::GET_PLATFORM_BONUS, {kSignIn, 2}).head.ret, 0u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kSignIn, 8}).head.ret, kTooFew);
    ASSERT_EQ(request(cmd::GET_PLATFORM_BONUS, {kSignIn, 3}).head.ret, 0u);
    const GameClient::Frame reward = request(cmd::GET_PLATFORM_BONUS, {kSignIn, 8});
    ASSERT_EQ(reward.head.ret, 0u);
    EXPECT_EQ(wordAt(reward.body, 4), 3072u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kSignIn, 8}).head.ret, kTaken);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kSignIn, 9}).head.ret, kTooFew);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kSignIn, 11}).head.ret, kBadRequest);
    EXPECT_EQ(events::signInWords(*saves, roleId).total, 3u << 16 | 0b001);

    // The next day counts on; a new cycle starts empty.
    m_now += kDay;
    EXPECT_EQ(events::signInWords(*saves, roleId).word, 4u << 16 | 0b111);
    EXPECT_EQ(events::signInWords(*saves, roleId).total, 4u << 16 | 0b001);
    m_now += 4 * kDay;
    EXPECT_EQ(events::signInWords(*saves, roleId).word, 1u << 16);
    EXPECT_EQ(events::signInWords(*saves, roleId).total, 1u << 16);
}

} // namespace

namespace {

constexpr uint32_t kVipGift = 1105;
constexpr uint32_t kOffline = 1106;
constexpr int64_t kHourLong = 3600;

class DailyCommands : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        saves->now = [this] { return m_now; };
        enter("daily", "福利人");
        // The role is seen at its first login extension; its time away counts from there.
        events::dailyWords(*saves, roleId);
    }
    uint32_t silver() { return wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 0); }

    int64_t m_now = 20300 * 86400 + 3600;
};

TEST_F(DailyCommands, TodaysVipGiftIsPaidOnceADay) {
    const uint32_t before = silver();
    const GameClient::Frame gift = request(cmd::GET_PLATFORM_BONUS, {kVipGift, 0});
    ASSERT_EQ(gift.head.ret, 0u);
    EXPECT_EQ(wordAt(gift.body, 0), kVipGift);
    EXPECT_EQ(wordAt(gift.body, 4), 3033u) << "VIP 0's gift";
    EXPECT_EQ(silver(), before + 2000);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kVipGift, 0}).head.ret, kTaken);
    EXPECT_EQ(events::dailyWords(*saves, roleId).vipGiftTaken, 1u);
    m_now += 86400;
    EXPECT_EQ(events::dailyWords(*saves, roleId).vipGiftTaken, 0u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kVipGift, 0}).head.ret, 0u);
}

TEST_F(DailyCommands, TimeAwayEarnsExperienceAndALongAbsenceACompensation) {
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kOffline, 1}).head.ret, kTooFew);
    m_now += 3 * kHourLong + 100;
    const events::DailyWords back = events::dailyWords(*saves, roleId);
    EXPECT_EQ(back.offlineHours, 3u);
    // VIP 0 earns 5 an hour.
    EXPECT_EQ(back.offlineExp, 15u);
    EXPECT_EQ(back.offlineTotal, 0u);
    const GameClient::Frame exp = request(cmd::GET_PLATFORM_BONUS, {kOffline, 1});
    ASSERT_EQ(exp.head.ret, 0u);
    EXPECT_EQ(wordAt(exp.body, 12), 0u) << "the window books the experience itself: none is listed";
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kOffline, 1}).head.ret, kTooFew);

    m_now += 80 * kHourLong;
    const events::DailyWords away = events::dailyWords(*saves, roleId);
    EXPECT_EQ(away.offlineExp, 24u * 5) << "a day of hours at most";
    EXPECT_EQ(away.offlineTotal, 80u);
    EXPECT_EQ(away.compensateSilver, 8000u);
    const uint32_t before = silver();
    const GameClient::Frame paid = request(cmd::GET_PLATFORM_BONUS, {kOffline, 2});
    ASSERT_EQ(paid.head.ret, 0u);
    ASSERT_EQ(wordAt(paid.body, 12), 2u);
    EXPECT_EQ(wordAt(paid.body, 16), 0u);
    EXPECT_EQ(wordAt(paid.body, 20), 8000u);
    EXPECT_EQ(wordAt(paid.body, 24), 1u);
    EXPECT_EQ(wordAt(paid.body, 28), 4000u);
    EXPECT_EQ(silver(), before + 8000);
    EXPECT_EQ(events::dailyWords(*saves, roleId).offlineTotal, 0u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kOffline, 3}).head.ret, kBadRequest);
}

} // namespace

namespace {

using LoginWords = PlayingStandIn;

TEST_F(LoginWords, TheHammersAndTheDaysShakesComeFromTheRolesSaves) {
    enter("hammers", "锤子");
    ASSERT_TRUE(
        saves->database.exec("INSERT INTO bag (role_id, key, item_id, count) VALUES (?, 900, 100002, 7)", {roleId}));
    ASSERT_EQ(request(cmd::SHAKE_MONEY_TREE, {2}).head.ret, 0u);
    const std::vector<uint8_t> body = request(cmd::LOGIN_EXTENSION, {}).body;
    const size_t base = 4 + wordAt(body, 0) * 8;
    // After the refresh word, the bounty records, eight words, two empty lists and eleven words: the list of two.
    const size_t values = base + 4 + 32 + 32 + 4 + 4 + 44;
    ASSERT_GE(body.size(), values + 12 + 32);
    EXPECT_EQ(wordAt(body, values), 2u);
    EXPECT_EQ(wordAt(body, values + 8), 7u) << "the hammers in the bag";
    EXPECT_EQ(wordAt(body, values + 12), 1u) << "today's shake";
}

} // namespace

namespace {

constexpr uint32_t kEventTarget = 1107;
constexpr uint32_t kVipSix = 1110;
constexpr uint32_t kAptitude = 1111;
constexpr uint32_t kNoVipLevel = 10017;

class EventCommands : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        saves->now = [this] { return m_now; };
        enter("opening", "开服人");
        events::eventWords(*saves, roleId);
    }
    int64_t m_now = 20300LL * 86400 + 3600;
};

TEST_F(EventCommands, ADaysRewardNeedsItsThreeTargetsOnThatDayAndComesOnce) {
    EXPECT_EQ(events::eventWords(*saves, roleId).day, 1u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kEventTarget, 1}).head.ret, kTooFew);
    m_now += 6 * 86400;
    EXPECT_EQ(events::eventWords(*saves, roleId).day, 7u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kEventTarget, 6}).head.ret, kBadRequest) << "not today";
    // Day 7: 200 gold recharged, a partner of level 30, the hero at level 40.
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET recharge_gold = 200, exp = ? WHERE id = ?",
                                     {static_cast<int64_t>(GameData::getLVExp(40)), roleId}));
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kEventTarget, 7}).head.ret, kTooFew);
    ASSERT_TRUE(saves->database.exec(
        "INSERT INTO partners (role_id, partner_id, exp, level, position) VALUES (?, 1001, 0, 30, 1)", {roleId}));
    EXPECT_EQ(events::eventWords(*saves, roleId).targets, 0x70000u);
    const GameClient::Frame reward = request(cmd::GET_PLATFORM_BONUS, {kEventTarget, 7});
    ASSERT_EQ(reward.head.ret, 0u);
    EXPECT_EQ(wordAt(reward.body, 4), 3157u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kEventTarget, 7}).head.ret, kTaken);
    EXPECT_EQ(events::eventWords(*saves, roleId).targets, 0x70040u);
}

TEST_F(EventCommands, TheVipSixGiftWaitsForTheLevelAndTheAptitudeGiftsAreNotReached) {
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kVipSix, 1}).head.ret, kNoVipLevel);
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET recharge_gold = 5000 WHERE id = ?", {roleId}));
    ASSERT_EQ(request(cmd::GET_PLATFORM_BONUS, {kVipSix, 1}).head.ret, 0u);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kVipSix, 1}).head.ret, kTaken);
    EXPECT_EQ(events::eventWords(*saves, roleId).flags, 1u << 24);
    EXPECT_EQ(request(cmd::GET_PLATFORM_BONUS, {kAptitude, 1}).head.ret, kTooFew);
}

} // namespace
