#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "ResourcesManager/UnitResource.h"
#include "tests/render/Snapshot.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Rgba kBackdrop{96, 110, 96, 255};
constexpr float kCell = 80;
constexpr float kScale = 0.3f;

// One row a unit, one column a pose: standing, running, jumping, the swing of each cut, struck, knocked down,
// lying and getting up. Every pose shows a figure in its cell; the picture and its backdrop are as tall as the rows
// need, since a cell outside them would count as drawn.
TEST(UnitPicture, EveryUnitIsDrawnInEachOfItsPoses) {
    FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    const CapturedLog log;
    UnitResource* units = UnitResource::sharedInstance();
    ASSERT_TRUE(units->loadUnitResouceFromFile());
    const float top = kCell * static_cast<float>(units->units().size()) - kCell / 2;
    const float height = top + kCell / 2;
    Snapshot snapshot(960, static_cast<int>(height));
    if (!snapshot) {
        UnitResource::purgeInstance();
        GTEST_SKIP() << "no GL ES 2 context here";
    }
    Retained<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create(kBackdrop, 960, height));
    const unsigned poses[] = {1, 50, 70, 115, 135, 155, 170, 185, 197, 210};
    float row = 0;
    for (const auto& [id, unit] : units->units()) {
        for (const std::string& sheet : unit.sources) {
            SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
        }
        for (size_t column = 0; column < std::size(poses); ++column) {
            Sprite* figure =
                Sprite::createWithSpriteFrameName(format("%s%04u.png", unit.resFile.c_str(), poses[column]));
            figure->setScale(kScale);
            figure->setPosition(60 + 96 * static_cast<float>(column), top - kCell * row);
            scene->addChild(figure);
        }
        ++row;
    }
    const Image picture = snapshot.take(scene, "units");
    row = 0;
    for (const auto& [id, unit] : units->units()) {
        for (size_t column = 0; column < std::size(poses); ++column) {
            const int x = 60 + 96 * static_cast<int>(column);
            const int y = static_cast<int>(top - kCell * row);
            int drawn = 0;
            for (int dx = -36; dx <= 36; dx += 3) {
                for (int dy = -36; dy <= 36; dy += 3) {
                    drawn += snapshot.at(picture, x + dx, y + dy) == kBackdrop ? 0 : 1;
                }
            }
            EXPECT_GT(drawn, 20) << "unit " << id << " frame " << poses[column];
        }
        ++row;
    }
    EXPECT_TRUE(log.problems().empty());
    UnitResource::purgeInstance();
}

} // namespace
