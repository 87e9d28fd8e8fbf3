/*
 * Checks how partners and enemy heroes take hits, choose between attack and skill, and chain two
 * rolls, and then tests the shipped unit data. Each unit is made by its own create function, then
 * placed, retained and stepped once by the fixture. Decisions come from one-leaf trees that
 * AiMemory::treeSource finds by the id in stats.aiID. The last test needs no fixture and reads the
 * real asset files.
 */
#include "BattleScene/EnemyHeroSprite.h"
#include "BattleScene/PartnerSprite.h"
#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Random.h"
#include "UnitFixture.h"
#include "tests/support/Folders.h"

#include <map>

namespace {

class Allies : public SkilledUnitTest {
protected:
    Allies() : SkilledUnitTest(4) {
        AiMemory::treeSource = [this](uint16_t id) -> const AIJudgeTree* {
            const auto found = trees.find(id);
            return found == trees.end() ? nullptr : &found->second;
        };
    }
    // The static source holds this fixture and must not outlive it.
    ~Allies() override { AiMemory::treeSource = nullptr; }

    template <class Unit>
    Unit* place(Unit* unit, float x) {
        EXPECT_TRUE(unit);
        unit->setPosition({x, FakeWorld::kGround + 40.001f});
        scene->addChild(unit);
        held.emplace_back(unit);
        step(unit);
        return unit;
    }

    PartnerSprite* partner(float x, const UnitResource_t* resource) {
        stats.kind = kUnitPartner;
        return place(PartnerSprite::create(stats, 0, resource), x);
    }

    EnemyHeroSprite* enemy(float x, int skill1, int skill2) {
        stats.kind = kUnitEnemyHero;
        return place(EnemyHeroSprite::create(stats, skill1, skill2, &look), x);
    }

    // One policy covers the whole range from 0 to 100, so the decision does not depend on the
    // roll. Any earlier tree with this id is replaced.
    void answer(uint16_t tree, int state, int frames = 20) {
        AIJudgeTreeNode_t leaf;
        leaf.nodeID = state;
        leaf.policies = {{state, 0, 100, frames}};
        trees[tree] = {leaf};
    }

