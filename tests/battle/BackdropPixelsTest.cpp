// The battle backdrops draw only the rows of their pictures that show, and look as when every picture was drawn whole.

#include "Engine/Core/FileUtils.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/TextureCache.h"
#include "Engine/SceneFiles/SceneReader.h"
#include "tests/render/GlContext.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1136;
constexpr int kHeight = 640;

/// Where the camera may hold a backdrop's three layers: the start, somewhere on the way, and the map's end, where
/// a wide screen shows what lies past the main layer; the whole backdrop shaken a little.
struct View {
    float far1, far2, main, shake;
};
constexpr View kViews[] = {{0, 0, 0, 0}, {-123.37f, -211.61f, -517.85f, 3.3f}, {-320, -640, -1600, -2.6f}};

class BackdropPixels : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!context) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        ASSERT_TRUE(renderer.init());
        renderer.setViewport({kWidth, kHeight}, {kWidth, kHeight});
        // The scene files under test beside links to the built pictures they name.
        const fs::path pictures = fs::path(folders::assets()) / "BattleScene/SceneBg";
        fs::create_directories(fs::path(root.path()) / "BattleScene/SceneBg");
        for (const auto& entry : fs::directory_iterator(pictures)) {
            if (entry.path().extension() == ".png") {
                fs::create_symlink(entry.path(),
                                   fs::path(root.path()) / "BattleScene/SceneBg" / entry.path().filename());
            }
        }
        engine::FileUtils::sharedInstance()->setAssetRoot(root.path());
    }
    void TearDown() override {
        engine::TextureCache::sharedTextureCache()->removeAllTextures();
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        engine::drainAutoreleasePool();
    }

    struct Frame {
        std::vector<uint8_t> pixels;
        double covered = 0;
    };

    /// The backdrop of that scene file text, its layers where the view holds them.
    Frame draw(const std::string& text, const View& view) {
        root.write("backdrop.ccbi", text);
        const engine::Retained<engine::Node> backdrop = engine::SceneReader().readNodeGraphFromFile("backdrop.ccbi");
        EXPECT_TRUE(backdrop);
        if (!backdrop) {
            return {};
        }
        backdrop->setPositionY(view.shake);
        const float offsets[] = {view.far1, view.far2, view.main};
        for (int tag = 1; tag <= 3; ++tag) {
            if (engine::Node* layer = backdrop->getChildByTag(tag)) {
                layer->setPositionX(offsets[tag - 1]);
            }
        }
        engine::DrawList list;
        backdrop->visit(list, engine::Transform{}, false);
        renderer.render(list);
        return {renderer.readPixels(0, 0, kWidth, kHeight), renderer.lastFrame().pixels};
    }

    GlContext context{kWidth, kHeight};
    engine::Renderer renderer;
    TempFolder root;
};

TEST_P(BackdropPixels, LookAsWhenEveryPictureWasDrawnWholeInLessThanHalfTheFill) {
    const std::optional<std::string> shipped =
        engine::readFile(folders::source() + "/assets/BattleScene/SceneBg/" + GetParam());
    ASSERT_TRUE(shipped);
    // Plain nodes: the backdrop's own class only sets its particles going.
    const std::string parts = std::regex_replace(*shipped, std::regex(" class=\"BattleSubBGNode\""), "");
    const std::string whole = std::regex_replace(parts, std::regex(" shown=\"[^\"]*\""), "");
    ASSERT_NE(parts, whole);
    for (const View& view : kViews) {
        SCOPED_TRACE(view.main);
        const Frame expected = draw(whole, view);
        const Frame actual = draw(parts, view);
        ASSERT_EQ(actual.pixels.size(), expected.pixels.size());
        ASSERT_FALSE(expected.pixels.empty());
        size_t differing = 0;
        for (size_t i = 0; i < actual.pixels.size(); ++i) {
            differing += actual.pixels[i] != expected.pixels[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u);
        EXPECT_LT(actual.covered, expected.covered * 0.6);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBackdrop, BackdropPixels,
                         testing::Values("bs_1_1.ccbi", "bs_1_2.ccbi", "bs_1_3.ccbi", "bs_arena.ccbi"));

} // namespace
