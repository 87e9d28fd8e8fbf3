#include "Config/GameData.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint16_t kStart = 543;
constexpr uint16_t kStop = 544;
constexpr uint16_t kRounds = 545;
constexpr uint16_t kSpeed = 546;
constexpr uint16_t kSetTask = 588;
/// The task that the sweep of its stage advances.
constexpr unsigned kStageTask = 2;
constexpr uint32_t kBadData = 10009;
constexpr uint32_t kTooFew = 10025;

class SweepCommandsTest : public PlayingStandIn {
protected:
    /// The stage of the main line's stage task.
    uint32_t stage = 0;

    void SetUp() override {
        StandIn::SetUp();
        const TaskConfig_t* task = GameData::getTaskConf(kStageTask);
        ASSERT_NE(task, nullptr);
        stage = static_cast<uint32_t>(task->needID);
        enter("sweeper", "扫");
        Roles::Role role = saves->roles.load(roleId).value();
        role.energy = 12;
        role.gold = 30;
        saves->roles.save(role);
    }

    void win(uint32_t stageId) {
        saves->database.exec("INSERT INTO missions (role_id, mission_id, stars) VALUES (?, ?, 3)", {roleId, stageId});
    }
};

TEST_F(SweepCommandsTest, OnlyAWonStageIsSweptAndOnlyWithTheEnergyForEveryRound) {
    EXPECT_EQ(request(kStart, {stage, 1}).head.ret, kBadData);
    win(stage);
    EXPECT_EQ(request(kStart, {stage, 0}).head.ret, kBadData);
    EXPECT_EQ(request(kStart, {stage, 3}).head.ret, kTooFew);
    const GameClient::Frame started = request(kStart, {stage, 2});
    EXPECT_EQ(started.head.ret, 0u);
    EXPECT_EQ(wordAt(started.body, 0), 600u);
    EXPECT_EQ(wordAt(started.body, 4), 2u);
    // One sweep at a time.
    EXPECT_EQ(request(kStart, {stage, 1}).head.ret, kBadData);
    EXPECT_EQ(request(kStop, {}).head.ret, 0u);
    EXPECT_EQ(request(kStart, {stage, 1}).head.ret, 0u);
}

TEST_F(SweepCommandsTest, RoundsFinishEveryTenMinutesWhileThePlayerIsAwayAndEachCostsFiveEnergy) {
    win(stage);
    saves->database.exec("INSERT INTO tasks (role_id, task_id, accept_state, progress, goal) VALUES (?, 2, 1, 0, 3)",
                         {roleId});
    ASSERT_EQ(GameData::getTaskConf(kStageTask)->finishType, 2);
    request(kStart, {stage, 2});
    // The sweep started 601 seconds ago: one round is done.
    saves->database.exec("UPDATE sweeps SET started_at = started_at - 601 WHERE role_id = ?", {roleId});
    client->send(kRounds, roleId, {});
    const std::optional<GameClient::Frame> push = client->receive();
    ASSERT_TRUE(push);
    EXPECT_EQ(push->head.cmd, kSetTask);
    const std::optional<GameClient::Frame> reply = client->receiveCommand(kRounds);
    ASSERT_TRUE(reply);
    EXPECT_EQ(wordAt(reply->body, 0), stage);
    EXPECT_EQ(wordAt(reply->body, 8), 1u);  // rounds left
    EXPECT_EQ(wordAt(reply->body, 12), 1u); // rounds finished
    EXPECT_EQ(wordAt(reply->body, 16), 1u); // one record
    EXPECT_EQ(saves->roles.load(roleId)->energy, 7u);
    EXPECT_EQ(saves->roles.task(roleId, 2)->progress, 1u);

    // Asking again before the next round pays nothing twice.
    const GameClient::Frame again = request(kRounds, {});
    EXPECT_EQ(wordAt(again.body, 16), 0u);
    EXPECT_EQ(saves->roles.load(roleId)->energy, 7u);
}

TEST_F(SweepCommandsTest, EachRoundCarriesAndPaysTheFightsExperienceAndSilverBesideTheClearanceReward) {
    win(stage);
    const Roles::Role before = saves->roles.load(roleId).value();
    request(kStart, {stage, 1});
    saves->database.exec("UPDATE sweeps SET started_at = started_at - 601 WHERE role_id = ?", {roleId});
    const GameClient::Frame reply = request(kRounds, {});
    cli_user_get_rounds_battle_out out;
    byte_array_t reader(reinterpret_cast<const char*>(reply.body.data()), static_cast<uint32_t>(reply.body.size()));
    ASSERT_TRUE(out.read_from_buf(reader));
    ASSERT_EQ(out.rounds.size(), 1u);
    // The first stage's waves hold five bandits (10 experience, silver 5 to 20 at a 50% chance) and a wolf (4
    // experience, no silver to speak of): 54 experience and 6 silver a bandit on average.
    const std::vector<item_unit_t> gains(out.rounds[0].battle_gains.begin(), out.rounds[0].battle_gains.end());
    const std::vector<item_unit_t> expected{{1, 54}, {0, 30}};
    EXPECT_EQ(gains, expected);
    EXPECT_FALSE(out.rounds[0].clear_rewards.empty());
    // The clearance reward pays its own silver (reward type 0) on top.
    uint32_t clearanceSilver = 0;
    for (const item_unit_t& reward : out.rounds[0].clear_rewards) {
        clearanceSilver += reward.item_id == 0 ? reward.count : 0;
    }
    const Roles::Role after = saves->roles.load(roleId).value();
    EXPECT_EQ(after.exp, before.exp + 54);
    EXPECT_EQ(after.silver, before.silver + 30 + clearanceSilver);
}

TEST_F(SweepCommandsTest, TheSpeedUpCostsTwentyGoldAndHalfAnHourFinishesTheRounds) {
    win(stage);
    request(kStart, {stage, 2});
    const GameClient::Frame sped = request(kSpeed, {});
    EXPECT_EQ(sped.head.ret, 0u);
    EXPECT_EQ(wordAt(sped.body, 4), 20u);
    EXPECT_EQ(wordAt(sped.body, 16), 0u); // rounds left
    EXPECT_EQ(wordAt(sped.body, 20), 2u); // rounds finished
    const Roles::Role role = saves->roles.load(roleId).value();
    EXPECT_EQ(role.gold, 10u);
    EXPECT_EQ(role.energy, 2u);
    // The sweep is over; there is nothing left to speed up.
    EXPECT_EQ(request(kSpeed, {}).head.ret, kBadData);
    EXPECT_EQ(wordAt(request(kRounds, {}).body, 0), 0u);
}

TEST_F(SweepCommandsTest, ALoginWhileASweepRunsTellsTheClientToAskForItsRounds) {
    win(stage);
    // Each login takes over from the one before, as a returning player's does.
    const auto flagOfLogin = [this] {
        client = std::make_unique<GameClient>(game->port());
        const std::optional<GameClient::Frame> reply = gameLogin(*client, accountId, roleId);
        cli_user_login_out login;
        if (!reply) {
            return -1;
        }
        byte_array_t reader(reinterpret_cast<const char*>(reply->body.data()),
                            static_cast<uint32_t>(reply->body.size()));
        return login.read_from_buf(reader) ? static_cast<int>(login.auto_battle) : -1;
    };
    EXPECT_EQ(flagOfLogin(), 0);
    request(kStart, {stage, 2});
    EXPECT_EQ(flagOfLogin(), 1);
}

} // namespace
