#include "Community/Village/VillageLayer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Services/Image.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/FarmMessages.h"
#include "Player/UserData.h"
#include "tests/render/GlContext.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Folders.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/Screen.h"

#include <filesystem>
#include <string>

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

/// The village, which the town never opens, drawn at the shapes of the phones.
class VillageLooks : public RoadTest, public testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        if (!gpu().ready) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        phone::use(GetParam());
    }
    void TearDown() override { phone::restore(); }

    /// Draws the running scene and keeps the picture under the name.
    engine::Image shoot(const std::string& name) {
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
        const engine::Size phone = GetParam();
        const std::string size =
            std::to_string(static_cast<int>(phone.width)) + "x" + std::to_string(static_cast<int>(phone.height));
        EXPECT_TRUE(shot.savePng((folder / (size + "-village-" + name + ".png")).string()));
        return shot;
    }
    static bool bare(engine::Rgba pixel) { return pixel.r == kBare.r && pixel.g == kBare.g && pixel.b == kBare.b; }
};

// The landscape and the far background fill the screen to its corners, with the farm's badge up.
TEST_P(VillageLooks, TheLandscapeFillsTheScreenWithTheFarmsBadgeUp) {
    // The item icons of the amounts row, as every scene of the game loads them.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
    UserData* user = UserData::sharedInstance();
    user->setyxb(125000);
    user->setGold(88);
    VillageLayer* village = VillageLayer::create();
    ASSERT_NE(village, nullptr);
    m_town->addChild(village, 129);
    cli_user_get_villa_state_out state;
    state.state = 2;
    replied(cmd::GET_VILLA_STATE, &state);
    const engine::Image shot = shoot("land");
    const uint32_t right = shot.width() - 1;
    const uint32_t bottom = shot.height() - 1;
    for (const auto& [x, y] :
         {std::pair{0u, 0u}, {right, 0u}, {0u, bottom}, {right, bottom}, {right / 2, bottom / 2}}) {
        EXPECT_FALSE(bare(shot.pixelAt(x, y))) << x << "," << y;
    }
    EXPECT_NE(screen::picturing("village/can_sow.png", village), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Phones, VillageLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));

} // namespace
