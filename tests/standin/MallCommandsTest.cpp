#include "Config/GameData.h"
#include "Network/Protocol/Commands.h"
#include "StandIn/MallGoods.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint32_t kNoGold = 10013;
constexpr uint32_t kNoVip = 10017;
constexpr uint32_t kOverLimit = 10042;
// One good: id, name[24], description[40], seven words, then its contents.
constexpr size_t kReplyHead = 16;
constexpr size_t kNameAt = 4;
// Skips the id, the name, the description and five of the seven words: 4 + 24 + 40 + 20 = 88, so
// this is the sixth word.
constexpr size_t kRemainingAt = 4 + 24 + 40 + 5 * 4;

class MallCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        enter("shopper", "买家");
    }
    // A failed ASSERT in a helper leaves only the helper, so the calling test would be marked as
    // failed but run on.
    void setGold(uint32_t gold) {
        ASSERT_TRUE(saves->database.exec("UPDATE roles SET gold = ? WHERE id = ?", {gold, roleId}));
    }
    uint32_t gold() { return wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 8); }
};

TEST_F(MallCommandsTest, TabsComeFourGoodsAPageAndASwitchedTabStartsOnItsFirstPage) {
    // A request names the tab and the page. The reply opens with four words: tab, page, goods in
    // the whole tab and goods on this page.
    const GameClient::Frame first = request(cmd::GET_SHOP_INFO, {1, 1});
    ASSERT_EQ(first.head.ret, 0u);
    EXPECT_EQ(wordAt(first.body, 0), 1u);
    EXPECT_EQ(wordAt(first.body, 4), 1u);
    EXPECT_EQ(wordAt(first.body, 8), 10u) << "all goods of the tab";
    EXPECT_EQ(wordAt(first.body, 12), 4u);
    EXPECT_EQ(wordAt(first.body, kReplyHead), 10001u) << "a single item's good id is the item's";
    EXPECT_EQ(textAt(first.body, kReplyHead + kNameAt, 24), "小还丹");

    // Page 0 is what a switch of tabs sends; the reply must name page 1, not echo the 0.
    const GameClient::Frame packs = request(cmd::GET_SHOP_INFO, {2, 0});
    EXPECT_EQ(wordAt(packs.body, 0), 2u);
    EXPECT_EQ(wordAt(packs.body, 4), 1u);
    EXPECT_EQ(wordAt(packs.body, 12), 4u);
    EXPECT_EQ(wordAt(packs.body, kReplyHead), 9001u);
    // Ten goods at four a page make pages of 4, 4 and 2. A page past the end is an empty success,
    // while an unknown tab is refused.
    EXPECT_EQ(wordAt(request(cmd::GET_SHOP_INFO, {1, 3}).body, 12), 2u);
    EXPECT_EQ(wordAt(request(cmd::GET_SHOP_INFO, {1, 4}).body, 12), 0u) << "past the end";
    EXPECT_EQ(request(cmd::GET_SHOP_INFO, {3, 1}).head.ret, 10007u);
}

TEST_F(MallCommandsTest, PurchasesPayTheServersPriceWithinTheLimitAndTheWallet) {
    setGold(100);
    // 经验丹: sale 30, current price 20, three a role.
    const GameClient::Frame two = request(cmd::BUY_GOODS_IN_SHOP, {10002, 2});
    ASSERT_EQ(two.head.ret, 0u);
    // The reply holds the good, the number bought, the gold charged (2 x 20 = 40, at the current
    // price and not the sale price) and a flag that is 0 when the items went into the bag.
    EXPECT_EQ(wordAt(two.body, 0), 10002u);
    EXPECT_EQ(wordAt(two.body, 4), 2u);
    EXPECT_EQ(wordAt(two.body, 8), 40u);
    EXPECT_EQ(wordAt(two.body, 12), 0u);
    EXPECT_EQ(gold(), 60u);
    const GameClient::Frame page = request(cmd::GET_SHOP_INFO, {1, 1});
    // The good is second on the page. The one before it takes 108 bytes, as it has a single
    // content, so this one starts at 16 + 108 = 124 and its remaining count lies at 124 + 88 =
    // 212.
    EXPECT_EQ(static_cast<int32_t>(wordAt(page.body, kReplyHead + (100 + 8) + kRemainingAt)), 1) << "one left";
    // Two of the three allowed are bought, so another two would make four; the request is refused
    // whole rather than cut down to one.
    EXPECT_EQ(request(cmd::BUY_GOODS_IN_SHOP, {10002, 2}).head.ret, kOverLimit);

    EXPECT_EQ(request(cmd::BUY_GOODS_IN_SHOP, {40002, 1}).head.ret, kNoGold);
    EXPECT_EQ(request(cmd::BUY_GOODS_IN_SHOP, {9002, 1}).head.ret, kNoVip) << "a VIP 2 pack at VIP 0";
    EXPECT_EQ(request(cmd::BUY_GOODS_IN_SHOP, {12345, 1}).head.ret, 10009u);
    EXPECT_EQ(request(cmd::BUY_GOODS_IN_SHOP, {10001, 0}).head.ret, 10007u);
    EXPECT_EQ(gold(), 60u) << "refusals charge nothing";

    // Exactly the gold that the good costs is enough; a bag with no room sends the items to the gift pack.
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET bag_capacity = 0 WHERE id = ?", {roleId}));
    // Six at 10 gold each use up the remaining 60, which shows that the wallet check allows a
    // balance of exactly zero.
    const GameClient::Frame full = request(cmd::BUY_GOODS_IN_SHOP, {10001, 6});
    ASSERT_EQ(full.head.ret, 0u);
    // The flag is now 1: the purchase succeeds without bag room, and the six items must be found
    // in the gift_pack table.
    EXPECT_EQ(wordAt(full.body, 12), 1u);
    EXPECT_EQ(gold(), 0u);
    const std::optional<Database::Row> pack =
        saves->database.first("SELECT count FROM gift_pack WHERE role_id = ? AND item_id = 10001", {roleId});
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->word(0), 6u);
}

TEST_F(MallCommandsTest, EveryShippedGoodSellsKnownItemsAndASingleItemIsSoldUnderItsOwnId) {
    // The client matches owned counts to a single item's good id.
    for (const uint32_t tab : {1u, 2u}) {
        const std::vector<const MallGoods::Good*> goods = MallGoods::shipped().tab(tab);
        EXPECT_FALSE(goods.empty()) << tab;
        for (const MallGoods::Good* good : goods) {
            for (const ItemUnit_t& unit : good->contents) {
                EXPECT_NE(GameData::getItem(static_cast<uint32_t>(unit.itemId)), nullptr) << good->id;
            }
            if (tab == 1) {
                // This has to be an ASSERT, because the next line indexes the first content, which
                // is undefined on an empty vector.
                ASSERT_EQ(good->contents.size(), 1u) << good->id;
                EXPECT_EQ(static_cast<uint32_t>(good->contents[0].itemId), good->id);
            }
        }
    }
}

} // namespace
