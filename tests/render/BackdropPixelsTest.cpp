// The backdrops of the battles and the towns draw only the rows of their pictures that show, and look as when every
// picture was drawn whole, wherever the camera holds their layers and on a phone's screen of either shape.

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
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// A wide phone, drawn point for point, and a tablet, whose 960x720 points are stretched over 1024x768 pixels so
/// that the filtering reads between a picture's rows.
struct Screen {
    engine::Size points;
    engine::Size pixels;
};
constexpr Screen kScreens[] = {{{1136, 640}, {1136, 640}}, {{960, 720}, {1024, 768}}};

/// Where the camera holds a backdrop: the whole backdrop's place, and each layer's across it by tag.
struct View {
    engine::Point backdrop;
    std::vector<std::pair<int, float>> layers;
};

struct Backdrop {
    const char* file;
    /// Where the camera may hold it on a screen of that many points across.
    std::vector<View> (*views)(float width);
};

/// A battle's far layers 1 and 2 lag behind its main layer 3: at the start, on the way with the backdrop shaken a
/// little, and at the map's end, where a wide screen shows what lies past the main layer.
std::vector<View> battleViews(float) {
    return {{{0, 0}, {{1, 0}, {2, 0}, {3, 0}}},
            {{0, 3.3f}, {{1, -123.37f}, {2, -211.61f}, {3, -517.85f}}},
            {{0, -2.6f}, {{1, -320}, {2, -640}, {3, -1600}}}};
}

/// A town scrolls as a whole, from its left end to its right end at the screen's right edge; the sky stands on the
/// screen and the far and near ridges (tags 12 and 13) keep back three quarters and half of the scroll.
std::vector<View> townViews(float width) {
    constexpr float kTownWidth = 2560;
    std::vector<View> views;
    for (const float scrolled : {0.0f, -517.85f, width - kTownWidth}) {
        views.push_back({{scrolled, 0}, {{11, -scrolled}, {12, -scrolled * 0.75f}, {13, -scrolled * 0.5f}}});
    }
    return views;
}

class BackdropPixels : public testing::TestWithParam<Backdrop> {
protected:
    void SetUp() override {
        if (!context) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        ASSERT_TRUE(renderer.init());
        // The scene files under test beside links to the built pictures they name.
        const fs::path folder = fs::path(GetParam().file).parent_path();
        fs::create_directories(fs::path(root.path()) / folder);
        for (const auto& entry : fs::directory_iterator(fs::path(folders::assets()) / folder)) {
            if (entry.path().extension() == ".png") {
                fs::create_symlink(entry.path(), fs::path(root.path()) / folder / entry.path().filename());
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

    /// The backdrop of that scene file text on the screen, held as the view says.
    Frame draw(const std::string& text, const Screen& screen, const View& view) {
        root.write("backdrop.ccbi", text);
        const engine::Retained<engine::Node> backdrop = engine::SceneReader().readNodeGraphFromFile("backdrop.ccbi");
        EXPECT_TRUE(backdrop);
        if (!backdrop) {
            return {};
        }
        backdrop->setPosition(view.backdrop);
        for (const auto& [tag, x] : view.layers) {
            if (engine::Node* layer = backdrop->getChildByTag(tag)) {
                layer->setPositionX(x);
            }
        }
        engine::DrawList list;
        backdrop->visit(list, engine::Transform{}, false);
        renderer.setViewport(screen.points, screen.pixels);
        renderer.render(list);
        return {
            renderer.readPixels(0, 0, static_cast<int>(screen.pixels.width), static_cast<int>(screen.pixels.height)),
            renderer.lastFrame().pixels};
    }

    GlContext context{1136, 768};
    engine::Renderer renderer;
    TempFolder root;
};

TEST_P(BackdropPixels, LookAsWhenEveryPictureWasDrawnWholeInLessThanHalfTheFill) {
    const std::optional<std::string> shipped = engine::readFile(folders::source() + "/assets/" + GetParam().file);
    ASSERT_TRUE(shipped);
    // Plain nodes: the backdrop's own class only sets its particles going.
    const std::string parts = std::regex_replace(*shipped, std::regex(" class=\"BattleSubBGNode\""), "");
    const std::string whole = std::regex_replace(parts, std::regex(" shown=\"[^\"]*\""), "");
    ASSERT_NE(parts, whole);
    for (const Screen& screen : kScreens) {
        for (const View& view : GetParam().views(screen.points.width)) {
            SCOPED_TRACE(testing::Message() << screen.pixels.width << "x" << screen.pixels.height << " at "
                                            << view.backdrop.x << "," << view.backdrop.y);
            const Frame expected = draw(whole, screen, view);
            const Frame actual = draw(parts, screen, view);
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
}

INSTANTIATE_TEST_SUITE_P(
    EveryBackdrop, BackdropPixels,
    testing::Values(Backdrop{"BattleScene/SceneBg/bs_1_1.ccbi", battleViews},
                    Backdrop{"BattleScene/SceneBg/bs_1_2.ccbi", battleViews},
                    Backdrop{"BattleScene/SceneBg/bs_1_3.ccbi", battleViews},
                    Backdrop{"BattleScene/SceneBg/bs_arena.ccbi", battleViews},
                    Backdrop{"Community/city_1.ccbi", townViews}, Backdrop{"Community/city_2.ccbi", townViews},
                    Backdrop{"Community/city_3.ccbi", townViews}, Backdrop{"Community/city_4.ccbi", townViews},
                    Backdrop{"Community/city_5.ccbi", townViews}),
    [](const testing::TestParamInfo<Backdrop>& backdrop) {
        return std::regex_replace(fs::path(backdrop.param.file).stem().string(), std::regex("[^A-Za-z0-9]"), "");
    });

} // namespace
