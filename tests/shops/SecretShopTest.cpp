/*
 * Plays the server to the secret shop's panel: the list arrives as reply 610, a purchase as 611
 * and a paid replacement of the list as 612. Opening the panel sends the first list request, so a
 * test calls open(), then listed(), and clears m_line.sent before it checks what a tap sends.
 * Goods are found again by a tag made of item and slot, since one item may stand in two slots.
 * Silver and gold live in the shared UserData and change when the reply comes, not when the button
 * is tapped.
 */
#include "Community/Shop/PnlGoodsItem.h"
#include "Community/Shop/PnlSecretShop.h"
#include "Engine/Scene/NodeSearch.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "Player/UserData.h"
#include "tests/shops/ShopFixture.h"
#include "tests/support/Screen.h"

namespace {

constexpr uint16_t kGoods = 610;
constexpr uint16_t kBuy = 611;
constexpr uint16_t kReplace = 612;
constexpr uint32_t kPill = 10001;
constexpr uint32_t kOre = 20001;
constexpr uint32_t kStone = 30001;

class SecretShop : public ShopTest {
protected:
    PnlSecretShop* open() {
        PnlSecretShop* shop = PnlSecretShop::open(m_town);
        EXPECT_NE(shop, nullptr);
        if (shop) {
            m_town->addChild(shop, 129);
        }
        screen::frames(1);
        return shop;
    }

    /// The 610 reply of a list.
    static void listed(uint32_t seconds, const std::vector<sell_item_t>& goods) {
        cli_user_get_magic_store_out out;
        out.refresh_seconds = seconds;
        out.goods.assign(goods.begin(), goods.end());
        reply(kGoods, out);
    }

    /// The goods panels shown, by tag.
    static std::map<int, PnlGoodsItem*> shownGoods() {
        // The map is keyed by tag, so two panels with the same tag would fall into one entry and
        // the size checks would fail. The pointers belong to the scene; after a reply that brings
        // a new list the map has to be built again.
        std::map<int, PnlGoodsItem*> goods;
        engine::search::walkVisible(screen::runningScene(), [&goods](engine::Node* node, int) {
            if (auto* panel = dynamic_cast<PnlGoodsItem*>(node)) {
                goods[panel->getTag()] = panel;
            }
            return true;
        });
        return goods;
    }

    static const std::vector<sell_item_t> kThree;
};

// The same item twice, and a sold one.
const std::vector<sell_item_t> SecretShop::kThree = {{kOre, 10, 400, 0}, {kOre, 1, 60, 1}, {kStone, 5, 500, 0}};

TEST_F(SecretShop, EachGoodStandsInItsSlotTaggedByItemAndSlotWithItsCountPriceAndState) {
    open();
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kGoods}));
    // 3661 seconds are one hour, one minute and one second, which fills all three parts of the
    // clock.
    listed(3661, kThree);
    EXPECT_TRUE(screen::shows("01:01:01"));
    const std::map<int, PnlGoodsItem*> goods = shownGoods();
    ASSERT_EQ(goods.size(), 3u);
    // A tag is the item id times 1000 plus the slot, counted from 1. The ore in slots 1 and 2
    // gives 20001001 and 20001002, and the stone in slot 3 gives 30001003.
    ASSERT_TRUE(goods.contains(kOre * 1000 + 1) && goods.contains(kOre * 1000 + 2) &&
                goods.contains(kStone * 1000 + 3));
    PnlGoodsItem* first = goods.at(kOre * 1000 + 1);
    PnlGoodsItem* second = goods.at(kOre * 1000 + 2);
    PnlGoodsItem* third = goods.at(kStone * 1000 + 3);
    EXPECT_TRUE(screen::shows("10", first));
    EXPECT_TRUE(screen::shows("400", first));
    // The label is still there for a single piece, with an empty text.
    EXPECT_EQ(screen::named<engine::LabelTTF>("LblCount", second)->getString(), "") << "a count of 1 is not shown";
    EXPECT_EQ(screen::named("BtnBuy", second), nullptr) << "sold";
    EXPECT_NE(screen::named("BtnBuy", third), nullptr);
    EXPECT_TRUE(screen::shows("强化石", third));
}

