#include "Controlls/KvScaleButton.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/Director.h"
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
TEST(TutorialPicture, TheArrowPointsAtTheLiftedControlWhichGlowsWhenMarked) {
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

    overlay->removeControlTip();

    // A menu button marked for the tutorial glows while it is lifted, the glow centred on it. The glow lights the
    // square round the button that was dark before.
    KvScaleButton* menu = KvScaleButton::create("PnlCommunityResource/role_unselect.png", -16);
    ASSERT_NE(menu, nullptr);
    menu->setPosition(700, 320);
    menu->addChild(Node::create(), 0, KvTutorialLayer::kGlowTag);
    scene->addChild(menu);
    const auto lightAround = [&snapshot](const Image& shot) {
        int lit = 0;
        for (int dx = -78; dx <= 78; dx += 3) {
            for (int dy = -78; dy <= 78; dy += 3) {
                const Rgba pixel = snapshot.at(shot, 700 + dx, 320 + dy);
                lit += pixel.r > kBackdrop.r + 30 ? 1 : 0;
            }
        }
        return lit;
    };
    const int before = lightAround(snapshot.take(scene, "tutorial-menu"));
    overlay->addControlTip(menu, "角色", true, 0, 0, true);
    ASSERT_NE(menu->getChildByTag(KvTutorialLayer::kGlowTag), nullptr);
    for (int frame = 0; frame < 10; ++frame) {
        Director::sharedDirector()->drawScene();
    }
    const int glowing = lightAround(snapshot.take(scene, "tutorial-glow"));
    EXPECT_GT(glowing, before + 100) << "the glow shows round the button";
    EXPECT_TRUE(overlay->arrow()->isFlipX());
    EXPECT_TRUE(log.problems().empty());
    overlay->removeControlTip();
    overlay->removeFromParentAndCleanup(false);
}

} // namespace
