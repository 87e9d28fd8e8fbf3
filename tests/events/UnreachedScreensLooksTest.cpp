/*
 * Draws event screens at three phone sizes and checks the pictures by their pixels and the node
 * tree by its names and texts. Setup skips the test when no GL context can be had and otherwise
 * takes on the phone's size, which teardown gives back. A test puts its screen on the town, sets
 * the state or plays the reply it needs, and shoots the scene over a glaring clear colour. A pixel
 * that still has that colour was painted by nothing, which is how holes in a screen are found.
 */
#include "Community/Bonus/PnlBookedItem.h"
#include "Community/Pot/PnlPotPrizeLayer.h"
#include "Community/StartServer/PnlDoubleWindow.h"
#include "Community/Village/VillageLayer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/NodeSearch.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Services/Image.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/FarmMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/render/ScreenShot.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/Screen.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

// Full red and blue with no green, a colour the checks take to mean that nothing was drawn there.
constexpr engine::Rgba kBare{255, 0, 255, 255};

/// The screens of the events that the town never opens, drawn at the shapes of the phones.
class UnreachedLooks : public RoadTest, public testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        if (!screen_shot::ready()) {
            // The skip returns from here at once, so the phone's size is left untouched and the
            // test body does not run.
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        phone::use(GetParam());
        // The item icons, as every scene of the game loads them.
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
    }
    // GoogleTest calls this after a skipped setup as well, so restoring must also work when no
    // phone was taken on.
    void TearDown() override { phone::restore(); }

    /// Draws the running scene and keeps the picture under the name, after the phone's size.
    static engine::Image shoot(const std::string& name) {
        // The size goes into the name, as in 960x640-village, so that the runs of one test do not
        // overwrite each other's picture.
        const engine::Size phone = GetParam();
        return screen_shot::take(std::to_string(static_cast<int>(phone.width)) + "x" +
                                     std::to_string(static_cast<int>(phone.height)) + "-" + name,
                                 kBare);
    }
    // Alpha is left out, so the colour counts as bare whatever its opacity.
    static bool bare(engine::Rgba pixel) { return pixel.r == kBare.r && pixel.g == kBare.g && pixel.b == kBare.b; }
    /// The pixel at a point of the screen in design points, counted from the lower left as the scene counts.
    static engine::Rgba at(const engine::Image& shot, engine::Point point) {
        const engine::Size visible = engine::Director::sharedDirector()->getWinSize();
        // The picture may have more or fewer pixels than the design has points; one scale from the
        // widths serves both axes.
        const float scale = static_cast<float>(shot.width()) / visible.width;
        // Image rows count from the top, so y is turned over. At scale 1 on a 640 high screen, y
        // 320 becomes row 319 and y 0 the last row, 639. The point must lie below the top edge: at
        // y 640 the row would be 0 less 1 and wrap around.
        return shot.pixelAt(static_cast<uint32_t>(point.x * scale),
                            static_cast<uint32_t>((visible.height - point.y) * scale) - 1);
    }
};

// The landscape and the far background fill the screen to its corners, with the farm's badge up.
TEST_P(UnreachedLooks, TheVillageFillsTheScreenWithTheFarmsBadgeUp) {
    UserData* user = UserData::sharedInstance();
    user->setyxb(125000);
    user->setGold(88);
    VillageLayer* village = VillageLayer::create();
    ASSERT_NE(village, nullptr);
    m_town->addChild(village, 129);
    cli_user_get_villa_state_out state;
    state.state = 2;
    // The reply must come before the shot: state 2 is what brings up the badge looked for at the
    // end.
    replied(cmd::GET_VILLA_STATE, &state);
    const engine::Image shot = shoot("village");
    const uint32_t right = shot.width() - 1;
    const uint32_t bottom = shot.height() - 1;
    // The four corner pixels and the middle one; a background too small for this phone's shape
    // would leave a corner bare.
    for (const auto& [x, y] :
         {std::pair{0u, 0u}, {right, 0u}, {0u, bottom}, {right, bottom}, {right / 2, bottom / 2}}) {
        EXPECT_FALSE(bare(shot.pixelAt(x, y))) << x << "," << y;
    }
    EXPECT_NE(screen::picturing("village/can_sow.png", village), nullptr);
}

