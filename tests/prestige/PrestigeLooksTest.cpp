#include "Community/Prestige/PnlMainPrestigeLayer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Image.h"
#include "Global.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/PrestigeMessages.h"
#include "tests/render/GlContext.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Folders.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/Screen.h"

#include <filesystem>

namespace {

constexpr engine::Rgba kBare{255, 0, 255, 255};

/// One hidden window for every picture of the run, as large as the largest screen: textures belong to it.
struct Gpu {
    GlContext context{1136, 768};
    engine::Renderer renderer;
    bool ready = context && renderer.init();
};

Gpu& gpu() {
    static Gpu* shared = new Gpu;
    return *shared;
}

/// The prestige hub, which the town never opens, drawn on its two tabs at the shapes of the phones.
class PrestigeLooks : public RoadTest, public testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        if (!gpu().ready) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        phone::use(GetParam());
    }
    void TearDown() override { phone::restore(); }

    /// Draws the running scene and keeps the picture under the name; the colour at the screen's middle.
    engine::Rgba shoot(const std::string& name) {
        Stage::frames(1);
        const engine::Size visible = engine::Director::sharedDirector()->getWinSize();
        const int width = static_cast<int>(visible.width);
        const int height = static_cast<int>(visible.height);
        gpu().renderer.setViewport(visible, visible);
        gpu().renderer.render(engine::Director::sharedDirector()->frameDrawList(), kBare);
        engine::Image shot(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
        shot.pixels() = gpu().renderer.readPixels(0, 0, width, height);
        const std::filesystem::path folder = std::filesystem::path(folders::build()) / "shots";
        std::filesystem::create_directories(folder);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        EXPECT_TRUE(shot.savePng((folder / (size + "-prestige-" + name + ".png")).string()));
        return shot.pixelAt(static_cast<uint32_t>(width / 2), static_cast<uint32_t>(height / 2));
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
    EXPECT_FALSE(titles.r == kBare.r && titles.g == kBare.g && titles.b == kBare.b);
    ASSERT_TRUE(screen::tapText("江湖声望"));
    const engine::Rgba dice = shoot("dice");
    EXPECT_FALSE(dice.r == kBare.r && dice.g == kBare.g && dice.b == kBare.b);
}

INSTANTIATE_TEST_SUITE_P(Phones, PrestigeLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));

} // namespace
