/*
 * Checks the aptitude screen: its pages of partner rows, the two panels that compare a chosen
 * partner's level with the next, and the way from a row to the upgrade dialog. The partners have
 * to be carried before the screen opens, as its rows are built from them. Tapping a row fills both
 * panels, and the tests compare their texts with values worked out from the same partner and
 * configuration. Rows read the aptitude in hundreds, so 300 is shown as +3.
 */
#include "Community/Partner/PnlAptitudeMainLayer.h"
#include "Community/Partner/PnlAptitudePanel.h"
#include "Community/Partner/PnlTravelScrollItem.h"
#include "Community/Partner/PnlUpgradeLayer.h"
#include "Config/GameData.h"
#include "Engine/Scene/Director.h"
#include "Player/UserData.h"
#include "tests/partnercare/PartnerFixture.h"
#include "tests/support/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTang = 1001;
constexpr int kXiao = 1002;

class Aptitude : public PartnerTest {
protected:
    PnlAptitudeMainLayer* open() { return show(PnlAptitudeMainLayer::open()); }
    // Collects the rows by type while walking the scene. The callback returns true after a match
    // as well, so the walk goes on to the rows that follow.
    static std::vector<PnlTravelScrollItem*> rows(engine::Node* under) {
        std::vector<PnlTravelScrollItem*> found;
        engine::search::walkVisible(under, [&found](engine::Node* node, int) {
            if (auto* row = dynamic_cast<PnlTravelScrollItem*>(node)) {
                found.push_back(row);
            }
            return true;
        });
        return found;
    }
    static std::vector<PnlAptitudePanel*> panels(engine::Node* under) {
        std::vector<PnlAptitudePanel*> found;
        engine::search::walkVisible(under, [&found](engine::Node* node, int) {
            if (auto* panel = dynamic_cast<PnlAptitudePanel*>(node)) {
                found.push_back(panel);
            }
            return true;
        });
        // The order of the walk says nothing about the layout, so the panels are sorted by their x
        // in world space, which compares correctly even under different parents. Index 0 is then
        // the left panel with the present level, and index 1 the right one with the next.
        std::ranges::sort(found, {}, [](const engine::Node* panel) { return panel->convertToWorldSpace({}).x; });
        return found;
    }
    static std::string text(const char* member, engine::Node* under) {
        const engine::Node* node = screen::named(member, under);
        return node ? std::string(node->getDisplayedText()) : "(none)";
    }
};

TEST_F(Aptitude, NinePartnersMakeThreePagesAndTheTopLevelCannotAdvance) {
    // The shipped table has two partners; copies stand in for nine.
    for (int i = 0; i < 9; ++i) {
        // The first partner alone is at the top level 30, written 3000; the other eight are at
        // level 12.
        carry(i % 2 ? kXiao : kTang, 5 + i, 0)->aptitude = i == 0 ? 3000 : 1200;
    }
    PnlAptitudeMainLayer* screenLayer = open();
    ASSERT_NE(screenLayer, nullptr);
    // A row's parent is its page, and the page's parent holds the pages.
    engine::Node* pages = screen::first<PnlTravelScrollItem>(screenLayer)->getParent()->getParent();
    ASSERT_EQ(pages->getChildren().size(), 3u);
    // Four rows fit a page, so nine partners split into 4, 4 and 1.
    EXPECT_EQ(pages->getChildren()[2]->getChildren().size(), 1u);
    EXPECT_EQ(pages->getChildren()[1]->getPosition(), engine::Point(876, -5));
    // The checks in the loop run just for a disabled button. Without this flag the test would pass
    // even if no button were disabled.
    bool sawTop = false;
    for (const auto& page : pages->getChildren()) {
        for (const auto& child : page->getChildren()) {
            auto* row = dynamic_cast<PnlTravelScrollItem*>(child.get());
            auto* button = row ? screen::named<engine::Button>("BtnTravel", row) : nullptr;
            if (button && !button->isEnabled()) {
                sawTop = true;
                EXPECT_EQ(button->getTitleForState(engine::Button::State::Disabled), "已满级");
                EXPECT_EQ(text("LblNum", row), "+30");
            }
        }
    }
    EXPECT_TRUE(sawTop);
}

