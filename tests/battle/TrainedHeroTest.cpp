/*
 * Starts a battle on the first stage with a hero whose trained values and internal force were set
 * beforehand, then checks the fighter's stats against the sum of their three sources. The hero
 * data is shared through UserData, so the test writes it first and the battle layer builds the
 * fighter from it afterwards.
 */
#include "BattleScene/BattleLayer.h"
#include "BattleScene/HeroSprite.h"
#include "Config/GameData.h"
#include "Config/RoleAttrConf.h"
#include "Config/RoleForceConfig.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/battle/BattleFixture.h"
#include "tests/controlls/Touches.h"

namespace {

class TrainedHero : public SwordsmanBattle<OnStage> {};

TEST_F(TrainedHero, TheStagesHeroFightsWithTheTrainedValuesAndTheInternalForceBonuses) {
    HeroData* hero = UserData::sharedInstance()->getHero();
    // Six different numbers, so that a value added to the wrong stat shows: 40 goes to life, 6 and
    // 5 to outer attack and defence, 4 and 3 to the inner pair, 2 to toughness.
    hero->trained = {40, 6, 5, 4, 3, 2};
    hero->setInForceExp(static_cast<uint32_t>(GameData::getRoleForceSum(2)->forceExp));
    const RoleAttrConf_t* row = hero->getBaseAttr();
    const RoleForceConf_t* force = GameData::getRoleForceSum(2);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(force, nullptr);

    engine::Retained<BattleLayer> battle(BattleLayer::create(kFirstStage));
    ASSERT_TRUE(battle);
    scene->addChild(battle);
    playThroughPreloading(battle.get());
    frames(2);
    HeroSprite* fighter = battle->getHero();
    ASSERT_NE(fighter, nullptr);
    // Life and the attacks and defences: the level's row, the trained value and the internal force's running total.
    const UnitBaseConf& stats = fighter->getStats();
    EXPECT_EQ(stats.maxHp, row->life + 40 + force->life);
    EXPECT_EQ(static_cast<int>(stats.outAttack), static_cast<int>(row->outAttack) + 6 + force->outAttack);
    EXPECT_EQ(static_cast<int>(stats.outDefence), static_cast<int>(row->outDef) + 5 + force->outDef);
    EXPECT_EQ(static_cast<int>(stats.inAttack), static_cast<int>(row->inAttack) + 4 + force->inAttack);
    EXPECT_EQ(static_cast<int>(stats.inDefence), static_cast<int>(row->inDef) + 3 + force->inDef);
    EXPECT_EQ(static_cast<int>(stats.toughness), static_cast<int>(row->toughness) + 2 + force->toughness);
}

} // namespace
