/*
 * Checks that SpriteFrameManager takes a sheet from the pic folder under the writable root or from
 * the asset root, as the path kind says, and adds its frames to the shared cache.
 */
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "ResourcesManager/SpriteFrameManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SpriteFrameManager, SheetsComeFromTheDownloadFolderOrTheAssets) {
    const TempFolder writable;
    FileUtils* files = FileUtils::sharedInstance();
    files->setAssetRoot(folders::assets());
    ASSERT_TRUE(files->setWritableRoot(writable.path()));
    for (const char* part : {"effect_1.plist", "effect_1.png"}) {
        // The plist and its image are both copied, so the sheet is complete in the download
        // folder.
        const std::optional<std::string> bytes = readFile(folders::assets() + "/effect/" + part);
        ASSERT_TRUE(bytes.has_value());
        writable.write(std::string("pic/") + part, *bytes);
    }
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    SpriteFrameManager* manager = SpriteFrameManager::sharedInstance();
    EXPECT_TRUE(manager->addSpriteFrameWithFile("effect_1.plist", SpriteFrameManager::kPathDownloaded));
    EXPECT_TRUE(cache->hasSpriteFrame("effect_1_33.png"));
    EXPECT_FALSE(cache->hasSpriteFrame("effect_2_01.png"));
    // The same file loads with kPathAsset below, so it is the kind 3 that is refused, and a
    // refused call adds no frames.
    EXPECT_FALSE(manager->addSpriteFrameWithFile("effect/effect_2.plist", 3));
    EXPECT_FALSE(cache->hasSpriteFrame("effect_2_01.png"));
    EXPECT_TRUE(manager->addSpriteFrameWithFile("effect/effect_2.plist", SpriteFrameManager::kPathAsset));
    EXPECT_TRUE(cache->hasSpriteFrame("effect_2_01.png"));
    const CapturedLog log;
    EXPECT_FALSE(manager->addSpriteFrameWithFile("gone.plist", SpriteFrameManager::kPathDownloaded));
    cache->removeSpriteFrames();
}

} // namespace
