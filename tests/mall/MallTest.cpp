/*
 * Tests the mall layer by feeding it server replies as notifications and reading the requests it
 * puts on the recorded line. A test opens the layer, delivers a page of goods, taps or drags, and
 * compares command numbers and words, or the texts on show. The sent list is cleared between steps
 * so that a check sees just the requests of its own step. Gold and VIP level live in the shared
 * user data, and the tests that depend on them set them before opening the mall.
 */
#include "Community/Mall/MallItemCell.h"
#include "Community/Mall/MallLayer.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Engine/Core/NotificationCenter.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/MallMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <algorithm>

namespace {

// Command numbers as the line records them: a page of goods, a purchase, and the question for
// owned counts.
constexpr uint16_t kPage = 650;
constexpr uint16_t kBuy = 651;
constexpr uint16_t kCounts = 502;

// Builds a good whose content is one piece of an item with the same id. Limits, VIP fields and the
// time left keep their defaults until a test sets them.
shop_item_info_t good(uint32_t id, const char* name, uint32_t badge, uint32_t price) {
    shop_item_info_t record;
    record.good_id = id;
    record.name = name;
    record.badge = badge;
    record.sale_price = price;
    record.contents.push_back({id, 1});
    return record;
}

class Mall : public RoadTest {
protected:
    MallLayer* open() {
        MallLayer* mall = MallLayer::create();
        EXPECT_NE(mall, nullptr);
        if (mall) {
            m_town->addChild(mall);
        }
        // One frame runs before the layer is handed back; the request for the first page is
        // expected on the line by then.
        Stage::frames(1);
        return mall;
    }

    static void deliver(uint32_t tab, uint32_t page, std::vector<shop_item_info_t> goods) {
        cli_user_shop_info_out reply;
        reply.tab = tab;
        reply.page = page;
        // The total is the size of this one delivery, not a sum over the pages delivered so far.
        reply.total_goods = static_cast<uint32_t>(goods.size());
        reply.goods.assign(goods.begin(), goods.end());
        engine::postNotification(note::GET_MALL_GOODS_INFO, NotificeObject::create(&reply));
        Stage::frames(1);
    }

    /// The cells' names from left to right.
    static std::vector<std::string> order(MallLayer* mall, const std::vector<std::string>& names) {
        // Pairs sort by x first, which gives the order on screen. A name that is not showing is
        // left out, so the result comes out shorter and the comparison fails.
        std::vector<std::pair<float, std::string>> placed;
        for (const std::string& name : names) {
            if (engine::Node* label = screen::showing(name, mall)) {
                placed.emplace_back(label->convertToWorldSpace({0, 0}).x, name);
            }
        }
        std::ranges::sort(placed);
        std::vector<std::string> seen;
        for (const auto& [x, name] : placed) {
            seen.push_back(name);
        }
        return seen;
    }
};

TEST_F(Mall, OpeningAsksForTheFirstPageAndATabSwitchForPageNoughtOfTheOther) {
    MallLayer* mall = open();
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kPage}));
    // The words are the tab and the page: opening asks for page 1 of tab 1, while the switch below
    // asks for page 0 of tab 2.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1, 1}));
    m_line.sent.clear();
    screen::tapNamed("BtnItemTab", mall);
    EXPECT_TRUE(m_line.sent.empty()) << "the selected tab asks for nothing";
    screen::tapNamed("BtnPackTab", mall);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kPage}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{2, 0}));
}

TEST_F(Mall, GoodsStandNewThenHotThenPlainThenOtherBadgesAndOwnedCountsAreAsked) {
    MallLayer* mall = open();
    m_line.sent.clear();
    // The delivery is shuffled on purpose. Badges 1, 2, 0 and 5 must come out in that order, so a
    // plain numeric sort, which puts 0 first, would fail.
    deliver(1, 1,
            {good(20001, "铁矿石", 0, 5), good(20002, "狼牙", 5, 8), good(10002, "经验丹", 2, 30),
             good(10001, "小还丹", 1, 10)});
    EXPECT_EQ(order(mall, {"铁矿石", "狼牙", "经验丹", "小还丹"}),
              (std::vector<std::string>{"小还丹", "经验丹", "铁矿石", "狼牙"}));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kCounts}));
    // The first word is the number of ids, 4, and the ids follow.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{4, 10001, 10002, 20001, 20002}));
    // The same page again is not appended.
    deliver(1, 1, {good(30001, "强化石", 0, 50)});
    EXPECT_FALSE(screen::shows("强化石", mall));
}

TEST_F(Mall, SwipingOnFromTheLastPageAsksForTheNextAndItsGoodsFollowTheFirst) {
    MallLayer* mall = open();
    deliver(1, 1, {good(1, "甲", 0, 1), good(2, "乙", 0, 1), good(3, "丙", 0, 1), good(4, "丁", 0, 1)});
    m_line.sent.clear();
    // A drag of 600 to the left goes past the four goods of page 1; the second after it gives the
    // list time to react.
    screen::drag({800, 300}, {200, 300});
    screen::seconds(1);
    ASSERT_FALSE(m_line.sent.empty());
    EXPECT_EQ(m_line.sent[0].cmd, kPage);
    // Tab 1, page 2: the page after the last one delivered.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1, 2}));
    deliver(1, 2, {good(5, "戊", 0, 1)});
    EXPECT_EQ(order(mall, {"甲", "乙", "丙", "丁", "戊"}), (std::vector<std::string>{"甲", "乙", "丙", "丁", "戊"}));
}

