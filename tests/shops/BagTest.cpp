#include "Community/Shop/PnlBagLayer.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/EquipTips.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvVertScrollView.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/shops/ShopFixture.h"
#include "tests/support/Screen.h"

namespace {

constexpr uint16_t kExpand = 508;
constexpr uint16_t kSell = 510;
constexpr uint32_t kEnergyPill = 10001; // sells for 20
constexpr uint32_t kBlade = 40001;      // worn in slot 1
constexpr uint32_t kBetterBlade = 40002;

class Bag : public ShopTest {
protected:
    PnlBagLayer* open() {
        PnlBagLayer* bag = PnlBagLayer::open(m_town);
        EXPECT_NE(bag, nullptr);
        if (bag) {
            bag->setHeroData(UserData::sharedInstance()->getHero());
            m_town->addChild(bag, 129);
            // As its openers do.
            bag->setBagSelectByType(PnlBagLayer::kItemPage);
        }
        screen::seconds(1);
        return bag;
    }

    static int shownPage() { return screen::first<KvListScrollView>()->getListIndex(); }
    static int tipsShown() {
        auto* holder = screen::first<KvTipsLayer>();
        return holder ? (holder->getFirst() ? 1 : 0) + (holder->getSecond() ? 1 : 0) : 0;
    }
};

TEST_F(Bag, APageHasFourRowsAtLeastAndARowForEveryFourRecords) {
    const std::pair<size_t, int> cases[] = {{0, 4}, {1, 4}, {16, 4}, {17, 5}, {21, 6}};
    for (const auto& [records, rows] : cases) {
        EXPECT_EQ(PnlBagLayer::rowsFor(records), rows) << records;
    }
}

TEST_F(Bag, APlaceCostsTwoGoldForEachPlaceAbove59AtMost200) {
    const std::pair<uint32_t, uint32_t> cases[] = {{60, 2}, {100, 82}, {159, 200}, {160, 200}, {400, 200}, {30, 2}};
    for (const auto& [capacity, price] : cases) {
        EXPECT_EQ(PnlBagLayer::placePrice(capacity), price) << capacity;
    }
}

TEST_F(Bag, APlaceIsBoughtAfterConfirmingItsPriceAndTheReplyRaisesTheCount) {
    UserData* user = UserData::sharedInstance();
    user->bagCapacity = 100;
    user->bagUsed = 3;
    user->setGold(81);
    open();
    screen::tapNamed("BtnAddBag");
    EXPECT_TRUE(screen::shows("您的黄金不足，无法购买背包，是否充值？"));
    EXPECT_TRUE(m_line.sent.empty());
    screen::first<GoldGuideMessageBox>()->removeFromParent();

    user->setGold(82);
    screen::tapNamed("BtnAddBag");
    ASSERT_TRUE(screen::shows("花费82黄金扩充背包"));
    EXPECT_TRUE(m_line.sent.empty());
    screen::tapText("确定");
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kExpand}));

    reply(kExpand, Bytes().u32(82));
    EXPECT_EQ(user->getGold(), 0u);
    EXPECT_TRUE(screen::shows("3/101"));
}

TEST_F(Bag, PagesTurnByTheirButtonsAndByTheOpenersChoiceOfAValidPage) {
    PnlBagLayer* bag = open();
    screen::tapText("材料");
    screen::seconds(1);
    EXPECT_EQ(shownPage(), PnlBagLayer::kMaterialPage);
    for (const int invalid : {static_cast<int>(PnlBagLayer::kCardPage), -1, 9}) {
        bag->setBagSelectByType(invalid);
        screen::seconds(1);
        EXPECT_EQ(shownPage(), PnlBagLayer::kMaterialPage) << invalid;
    }
    bag->setBagSelectByType(PnlBagLayer::kEquipmentPage);
    screen::seconds(1);
    EXPECT_EQ(shownPage(), PnlBagLayer::kEquipmentPage);
    const auto* tab = dynamic_cast<KvSelectButton*>(screen::showing("装备")->getParent());
    EXPECT_TRUE(tab->getTurnOn());
}

TEST_F(Bag, SellingAsksWithTheCountNameAndSilverGainedAndSendsOnlyOnConfirming) {
    open();
    bagReply(1, 60, {{4, kEnergyPill, 3}});
    screen::tap(screen::first<BagItemButton>());
    ASSERT_EQ(tipsShown(), 1);
    screen::tapText("出售");
    EXPECT_TRUE(screen::shows("您将出售3个小还丹"));
    EXPECT_TRUE(screen::shows("可获得60银两"));
    EXPECT_TRUE(m_line.sent.empty());
    screen::tapText("确定");
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kSell}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{4, kEnergyPill, 3}));
}

TEST_F(Bag, AnEquipmentTipComparesWithTheWornPieceOutsideTheShopOnly) {
    package_equipment_t worn;
    worn.unique_id = 1;
    worn.item_id = kBlade;
    worn.level = 1;
    package_equipment_t carried;
    carried.unique_id = 9;
    carried.item_id = kBetterBlade;
    carried.level = 1;

    PnlBagLayer* bag = open();
    bagReply(1, 60, {}, {}, {carried});
    bag->setBagSelectByType(PnlBagLayer::kEquipmentPage);
    screen::seconds(1);
    // Nothing worn in the slot: the piece alone.
    screen::tap(screen::first<BagItemButton>(bag));
    EXPECT_EQ(tipsShown(), 1);
    screen::first<KvTipsLayer>()->removeFromParent();

    UserData::sharedInstance()->getHero()->addEquipItem(worn);
    screen::tap(screen::first<BagItemButton>(bag));
    EXPECT_EQ(tipsShown(), 2);
    EXPECT_TRUE(screen::shows("装备"));
    screen::first<KvTipsLayer>()->removeFromParent();

    bag->setShopMode(true);
    screen::tap(screen::first<BagItemButton>(bag));
    EXPECT_EQ(tipsShown(), 1);
    EXPECT_TRUE(screen::shows("出售"));
}

TEST_F(Bag, AChangeOfOneListRebuildsItsPageAndKeepsWhereItWasScrolled) {
    std::vector<package_item_t> materials;
    for (uint32_t key = 1; key <= 24; ++key) {
        materials.push_back({key, 20001, key});
    }
    PnlBagLayer* bag = open();
    bagReply(24, 60, {}, materials);
    bag->setBagSelectByType(PnlBagLayer::kMaterialPage);
    screen::seconds(1);
    KvVertScrollView* page = nullptr;
    for (engine::Node* up = screen::picturing("public/public_frame_1.png", bag); up && !page; up = up->getParent()) {
        page = dynamic_cast<KvVertScrollView*>(up);
    }
    ASSERT_NE(page, nullptr);
    page->setContentOffset({0, page->getContentOffset().y + 90});
    const float scrolled = page->getContentOffset().y;

    UserData::sharedInstance()->bagStuff().erase(24);
    UserData::sharedInstance()->increaseBag({25, 20001, 1});
    EXPECT_FLOAT_EQ(page->getContentOffset().y, scrolled);
}

} // namespace