TEST_F(SecretShop, APurchaseSendsTheSlotAndPriceAndItsReplyTakesOnlyThatButton) {
    open();
    listed(600, kThree);
    m_line.sent.clear();
    UserData* user = UserData::sharedInstance();
    user->setyxb(499);
    // This pointer is used again after the reply, so the test relies on a purchase changing the
    // panel in place and not building the list anew.
    PnlGoodsItem* third = shownGoods().at(kStone * 1000 + 3);
    screen::tapNamed("BtnBuy", third);
    EXPECT_TRUE(screen::shows("您的银两不足，购买失败！"));
    EXPECT_TRUE(m_line.sent.empty());

    // The price is 500: 499 was refused without a request, and the exact sum is enough.
    user->setyxb(500);
    screen::tapNamed("BtnBuy", third);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBuy}));
    // Slot 3 and the price go out, and the item id does not.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{3, 500}));

    // The reply names the slot, the item and the silver spent, which brings 500 down to 0. Slot 1
    // must keep its button.
    reply(kBuy, Bytes().u32(3).u32(kStone).u32(500));
    EXPECT_EQ(user->getyxb(), 0u);
    EXPECT_TRUE(screen::shows("购买成功！"));
    EXPECT_EQ(screen::named("BtnBuy", third), nullptr);
    EXPECT_NE(screen::named("BtnBuy", shownGoods().at(kOre * 1000 + 1)), nullptr);
}

TEST_F(SecretShop, ReplacingNeeds30GoldAndAShorterListLeavesNoOldGoods) {
    open();
    listed(600, kThree);
    m_line.sent.clear();
    UserData* user = UserData::sharedInstance();
    user->setGold(29);
    screen::tapNamed("BtnRefresh");
    EXPECT_TRUE(screen::shows("您的黄金不足，刷新失败！"));
    EXPECT_TRUE(m_line.sent.empty());

    // Exactly 30 gold gets as far as the question, and the request waits for the answer to it.
    user->setGold(30);
    screen::tapNamed("BtnRefresh");
    ASSERT_TRUE(screen::shows("花费30黄金刷新神秘商店"));
    EXPECT_TRUE(m_line.sent.empty());
    screen::tapText("确定");
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kReplace}));

    cli_user_flush_magic_store_out out;
    out.gold_spent = 30;
    out.refresh_seconds = 7200;
    // Two goods follow three. Slot 2 held the sold ore, so its new good also shows that the sold
    // state does not stay with the slot, and slot 3 must be gone.
    out.goods.assign({{kOre, 10, 400, 0}, {kPill, 5, 80, 0}});
    reply(kReplace, out);
    EXPECT_EQ(user->getGold(), 0u);
    EXPECT_TRUE(screen::shows("02:00:00"));
    const std::map<int, PnlGoodsItem*> goods = shownGoods();
    ASSERT_EQ(goods.size(), 2u);
    ASSERT_TRUE(goods.contains(kPill * 1000 + 2));
    PnlGoodsItem* second = goods.at(kPill * 1000 + 2);
    EXPECT_TRUE(screen::shows("小还丹", second));
    EXPECT_TRUE(screen::shows("80", second));
    EXPECT_NE(screen::named("BtnBuy", second), nullptr) << "the new good is on sale";
}

TEST_F(SecretShop, TheCountDownAsksForANewListOnceWhenItRunsOut) {
    open();
    listed(2, kThree);
    m_line.sent.clear();
    // The extra 0.05 carries the clock safely past the first whole second, so one of the two
    // seconds is left.
    screen::seconds(1.05);
    EXPECT_TRUE(screen::shows("00:00:01"));
    EXPECT_TRUE(m_line.sent.empty());
    // About 2.05 seconds have passed, so the list has run out. The clock keeps its last text, and
    // the 3 seconds that follow must not send a second request.
    screen::seconds(1.0);
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kGoods}));
    EXPECT_TRUE(screen::shows("00:00:01")) << "until the new list comes";
    screen::seconds(3.0);
    EXPECT_EQ(m_line.sent.size(), 1u);
}

TEST_F(SecretShop, AChangeOfSilverAloneBlinksTheSilverRedAndThenBothAreRewritten) {
    UserData* user = UserData::sharedInstance();
    // Both sums are set before the panel opens, so that its labels start from them and the later
    // change is of silver alone.
    user->setGold(70);
    user->setyxb(900);
    open();
    auto* gold = screen::named<engine::LabelTTF>("Gold");
    auto* money = screen::named<engine::LabelTTF>("Money");
    ASSERT_TRUE(gold && money);
    EXPECT_EQ(money->getString(), "900");
    user->addYXB(-100);
    EXPECT_EQ(money->getColor(), (engine::Color{255, 0, 0}));
    EXPECT_EQ(gold->getColor(), (engine::Color{255, 255, 255}));
    // Long enough for the blinking to end. The label must then be white and visible, not left in a
    // hidden phase, and show 900 - 100 = 800.
    screen::seconds(1.2);
    EXPECT_EQ(money->getString(), "800");
    EXPECT_EQ(money->getColor(), (engine::Color{255, 255, 255}));
    EXPECT_TRUE(money->isVisible());
}

} // namespace