TEST_F(Mall, APurchaseWithinTheGoldIsAskedForAndItsReplyCountsDownTheLimit) {
    // Two pieces at 10 cost exactly 20, so this also tests the boundary of the gold check.
    UserData::sharedInstance()->setGold(20);
    MallLayer* mall = open();
    shop_item_info_t limited = good(10001, "小还丹", 1, 10);
    limited.remaining_limit = 3;
    deliver(1, 1, {limited});
    m_line.sent.clear();

    ASSERT_TRUE(screen::tapNamed("BtnBuy", mall));
    // The amount box is looked up without the mall as root, unlike the cell's own button.
    ASSERT_TRUE(screen::tapNamed("BtnIncrease"));
    // Exactly the gold that two cost is enough.
    ASSERT_TRUE(screen::tapNamed("BtnBoxOk"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBuy}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{10001, 2}));

    cli_user_shop_buy_out reply;
    reply.good_id = 10001;
    reply.count = 2;
    reply.gold_spent = 20;
    reply.goods.push_back({10001, 1});
    engine::postNotification(note::BUY_ITEM_FROM_SHOP_SUCCESS, NotificeObject::create(&reply));
    // The limit of 3 less the 2 bought leaves 1. No frame runs between the post and this check, so
    // the cell has to change during the post.
    EXPECT_TRUE(screen::shows("X1", mall));
    EXPECT_TRUE(screen::shows("小还丹 X 2"));
    // The second reply takes the last piece, 1 - 1 = 0, so the sold-out text replaces the button.
    // The full bag adds its own message and does not undo the purchase.
    reply.count = 1;
    reply.bag_full = 1;
    engine::postNotification(note::BUY_ITEM_FROM_SHOP_SUCCESS, NotificeObject::create(&reply));
    EXPECT_TRUE(screen::shows("已购买！", mall));
    EXPECT_EQ(screen::named("BtnBuy", mall), nullptr);
    EXPECT_TRUE(screen::shows("背包已满，您购买的商品存放在个人礼包里了"));
}

TEST_F(Mall, GoldShortOfTheTotalOffersTheRechargeAndAsksNothing) {
    // 19 would pay for one piece at 10 but not for the two chosen, so the check has to use the
    // total and not the single price.
    UserData::sharedInstance()->setGold(19);
    MallLayer* mall = open();
    deliver(1, 1, {good(10001, "小还丹", 1, 10)});
    m_line.sent.clear();
    screen::tapNamed("BtnBuy", mall);
    screen::tapNamed("BtnIncrease");
    screen::tapNamed("BtnBoxOk");
    EXPECT_NE(screen::first<GoldGuideMessageBox>(), nullptr);
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(Mall, AnOffersCountDownEndsInANoticeThatLeavesTheButton) {
    MallLayer* mall = open();
    shop_item_info_t timed = good(40001, "青铜刀", 2, 150);
    // 3725 seconds are 3600 + 2 * 60 + 5, shown as 01:02:05.
    timed.seconds_left = 3725;
    shop_item_info_t ending = good(40002, "黑铁刀", 0, 300);
    ending.seconds_left = 1;
    deliver(1, 1, {timed, ending});
    EXPECT_TRUE(screen::shows("01:02:05", mall));
    // Slightly more than a second, so that one tick surely falls inside the wait.
    screen::seconds(1.05);
    EXPECT_TRUE(screen::shows("01:02:04", mall));
    // A later page rebuilds the list; the count-downs go on.
    deliver(1, 2, {good(20001, "铁矿石", 0, 5)});
    screen::seconds(1.05);
    EXPECT_TRUE(screen::shows("01:02:03", mall));
    EXPECT_TRUE(screen::shows("时间期限已到！", mall));
    EXPECT_EQ(MallItemCell::clockOf(0), "00:00:00");
    screen::seconds(1);
    int buttons = 0;
    engine::search::walkVisible(mall, [&buttons](engine::Node* node, int) {
        buttons += node->getName() == "BtnBuy" ? 1 : 0;
        return true;
    });
    // Two timed goods from page 1 and one plain good from page 2 make three, so the expired offer
    // still has its button.
    EXPECT_EQ(buttons, 3) << "every cell keeps its button";
}

TEST_F(Mall, APackAboveThePlayersVipLevelOpensOnlyWithTheLevelAndALimitLeft) {
    UserData* user = UserData::sharedInstance();
    user->setVipLevel(3);
    MallLayer* mall = open();
    // This local hides the fixture's open() from here on, so the mall has to be opened before it.
    shop_item_info_t open = good(9002, "VIP4礼包", 0, 800);
    open.vip_price = 600;
    open.vip_level = 4;
    open.remaining_limit = 1;
    // A copy that differs in id, name and limit; price and VIP level stay the same, so the limit
    // alone decides the result at level 4.
    shop_item_info_t unlimited = open;
    unlimited.good_id = 9004;
    unlimited.name = "无限礼包";
    unlimited.remaining_limit = 0;
    // The reply is for tab 2 although no tab was tapped, and its packs are still expected on show.
    deliver(2, 1, {open, unlimited});
    EXPECT_TRUE(screen::shows("VIP4可购买！", mall));
    EXPECT_EQ(screen::named("BtnBuy", mall), nullptr);

    user->setVipLevel(4);
    // The level is set before the note is posted, so whoever handles the note reads 4.
    engine::postNotification(note::SETUSERATTR_NOTE, nullptr);
    int buttons = 0;
    engine::search::walkVisible(mall, [&buttons](engine::Node* node, int) {
        buttons += node->getName() == "BtnBuy" ? 1 : 0;
        return true;
    });
    EXPECT_EQ(buttons, 1) << "only the pack with a limit left";
}

} // namespace
