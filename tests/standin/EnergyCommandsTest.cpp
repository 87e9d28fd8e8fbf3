/*
 * Checks that energy comes back one point per 360 seconds up to 200, and that the recover,
 * attributes and login replies tell the points and the seconds left of the moment. The server
 * takes its time from a variable the tests move forward, so no test waits for real time. A change
 * of time must come before the request that is to see it.
 */
#include "Network/Protocol/Commands.h"
#include "StandIn/Energy.h"
#include "tests/standin/StandInFixture.h"

#include <atomic>
#include <ostream>

namespace {

constexpr uint32_t kStage = 11;
constexpr uint32_t kEnergyPerBattle = 5;
constexpr int64_t kInterval = 360;
// Where the login reply and the attributes reply carry energy and its seconds left.
constexpr size_t kLoginEnergyAt = 68;
constexpr size_t kAttributesEnergyAt = 20;

struct Energy {
    uint32_t points = 0;
    uint32_t secondsLeft = 0;

    bool operator==(const Energy&) const = default;
};

void PrintTo(const Energy& energy, std::ostream* out) {
    *out << energy.points << " energy, " << energy.secondsLeft << " s to the next point";
}

class EnergyCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        // The clock goes in before the role is made, as recovery counts from the role's creation;
        // a restart needs the same call again.
        followClock();
        enter("tired", "疲惫");
    }

    void followClock() {
        saves->now = [this] { return m_now.load(); };
    }
    void later(int64_t seconds) { m_now += seconds; }

    Energy recovered() {
        const GameClient::Frame reply = request(cmd::RECOVER_ENERGY, {});
        EXPECT_EQ(reply.head.ret, 0u);
        EXPECT_EQ(reply.body.size(), 8u);
        return {wordAt(reply.body, 0), wordAt(reply.body, 4)};
    }
    Energy attributes() {
        const GameClient::Frame reply = request(cmd::GET_ATTRIBUTES, {});
        EXPECT_EQ(reply.head.ret, 0u);
        return {wordAt(reply.body, kAttributesEnergyAt), wordAt(reply.body, kAttributesEnergyAt + 4)};
    }
    // Connects anew, since the energy is carried by the login reply. A failed login gives 0 and 0,
    // which the comparisons then reject.
    Energy loggedIn() {
        client = std::make_unique<GameClient>(game->port());
        const std::optional<GameClient::Frame> login = gameLogin(*client, accountId, roleId);
        EXPECT_TRUE(login && login->head.ret == 0);
        return login ? Energy{wordAt(login->body, kLoginEnergyAt), wordAt(login->body, kLoginEnergyAt + 4)} : Energy{};
    }
    void setEnergy(uint32_t points) {
        std::optional<Roles::Role> role = saves->roles.load(roleId);
        ASSERT_TRUE(role);
        role->energy = points;
        ASSERT_TRUE(saves->roles.save(*role));
    }

    // Atomic, so that a server thread may read it while a test moves it.
    std::atomic<int64_t> m_now = 20300LL * Saves::kSecondsPerDay + 3600;
};

TEST_F(EnergyCommandsTest, APointComesBackEachIntervalUpToFullAndNeverBeyond) {
    static_assert(energy::kSecondsPerPoint == kInterval);
    struct Case {
        int64_t after; // seconds since the role was made, with 100 energy
        uint32_t energy;
        uint32_t secondsLeft;
    };
    const Case cases[] = {
        {0, 100, 360},
        // Asked too early: the energy as it is, and the true time left.
        {359, 100, 1},
        {359, 100, 1},
        {360, 101, 360},
        {3 * kInterval + 100, 103, 260},
        {99 * kInterval + 359, 199, 1},
        // Full: no more points, and a whole interval so that the client goes on counting.
        {100 * kInterval, 200, 360},
        {300 * kInterval, 200, 360},
    };
    int64_t elapsed = 0;
    for (const Case& test : cases) {
        // Cases give the time since creation, so the clock moves by the difference. The repeated
        // 359 moves it by 0 and shows that asking does not restart the interval.
        later(test.after - elapsed);
        elapsed = test.after;
        EXPECT_EQ(recovered(), (Energy{test.energy, test.secondsLeft})) << test.after;
    }
}

TEST_F(EnergyCommandsTest, TheLoginAndTheAttributesTellTheEnergyOfTheMomentAndItsTimeLeft) {
    // 730 seconds: two points, and 10 seconds of the third interval gone.
    later(2 * kInterval + 10);
    EXPECT_EQ(attributes(), (Energy{102, 350}));
    later(50);
    EXPECT_EQ(loggedIn(), (Energy{102, 300}));
}

TEST_F(EnergyCommandsTest, SpendingFullEnergyStartsTheCountAndARestartKeepsIt) {
    setEnergy(energy::kFull);
    later(10 * kInterval);
    EXPECT_EQ(recovered(), (Energy{200, 360}));
    ASSERT_EQ(request(cmd::BATTLE_START, {kStage}).head.ret, 0u);
    // The ten intervals spent at full left nothing over: the count starts with the battle, so 200
    // seconds later 160 remain.
    later(200);
    EXPECT_EQ(recovered(), (Energy{200 - kEnergyPerBattle, 160}));

    client.reset();
    stopServers();
    startServers();
    followClock();
    // 200 seconds before the restart and 160 after it make one interval, hence exactly one point.
    later(160);
    EXPECT_EQ(loggedIn(), (Energy{200 - kEnergyPerBattle + 1, 360}));
    later(kInterval * 3 + 1);
    EXPECT_EQ(recovered(), (Energy{200 - kEnergyPerBattle + 4, 359}));
}

TEST_F(EnergyCommandsTest, ARoleSavedWithoutItsTimeStartsCountingAtItsNextLoad) {
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET energy = 150, energy_time = 0 WHERE id = ?", {roleId}));
    // With no saved time the five intervals before the load give nothing; only the one after it
    // adds a point.
    later(5 * kInterval);
    EXPECT_EQ(recovered(), (Energy{150, 360}));
    later(kInterval);
    EXPECT_EQ(recovered(), (Energy{151, 360}));
}

} // namespace
