#include "Engine/Controls/Button.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Tutorial/ControlTips.h"
#include "Tutorial/KvTutorialLayer.h"
#include "tests/render/Snapshot.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr Rgba kBackdrop{30, 60, 40, 255};

bool isGold(Rgba pixel) {
    return pixel.r > 150 && pixel.g > 90 && pixel.b < 140 && pixel.r > pixel.b + 60;
}

// The hint as the player sees it: a red button lifted above the screen, the gold arrow to its right pointing at
// it with its black text, and nothing drawn by the invisible mask.
TEST(TutorialPicture, TheArrowPointsAtTheLiftedButtonAndTheMaskDrawsNothing) {
    Snapshot snapshot(kWidth, kHeight);
    if (!snapshot) {
        GTEST_SKIP() << "no GL ES 2 context here";
    }
    FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    const CapturedLog log;
    Retained<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create(kBackdrop));
    Button* button =
        Button::create(LabelTTF::create("出发", "Arial-BoldMT", 22), Scale9Sprite::create("public/public_btn_red.png"));
    button->setPosition(300, 320);
    scene->addChild(button);
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    scene->addChild(overlay, 127);
    overlay->addControlTip(button, "点击出发", true, 0, 0, false);

    const Image picture = snapshot.take(scene, "tutorial-arrow");
    const Point arrow = overlay->arrow()->getPosition();
    const Size size = overlay->arrow()->getContentSize();
    // The arrow's anchor is the button's, its centre: the head at its left end, the shaft towards its right end.
    const Point lower = arrow - Point(size.width * 0.5f, size.height * 0.5f);
    EXPECT_TRUE(isGold(snapshot.at(picture, static_cast<int>(lower.x + 14), static_cast<int>(lower.y + 33))));
    EXPECT_TRUE(isGold(snapshot.at(picture, static_cast<int>(lower.x + 110), static_cast<int>(lower.y + 20))));
    bool inked = false;
    for (int x = static_cast<int>(lower.x + 40); x < static_cast<int>(lower.x + 95); ++x) {
        const Rgba pixel = snapshot.at(picture, x, static_cast<int>(lower.y + 33));
        inked = inked || (pixel.r < 60 && pixel.g < 60 && pixel.b < 60);
    }
    EXPECT_TRUE(inked) << "the text is drawn on the arrow";
    const Rgba centre = snapshot.at(picture, 300, 320);
    EXPECT_GT(centre.r, centre.g + 40) << "the red button shows where it was";
    EXPECT_EQ(snapshot.at(picture, 800, 100), kBackdrop);
    EXPECT_TRUE(log.problems().empty());

    overlay->removeControlTip();
    overlay->removeFromParentAndCleanup(false);
}

} // namespace
