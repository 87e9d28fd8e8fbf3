/*
 * Sends the betting and dial commands as a player who has entered the game, and checks return
 * codes, reply words and what is left in the purse. The server's time comes from the fixture's
 * clock, so a test reaches the next day by adding seconds to it.
 */
#include "tests/standin/StandInFixture.h"

#include <vector>

namespace {

constexpr uint16_t kEventCount = 536;
constexpr uint16_t kLoginExtension = 601;
constexpr uint16_t kBonus = 620;
constexpr uint16_t kDice = 666;
constexpr uint16_t kAttributes = 600;
constexpr uint32_t kBetsEvent = 1401;
constexpr uint32_t kDialSpin = 1101;
constexpr uint32_t kWrongDate = 10031;
constexpr uint32_t kNoSilver = 10008;
constexpr uint32_t kNoGold = 10013;
constexpr uint32_t kTooFew = 10025;
constexpr int64_t kDay = 86400;

class ActivityCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        // Captures the fixture and not a value, so each later change of clock is seen at the next
        // call.
        saves->now = [this] { return clock; };
        enter("gambler", "赌");
    }
    void setRole(uint32_t silver, uint32_t gold) {
        std::optional<Roles::Role> role = saves->roles.load(roleId);
        ASSERT_TRUE(role);
        role->silver = silver;
        role->gold = gold;
        ASSERT_TRUE(saves->roles.save(*role));
    }
    // Offsets count bytes and a word takes four, so 4 is the second word of the reply.
    uint32_t betsLeft() { return wordAt(request(kEventCount, {kBetsEvent}).body, 4); }

    // A day that the dial counts as its second kind, an hour before the next day.
    int64_t clock = 20'001 * kDay + 23 * 3600;
};

TEST_F(ActivityCommandsTest, ThreeBetsADayEachStakingSilverAndForAGoldBetGold) {
    setRole(200000, 5);
    EXPECT_EQ(betsLeft(), 3u);
    const GameClient::Frame gold = request(kDice, {1});
    ASSERT_EQ(gold.head.ret, 0u);
    const uint32_t energy = wordAt(gold.body, 0);
    EXPECT_TRUE(energy == 20 || energy == 10) << energy;
    EXPECT_EQ(wordAt(gold.body, 4), 5u);
    EXPECT_EQ(wordAt(gold.body, 8), 50000u);
    // A refused bet doesn't use up one of the three: two silver bets still pass after it.
    EXPECT_EQ(request(kDice, {1}).head.ret, kNoGold);
    EXPECT_EQ(request(kDice, {0}).head.ret, 0u);
    EXPECT_EQ(request(kDice, {0}).head.ret, 0u);
    EXPECT_EQ(betsLeft(), 0u);
    EXPECT_EQ(request(kDice, {0}).head.ret, kTooFew);
    const GameClient::Frame attributes = request(kAttributes, {});
    EXPECT_EQ(wordAt(attributes.body, 0), 50000u);
    clock += kDay;
    EXPECT_EQ(betsLeft(), 3u);
    // The stakes add up to the whole purse: three bets of 50000 leave 50000 of the 200000, this
    // one takes the rest, and the next fails for silver although bets are left.
    EXPECT_EQ(request(kDice, {0}).head.ret, 0u);
    EXPECT_EQ(request(kDice, {0}).head.ret, kNoSilver);
}

TEST_F(ActivityCommandsTest, TheDialSpinsTodaysTableForFiveGold) {
    // The login extension names the dial's kind and the seconds to the next.
    const GameClient::Frame extension = request(kLoginExtension, {});
    ASSERT_EQ(extension.head.ret, 0u);
    // Six gold pays for one spin and leaves one, so the second spin is refused. The refusal for
    // the wrong kind must cost nothing, or the first spin would fail too.
    setRole(0, 6);
    EXPECT_EQ(request(kBonus, {kDialSpin, 1}).head.ret, kWrongDate);
    const GameClient::Frame spin = request(kBonus, {kDialSpin, 2});
    ASSERT_EQ(spin.head.ret, 0u);
    EXPECT_EQ(wordAt(spin.body, 0), kDialSpin);
    EXPECT_EQ(wordAt(spin.body, 4), 3062u);
    EXPECT_LT(wordAt(spin.body, 8), 10u);
    EXPECT_EQ(request(kBonus, {kDialSpin, 2}).head.ret, kNoGold);
    // The next day has the next table.
    clock += 3600;
    // Exactly one price, so the last spin passes only if the refused one before it took no gold.
    setRole(0, 5);
    EXPECT_EQ(request(kBonus, {kDialSpin, 2}).head.ret, kWrongDate);
    EXPECT_EQ(request(kBonus, {kDialSpin, 3}).head.ret, 0u);
}

} // namespace
