/*
 * Checks how a battle drop is chosen from a table of entries, each an item id, a count and a
 * chance, and how quotas cap it. chooseDrop draws one entry, while getDropItemCount applies a
 * quota alone. Both work on the fixture's quotas list, and the random seed is pinned before each
 * test so that the rolls repeat.
 */
#include "BattleScene/DropRules.h"
#include "Config/TableRow.h"
#include "Engine/Core/Random.h"
#include "Network/Protocol/Records.h"

#include <gtest/gtest.h>

namespace {

class DropRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::pinRandomSeed(7);
        engine::seedRandom();
    }
    // The pin lives outside the fixture, so it is lifted here for the tests that follow.
    void TearDown() override { engine::pinRandomSeed(std::nullopt); }

    std::vector<item_unit_t> quotas;
};

TEST_F(DropRulesTest, aQuotaGrantsWhatIsLeftOfIt) {
    quotas = {{10001, 3}};
    EXPECT_EQ(DropRules::getDropItemCount(quotas, 10001, 5), 3);
    // The quota is spent in place: 3 left against 5 wanted grants 3 and leaves 0, so the next
    // request for 2 gets nothing.
    EXPECT_EQ(quotas[0].count, 0U);
    EXPECT_EQ(DropRules::getDropItemCount(quotas, 10001, 2), 0);
    // Without a quota the wanted count is granted whole.
    EXPECT_EQ(DropRules::getDropItemCount(quotas, 10002, 4), 4);
}

TEST_F(DropRulesTest, anItemWithoutAQuotaDropsItsRolledCount) {
    for (int i = 0; i < 50; ++i) {
        const auto drop = DropRules::chooseDrop({{10001, 3, 100}}, false, quotas);
        ASSERT_TRUE(drop);
        EXPECT_EQ(drop->itemId, 10001);
        EXPECT_GE(drop->count, 1);
        EXPECT_LE(drop->count, 3);
    }
}

TEST_F(DropRulesTest, aUsedUpQuotaDropsNothingAndTheRestIsNotTried) {
    quotas = {{10001, 0}};
    // A chance of 100 picks the first entry, and its quota of 0 ends the draw. 10002 has no quota
    // and would have dropped if the search went on.
    EXPECT_FALSE(DropRules::chooseDrop({{10001, 1, 100}, {10002, 1, 100}}, false, quotas));
}

TEST_F(DropRulesTest, theRollFallsThroughTheChances) {
    // The chances add up to 100, so one of them always drops; a chance of 0 never does.
    for (int i = 0; i < 50; ++i) {
        const auto drop = DropRules::chooseDrop({{10001, 1, 0}, {10002, 1, 40}, {10003, 1, 60}}, false, quotas);
        ASSERT_TRUE(drop);
        EXPECT_NE(drop->itemId, 10001);
    }
}

TEST_F(DropRulesTest, nothingRolledDropsNothing) {
    EXPECT_FALSE(DropRules::chooseDrop({{-1, 1, 100}, {10002, 1, 100}}, false, quotas));
    EXPECT_FALSE(DropRules::chooseDrop({{-1, 1, 0}}, true, quotas));
    EXPECT_FALSE(DropRules::chooseDrop({}, true, quotas));
}

TEST_F(DropRulesTest, aForcedDropTakesTheWholeCountOfTheFirstEntry) {
    // The chance of 0 is ignored when forced, and the count is 7 itself, not a roll from 1 to 7.
    const auto drop = DropRules::chooseDrop({{2, 7, 0}, {10002, 1, 100}}, true, quotas);
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->itemId, 2);
    EXPECT_EQ(drop->count, 7);
}

TEST_F(DropRulesTest, anEntryOfNoItemsDropsNothing) {
    EXPECT_FALSE(DropRules::chooseDrop({{10001, 0, 100}}, false, quotas));
}

} // namespace
