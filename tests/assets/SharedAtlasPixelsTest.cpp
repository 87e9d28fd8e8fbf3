// A battle's crowd drawn from the atlas that its monsters' sheets share, with the shadows and the damage numbers that
// join them and leave out their clear borders, against the same crowd drawn from sheets of their own, the plain
// shadow, and each digit and the minus sign whole from pictures of their own.

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Scene/TextureCache.h"
#include "tests/render/GlContext.h"
#include "tests/support/Folders.h"
#include "tools/assets/AssetBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr int kUnits = 48;
constexpr int kNumbers = 24;

/// The standing sheets of the crowd's two monsters, built from the game's sources with the atlas they share taken
/// out, so that each makes its own texture as every sheet did before sheets shared atlases.
std::string buildSeparateSheets(const TempFolder& sources, const TempFolder& output) {
    const fs::path from = fs::path(folders::source()) / "assets";
    fs::copy(from / "lib", fs::path(sources.path()) / "lib", fs::copy_options::recursive);
    for (const char* sheet : {"action/monster_101_stay.sheet", "action/monster_103_stay.sheet"}) {
        const std::optional<std::string> text = engine::readFile((from / sheet).string());
        if (!text) {
            return std::string("cannot read ") + sheet;
        }
        sources.write(sheet, std::regex_replace(*text, std::regex(" atlas=\"[^\"]*\""), ""));
    }
    const assets::AssetBuilder::Report report = assets::AssetBuilder(sources.path(), output.path(), 4).run();
    return report.succeeded() ? std::string() : report.problems.front();
}

/// How one unit and one number look in either layout.
struct Look {
    std::function<engine::Sprite*(int monster)> shadow;
    std::function<engine::Sprite*(int monster, int frame)> body;
    std::function<engine::Node*(const std::string& digits, uint8_t opacity)> number;
};

/// The crowd as a battle lays it out: shadows under overlapping bodies at fractional places, some turned, then the
/// numbers over them, scaled and faded as they rise.
engine::Node* crowd(const Look& look) {
    engine::Node* root = engine::Node::create();
    for (int i = 0; i < kUnits; ++i) {
        const int monster = i % 2 ? 103 : 101;
        engine::Node* unit = engine::Node::create();
        unit->setPosition(static_cast<float>(i) * 19.37f - 40, 150 + static_cast<float>(i % 5) * 7.3f);
        engine::Sprite* shadow = look.shadow(monster);
        shadow->setPosition(0, -100);
        unit->addChild(shadow, -1);
        engine::Sprite* body = look.body(monster, 1 + (i * 7) % 40);
        body->setFlipX(i % 3 == 0);
        unit->addChild(body);
        root->addChild(unit);
    }
    for (int i = 0; i < kNumbers; ++i) {
        engine::Node* number = look.number(std::to_string(100 + i * 37), static_cast<uint8_t>(255 - i * 5));
        number->setAnchorPoint(engine::kAnchorLeft);
        number->setPosition(static_cast<float>(i) * 37.7f + 11.3f, 330 + static_cast<float>(i % 4) * 9.6f);
        number->setScale(1.2f + static_cast<float>(i % 3) * 0.15f);
        root->addChild(number);
    }
    return root;
}

engine::Node* number(engine::Node* digits, engine::Sprite* minus, uint8_t opacity) {
    digits->setOpacity(opacity);
    minus->setOpacity(opacity);
    minus->setAnchorPoint(engine::kAnchorRight);
    minus->setPosition(0, 14);
    digits->addChild(minus);
    return digits;
}

/// Digits as the character map draws them, but each cell a whole picture of its own: what the label drew before it
/// left out its cells' clear borders.
engine::Node* wholeCells(const std::string& digits, const char* picture, uint8_t opacity) {
    engine::Node* label = engine::Node::create();
    label->setContentSize({static_cast<float>(digits.size()) * 24, 28});
    engine::Texture* cells = engine::TextureCache::sharedTextureCache()->addImage(picture);
    for (size_t i = 0; i < digits.size(); ++i) {
        engine::Sprite* cell =
            engine::Sprite::createWithTexture(cells, {static_cast<float>(digits[i] - '0') * 24, 0, 24, 28});
        cell->setAnchorPoint({});
        cell->setPosition(static_cast<float>(i) * 24, 0);
        cell->setOpacity(opacity);
        label->addChild(cell);
    }
    return label;
}