    std::map<uint16_t, AIJudgeTree> trees;
    std::vector<engine::Retained<BattleUnitSprite>> held;
};

TEST_F(Allies, FiveQuickHitsKnockAPartnerDownAndASixthIsAnOrdinaryHit) {
    PartnerSprite* ally = partner(0, &look);
    for (int hit = 1; hit <= 6; ++hit) {
        // Standby is forced before each hit so that the knock-down from the fifth cannot decide
        // what the sixth does. The first four leave the partner in standby: it does not stagger.
        ally->forceAction(kRoleActionStandby);
        ally->underAttack(false, &look.attacks[0], 1, false);
        EXPECT_EQ(ally->getAction(), hit == 5 ? kRoleActionKnockDown : kRoleActionStandby) << hit;
        step(ally, 30);
    }
    // With the 30 frames after the sixth hit, 91 quiet frames have passed and the count is back at
    // 0.
    step(ally, 61);
    EXPECT_EQ(ally->getHitCount(), 0);
}

TEST_F(Allies, APartnerAttacksInReachAndOutOfReachOnlyTriesItsSkill) {
    // A copy with no skills makes the fallback for a foe out of reach fail, while the shared look
    // keeps its skills for other units. The partner gets the copy's address, so the copy lives as
    // long as the test.
    UnitResource_t noSkill = look;
    noSkill.skills.clear();
    PartnerSprite* ally = partner(0, &noSkill);
    ally->setAwake(true);
    TestUnit* foe = standing(300);
    answer(stats.aiID, kAIAttack);
    ally->ai().holdFrames = 0;
    ally->runAIOnce(nullptr, foe);
    EXPECT_EQ(ally->getAction(), kRoleActionStandby) << "out of reach and no skill";
    EXPECT_FALSE(ally->ai().actionAccepted);

    // At 50 the foe is within reach. The held frames are not cleared here: after a refused action
    // the next call tries again at once.
    foe->setPosition({50, foe->getPositionY()});
    ally->runAIOnce(nullptr, foe);
    EXPECT_EQ(ally->getAction(), kRoleActionAttackBegin);

    PartnerSprite* lone = partner(500, &noSkill);
    lone->setAwake(true);
    lone->ai().holdFrames = 0;
    lone->runAIOnce(nullptr, nullptr);
    EXPECT_EQ(lone->getAction(), kRoleActionStandby) << "no monster, nothing to attack";
}

TEST_F(Allies, AnEnemyHeroWithOnlyItsSecondSkillUsesItAndNeverAPassiveOne) {
    for (int i = 0; i < 4; ++i) {
        // A skill of 0 is an empty slot, so the second one has to be used by each of the four
        // units.
        EnemyHeroSprite* foe = enemy(100.0f * static_cast<float>(i), 0, 100101);
        ASSERT_TRUE(foe->skillAttack(1, false));
        EXPECT_EQ(foe->getSkillCode(), 100101);
    }
    // Skill 1008 is not an attack skill, so a unit with nothing else starts nothing and stays in
    // standby.
    EnemyHeroSprite* passive = enemy(600, 100801, 0);
    EXPECT_FALSE(passive->skillAttack(1, false));
    EXPECT_EQ(passive->getAction(), kRoleActionStandby);
    EnemyHeroSprite* none = enemy(800, 0, 0);
    EXPECT_FALSE(none->skillAttack(2, false));
}

TEST_F(Allies, AfterARollTwiceTheFirstRollsEndStartsASecondAndTheNextDecisionSeesARoll) {
    TestUnit* hero = standing(0);
    EnemyHeroSprite* foe = enemy(400, 0, 0);
    foe->setAwake(true);
    answer(stats.aiID, kAIRollTwice, 30);
    foe->runAIOnce(hero);
    ASSERT_EQ(foe->getAction(), kRoleActionRoll);
    EXPECT_TRUE(foe->isFlipX()) << "toward the hero on its left";
    EXPECT_EQ(foe->ai().lastRunState, kAIRollTwice);
    // The end of the first roll starts the second at once.
    for (int i = 0; i < 60 && foe->ai().lastRunState == kAIRollTwice; ++i) {
        step(foe);
    }
    EXPECT_EQ(foe->ai().lastRunState, kAIRoll);
    EXPECT_EQ(foe->getAction(), kRoleActionRoll);
    for (int i = 0; i < 60 && foe->getAction() == kRoleActionRoll; ++i) {
        step(foe);
    }
    EXPECT_EQ(foe->getAction(), kRoleActionStandby);
    EXPECT_EQ(foe->ai().lastRunState, kAIRoll);
}

} // namespace

#include "ResourcesManager/UnitResource.h"

namespace {

TEST(ShippedUnits, EveryUnitHasSevenReactionsAndEveryPartnerItsSkillSwing) {
    // The asset root comes first, since the loads below find their files through it.
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    ASSERT_TRUE(UnitResource::sharedInstance()->loadUnitResouceFromFile());
    ASSERT_EQ(GameData::loadAllConf(), 1);
    for (const auto& [id, unit] : UnitResource::sharedInstance()->units()) {
        EXPECT_EQ(unit.beHit.size(), 7u) << id;
        EXPECT_FALSE(unit.attacks.empty()) << id;
    }
    for (int id : {1001, 1002}) {
        const PartnerConf_t* partner = GameData::getPartnerConf(id);
        ASSERT_NE(partner, nullptr) << id;
        // A partner's row names its look by resourceID, so a wrong id in the table shows up here
        // as a missing look.
        const UnitResource_t* look =
            UnitResource::sharedInstance()->getUnitResConf(static_cast<uint32_t>(partner->resourceID));
        ASSERT_NE(look, nullptr) << id;
        EXPECT_TRUE(look->skills.contains(PartnerSprite::kPartnerSkillSlot)) << id;
    }
}

} // namespace
