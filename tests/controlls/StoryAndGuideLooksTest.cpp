/*
 * Puts the story box, the how-to-get popup, the loading screen and a set of town controls on
 * stage, shoots a named picture of each and probes single points for their colour. The fixture
 * first loads the configuration, the sprite frames and the unit resources, and gives the user a
 * role name and a hero. The checks compare light with dark or look for black, so they hold through
 * small changes of artwork. The loading test runs once for each phone screen.
 */
#include "Config/GameData.h"
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/EquipmentButton.h"
#include "Controlls/ExpBar.h"
#include "Controlls/HRichLabelTTF.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/LoadingLayer.h"
#include "Controlls/MaterialButton.h"
#include "Controlls/MovieClip.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/ProgressLayer.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/UnitResource.h"
#include "tests/controlls/Looks.h"

using namespace engine;

namespace {

// The sum runs from 0 for black to 765 for white; alpha is left out.
int brightness(Rgba colour) {
    return colour.r + colour.g + colour.b;
}

class StoryLooks : public Looks {
protected:
    void SetUp() override {
        Looks::SetUp();
        // A skip raised in the base set-up only leaves that function, so this one has to stop by
        // itself before it loads anything.
        if (IsSkipped()) {
            return;
        }
        ASSERT_EQ(GameData::loadAllConf(), 1);
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("action/hero_1_stay_a.plist");
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
        ASSERT_TRUE(UnitResource::sharedInstance()->loadUnitResouceFromFile());
        UserData::sharedInstance()->setRoleName("风清扬");
        UserData::sharedInstance()->getHero()->resourceId = 1;
    }
    void TearDown() override {
        // The top layer is a singleton: children left on it would turn up in the next test's
        // pictures.
        KvTopLayer::getInstance()->removeAllChildren();
        KvTopLayer::getInstance()->removeFromParent();
        Looks::TearDown();
    }
};

/// The story fixture on each phone's screen.
class ScreenLooks : public OnEachScreen<StoryLooks> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Phones, ScreenLooks, phoneScreens(), screenCaseName);

TEST_F(StoryLooks, TheStoryBoxShowsTheLineOverItsBubbleWithTheSpeaker) {
    // The second line of the task before its fight is the hero's own.
    MovieClip* clip = MovieClip::create(2, kClipBeforeSplit, nullptr);
    scene->addChild(clip);
    shoot("story-npc");
    // Read before the taps, while the first line's bubble is on screen; the check itself comes
    // last.
    const Rgba bubble = at({480, 60});
    // One tap completes the speaker's line and the next goes on to the hero's.
    finger.tap({480, 320});
    shoot("story-npc-complete");
    finger.tap({480, 320});
    shoot("story-hero");
    EXPECT_EQ(clip->getTextLabel()->getString(), "区区山贼，何足挂齿！");
    EXPECT_LT(brightness(bubble), 3 * 120) << "the bubble is a dark surface under light text";
}

TEST_F(StoryLooks, TheHowToGetPopupListsItsRows) {
    scene->addChild(KvTopLayer::getInstance(), 128);
    PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，可通过以下途径获得");
    shoot("how-to-get");
    EXPECT_GT(brightness(at({480, 560})), 0);
}

TEST_P(ScreenLooks, TheLoadingScreensFillTheirBars) {
    place(LoadingLayer::create(), {0, 0});
    // The wait stops the bar part way, with its left part filled and its right part not. If the
    // fill time changes, this has to change too.
    seconds(0.8);
    shoot("loading");
    // The bar's left part has grown over its slot; its right part is still empty; the black covers every corner.
    EXPECT_NE(at({middle().x - 100, 70}), at({middle().x + 115, 70}));
    // Twice the middle is the corner opposite the origin; 2 points inwards stays on the screen.
    EXPECT_EQ(brightness(at(middle() * 2 - Point{2, 2})), 0);
    EXPECT_EQ(brightness(at({2, 2})), 0);
}

TEST_F(StoryLooks, TownControlsAndLabels) {
    place(EquipmentButton::create("public/public_frame_1.png", "public/public_frame_5.png", "item_40001.png",
                                  "public/public_frame_3.png", "青铜刀", "优秀", -10),
          {120, 500});
    // Owning 3 of 5 and then 5 of 5 puts both colours of the count in one picture.
    place(MaterialButton::create("public/public_frame_2.png", "public/public_frame_5.png", "item_20001.png", 3, 5, -10),
          {280, 500});
    place(MaterialButton::create("public/public_frame_2.png", "public/public_frame_5.png", "item_20001.png", 5, 5, -10),
          {420, 500});
    ExpBar* bar = place(ExpBar::create("public/public_exp_bar.png"), {560, 500});
    bar->setValue(ExpValue{150}, ExpTotal{200}, ExpStart::FromZero);
    place(ColorLabelTTF::create("消耗$100$银两，获得$5$点内力", Color{255, 255, 255},
                                {Color{255, 250, 0}, Color{0, 255, 0}}, "Arial", 24),
          {120, 300});
    HRichLabelTTF* title = place(HRichLabelTTF::create("江湖风云", "Arial-BoldMT", 36, Color{255, 250, 0}), {600, 300});
    title->setStroke(Color{60, 20, 0}, 1, 255);
    // This outlasts the bar's fill; until that ends its label shows a running count instead of the
    // final 150/200.
    seconds(1.2);
    shoot("town-controls");
    EXPECT_EQ(bar->getLabel()->getString(), "150/200");
    // Three quarters of the 300-pixel bar from its left end are filled; the last quarter shows the darker track.
    const Rgba filled = at({560 + 40, 507});
    // The fill ends 0.75 x 300 = 225 points from the left end at 560, so offset 40 lies inside it
    // and 280 beyond it.
    const Rgba empty = at({560 + 280, 507});
    EXPECT_GT(brightness(filled), brightness(empty) + 200);
}
