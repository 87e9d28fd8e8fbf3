/*
 * Tests the second mall: where its cells stand, what a purchase checks before it is sent, and how
 * the layer sits on different screen sizes. The goods come from the shipped configuration and not
 * from a server reply, so changing that shop's data changes what these tests must expect. The
 * screen test needs a graphics context and is skipped without one.
 */
#include "Config/GameData.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "FakeShop/PnlGoodsCell.h"
#include "FakeShop/PnlMall.h"
#include "Global.h"
#include "Player/UserData.h"
#include "tests/render/ScreenShot.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/Screen.h"

#include <string>

namespace {

constexpr uint16_t kBuy = 651;

class SecondMall : public RoadTest {
protected:
    PnlMall* open() {
        // The item pictures are frames of the sheet that every scene of the game loads.
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
        PnlMall* mall = PnlMall::open();
        EXPECT_NE(mall, nullptr);
        if (mall) {
            m_town->addChild(mall);
        }
        Stage::frames(1);
        return mall;
    }
};

TEST_F(SecondMall, ItsCellsFillTwoRowsColumnByColumn) {
    // Cells go down a column, then on to the next: x is 300 * (b / 2), and y is 280 for even b and
    // 50 for odd b. Cell 3 is therefore at {300, 50}.
    const engine::Point expected[] = {{0, 280}, {0, 50}, {300, 280}, {300, 50}, {600, 280}};
    for (int b = 0; b < 5; ++b) {
        EXPECT_EQ(PnlMall::cellPlace(b), expected[b]) << b;
    }
    // Five goods need three columns; the last starts at 600 and takes up 273 more.
    EXPECT_EQ(PnlMall::containerWidth(5), 873);
    // The shipped second shop: five goods, the third three 强化石 at 20 gold each.
    PnlMall* mall = open();
    ASSERT_NE(mall, nullptr);
    for (const char* name : {"青铜刀", "布衣", "强化石", "黑铁刀", "黑风令"}) {
        EXPECT_TRUE(screen::shows(name, mall)) << name;
    }
    EXPECT_EQ(PnlGoodsCell::costOf({30001, 3}), 60);
}

TEST_F(SecondMall, ABuyChecksTheGoldFirstThenTheBag) {
    UserData* user = UserData::sharedInstance();
    // The three pieces cost 60, so 59 is one short. The bag is full as well, so the gold message
    // proves which check comes first.
    user->setGold(59);
    user->bagUsed = 10;
    user->bagCapacity = 10;
    PnlMall* mall = open();
    ASSERT_NE(mall, nullptr);
    // The cells' buttons share one name, so the tap is searched for inside the cell that holds
    // this label.
    engine::Node* cell = screen::showing("强化石", mall)->getParent();
    ASSERT_NE(cell, nullptr);
    screen::tapNamed("m_btnBuy", cell);
    EXPECT_TRUE(screen::shows("元宝不足"));
    user->setGold(60);
    screen::seconds(3);
    screen::tapNamed("m_btnBuy", cell);
    EXPECT_TRUE(screen::shows("背包空间不足！"));
    EXPECT_TRUE(m_line.sent.empty());
    // One free place is enough for all three pieces.
    user->bagCapacity = 11;
    screen::tapNamed("m_btnBuy", cell);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBuy}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{30001, 3}));
}

class SecondMallLooks : public SecondMall, public testing::WithParamInterface<engine::Size> {
protected:
    // Runs after a failed assertion or a skip as well, so a changed screen size does not reach the
    // next test.
    void TearDown() override { phone::restore(); }
};

TEST_P(SecondMallLooks, TheFrameStandsOnTheMiddleOfEveryScreen) {
    if (!screen_shot::ready()) {
        GTEST_SKIP() << "no GL ES 2 context here";
    }
    const engine::Size frame = GetParam();
    // The size is set before the mall opens, so that the layer is laid out for it.
    phone::use(frame);
    PnlMall* mall = open();
    ASSERT_NE(mall, nullptr);
    const engine::Node* framed = mall->getChildByTag(PnlMall::kFrameTag);
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getPosition(), Global::_ui_middle);

    screen_shot::take(std::to_string(static_cast<int>(frame.width)) + "x" +
                          std::to_string(static_cast<int>(frame.height)) + "-second-mall",
                      {0, 0, 0, 255});
}

// Width to height of 1.5, about 1.78 and about 1.33.
INSTANTIATE_TEST_SUITE_P(Screens, SecondMallLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));

} // namespace
