/*
 * Plays elite bosses and tower floors through numbered requests and checks the refusals, the costs
 * and the daily limits. The tests put the role into a state by writing straight to the saves, then
 * read the outcome back from the server's replies, whose bodies are 32-bit words found by byte
 * offset. Server and test share one clock variable, so a new day is an addition to it.
 */
#include "tests/standin/StandInFixture.h"

#include <vector>

namespace {

constexpr uint16_t kBattleStart = 547;
constexpr uint16_t kBattleOver = 548;
constexpr uint16_t kAttributes = 600;
constexpr uint16_t kBossList = 656;
constexpr uint16_t kBossReset = 657;
constexpr uint16_t kBossSweep = 658;
constexpr uint16_t kHighest = 659;
constexpr uint16_t kTowerInfo = 667;
constexpr uint16_t kTowerClimb = 668;
constexpr uint16_t kTowerReset = 669;
// The same code answers a closed stage, a boss already fought today, a floor other than the next
// one, and a sweep or climb with nothing to fight.
constexpr uint32_t kBadData = 10009;
constexpr uint32_t kNoVip = 10017;
constexpr uint32_t kTaken = 10028;
constexpr uint32_t kWon = 1;
constexpr int64_t kDay = 86400;
/// The recharge totals of VIP 2, 5 and 6 in the sample tables.
constexpr uint32_t kVip2 = 100;
constexpr uint32_t kVip5 = 2000;
constexpr uint32_t kVip6 = 5000;

// A record of the boss list. The third word counts today's fights: it goes to 0 on a new day or
// after a paid reset, while the stars stay. The defaulted equality lets whole lists be compared at
// once.
struct Boss {
    uint32_t stage = 0;
    uint32_t stars = 0;
    uint32_t fought = 0;
    bool operator==(const Boss&) const = default;
};

class ClimbCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        // Set before the role enters, so that its first saved times already come from the test's
        // clock.
        saves->now = [this] { return clock; };
        enter("climber", "攀");
    }

    /// The role's gold, energy and recharge total; the attributes request brings the VIP level along.
    void setRole(uint32_t gold, uint32_t energy, uint32_t recharge) {
        std::optional<Roles::Role> role = saves->roles.load(roleId);
        ASSERT_TRUE(role);
        role->gold = gold;
        role->energy = energy;
        role->rechargeGold = recharge;
        ASSERT_TRUE(saves->roles.save(*role));
        request(kAttributes, {});
    }
    // Writes the win into the saves without a battle, so it spends no energy and does not count as
    // fought today.
    void won(uint32_t stage, uint32_t stars = 3) {
        ASSERT_TRUE(saves->database.exec(
            "INSERT OR REPLACE INTO missions (role_id, mission_id, stars) VALUES (?, ?, ?)", {roleId, stage, stars}));
    }
    /// A battle started and reported won; the reply of the report.
    GameClient::Frame fightAndWin(uint32_t stage) {
        // A fatal assertion needs a void function, so the start is checked with EXPECT and the
        // report is sent even after a refused start.
        EXPECT_EQ(request(kBattleStart, {stage}).head.ret, 0u) << stage;
        // No gains picked up, no kills, no drops.
        return request(kBattleOver, {stage, kWon, 3, 0, 0, 0, 0, 0, 0, 12, 2, 80, 10001, 0, 0, 0, 0, 0, 0});
    }
    std::vector<Boss> bosses(uint32_t town, uint32_t& resetFlag) {
        const GameClient::Frame reply = request(kBossList, {town});
        resetFlag = wordAt(reply.body, 0);
        std::vector<Boss> listed;
        for (uint32_t i = 0, count = wordAt(reply.body, 4); i < count; ++i) {
            // The reset flag and the count take 8 bytes and a record takes 12, so the second boss
            // is read at 20, 24 and 28.
            listed.push_back(
                {wordAt(reply.body, 8 + 12 * i), wordAt(reply.body, 12 + 12 * i), wordAt(reply.body, 16 + 12 * i)});
        }
        return listed;
    }
    // The next floor, the highest floor won and the resets used today: after two wins and a reset
    // that is 1, 2, 1.
    std::vector<uint32_t> tower() {
        const GameClient::Frame reply = request(kTowerInfo, {});
        return {wordAt(reply.body, 0), wordAt(reply.body, 4), wordAt(reply.body, 8)};
    }
    uint32_t gold() { return wordAt(request(kAttributes, {}).body, 8); }

    int64_t clock = 1'700'000'000;
};

