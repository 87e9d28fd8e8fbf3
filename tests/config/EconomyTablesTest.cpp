/*
 * Pins down how the economy tables read their XML, and two calculations made on top of them: the
 * VIP level for an amount of gold and the random offers of the magic store. A test loads a few
 * rows into a fresh table and asks its getters for the results. The rules for repeated rows differ
 * between tables: shops keep the first, VIP levels take the last, and an exchange keeps its last
 * list of inputs. A load that fails still leaves the earlier rows in place, so callers have to
 * look at its result.
 */
#include "Config/ActivityConf.h"
#include "Config/EquipUpgradeConfig.h"
#include "Config/ItemConfig.h"
#include "Config/MagicStoreConf.h"
#include "Config/ShopConf.h"
#include "Config/SwapItemConfig.h"
#include "Config/VipConf.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "tests/config/TableFiles.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;

namespace {

TEST(ItemConfig, ClassDecidesWhichFieldsTheRowHas) {
    const TableFiles files;
    ItemConfig table;
    const CapturedLog log;

    // The rows differ in the ten-thousands of their id, and that decides which attributes are
    // read: the slot and base values for 40001, the partner for 60001, an effect for 10001 and
    // 30001.
    ASSERT_TRUE(files.load(table, R"(<ITEMS_KIND ID="1">
        <ITEM item_id="10001" item_name="小还丹" effect="20"/>
        <ITEM item_id="40001" item_name="刀" item_type="3" equip_fac="1.5" base_hp="30" base_crit="2.5"/>
        <ITEM item_id="60001" item_name="卡" partnerID="7" effect="1"/>
        <ITEM item_id="30001" item_name="石" item_type="9" effect="4"/>
        <ITEM item_id="5" item_name="银两" price_buy="1"/>
      </ITEMS_KIND>)"));

    const item* pill = table.getItem(10001);
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->item_type, 0);
    EXPECT_EQ(pill->effect, 20);
    EXPECT_EQ(pill->quarty, 1);
    EXPECT_EQ(pill->max, 1);
    EXPECT_EQ(pill->missionid, 11);
    EXPECT_EQ(table.getItem(40001)->item_type, 3);
    EXPECT_EQ(table.getItem(40001)->equip_fac, 1.5f);
    EXPECT_EQ(table.getItem(40001)->base_crit, 2.5f);
    EXPECT_EQ(table.getItem(60001)->partnerID, 7);
    // The row says item_type 9, but an item of this class has no slot, so the attribute is ignored
    // and the field stays 0.
    EXPECT_EQ(table.getItem(30001)->item_type, 0);
    EXPECT_EQ(table.getItem(30001)->effect, 4);
    // Id 5 belongs to none of the classes above; its row is checked through the log line with its
    // values.
    EXPECT_TRUE(log.contains("ITEM: (5 银两 1 0 1)"));
}

TEST(ItemConfig, EquipmentWithoutItsSlotOrAKindOutOfRangeFailsTheTable) {
    // The faults are, in turn, equipment without item_type, a kind with the id 20, and an item
    // without a name. Item 10001 is read before each of them and must remain.
    for (const char* rows :
         {R"(<ITEMS_KIND><ITEM item_id="10001" item_name="a"/><ITEM item_id="40001" item_name="b"/></ITEMS_KIND>)",
          R"(<ITEMS_KIND><ITEM item_id="10001" item_name="a"/></ITEMS_KIND><ITEMS_KIND ID="20"/>)",
          R"(<ITEMS_KIND><ITEM item_id="10001" item_name="a"/><ITEM item_id="10002"/></ITEMS_KIND>)"}) {
        const TableFiles files;
        ItemConfig table;

        EXPECT_FALSE(files.load(table, rows)) << rows;
        EXPECT_NE(table.getItem(10001), nullptr) << rows;
    }
}

TEST(ItemConfig, PartnerPiecesAreTheRunOfExistingItemsFromTheGroupsFirstCard) {
    const TableFiles files;
    ItemConfig table;
    ASSERT_TRUE(files.load(table, R"(<ITEMS_KIND ID="6"><ITEM item_id="60001" item_name="a"/>
        <ITEM item_id="60002" item_name="b"/><ITEM item_id="60004" item_name="d"/></ITEMS_KIND>)"));

    // The run starts at 60001 and stops at the gap where 60003 would be, so 60004 is not included
    // although it exists.
    EXPECT_THAT(table.getPartnerPieceVec(91010), ElementsAre(60001u, 60002u));
    EXPECT_TRUE(table.getPartnerPieceVec(91012).empty());
}

TEST(EquipUpgradeConfig, NeedsEndAtTheFirstPairWithoutIdOrCount) {
    const TableFiles files;
    EquipUpgradeConfig table;

    ASSERT_TRUE(
        files.load(table, R"(<ITEM equip_id="40001" next_equip="40002" book_id="30001" need="20001,5,20002,0,20003,1"/>
                                     <ITEM equip_id="40002" next_equip="40003" book_id="30001" money="50"/>)"));

    // The pair 20002,0 has no count and ends the list, which also cuts off the valid pair 20003,1
    // behind it.
    ASSERT_EQ(table.getEquipUpgrade(40001)->need.size(), 1u);
    EXPECT_EQ(table.getEquipUpgrade(40001)->need[0].itemId, 20001);
    EXPECT_EQ(table.getEquipUpgrade(40001)->money, 0);
    EXPECT_TRUE(table.getEquipUpgrade(40002)->need.empty());
    // 40003 is named as a next step but has no row of its own, so the last piece of a chain gives
    // null.
    EXPECT_EQ(table.getEquipUpgrade(40003), nullptr);
}

TEST(ShopConf, AShopWithoutIdIsShopZeroAndTheFirstShopOfAnIdStays) {
    const TableFiles files;
    ShopConf table;

    ASSERT_TRUE(files.load(table, R"(<SHOP><ITEM ID="10001"/></SHOP>
                                     <SHOP ID="3"><ITEM ID="1" count="2"/><ITEM/></SHOP><SHOP ID="3"><ITEM ID="9"/></SHOP>)"));

    ASSERT_NE(table.getItemVec(0), nullptr);
    EXPECT_EQ(table.getItemVec(0)->at(0).count, 1);
    // An item without an id is kept as item 0 rather than dropped, so positions in a shop match
    // the file.
    ASSERT_EQ(table.getItemVec(3)->size(), 2u);
    EXPECT_EQ(table.getItemVec(3)->at(0).count, 2);
    EXPECT_EQ(table.getItemVec(3)->at(1).itemId, 0);
    EXPECT_EQ(table.getItemVec(4), nullptr);
}

TEST(SwapItemConfig, TheLastListOfEachSideWinsAndTheTypeChoosesTheOutputs) {
    const TableFiles files;
    SwapItemConfig table;

    // Entry 1 has no swapType and gets fixed outputs, type 2 gets random ones with a range, and
    // type 3 leaves the fixed list empty although the file names an item.
    ASSERT_TRUE(files.load(table, R"(
        <SWAP_ENTRY ID="1"><ITEM_IN><ITEM ID="5"/></ITEM_IN><ITEM_IN><ITEM ID="6" count="2"/></ITEM_IN>
          <ITEM_OUT><ITEM ID="7" count="1"/></ITEM_OUT></SWAP_ENTRY>
        <SWAP_ENTRY ID="2" swapType="2"><ITEM_OUT><ITEM ID="8" randStart="0" randEnd="40.5"/></ITEM_OUT></SWAP_ENTRY>
        <SWAP_ENTRY ID="3" swapType="3"><ITEM_OUT><ITEM ID="9"/></ITEM_OUT></SWAP_ENTRY>)"));

    const SwapItem_t* fixed = table.getSwapItem(1);
    // The second ITEM_IN replaces the first instead of adding to it: only item 6 is left.
    ASSERT_EQ(fixed->itemIn.size(), 1u);
    EXPECT_EQ(fixed->itemIn[0].itemId, 6);
    EXPECT_EQ(fixed->itemOut.size(), 1u);
    EXPECT_TRUE(fixed->randItemOut.empty());
    ASSERT_EQ(table.getSwapItem(2)->randItemOut.size(), 1u);
    EXPECT_EQ(table.getSwapItem(2)->randItemOut[0].randEnd, 40.5f);
    EXPECT_TRUE(table.getSwapItem(2)->itemOut.empty());
    EXPECT_TRUE(table.getSwapItem(3)->itemOut.empty());
}

TEST(SwapItemConfig, AnItemWithoutItsIdFailsTheTable) {
    // More than the item id is required: the second entry is a random output without the end of
    // its range, and the third an exchange without an id.
    for (const char* broken :
         {R"(<SWAP_ENTRY ID="2"><ITEM_IN><ITEM count="1"/></ITEM_IN></SWAP_ENTRY>)",
          R"(<SWAP_ENTRY ID="2" swapType="2"><ITEM_OUT><ITEM ID="1" randStart="0"/></ITEM_OUT></SWAP_ENTRY>)",
          R"(<SWAP_ENTRY swapType="1"/>)"}) {
        const TableFiles files;
        SwapItemConfig table;

        EXPECT_FALSE(files.load(table, std::string(R"(<SWAP_ENTRY ID="1"/>)") + broken)) << broken;
        EXPECT_NE(table.getSwapItem(1), nullptr) << broken;
    }
}

TEST(VipConf, RowsFillThirtyFunctionsOfTheirLevelOnly) {
    const TableFiles files;
    VipConf table;
    std::string rows;
    const int thresholds[] = {0, 10, 100, 500, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
    for (int level = 0; level <= 12; ++level) {
        // The first number of a row is the gold its level needs, and the second is twice the
        // level, so that each row can be told apart.
        rows += engine::format(R"(<VIP VIPLV="%d" VIPfunction="%d,%d"/>)", level, thresholds[level], level * 2);
    }
    std::string thirtyOne;
    for (int i = 1; i <= 31; ++i) {
        thirtyOne += std::to_string(i) + ",";
    }
    // Level 3 is given a second time, now with 31 numbers, one more than a level holds. Level 13
    // lies past the last one and is only logged.
    rows += R"(<VIP VIPLV="3" dec="第三级" VIPfunction=")" + thirtyOne + R"("/><VIP VIPLV="13" VIPfunction="1"/>)";
    const CapturedLog log;

    ASSERT_TRUE(files.load(table, rows));

    EXPECT_EQ(table.getVipFunction(3, 29), 30);
    // The 31st number was dropped, and asking for it gives 0 rather than a neighbour's value.
    EXPECT_EQ(table.getVipFunction(3, 30), 0);
    EXPECT_EQ(table.getDescription(3), "第三级");
    EXPECT_EQ(table.getVipFunction(4, 1), 8);
    EXPECT_EQ(table.getVipFunction(13, 0), 0);
    EXPECT_TRUE(log.contains("VIPLV [13]"));
    // Level 3 now starts at 1 gold, as its row was read last; the first threshold above the gold decides.
    EXPECT_EQ(table.getVipLvByCostGold(0), 0);
    // With 10 gold the search passes 0 and 10 and stops at 100, the threshold of level 2, so the
    // level is 1. Level 3's threshold of 1 is never reached. With 9000 no threshold is higher and
    // the last level, 12, is the answer.
    EXPECT_EQ(table.getVipLvByCostGold(10), 1);
    EXPECT_EQ(table.getVipLvByCostGold(999), 3);
    EXPECT_EQ(table.getVipLvByCostGold(1000), 4);
    EXPECT_EQ(table.getVipLvByCostGold(9000), 12);
}

TEST(ActivityConf, WindowsAreGroupsOfSixNumbers) {
    const TableFiles files;
    ActivityConf table;

    ASSERT_TRUE(files.load(table, R"(<activity id="1" name="a" prizes="b" des="c" start_end_date="2026,5,1"/>
        <activity id="2" need_lv="9" name="a" prizes="b" des="c" start_end_time="8,30,0,9,0,0,20,0,0,21,15,30"/>)"));

    const ActivityConf_t* first = table.getActivityByID(1);
    ASSERT_EQ(first->dates.size(), 1u);
    // Three numbers are packed into one as year x 10000 + month x 100 + day. The end is missing,
    // each of its parts counts as -1, and -10000 - 100 - 1 gives -10101.
    EXPECT_EQ(first->dates[0].start, 20260501);
    EXPECT_EQ(first->dates[0].end, -10101);
    EXPECT_TRUE(first->times.empty());
    EXPECT_EQ(first->need_lv, 1);
    const ActivityConf_t* second = table.getActivityByID(2);
    ASSERT_EQ(second->times.size(), 2u);
    // Times are packed in the same way: 8,30,0 becomes 83000 and 21,15,30 becomes 211530. Twelve
    // numbers make two windows.
    EXPECT_EQ(second->times[0].start, 83000);
    EXPECT_EQ(second->times[1].end, 211530);
}

TEST(ActivityConf, AnActivityWithoutItsDescriptionFailsTheTable) {
    const TableFiles files;
    ActivityConf table;

    EXPECT_FALSE(
        files.load(table, R"(<activity id="1" name="a" prizes="b" des="c"/><activity id="2" name="a" prizes="b"/>)"));
    EXPECT_NE(table.getActivityByID(1), nullptr);
    EXPECT_EQ(table.getActivityByID(2), nullptr);
}

// Builds store rows from pairs of item and level. The price is ten times the id, so a drawn offer
// can be checked against its own row.
std::string storeRows(std::initializer_list<std::tuple<int, int>> itemsAndLevels) {
    std::string rows;
    for (const auto& [id, level] : itemsAndLevels) {
        rows += engine::format(R"(<ITEM ID="%d" level="%d" count="1" price="%d"/>)", id, level, id * 10);
    }
    return rows;
}

TEST(MagicStoreConf, DrawsSixDifferentItemsFromTheFiveLevelsBelowTheTier) {
    const TableFiles files;
    MagicStoreConf table;
    ASSERT_TRUE(files.load(table, storeRows({{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {3, 4}, {6, 5}, {7, 5}, {9, 6}})));
    // The seed has to be pinned before the generator is seeded; the draws are then the same in
    // every run.
    engine::pinRandomSeed(7);
    engine::seedRandom();
    std::array<storeItemInfo_t, MagicStoreConf::kOffers> out{};
    int count = 0;

    for (int round = 0; round < 20; ++round) {
        // Tier 2 draws from levels 1 to 5: eight rows with seven different items.
        ASSERT_EQ(table.getRandStoreArray(2, out, count), 0);
        ASSERT_EQ(count, 6);
        std::set<int> items;
        for (const storeItemInfo_t& offer : out) {
            items.insert(offer.itemId);
            EXPECT_NE(offer.itemId, 9);
            EXPECT_EQ(offer.price, offer.itemId * 10);
        }
        // Item 3 is in the pool twice, at levels 2 and 4, yet may be offered once only; the set
        // would shrink to five if it came up twice.
        EXPECT_EQ(items.size(), 6u);
    }
}

TEST(MagicStoreConf, OffersNoMoreThanTheDifferentItemsThereAre) {
    const TableFiles files;
    MagicStoreConf table;
    // Seven rows hold only the items 4 and 5, so a draw with room for six must end at two instead
    // of searching on.
    ASSERT_TRUE(files.load(table, storeRows({{4, 1}, {4, 2}, {4, 3}, {5, 3}, {4, 4}, {4, 5}, {4, 5}})));
    std::array<storeItemInfo_t, MagicStoreConf::kOffers> out{};
    int count = 0;

    ASSERT_EQ(table.getRandStoreArray(1, out, count), 0);

    EXPECT_EQ(count, 2);
    // The order of the two is random, so only their difference is checked.
    EXPECT_NE(out[0].itemId, out[1].itemId);
    // Tier 20 draws from levels 15 to 19, which have nothing.
    EXPECT_EQ(table.getRandStoreArray(20, out, count), -1);
}

TEST(MagicStoreConf, RowsOutsideTheLevelsOrOutOfOrderAreLeftOut) {
    const TableFiles files;
    MagicStoreConf table;
    const CapturedLog log;

    ASSERT_TRUE(files.load(table, storeRows({{1, 2}, {2, 1}, {3, 30}, {4, -1}, {5, 3}})));

    // Rows 1 and 5 remain. Row 2 falls back from level 2 to 1, and rows 3 and 4 have levels
    // outside the range. The skipped level 30 does not count for the order, or row 5 at level 3
    // would be lost as well.
    EXPECT_EQ(table.rowCount(), 2);
    // A row without a price is not skipped like those above but fails the load.
    EXPECT_FALSE(files.load(table, R"(<ITEM ID="1" level="1" count="1"/>)"));
}

} // namespace
