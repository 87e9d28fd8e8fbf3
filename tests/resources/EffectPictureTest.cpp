/*
 * Draws four effect sprites, each frozen on one frame, side by side over a plain backdrop and
 * checks the picture for light around each centre and bare backdrop between them. EffectResource
 * supplies the sprites and frame names, and Snapshot renders the scene and also saves it as a
 * picture.
 */
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Sprite.h"
#include "ResourcesManager/EffectResource.h"
#include "tests/render/Snapshot.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Rgba kBackdrop{34, 26, 18, 255};

// Four effects in the middle of their run: the level-up burst, the tutorial's glow, the ripple where the hero is
// sent and the sparkles; each lights its own place and leaves the backdrop around it alone.
TEST(EffectPicture, EffectsMidwayLightTheirPlacesOnly) {
    Snapshot snapshot(960, 320);
    if (!snapshot) {
        GTEST_SKIP() << "no GL ES 2 context here";
    }
    FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    const CapturedLog log;
    Retained<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create(kBackdrop));
    const uint32_t shown[] = {27, 23, 1, 4};
    for (size_t i = 0; i < std::size(shown); ++i) {
        Sprite* effect = EffectResource::sharedInstance()->spriteWithEffect(shown[i], true, false);
        ASSERT_NE(effect, nullptr);
        // Whole division: the 35 frames of effect 27 give frame 11, and the 40 of effect 23 give
        // frame 13.
        const unsigned middle = EffectResource::sharedInstance()->frameCount(shown[i]) / 3;
        // Stopped before the frame is set, so the running animation cannot replace it.
        effect->stopAllActions();
        effect->setDisplayFrameWithName(EffectResource::frameName(shown[i], middle));
        effect->setPosition(120 + 240 * static_cast<float>(i), 160);
        scene->addChild(effect);
    }
    const Image picture = snapshot.take(scene, "effects");
    for (size_t i = 0; i < std::size(shown); ++i) {
        const int x = 120 + 240 * static_cast<int>(i);
        bool lit = false;
        for (int dx = -40; dx <= 40 && !lit; dx += 4) {
            for (int dy = -40; dy <= 40 && !lit; dy += 4) {
                const Rgba pixel = snapshot.at(picture, x + dx, 160 + dy);
                // The backdrop's channels add up to 78, far below the 360 needed here, so it
                // cannot pass as light.
                lit = pixel.r + pixel.g + pixel.b > 3 * 120;
            }
        }
        EXPECT_TRUE(lit) << "effect " << shown[i];
        // The last column of each 240-pixel strip, near the bottom: x 239, 479, 719 and 959.
        EXPECT_EQ(snapshot.at(picture, x + 119, 5), kBackdrop) << "effect " << shown[i];
    }
    EXPECT_TRUE(log.problems().empty());
}

} // namespace
