/*
 * Shakes the money tree on a clock that the test controls and checks its price, its pay and its
 * daily limit. A request carries the price the client shows, and the server accepts it only if it
 * matches its own; the wallet is read before and after to see what was really moved.
 */
#include "Network/Protocol/Commands.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint32_t kBadRequest = 10007;
constexpr uint32_t kNoGold = 10013;
constexpr uint32_t kTooFew = 10025;

class MoneyTreeCommands : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        // The clock is replaced before the role enters, so that the role is made on the test's day
        // too.
        saves->now = [this] { return m_now; };
        enter("shaker", "摇钱人");
    }
    uint32_t silver() { return wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 0); }
    uint32_t gold() { return wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 8); }

    // One hour into a UTC day, so the shakes of a test stay within that day and adding 86400 lands
    // in the next.
    int64_t m_now = 20300LL * 86400 + 3600;
};

TEST_F(MoneyTreeCommands, AShakeAtTheShownPriceChargesItAndPaysByLevelWhileTheDayAllows) {
    // VIP 0 shakes three times a day; a new role has 100 gold.
    EXPECT_EQ(request(cmd::SHAKE_MONEY_TREE, {4}).head.ret, kBadRequest) << "not the price shown";
    const uint32_t silverBefore = silver();
    const uint32_t goldBefore = gold();
    const GameClient::Frame first = request(cmd::SHAKE_MONEY_TREE, {2});
    ASSERT_EQ(first.head.ret, 0u);
    EXPECT_EQ(wordAt(first.body, 0), 2u);
    EXPECT_EQ(wordAt(first.body, 4), 7000u) << "level 1: 1 x 2000 + 5000";
    EXPECT_EQ(silver(), silverBefore + 7000);
    EXPECT_EQ(gold(), goldBefore - 2);
    ASSERT_EQ(request(cmd::SHAKE_MONEY_TREE, {2}).head.ret, 0u);
    ASSERT_EQ(request(cmd::SHAKE_MONEY_TREE, {4}).head.ret, 0u);
    // The three shakes cost 2 + 2 + 4 = 8 gold.
    EXPECT_EQ(gold(), goldBefore - 8);
    EXPECT_EQ(request(cmd::SHAKE_MONEY_TREE, {4}).head.ret, kTooFew);

    m_now += 86400;
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET gold = 1 WHERE id = ?", {roleId}));
    // The new day brings back both the count and the first price: a price of 2 is refused for want
    // of gold, not as a wrong price or a spent limit.
    EXPECT_EQ(request(cmd::SHAKE_MONEY_TREE, {2}).head.ret, kNoGold);
}

} // namespace