TEST_F(ClimbCommandsTest, EliteBossesOpenOneByOneAndAreFoughtOnceADay) {
    uint32_t flag = 0;
    EXPECT_EQ(bosses(1, flag), std::vector<Boss>{});
    // The first boss waits for its required stage.
    EXPECT_EQ(request(kBattleStart, {10001}).head.ret, kBadData);
    won(11);
    EXPECT_EQ(bosses(1, flag), (std::vector<Boss>{{10001, 0, 0}}));
    EXPECT_EQ(request(kBattleStart, {10002}).head.ret, kBadData);

    const GameClient::Frame over = fightAndWin(10001);
    ASSERT_EQ(over.head.ret, 0u);
    EXPECT_EQ(wordAt(over.body, 0), 2u);
    EXPECT_EQ(request(kBattleStart, {10001}).head.ret, kBadData);
    // The next boss needs stage 13 as well.
    EXPECT_EQ(bosses(1, flag), (std::vector<Boss>{{10001, 3, 1}}));
    // Winning 10001 did not open 10002 by itself; both conditions must hold.
    won(13);
    EXPECT_EQ(bosses(1, flag), (std::vector<Boss>{{10001, 3, 1}, {10002, 0, 0}}));

    const GameClient::Frame highest = request(kHighest, {});
    EXPECT_EQ(wordAt(highest.body, 0), 2u);
    EXPECT_EQ(wordAt(highest.body, 4), 13u);
    EXPECT_EQ(wordAt(highest.body, 8), 10001u);

    clock += kDay;
    EXPECT_EQ(bosses(1, flag), (std::vector<Boss>{{10001, 3, 0}, {10002, 0, 0}}));
    EXPECT_EQ(request(kBattleStart, {10001}).head.ret, 0u);
}

TEST_F(ClimbCommandsTest, APageIsResetOnceADayForFiftyGoldFromVipFive) {
    won(11);
    ASSERT_EQ(fightAndWin(10001).head.ret, 0u);
    setRole(200, 100, kVip2);
    EXPECT_EQ(request(kBossReset, {1}).head.ret, kNoVip);
    setRole(200, 100, kVip5);
    const GameClient::Frame reset = request(kBossReset, {1});
    ASSERT_EQ(reset.head.ret, 0u);
    EXPECT_EQ(wordAt(reset.body, 0), 50u);
    EXPECT_EQ(gold(), 150u);
    uint32_t flag = 0;
    EXPECT_EQ(bosses(1, flag), (std::vector<Boss>{{10001, 3, 0}}));
    EXPECT_EQ(flag, 1u);
    // Fought again so that there is something to reset: the next refusal comes from the daily
    // limit, and the gold stays at 150.
    ASSERT_EQ(fightAndWin(10001).head.ret, 0u);
    EXPECT_EQ(request(kBossReset, {1}).head.ret, kTaken);
    EXPECT_EQ(gold(), 150u);
}