class SharedAtlasPixels : public testing::Test {
protected:
    void SetUp() override {
        if (!context) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        ASSERT_TRUE(renderer.init());
        renderer.setViewport({kWidth, kHeight}, {kWidth, kHeight});
    }
    void TearDown() override {
        engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        engine::TextureCache::sharedTextureCache()->removeAllTextures();
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        engine::drainAutoreleasePool();
    }

    std::vector<uint8_t> draw(engine::Node* root) {
        engine::DrawList list;
        root->visit(list, engine::Transform{}, false);
        renderer.render(list);
        return renderer.readPixels(0, 0, kWidth, kHeight);
    }

    GlContext context{kWidth, kHeight};
    engine::Renderer renderer;
};

TEST_F(SharedAtlasPixels, ACrowdLooksTheSameAsFromSheetsOfItsOwnInFarFewerDrawCalls) {
    const TempFolder sources;
    const TempFolder separate;
    const std::string problem = buildSeparateSheets(sources, separate);
    ASSERT_EQ(problem, "");
    engine::FileUtils* files = engine::FileUtils::sharedInstance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    const auto frameOf = [frames](int monster, int frame) {
        return frames->spriteFrameByName(engine::format("monster_%d_%04d.png", monster, frame));
    };

    // Each sprite holds its frame, so the sheets of one layout may go before the other's are read.
    files->setAssetRoot(separate.path());
    ASSERT_TRUE(frames->addSpriteFramesWithFile("action/monster_101_stay.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("action/monster_103_stay.plist"));
    files->setAssetRoot(folders::assets());
    const engine::Retained<engine::Node> before = crowd({
        [](int) { return engine::Sprite::create("BattleUI/shadow.png"); },
        [&](int monster, int frame) { return engine::Sprite::createWithSpriteFrame(frameOf(monster, frame)); },
        [](const std::string& digits, uint8_t opacity) {
            return number(wholeCells(digits, "BattleUI/monster_harm_num.png", opacity),
                          engine::Sprite::create("BattleUI/monster_reduce.png"), opacity);
        },
    });
    frames->removeSpriteFrames();

    ASSERT_TRUE(frames->addSpriteFramesWithFile("action/monster_101_stay.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("action/monster_103_stay.plist"));
    const engine::Retained<engine::Node> after = crowd({
        [frames](int monster) {
            return engine::Sprite::createWithSpriteFrame(
                frames->spriteFrameByName(engine::format("monster_%d_shadow.png", monster)));
        },
        [&](int monster, int frame) { return engine::Sprite::createWithSpriteFrame(frameOf(monster, frame)); },
        [](const std::string& digits, uint8_t opacity) {
            engine::LabelAtlas* label = engine::LabelAtlas::create(digits, "BattleUI/monster_damage.png", 24, 28, '0');
            return number(label,
                          engine::Sprite::createWithSpriteFrame(
                              engine::SpriteFrame::createTrimmed(label->charMap(), {0, 28, 24, 28})),
                          opacity);
        },
    });
    ASSERT_NE(frameOf(101, 1)->getTexture(), nullptr);
    EXPECT_EQ(frameOf(101, 1)->getTexture(), frameOf(103, 1)->getTexture());

    const std::vector<uint8_t> expected = draw(before);
    const uint32_t callsBefore = renderer.lastFrame().drawCalls;
    const std::vector<uint8_t> actual = draw(after);
    const uint32_t callsAfter = renderer.lastFrame().drawCalls;

    ASSERT_EQ(actual.size(), expected.size());
    size_t differing = 0;
    size_t first = actual.size();
    for (size_t i = 0; i < actual.size(); i += 4) {
        if (!std::equal(actual.begin() + static_cast<ptrdiff_t>(i), actual.begin() + static_cast<ptrdiff_t>(i) + 4,
                        expected.begin() + static_cast<ptrdiff_t>(i))) {
            first = std::min(first, i / 4);
            ++differing;
        }
    }
    EXPECT_EQ(differing, 0u) << "the first at (" << first % kWidth << ", " << first / kWidth << ") from the top left";
    // Something is drawn at all: the crowd covers many pixels that are not the clear colour.
    EXPECT_GT(std::count_if(expected.begin(), expected.end(), [](uint8_t value) { return value != 0; }), 100000);
    EXPECT_LE(callsAfter, 3u);
    EXPECT_GT(callsBefore, 50u);
}

} // namespace
