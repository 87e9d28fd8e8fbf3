/*
 * Drives the town shop's panel in a running scene with a recorded connection: taps go in, and the
 * tests read the commands sent, the captions shown and the player's silver. A purchase has two
 * halves, the request that a tap sends and the reply that a test writes with reply(), and the
 * silver moves at the second. UserData is shared by the panel and the tests, so a test sets the
 * silver it needs before it taps. Opening the panel sends a bag request of its own, which has to
 * be cleared from m_line.sent before a later step's commands are checked.
 */
#include "Community/Shop/PnlBagLayer.h"
#include "Community/Shop/PnlNpcShop.h"
#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Platform/Analytics.h"
#include "Player/UserData.h"
#include "tests/shops/ShopFixture.h"
#include "tests/support/Screen.h"

namespace {

// A command number serves both ways: the request is recorded under it, and reply() answers with
// it.
constexpr uint16_t kBuy = 507;
constexpr uint16_t kBag = 501;
// Goods of the town's shop, as its table lists them.
constexpr uint32_t kEnergyPill = 10001;
constexpr uint32_t kOre = 20001;
constexpr int kOreCount = 5;

class NpcShop : public ShopTest {
protected:
    // The shop id is set before the panel joins the town, and one frame is run before a test looks
    // at the scene. A null panel is reported as a failure and handed back.
    PnlNpcShop* open(int shopId = PnlNpcShop::kTownShop) {
        PnlNpcShop* shop = PnlNpcShop::open(m_town);
        EXPECT_NE(shop, nullptr);
        if (shop) {
            shop->setShop(shopId);
            m_town->addChild(shop, 129);
        }
        screen::frames(1);
        return shop;
    }

    /// The buy button's caption in the row that names the item.
    static engine::Node* buyButtonOf(const char* name) {
        // The rows share one buy caption, so the item's label is found first and the caption is
        // then looked for under the label's parent, the row. An item that is not shown gives null.
        engine::Node* label = screen::showing(name);
        return label ? screen::showing("购买", label->getParent()) : nullptr;
    }

    static int unitPrice(uint32_t itemId) { return GameData::getItem(itemId)->price_buy; }

    static bool onTab(const char* caption) {
        // The caption is a child of its tab button, so the state is read from the parent. A
        // caption that is not shown, or that hangs under another kind of node, counts as not on.
        engine::Node* label = screen::showing(caption);
        const auto* tab = label ? dynamic_cast<KvSelectButton*>(label->getParent()) : nullptr;
        return tab && tab->getTurnOn();
    }
};

TEST_F(NpcShop, ListsTheTablesGoodsAtTheirCountsPriceAndAsksForTheBag) {
    open();
    const std::vector<ItemUnit_t>& goods = *GameData::getShopItem(PnlNpcShop::kTownShop);
    // Index 2 is read next, so a shorter table has to end the test here.
    ASSERT_GE(goods.size(), 3u);
    EXPECT_EQ(goods[2].itemId, static_cast<int>(kOre));
    EXPECT_EQ(goods[2].count, kOreCount);
    engine::Node* oreRow = screen::showing(GameData::getItem(kOre)->item_name)->getParent();
    // The row shows the price of the whole pile: 5 ore at 50 silver each make 250.
    EXPECT_TRUE(screen::shows(std::to_string(kOreCount * unitPrice(kOre)), oreRow));
    EXPECT_TRUE(screen::shows(std::to_string(kOreCount), oreRow)) << "the count badge";
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kBag}));
    // The bag beside the goods leads nowhere else: the way to the shop is hidden.
    EXPECT_NE(screen::named("BtnAddBag"), nullptr);
    EXPECT_EQ(screen::named("BtnShop"), nullptr);
    EXPECT_TRUE(onTab("道具"));
}

TEST_F(NpcShop, AnUnknownShopListsNothing) {
    open(999);
    EXPECT_EQ(screen::showing("购买"), nullptr);
}

