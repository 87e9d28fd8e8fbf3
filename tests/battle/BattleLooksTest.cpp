#include "BattleScene/BattleLayer.h"
#include "BattleScene/HeroSprite.h"
#include "Config/GameData.h"
#include "Engine/Core/Random.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/ResourcesManager.h"
#include "tests/battle/BattleFixture.h"
#include "tests/controlls/Looks.h"

namespace {

/// The first stage as a player sees it: the swordsman has run in and swings at the first wave.
class BattleLooks : public SwordsmanBattle<Looks> {
protected:
    void SetUp() override {
        SwordsmanBattle<Looks>::SetUp();
        m_area = "battle";
    }
};

TEST_F(BattleLooks, TheFirstStageShowsItsBackdropTheHeroAndThePad) {
    const engine::Retained<BattleLayer> layer = BattleLayer::create(kFirstStage);
    ASSERT_TRUE(layer);
    scene->addChild(layer);
    playThroughPreloading(layer.get());
    frames(2);
    ASSERT_TRUE(layer->getHero());
    screen::Finger stick(1);
    stick.down({180 + 60, 106});
    frames(90);
    stick.up();
    screen::Finger attack(2);
    attack.down({960 - 75, 105});
    frames(8);
    shoot("first-stage");
    attack.up();

    // The sky of the backdrop fills the top of the screen: nothing there is the bare clear colour.
    for (const float x : {20.0f, 480.0f, 940.0f}) {
        const engine::Rgba sky = at({x, 620});
        EXPECT_FALSE(sky.r == 40 && sky.g == 48 && sky.b == 58) << x;
    }
}

} // namespace
