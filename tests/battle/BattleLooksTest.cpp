#include "BattleScene/BattleLayer.h"
#include "BattleScene/HeroSprite.h"
#include "Config/GameData.h"
#include "Engine/Core/Random.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/ResourcesManager.h"
#include "tests/controlls/Looks.h"

namespace {

constexpr int kFirstStage = 11;
constexpr int kSwordsman = 1;

/// The first stage as a player sees it: the swordsman has run in and swings at the first wave.
class BattleLooks : public Looks {
protected:
    void SetUp() override {
        Looks::SetUp();
        m_area = "battle";
        static const bool loaded = GameData::loadAllConf() && ResourcesManager::sharedInstance()->initResources();
        ASSERT_TRUE(loaded);
        engine::pinRandomSeed(7);
        engine::seedRandom();
        UserData* user = UserData::sharedInstance();
        user->getHero()->setRoleId(kSwordsman);
        user->getHero()->resourceId = kSwordsman;
        user->battleSkills = {0, 0, 0};
        user->medicineCount = 0;
        user->battlePartners().clear();
    }
    void TearDown() override {
        scene->removeAllChildren();
        engine::pinRandomSeed(std::nullopt);
        Looks::TearDown();
    }
};

TEST_F(BattleLooks, TheFirstStageShowsItsBackdropTheHeroAndThePad) {
    const engine::Retained<BattleLayer> layer = BattleLayer::create(kFirstStage);
    ASSERT_TRUE(layer);
    scene->addChild(layer);
    frames(2);
    ASSERT_TRUE(layer->getHero());
    Finger stick(1);
    stick.down({180 + 60, 106});
    frames(90);
    stick.up();
    Finger attack(2);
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