TEST_F(NpcShop, APurchaseNeedsTheWholePriceInSilverAndAFreePlace) {
    struct Case {
        uint32_t silver;
        uint32_t used;
        uint32_t capacity;
        bool sent;
        const char* refusal;
    };
    const uint32_t total = static_cast<uint32_t>(kOreCount * unitPrice(kOre));
    // The total is 5 * 50 = 250. The first case sits on both limits, the exact silver and one free
    // place, and is sent, so a pile of five needs one place, not five. The other two miss one
    // limit each: 249 silver, then 50 of 50 places used.
    const Case cases[] = {
        {total, 49, 50, true, nullptr},
        {total - 1, 0, 50, false, "银两不足，无法进行购买!"},
        {total, 50, 50, false, "背包空间不足！"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silver);
        // Drops the bag request made on opening and the purchase of an earlier case, which would
        // otherwise count as sent by this one.
        m_line.sent.clear();
        UserData* user = UserData::sharedInstance();
        user->setyxb(c.silver);
        user->bagUsed = c.used;
        user->bagCapacity = c.capacity;
        screen::tap(buyButtonOf("铁矿石"));
        if (c.sent) {
            ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBuy}));
            EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kOre, static_cast<uint32_t>(kOreCount)}));
            // Recorded as one unit at the unit price, whatever the count.
            ASSERT_FALSE(platform::Analytics::events().empty());
            EXPECT_EQ(platform::Analytics::events().back().kind, "buy");
            EXPECT_EQ(platform::Analytics::events().back().detail, "item=20001 count=1 price=50.00");
        } else {
            EXPECT_TRUE(m_line.sent.empty());
            EXPECT_TRUE(screen::shows(c.refusal));
        }
        // A guide layer that a tap brought up would still be in the scene for the next case.
        if (auto* guide = screen::first<PnlGetGuideLayer>()) {
            guide->removeFromParent();
            screen::frames(1);
        }
    }
    EXPECT_EQ(UserData::sharedInstance()->getyxb(), total) << "nothing is taken before the server answers";
}

TEST_F(NpcShop, BuyingTurnsTheBagToThePageOfTheItemsClass) {
    struct Case {
        uint32_t itemId;
        int page;
    };
    // Different classes can share a page, as 20001 and 30001 do, and -1 stands for no page.
    const Case cases[] = {{40001, PnlBagLayer::kEquipmentPage},
                          {10001, PnlBagLayer::kItemPage},
                          {20001, PnlBagLayer::kMaterialPage},
                          {30001, PnlBagLayer::kMaterialPage},
                          {60001, -1},
                          {999999, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PnlNpcShop::bagPageFor(c.itemId), c.page) << c.itemId;
    }
    open();
    UserData::sharedInstance()->setyxb(100000);
    // The ore goes first because the bag opens on the 道具 tab: buying the pill first would look
    // right even if the page never turned.
    screen::tap(buyButtonOf("铁矿石"));
    EXPECT_TRUE(onTab("材料"));
    EXPECT_FALSE(onTab("道具"));
    screen::tap(buyButtonOf("小还丹"));
    EXPECT_TRUE(onTab("道具"));
}

TEST_F(NpcShop, TheServersReplyTakesTheSilverAndTheNewBagShowsTheItem) {
    open();
    UserData* user = UserData::sharedInstance();
    user->setyxb(1000);
    screen::tap(buyButtonOf("小还丹"));
    // With the purchase itself dropped, the bag request found below can only come from the reply.
    m_line.sent.clear();
    // The body is one number, the silver spent, and the player's 1000 is lowered by it.
    reply(kBuy, Bytes().u32(static_cast<uint32_t>(unitPrice(kEnergyPill))));
    EXPECT_EQ(user->getyxb(), 1000u - static_cast<uint32_t>(unitPrice(kEnergyPill)));
    EXPECT_TRUE(screen::shows("购买成功！"));
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kBag}));

    // The record is the bag key 7, the item and a count of 1. The cell is tagged with the key, not
    // the item id.
    bagReply(1, 60, {{7, kEnergyPill, 1}});
    const auto* cell = screen::first<BagItemButton>(screen::first<PnlBagLayer>());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getTag(), 7) << "the bag key";
    EXPECT_TRUE(screen::shows("1/60"));
}

TEST_F(NpcShop, ARefusedPurchaseChangesNothing) {
    open();
    UserData* user = UserData::sharedInstance();
    user->setyxb(1000);
    screen::tap(buyButtonOf("小还丹"));
    // Cleared so that a new bag request would be noticed: a reply with a non-zero result must not
    // ask for the bag again, as a successful one does.
    m_line.sent.clear();
    // The server found the bag full.
    reply(kBuy, Bytes(), 10016);
    EXPECT_EQ(user->getyxb(), 1000u);
    EXPECT_FALSE(screen::shows("购买成功！"));
    EXPECT_TRUE(m_line.sent.empty());
}

} // namespace