TEST_P(UnreachedLooks, TheRecruitWindowMarksTheRecruitedPartners) {
    UserDataEx::shareInstance()->serverStartDay = 1;
    UserDataEx::shareInstance()->serverStartFlags = 0b01011;
    PnlDoubleWindow* window = PnlDoubleWindow::open(m_town);
    ASSERT_NE(window, nullptr);
    m_town->addChild(window, 129);
    const engine::Image shot = shoot("recruit-window");
    const engine::Size visible = engine::Director::sharedDirector()->getWinSize();
    EXPECT_FALSE(bare(at(shot, {visible.width / 2, visible.height / 2})));
    // The search runs over the whole scene. The flags 0b01011 have three partners recruited, so
    // three marks are due.
    EXPECT_EQ(screen::every(engine::search::By::Picture, "Bonus/have_get.png").size(), 3u);
}

TEST_P(UnreachedLooks, TheJarPrizeBrowserShowsOneLevelAtATime) {
    PnlPotPrizeLayer* browser = PnlPotPrizeLayer::open();
    ASSERT_NE(browser, nullptr);
    m_town->addChild(browser, 129);
    Stage::frames(1);
    ASSERT_TRUE(screen::tapNamed("BtnPotLeft"));
    // The browser gets half a second to change over before the text of the second level is looked
    // for.
    screen::seconds(0.5);
    EXPECT_TRUE(screen::shows("二级罐子可获得以下物品"));
    const engine::Image shot = shoot("jar-prize-browser");
    const engine::Size visible = engine::Director::sharedDirector()->getWinSize();
    EXPECT_FALSE(bare(at(shot, {visible.width / 2, visible.height / 2})));
}

// Signed, today's and a plain day, side by side across the screen's middle.
TEST_P(UnreachedLooks, TheDayCellsShowTheirSealTheirGlowAndTheirNumber) {
    const engine::Size visible = engine::Director::sharedDirector()->getWinSize();
    const struct {
        int day;
        bool today;
        bool booked;
    } days[] = {{1, false, true}, {2, true, false}, {3, false, false}};
    // The calendar's page behind them.
    constexpr engine::Rgba kPage{52, 38, 26, 255};
    // The page lies at order 128, just under the cells at 129, so wherever a cell paints nothing
    // the pixel has exactly the page's colour.
    m_town->addChild(engine::LayerColor::create(kPage), 128);
    std::vector<engine::Point> middles;
    for (size_t i = 0; i < std::size(days); ++i) {
        PnlBookedItem* cell = PnlBookedItem::open(m_town);
        ASSERT_NE(cell, nullptr);
        cell->setItem(days[i].day, days[i].today, days[i].booked, true);
        // Cells are placed by their lower left corner, 120 points apart, with the middle 48 points
        // in. The middles fall 120 left of the screen's centre, on it and 120 right: 360, 480 and
        // 600 on a 960 wide screen.
        const engine::Point corner{visible.width / 2 - 168 + 120 * static_cast<float>(i), visible.height / 2 - 48};
        cell->setPosition(corner);
        m_town->addChild(cell, 129);
        middles.push_back({corner.x + 48, corner.y + 48});
    }
    const engine::Image shot = shoot("sign-in-days");
    // The comparison is exact, so even a faint glow over the page counts as drawn.
    const auto page = [&](engine::Point point) {
        const engine::Rgba pixel = at(shot, point);
        return pixel.r == kPage.r && pixel.g == kPage.g && pixel.b == kPage.b;
    };
    EXPECT_FALSE(page(middles[0])) << "the seal";
    EXPECT_FALSE(page(middles[1])) << "the glow";
    EXPECT_TRUE(page(middles[2])) << "a plain day shows only its number";
    EXPECT_TRUE(screen::shows("3"));
}

// The sizes have three different shapes, 3:2, about 16:9 and 4:3, and every test above runs once
// for each.
INSTANTIATE_TEST_SUITE_P(Phones, UnreachedLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));

} // namespace
