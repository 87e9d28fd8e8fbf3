/*
 * Tests the recharge and VIP windows, both through their static calculations and by tapping the
 * built screens. The screen tests set up the player's data first, add the window to the fixture's
 * town and run a frame before they tap. Requests are then read back from the fixture's recorded
 * line, and server replies are imitated by posting notifications.
 */
#include "Community/Vip/PnlFirstRechargeLayer.h"
#include "Community/Vip/PnlRechargeLayer.h"
#include "Community/Vip/VipLayer.h"
#include "Engine/Core/NotificationCenter.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

namespace {

constexpr uint16_t kPlatformBonus = 620;

// The fill is the share of the way from this level's threshold to the next: at level 2 with 300
// paid it is (300 - 100) / (500 - 100) = 0.5. Level 12 has no next level, so it reports its own
// threshold, nothing remaining and a full bar.
TEST_F(RoadTest, TheVipBarMeasuresFromTheLevelsThresholdAndTheTopLevelIsFull) {
    // The shipped thresholds: VIP 2 at 100, VIP 3 at 500, VIP 12 at 500000.
    const struct {
        int level;
        int total;
        int remaining;
        int next;
        float fill;
    } cases[] = {
        {2, 300, 200, 500, 0.5f},
        {2, 100, 400, 500, 0.f},
        {0, 0, 10, 10, 0.f},
        {12, 600000, 0, 500000, 1.f},
    };
    for (const auto& each : cases) {
        const VipLayer::Progress progress = VipLayer::progressOf(each.level, each.total);
        EXPECT_EQ(progress.remaining, each.remaining) << each.level << " " << each.total;
        EXPECT_EQ(progress.next, each.next) << each.level << " " << each.total;
        EXPECT_FLOAT_EQ(progress.fill, each.fill) << each.level << " " << each.total;
    }
}

// The second argument has one bit per claimed gift, the lowest for VIP 1, and pages count from 0.
// With 0b101, gifts 1 and 3 are taken, so the screen opens on page 1, which is gift 2. With twelve
// gifts claimed it stays on the last page, 11.
TEST_F(RoadTest, TheVipScreenOpensOnTheFirstGiftStillToClaim) {
    EXPECT_EQ(VipLayer::startPage(3, 0b101), 1);
    EXPECT_EQ(VipLayer::startPage(0, 0), 0);
    EXPECT_EQ(VipLayer::startPage(5, 0b11111), 5);
    EXPECT_EQ(VipLayer::startPage(12, 0xFFF), 11);
}

TEST_F(RoadTest, AGrowthGiftIsClaimedOnceAndOnlyByItsOwnReply) {
    UserData* user = UserData::sharedInstance();
    user->setVipLevel(2);
    user->rechargeTotal = 100;
    // With gift 1 marked as taken, the screen opens on gift 2, whose button is tapped below.
    UserDataEx::shareInstance()->vipGiftTaken = 0b1;
    VipLayer* vip = VipLayer::create();
    ASSERT_NE(vip, nullptr);
    m_town->addChild(vip);
    Stage::frames(1);

    ASSERT_TRUE(screen::tapNamed("BtnClaim2", vip));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kPlatformBonus}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{VipLayer::kGrowthGiftKind, 2}));

    // The daily gift's reply shares the command but is not this claim's.
    cli_user_get_platform_bonus_out other;
    other.kind = 1106;
    engine::postNotification(note::GET_PLATFORM_BONUS_NOTE, NotificeObject::create(&other));
    engine::Node* claim = screen::named("BtnClaim2", vip);
    EXPECT_FALSE(screen::shows("已领取", claim));

    cli_user_get_platform_bonus_out reply;
    reply.kind = VipLayer::kGrowthGiftKind;
    reply.exchange_id = 2102;
    engine::postNotification(note::GET_PLATFORM_BONUS_NOTE, NotificeObject::create(&reply));
    EXPECT_TRUE(screen::shows("已领取", claim));
    EXPECT_EQ(UserDataEx::shareInstance()->vipGiftTaken, 0b11u);

    // Clearing the record here lets the final check prove that neither refused tap sent a request:
    // gift 2 is already claimed, and gift 3 needs a higher level than the player's 2.
    m_line.sent.clear();
    screen::tapNamed("BtnClaim2", vip);
    EXPECT_TRUE(screen::shows("您的vip礼包已领取！"));
    screen::tapNamed("BtnRight", vip);
    screen::seconds(1);
    screen::tapNamed("BtnClaim3", vip);
    EXPECT_TRUE(screen::shows("您的vip等级不足，目前无法领取！"));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(RoadTest, ARechargeOrderNamesTheTimeTheZoneFromNoughtAndTheRole) {
    EXPECT_EQ(PnlRechargeLayer::orderIdOf(1700000000, 2, 10023), "1700000000#2#10023");
    const float amounts[] = {5, 15, 25, 50, 100, 250};
    for (int tag = 0; tag < 6; ++tag) {
        EXPECT_EQ(PnlRechargeLayer::amountOf(tag), amounts[tag]) << tag;
    }
    // Tags outside 0 to 5 give an amount of 0 instead of reading past the list.
    EXPECT_EQ(PnlRechargeLayer::amountOf(6), 0);
    EXPECT_EQ(PnlRechargeLayer::amountOf(-1), 0);
}

} // namespace

namespace {

TEST_F(RoadTest, TheFirstRechargeSlotsShowTheGiftInOrderAndTapForTheirItemsTip) {
    PnlFirstRechargeLayer* window = PnlFirstRechargeLayer::open(m_town);
    ASSERT_NE(window, nullptr);
    m_town->addChild(window);
    Stage::frames(1);
    // The shipped gift: item 10901's exchange, whose seventh item is twenty 小还丹.
    const std::vector<ItemUnit_t> gifts = PnlFirstRechargeLayer::giftList();
    ASSERT_EQ(gifts.size(), 8u);
    EXPECT_TRUE(screen::shows("20000", window)) << "the second slot counts its silver";
    engine::Node* slots = screen::named("giftNode", window);
    ASSERT_NE(slots, nullptr);
    // The slots are tagged from 1, so tag 7 is the gift's seventh item. Its tip is then looked for
    // on the whole screen, not just inside the window.
    screen::tap(slots->getChildByTag(7));
    EXPECT_TRUE(screen::shows("小还丹"));
    EXPECT_TRUE(screen::shows("数量: 20"));
}

} // namespace
