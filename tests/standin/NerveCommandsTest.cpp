#include "Config/GameData.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint16_t kInject = 531;
constexpr uint16_t kCoolDown = 532;
constexpr uint16_t kClear = 533;
constexpr uint32_t kNerveKind = 1001;
constexpr uint32_t kNormal = 1;
constexpr uint32_t kGold = 2;

class NerveCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        // The server reads the fixture's clock at each call, so adding to the member moves the
        // server's time.
        saves->now = [this] { return clock; };
        enter("meridian", "经脉");
        std::optional<Roles::Role> role = saves->roles.load(roleId);
        ASSERT_TRUE(role);
        // Experience is raised to the amount for level 20.
        role->exp = GameData::getLVExp(20);
        role->nervePoints = 1000;
        role->gold = 20;
        ASSERT_TRUE(saves->roles.save(*role));
    }
    // Reads the stored role, not a reply. A failed load gives a default role, so the comparisons
    // fail instead of reading an empty optional.
    Roles::Role role() { return saves->roles.load(roleId).value_or(Roles::Role{}); }

    int64_t clock = 1700000000;
};

TEST_F(NerveCommandsTest, TheFirstPointOpensForItsQiAndStartsALockedRest) {
    const RoleNerve_t* first = GameData::getRoleNerve(1);
    ASSERT_NE(first, nullptr);
    // The test expects the point to open at the first try, which it can rely on only while the
    // table gives this point a rate of 100.
    ASSERT_EQ(first->rate, 100);
    const GameClient::Frame reply = request(kInject, {1, kNormal});
    ASSERT_EQ(reply.head.ret, 0u);
    EXPECT_EQ(wordAt(reply.body, 0), 1u) << "opened";
    // The words used from here are the qi spent at byte 4, the gold spent at 8, the rest in
    // seconds at 16 and the lock at 20.
    EXPECT_EQ(wordAt(reply.body, 4), static_cast<uint32_t>(first->need_air));
    EXPECT_EQ(wordAt(reply.body, 8), 0u);
    EXPECT_EQ(wordAt(reply.body, 16), static_cast<uint32_t>(first->cooldown));
    EXPECT_EQ(wordAt(reply.body, 20), 1u) << "locked";
    EXPECT_EQ(role().nerveLevel, 1u);
    EXPECT_EQ(role().nervePoints, 1000u - static_cast<uint32_t>(first->need_air));

    // While the rest lasts the next point is refused and nothing is paid.
    EXPECT_NE(request(kInject, {2, kNormal}).head.ret, 0u);
    EXPECT_EQ(role().nervePoints, 1000u - static_cast<uint32_t>(first->need_air));
    clock += 10;
    const GameClient::Frame rest = request(kCoolDown, {kNerveKind});
    EXPECT_EQ(wordAt(rest.body, 0), kNerveKind);
    // The rest is counted down from the clock: a rest of 600 seconds would show 590 after these
    // ten.
    EXPECT_EQ(wordAt(rest.body, 4), static_cast<uint32_t>(first->cooldown - 10));
    EXPECT_EQ(wordAt(rest.body, 8), 1u);
}

TEST_F(NerveCommandsTest, ARestIsClearedForAGoldEachStartedMinuteAndNoLess) {
    ASSERT_EQ(request(kInject, {1, kNormal}).head.ret, 0u);
    const auto seconds = static_cast<uint32_t>(GameData::getRoleNerve(1)->cooldown);
    clock += 1;
    // Rounds the seconds left up to whole minutes. A rest of 120 seconds has 119 left, and (119 +
    // 59) / 60 = 2 gold; 61 seconds left would also cost 2, and 60 only 1.
    const uint32_t price = (seconds - 1 + 59) / 60;
    // The client names the price, so one gold too little must be refused and must leave the rest
    // in place for the next request.
    EXPECT_NE(request(kClear, {kNerveKind, price - 1}).head.ret, 0u);
    const GameClient::Frame cleared = request(kClear, {kNerveKind, price});
    ASSERT_EQ(cleared.head.ret, 0u);
    EXPECT_EQ(wordAt(cleared.body, 4), price);
    EXPECT_EQ(role().gold, 20u - price);
    EXPECT_EQ(wordAt(request(kCoolDown, {kNerveKind}).body, 4), 0u);
    EXPECT_NE(request(kClear, {kNerveKind, 5}).head.ret, 0u) << "nothing left to clear";
    // The clock has moved by one second only, so the second point can open only because the rest
    // was cleared.
    EXPECT_EQ(request(kInject, {2, kNormal}).head.ret, 0u);
}

TEST_F(NerveCommandsTest, TheGoldModeCostsFiveGoldAndOpensThePointWithoutARest) {
    const GameClient::Frame reply = request(kInject, {1, kGold});
    ASSERT_EQ(reply.head.ret, 0u);
    EXPECT_EQ(wordAt(reply.body, 8), 5u);
    EXPECT_EQ(wordAt(reply.body, 16), 0u);
    EXPECT_EQ(role().gold, 15u);
    // The second point follows at once on the same clock, which shows that the gold mode leaves no
    // rest behind.
    EXPECT_EQ(request(kInject, {2, kGold}).head.ret, 0u);
    EXPECT_EQ(role().nerveLevel, 2u);
}

TEST_F(NerveCommandsTest, InjectionsTheClientCouldNotOfferAreRefusedAndChargeNothing) {
    EXPECT_NE(request(kInject, {2, kNormal}).head.ret, 0u) << "a point skipped";
    EXPECT_NE(request(kInject, {1, 3}).head.ret, 0u) << "no such mode";
    std::optional<Roles::Role> poor = saves->roles.load(roleId);
    // One qi below the cost, and below it one gold under the five of the gold mode, so both checks
    // are tried right at their edge.
    poor->nervePoints = static_cast<uint32_t>(GameData::getRoleNerve(1)->need_air) - 1;
    poor->gold = 4;
    ASSERT_TRUE(saves->roles.save(*poor));
    EXPECT_EQ(request(kInject, {1, kNormal}).head.ret, 10015u) << "qi short";
    // The same copy is saved again, which writes back the 4 gold as well; that is sound because
    // the refused request changed nothing in between. With qi restored, gold is the only thing
    // lacking.
    poor->nervePoints = 1000;
    ASSERT_TRUE(saves->roles.save(*poor));
    EXPECT_EQ(request(kInject, {1, kGold}).head.ret, 10013u) << "gold short";
    EXPECT_EQ(role().nerveLevel, 0u);
    EXPECT_EQ(role().gold, 4u);
}

} // namespace