TEST_F(Aptitude, AChosenPartnerShowsHisLevelAndTheNextWithTheirShares) {
    PartnerData* tang = carry(kTang, 10, 1);
    tang->aptitude = 300;
    PartnerData* xiao = carry(kXiao, 10, 0);
    xiao->aptitude = 2000;
    PnlAptitudeMainLayer* screenLayer = open();
    ASSERT_NE(screenLayer, nullptr);
    const float growth = GameData::getPartnerConf(kTang)->aptitude_fac;
    const std::vector<PnlTravelScrollItem*> shown = rows(screenLayer);
    ASSERT_EQ(shown.size(), 2u);
    // The row is looked up by the partner's name, so the test does not depend on the order in
    // which the screen sorts its rows.
    const auto row = std::ranges::find_if(shown, [](engine::Node* r) { return text("LblName", r) == "唐婉"; });
    ASSERT_NE(row, shown.end());
    screen::tapNamed("RowBackground", *row);
    std::vector<PnlAptitudePanel*> both = panels(screenLayer);
    ASSERT_EQ(both.size(), 2u);
    // Brings the base attributes up to date before getMaxHp() is used for the expected value
    // below.
    tang->refreshBaseAttr();
    const int now = PnlAptitudeMainLayer::aptitudePercent(3, growth);
    const int next = PnlAptitudeMainLayer::aptitudePercent(4, growth);
    EXPECT_EQ(now, static_cast<int>(3 * growth * 100));
    EXPECT_EQ(text("LblAptitudeTitle", both[0]), "+3");
    EXPECT_EQ(text("LblAptitudeTitle", both[1]), "+4");
    EXPECT_EQ(text("LblHpRate", both[0]), engine::format("(%d%%)", now));
    EXPECT_EQ(text("LblCritRate", both[1]), engine::format("(%d%%)", next));
    // The bonus is taken from the whole percent, not from the raw growth, and the product is cut
    // to an integer. A maximum of 200 with 25 percent would show 250.
    EXPECT_EQ(text("LblHp", both[0]), std::to_string(static_cast<int>(tang->getMaxHp() * (now / 100.0 + 1))));
    // At level 20 the next panel shows the same level.
    const auto other = std::ranges::find_if(shown, [](engine::Node* r) { return text("LblName", r) == "萧峰"; });
    // The panels found earlier are read again after this tap: a new choice refills the same two
    // panels and moves the selection off the first row.
    screen::tapNamed("RowBackground", *other);
    EXPECT_EQ(text("LblAptitudeTitle", both[0]), "+20");
    EXPECT_EQ(text("LblAptitudeTitle", both[1]), "+20");
    EXPECT_FALSE((*row)->getSelected());
    EXPECT_TRUE((*other)->getSelected());
}

TEST_F(Aptitude, TheGrowthShareIsTheLevelTimesTheGrowthInWholePercent) {
    // 3 * 0.05 * 100 gives 15. The result is cut, not rounded, so any fraction of a percent is
    // lost. Level 0 gives no share whatever the growth.
    EXPECT_EQ(PnlAptitudeMainLayer::aptitudePercent(3, 0.05f), 15);
    EXPECT_EQ(PnlAptitudeMainLayer::aptitudePercent(0, 1.1f), 0);
}

TEST_F(Aptitude, TheAdvanceButtonOpensTheAdvancementForItsPartner) {
    // The dialog reads this value as plain level 3, which is where its 40% comes from.
    carry(kTang, 10, 1)->aptitude = 3;
    PnlAptitudeMainLayer* screenLayer = open();
    ASSERT_NE(screenLayer, nullptr);
    screen::tapNamed("BtnTravel", screen::first<PnlTravelScrollItem>(screenLayer));
    // The dialog is a direct child of the screen and is found by its tag; the cast also proves
    // that the right kind of layer was opened.
    auto* dialog = dynamic_cast<PnlUpgradeLayer*>(screenLayer->getChildByTag(PnlAptitudeMainLayer::kUpgradeTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text("LblName", dialog), "唐婉");
    EXPECT_EQ(text("LblRate", dialog), "40%");
}

class AptitudeLooks : public PartnerLooks {};

TEST_P(AptitudeLooks, FivePartnersWithTheFirstChosen) {
    for (int i = 0; i < 5; ++i) {
        // The aptitudes run 200, 301, 402, 503, 604 and the levels 8, 11, 14, 17, 20, so the rows
        // in the picture can be told apart. Five partners also need a second page.
        carry(i % 2 ? kXiao : kTang, 8 + 3 * i, 0)->aptitude = static_cast<uint32_t>(100 * (i + 2) + i);
    }
    PnlAptitudeMainLayer* screenLayer = show(PnlAptitudeMainLayer::open());
    ASSERT_NE(screenLayer, nullptr);
    screen::tapNamed("RowBackground", screen::first<PnlTravelScrollItem>(screenLayer));
    shoot("partner-aptitude");
}

INSTANTIATE_TEST_SUITE_P(Screens, AptitudeLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));

} // namespace
