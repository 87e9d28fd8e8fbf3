/*
 * Checks the advancement and travel commands for one partner, comparing the reply with what the
 * database holds afterwards. The fixture enters a role and inserts the partner, then a test hands
 * out items and currency directly through the saves before it sends a request. Both commands
 * change the same aptitude mark, which is read back from partner_marks.
 */
#include "StandIn/Roles.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint16_t kUpgrade = 559;
constexpr uint16_t kTravel = 576;
constexpr uint32_t kTang = 1001;
constexpr uint32_t kTangCard = 60001;
constexpr uint32_t kStone = 10059;
constexpr uint32_t kGreenAllPurpose = 10202;

class AptitudeCommands : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        enter("aptitude", "资质");
        ASSERT_TRUE(saves->database.exec(
            "INSERT INTO partners (role_id, partner_id, exp, level, position) VALUES (?, ?, 0, 5, 1)",
            {roleId, kTang}));
    }
    void give(uint32_t item, uint32_t count) { ASSERT_TRUE(saves->roles.addToBag(roleId, item, count, 60)); }
    // A partner without a row in partner_marks counts as level 0, which is how the tests start
    // unless they insert a row.
    uint32_t aptitude() {
        const auto row = saves->database.first(
            "SELECT aptitude FROM partner_marks WHERE role_id = ? AND partner_id = ?", {roleId, kTang});
        return row ? row->word(0) : 0;
    }
    // Adds up all matching entries, since an item's count may be spread over more than one.
    uint32_t held(uint32_t item) {
        uint32_t count = 0;
        for (const Roles::Entry& entry : saves->roles.items(roleId)) {
            count += entry.itemId == item ? entry.count : 0;
        }
        return count;
    }
    void setGold(uint32_t gold) {
        // Loads the whole role and saves it back with gold alone changed, so the other fields keep
        // their values.
        Roles::Role role = *saves->roles.load(roleId);
        role.gold = gold;
        ASSERT_TRUE(saves->roles.save(role));
    }
};

TEST_F(AptitudeCommands, AnAdvancementNeedsTheStoneAndACardAndGoldMakesItCertain) {
    EXPECT_NE(request(kUpgrade, {kTang, 5, 0}).head.ret, 0u);
    // Two stones serve two advancements. That one is left after the first success shows that the
    // refused requests consumed none.
    give(kStone, 2);
    EXPECT_NE(request(kUpgrade, {kTang, 5, 0}).head.ret, 0u);
    give(kTangCard, 1);
    // Only the level's own price buys certainty.
    EXPECT_NE(request(kUpgrade, {kTang, 7, 0}).head.ret, 0u);
    setGold(100);
    const GameClient::Frame reply = request(kUpgrade, {kTang, 5, 0});
    ASSERT_EQ(reply.head.ret, 0u);
    EXPECT_EQ(wordAt(reply.body, 0), 1u);
    EXPECT_EQ(wordAt(reply.body, 4), 5u);
    EXPECT_EQ(wordAt(reply.body, 8), kTangCard);
    EXPECT_EQ(aptitude(), 1u);
    EXPECT_EQ(held(kStone), 1u);
    EXPECT_EQ(held(kTangCard), 0u);
    // The first level's price of 5 is taken from 100. The next level asks for 15.
    EXPECT_EQ(saves->roles.load(roleId)->gold, 95u);
    // The all-purpose card of his quality stands in for his own.
    give(kGreenAllPurpose, 1);
    ASSERT_EQ(request(kUpgrade, {kTang, 15, 1}).head.ret, 0u);
    EXPECT_EQ(held(kGreenAllPurpose), 0u);
    EXPECT_EQ(aptitude(), 2u);
}

TEST_F(AptitudeCommands, NoAdvancementPastTheTopLevel) {
    ASSERT_TRUE(saves->database.exec("INSERT INTO partner_marks (role_id, partner_id, aptitude) VALUES (?, ?, 20)",
                                     {roleId, kTang}));
    // Stone, card and gold are all at hand, so the top level of 20 is what stands in the way, and
    // the stone must remain.
    give(kStone, 1);
    give(kTangCard, 1);
    setGold(1000);
    EXPECT_NE(request(kUpgrade, {kTang, 0, 0}).head.ret, 0u);
    EXPECT_EQ(held(kStone), 1u);
}

TEST_F(AptitudeCommands, ATravelChargesWhatTheDialogShowsAndABatchTenTimesThat) {
    // One below the price of a batch, which is 100 gold, ten times the 10 of a single travel. The
    // exact amount then passes and leaves 0.
    setGold(99);
    EXPECT_NE(request(kTravel, {kTang, 1, 1}).head.ret, 0u);
    setGold(100);
    const GameClient::Frame batch = request(kTravel, {kTang, 1, 1});
    ASSERT_EQ(batch.head.ret, 0u);
    EXPECT_EQ(saves->roles.load(roleId)->gold, 0u);
    EXPECT_EQ(wordAt(batch.body, 8), 10u);
    const uint32_t word = wordAt(batch.body, 4);
    // The gain is random, so the test checks that the reply agrees with the stored mark and stays
    // within ten for ten travels.
    EXPECT_EQ(word, aptitude());
    EXPECT_LE(word, 10u);
    // Silver: (level + 1) x (travels today + 1) x 2000, here the eleventh travel of level 0.
    Roles::Role role = *saves->roles.load(roleId);
    // (0 + 1) x (10 + 1) x 2000 = 22000, because the batch counted as ten travels. The purse holds
    // just that and must end at 0.
    role.silver = 22000;
    ASSERT_TRUE(saves->roles.save(role));
    ASSERT_EQ(request(kTravel, {kTang, 0, 0}).head.ret, 0u);
    EXPECT_EQ(saves->roles.load(roleId)->silver, 0u);
    EXPECT_NE(request(kTravel, {kTang, 4, 0}).head.ret, 0u);
}

} // namespace
