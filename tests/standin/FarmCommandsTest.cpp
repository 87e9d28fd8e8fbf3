/*
 * Walks a farm through sowing, ripening, harvesting and opening plots, checking both the replies
 * and the role kept in the saves. The seeds are put into the bag directly and time passes only
 * when a test adds to m_now, so growth is exact to the second. The tests share one setup: two
 * seeds of 10060, one of 10063 and a new farm with two open plots.
 */
#include "Network/Protocol/Commands.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint32_t kBadRequest = 10007;
constexpr uint32_t kNoSilver = 10008;
constexpr uint32_t kNoGold = 10013;
constexpr uint32_t kTooFew = 10025;

class FarmCommands : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        saves->now = [this] { return m_now; };
        enter("farmer", "种田人");
        ASSERT_TRUE(saves->roles.addToBag(roleId, 10060, 2, 60));
        ASSERT_TRUE(saves->roles.addToBag(roleId, 10063, 1, 60));
    }
    Roles::Role role() { return saves->roles.load(roleId).value_or(Roles::Role{}); }
    void setMoney(uint32_t silver, uint32_t gold) {
        ASSERT_TRUE(saves->database.exec("UPDATE roles SET silver = ?, gold = ? WHERE id = ?", {silver, gold, roleId}));
    }
    // The word is made of bits: 2 for an empty plot with seeds to sow, 1 for a ripe crop. The ripe
    // bit is tested with a mask, as the second plot is still empty then.
    uint32_t state() { return wordAt(request(cmd::GET_VILLA_STATE, {}).body, 0); }

    int64_t m_now = 20300LL * 86400 + 3600;
};

TEST_F(FarmCommands, ANewFarmHasTwoPlotsAndTheBagsSeedsAndShowsOnlyItsOwner) {
    EXPECT_EQ(request(cmd::GET_VILLA_INFO, {roleId + 1}).head.ret, kBadRequest);
    const GameClient::Frame farm = request(cmd::GET_VILLA_INFO, {roleId});
    ASSERT_EQ(farm.head.ret, 0u);
    // opened, 2 seed kinds {10060 x2, 10063 x1}, 2 plots, both empty.
    const std::vector<uint32_t> words = {2, 2, 10060, 2, 10063, 1, 2, 1, 0, 0, 2, 0, 0};
    ASSERT_EQ(farm.body.size(), words.size() * 4);
    for (size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(wordAt(farm.body, i * 4), words[i]) << i;
    }
    EXPECT_EQ(state(), 2u) << "an empty plot and seeds to sow";
}

TEST_F(FarmCommands, ACropGrowsByTheClockIsSpedUpForThirtyGoldAndHarvestsTheSeedsYield) {
    EXPECT_EQ(request(cmd::PLANT, {10060, 3}).head.ret, kBadRequest) << "plot 3 is not open";
    EXPECT_EQ(request(cmd::PLANT, {10061, 1}).head.ret, kTooFew) << "no such seed in the bag";
    const GameClient::Frame sown = request(cmd::PLANT, {10060, 1});
    ASSERT_EQ(sown.head.ret, 0u);
    EXPECT_EQ(wordAt(sown.body, 4), 10060u);
    EXPECT_EQ(wordAt(sown.body, 8), 600u) << "the seed's growing time";
    EXPECT_EQ(request(cmd::PLANT, {10060, 1}).head.ret, kBadRequest) << "the plot is taken";
    EXPECT_EQ(request(cmd::HARVEST_PLANT, {1, 10060}).head.ret, kBadRequest) << "not ripe yet";

    // Exactly the growing time of 600 seconds is enough to ripen.
    m_now += 600;
    EXPECT_EQ(state() & 1u, 1u);
    const uint32_t silver = role().silver;
    const GameClient::Frame reaped = request(cmd::HARVEST_PLANT, {1, 10060});
    ASSERT_EQ(reaped.head.ret, 0u);
    EXPECT_EQ(wordAt(reaped.body, 4), 0u) << "silver";
    EXPECT_EQ(wordAt(reaped.body, 8), 15000u);
    EXPECT_EQ(role().silver, silver + 15000);
    EXPECT_EQ(request(cmd::HARVEST_PLANT, {1, 10060}).head.ret, kBadRequest) << "harvested once";

    ASSERT_EQ(request(cmd::PLANT, {10063, 2}).head.ret, 0u);
    // One gold short of the price of 30.
    setMoney(0, 29);
    EXPECT_EQ(request(cmd::SPEED_PLANT, {2, 10063, 30}).head.ret, kNoGold);
    setMoney(0, 40);
    // The request carries the price the player was shown, and it must match even when the gold is
    // there.
    EXPECT_EQ(request(cmd::SPEED_PLANT, {2, 10063, 1}).head.ret, kBadRequest) << "not the price shown";
    ASSERT_EQ(request(cmd::SPEED_PLANT, {2, 10063, 30}).head.ret, 0u);
    EXPECT_EQ(role().gold, 10u);
    const uint32_t nerve = role().nervePoints;
    // Harvested without moving the clock, so the speed-up alone made it ripe.
    const GameClient::Frame qi = request(cmd::HARVEST_PLANT, {2, 10063});
    ASSERT_EQ(qi.head.ret, 0u);
    EXPECT_EQ(wordAt(qi.body, 4), 4u) << "nerve points";
    EXPECT_EQ(role().nervePoints, nerve + 100);
}

TEST_F(FarmCommands, OnlyTheNextPlotOpensAtItsPrice) {
    // One silver short of plot 3's price. Plot 4 gets the other code, as plot 3 has to be opened
    // first.
    setMoney(119999, 0);
    EXPECT_EQ(request(cmd::EXPAND_LAND, {4}).head.ret, kBadRequest);
    EXPECT_EQ(request(cmd::EXPAND_LAND, {3}).head.ret, kNoSilver);
    setMoney(120000, 0);
    const GameClient::Frame opened = request(cmd::EXPAND_LAND, {3});
    ASSERT_EQ(opened.head.ret, 0u);
    EXPECT_EQ(wordAt(opened.body, 4), 120000u);
    EXPECT_EQ(role().silver, 0u);
    // The first word is the number of open plots, so it goes from 2 to 3.
    EXPECT_EQ(wordAt(request(cmd::GET_VILLA_INFO, {roleId}).body, 0), 3u);
    // The same sowing is a bad request on a new farm, where plot 3 is still closed.
    ASSERT_EQ(request(cmd::PLANT, {10060, 3}).head.ret, 0u);
}

} // namespace
