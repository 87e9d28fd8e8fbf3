#include "Community/CmtHero.h"
#include "Community/PnlCommunityHeroSprite.h"
#include "VisibleRect.h"
#include "tests/render/ScreenShot.h"
#include "tests/support/PhoneScreen.h"
#include "tests/town/TownFixture.h"

#include <string>

namespace {

constexpr engine::Rgba kBare{255, 0, 255, 255};

bool isBare(engine::Rgba colour) {
    return colour.r == kBare.r && colour.g == kBare.g && colour.b == kBare.b;
}

} // namespace

/// The town drawn at the shapes of the phones the game runs on, with the camera at both ends of the town.
class TownLooks : public TownTest, public testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        if (!screen_shot::ready()) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
    }
    void TearDown() override { phone::restore(); }

    /// Draws the running scene at the visible size and keeps the picture under the name.
    static engine::Image shoot(const std::string& name) { return screen_shot::take("town-" + name, kBare); }
};

TEST_P(TownLooks, TheBackdropCoversTheWholeScreenAtEitherEndOfTheTown) {
    const engine::Size frame = GetParam();
    phone::use(frame);
    ASSERT_NE(openTown(), nullptr);
    // The portrait stands in the top left corner of every screen shape, over the backdrop.
    PnlCommunityHeroSprite* portrait = PnlCommunityHeroSprite::open();
    ASSERT_NE(portrait, nullptr);
    portrait->setAnchorPoint({0, 1});
    portrait->setPosition(VisibleRect::leftTop());
    m_town->addChild(portrait);
    const std::string size =
        std::to_string(static_cast<int>(frame.width)) + "x" + std::to_string(static_cast<int>(frame.height));
    for (const bool rightEnd : {false, true}) {
        CmtHero* hero = m_map->getHero();
        hero->setPosition(rightEnd ? m_map->getMapWidth() - 150 : 150, 150);
        hero->playstand();
        Stage::frames(2);
        const engine::Image shot = shoot(size + (rightEnd ? "-right" : "-left"));
        const uint32_t width = shot.width();
        const uint32_t height = shot.height();
        int bare = 0;
        for (uint32_t y = 0; y < height; y += 4) {
            bare += isBare(shot.pixelAt(0, y)) + isBare(shot.pixelAt(width - 1, y));
        }
        for (uint32_t x = 0; x < width; x += 4) {
            bare += isBare(shot.pixelAt(x, 0)) + isBare(shot.pixelAt(x, height - 1));
        }
        EXPECT_EQ(bare, 0) << size << (rightEnd ? " at the right end" : " at the left end");
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, TownLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));