TEST_F(ClimbCommandsTest, TheSweepFightsTheWonBossesNotFoughtTodayWhileTheEnergyLasts) {
    for (const uint32_t stage : {11u, 13u, 12u, 10001u, 10002u, 10003u}) {
        won(stage);
    }
    setRole(0, 12, kVip5);
    EXPECT_EQ(request(kBossSweep, {1}).head.ret, kNoVip);
    setRole(0, 12, kVip6);
    const GameClient::Frame sweep = request(kBossSweep, {1});
    ASSERT_EQ(sweep.head.ret, 0u);
    // Two of the three bosses at 5 energy each: the count, then each battle's counts, stage and lists.
    ASSERT_EQ(wordAt(sweep.body, 0), 2u);
    EXPECT_EQ(wordAt(sweep.body, 12), 10001u);
    // 12 energy pays for two battles at 5, and 2 remain.
    EXPECT_EQ(wordAt(request(kAttributes, {}).body, 20), 2u);
    uint32_t flag = 0;
    EXPECT_EQ(bosses(1, flag), (std::vector<Boss>{{10001, 3, 1}, {10002, 3, 1}, {10003, 3, 0}}));
    setRole(0, 100, kVip6);
    const GameClient::Frame rest = request(kBossSweep, {1});
    ASSERT_EQ(rest.head.ret, 0u);
    EXPECT_EQ(wordAt(rest.body, 0), 1u);
    EXPECT_EQ(wordAt(rest.body, 12), 10003u);
    EXPECT_EQ(request(kBossSweep, {1}).head.ret, kBadData);
}

TEST_F(ClimbCommandsTest, OnlyTheNextFloorIsFoughtAndItsWinPaysSilverAndOneChancePrize) {
    EXPECT_EQ(tower(), (std::vector<uint32_t>{1, 0, 0}));
    EXPECT_EQ(request(kBattleStart, {20002}).head.ret, kBadData);
    const GameClient::Frame over = fightAndWin(20001);
    ASSERT_EQ(over.head.ret, 0u);
    // Kind 4, a plain win; after the bonus and card lists the rewards: the floor's silver, then one item.
    EXPECT_EQ(wordAt(over.body, 0), 4u);
    EXPECT_EQ(wordAt(over.body, 4), 2u);
    // Each list is a count word followed by 8-byte entries. With both lists empty the card list
    // starts at 16 and the rewards at 20, so the silver amount is at 28 and the prize at 32.
    const size_t cards = 12 + 4 + 8 * wordAt(over.body, 12);
    const size_t rewards = cards + 4 + 8 * wordAt(over.body, cards);
    ASSERT_EQ(wordAt(over.body, rewards), 2u);
    EXPECT_EQ(wordAt(over.body, rewards + 4), 0u);
    EXPECT_EQ(wordAt(over.body, rewards + 8), 600u);
    const uint32_t prize = wordAt(over.body, rewards + 12);
    EXPECT_TRUE(prize == 20001 || prize == 30001 || prize == 40002 || prize == 10001) << prize;
    EXPECT_EQ(tower(), (std::vector<uint32_t>{2, 1, 0}));
    EXPECT_EQ(request(kBattleStart, {20001}).head.ret, kBadData);
}

TEST_F(ClimbCommandsTest, TheResetIsOnceADayAndTheAutoClimbReturnsToTheRecord) {
    ASSERT_EQ(fightAndWin(20001).head.ret, 0u);
    ASSERT_EQ(fightAndWin(20002).head.ret, 0u);
    EXPECT_EQ(request(kTowerClimb, {}).head.ret, kNoVip);
    // Energy is 0 here and the climb below still succeeds, so climbing takes none.
    setRole(0, 0, kVip2);
    // Above the record there is nothing to climb back to.
    EXPECT_EQ(request(kTowerClimb, {}).head.ret, kBadData);
    EXPECT_EQ(request(kTowerReset, {}).head.ret, 0u);
    EXPECT_EQ(tower(), (std::vector<uint32_t>{1, 2, 1}));
    EXPECT_EQ(request(kTowerReset, {}).head.ret, kTaken);

    // The climb fights from floor 1 up to the record 2, two battles in one reply.
    const GameClient::Frame climb = request(kTowerClimb, {});
    ASSERT_EQ(climb.head.ret, 0u);
    ASSERT_EQ(wordAt(climb.body, 0), 2u);
    EXPECT_EQ(wordAt(climb.body, 12), 20001u);
    EXPECT_EQ(tower(), (std::vector<uint32_t>{3, 2, 1}));

    // A new day gives back only the reset; the next floor and the record stay.
    clock += kDay;
    EXPECT_EQ(tower(), (std::vector<uint32_t>{3, 2, 0}));
}

} // namespace
