/*
 * Draws the prestige hub over the town at three phone shapes and reads back the pixel at the
 * picture's middle on each tab. SetUp sets the shape, the test feeds the hub its title reply and
 * switches tabs, and shoot() turns the scene into a named picture. The hub counts as drawn when
 * that pixel differs from kBare, the colour handed to the shot.
 */
#include "Community/Prestige/PnlMainPrestigeLayer.h"
#include "Engine/Scene/Director.h"
#include "Global.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/PrestigeMessages.h"
#include "tests/render/ScreenShot.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/Screen.h"

#include <string>

namespace {

constexpr engine::Rgba kBare{255, 0, 255, 255};

/// The prestige hub, which the town never opens, drawn on its two tabs at the shapes of the phones.
class PrestigeLooks : public RoadTest, public testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        if (!screen_shot::ready()) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        phone::use(GetParam());
    }
    // Runs after a skipped SetUp too, so restore() must also cope when no shape was set.
    void TearDown() override { phone::restore(); }

    /// Draws the running scene and keeps the picture under the name; the colour at the screen's middle.
    static engine::Rgba shoot(const std::string& name) {
        const engine::Size visible = engine::Director::sharedDirector()->getWinSize();
        // The size leads the name, so the shapes don't overwrite one another: 960 by 640 gives
        // "960x640-prestige-titles".
        const std::string size =
            std::to_string(static_cast<int>(visible.width)) + "x" + std::to_string(static_cast<int>(visible.height));
        const engine::Image shot = screen_shot::take(size + "-prestige-" + name, kBare);
        return shot.pixelAt(shot.width() / 2, shot.height() / 2);
    }
};

TEST_P(PrestigeLooks, TheHubCoversTheScreensMiddleOnBothTabs) {
    PnlMainPrestigeLayer* hub = PnlMainPrestigeLayer::open(m_town);
    ASSERT_NE(hub, nullptr);
    m_town->addChild(hub, 129);
    cli_user_get_prestige_title_out title;
    title.title = 1;
    replied(cmd::GET_PRESTIGE_TITLE, &title);
    const engine::Rgba titles = shoot("titles");
    // Fails only when red, green and blue all match; alpha isn't compared.
    EXPECT_FALSE(titles.r == kBare.r && titles.g == kBare.g && titles.b == kBare.b);
    ASSERT_TRUE(screen::tapText("江湖声望"));
    const engine::Rgba dice = shoot("dice");
    EXPECT_FALSE(dice.r == kBare.r && dice.g == kBare.g && dice.b == kBare.b);
}

INSTANTIATE_TEST_SUITE_P(Phones, PrestigeLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));

} // namespace
