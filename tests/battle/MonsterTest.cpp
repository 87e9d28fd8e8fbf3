/*
 * Checks the monster container and the decisions of single monsters: visiting order, kill counts,
 * removal during a swing, combo timing, and fights that repeat under one seed. Monsters are built
 * from the fixture's stats, row and look and put in the scene; a test adds them to the container
 * itself when it needs that. Decisions come from trees the test writes, found through
 * AiMemory::treeSource. Tests step units and call runAIOnce by hand, so frames can be counted
 * exactly.
 */
#include "BattleScene/AiMemory.h"
#include "BattleScene/MonsterContainer.h"
#include "BattleScene/MonsterSprite.h"
#include "Config/MonsterConf.h"
#include "Engine/Core/Random.h"
#include "UnitFixture.h"
#include "tests/support/CapturedLog.h"

#include <functional>
#include <map>

namespace {

/// A monster that tells the test when it dies.
class WatchedMonster : public MonsterSprite {
public:
    // The base class handles the death first, then the hook runs and may take the monster out of
    // the container and the scene. The fixture's monsters list still retains it, so the object
    // outlives its own removal.
    void onDie(bool& fallToRight) override {
        MonsterSprite::onDie(fallToRight);
        if (onDeath) {
            onDeath(this);
        }
    }
    std::function<void(WatchedMonster*)> onDeath;
};

// Builds a leaf with one policy spanning the whole range from 0 to 100, so the roll cannot matter:
// the answer is `state`, held for `frames`.
AIJudgeTreeNode_t answer(int state, int frames) {
    AIJudgeTreeNode_t leaf;
    leaf.nodeID = state;
    leaf.policies = {{state, 0, 100, frames}};
    return leaf;
}

class Monsters : public UnitTest {
protected:
    Monsters() {
        engine::pinRandomSeed(5);
        engine::seedRandom();
        for (AttackInfo_t& attack : look.attacks) {
            attack.animations[1] = falling(1, 3);
        }
        row.id = 101;
        row.exp = 10;
        row.level = 3;
        // The source is static and its lambda holds this fixture, so the destructor has to clear
        // it. It hands out pointers into the map, whose elements keep their addresses when other
        // trees are added.
        AiMemory::treeSource = [this](uint16_t id) -> const AIJudgeTree* {
            const auto found = trees.find(id);
            return found == trees.end() ? nullptr : &found->second;
        };
        container.init();
    }
    ~Monsters() override {
        AiMemory::treeSource = nullptr;
        engine::pinRandomSeed(std::nullopt);
    }

    WatchedMonster* monster(float x, int kind, int hp = 100) {
        // The kind is written into the stats shared by the whole fixture and stays there for
        // whatever is built next.
        stats.kind = kind;
        auto* unit = engine::make<WatchedMonster>();
        EXPECT_TRUE(unit->initWithResource(stats, &row, &look));
        unit->setHp(hp);
        unit->setPosition({x, FakeWorld::kGround + 40.001f});
        scene->addChild(unit);
        monsters.emplace_back(unit);
        step(unit);
        return unit;
    }

    /// The attacker in its hitting frames.
    void swing(BattleUnitSprite* attacker) {
        attacker->attackBegin();
        for (int i = 0; i < 10 && attacker->getAction() != kRoleActionAttackValid; ++i) {
            step(attacker);
        }
        ASSERT_EQ(attacker->getAction(), kRoleActionAttackValid);
    }

    MonsterUnitConf row;
    std::vector<engine::Retained<WatchedMonster>> monsters;
    MonsterContainer container;
    std::map<uint16_t, AIJudgeTree> trees;
};

TEST_F(Monsters, KindsAreVisitedBossEnemyHeroTrashNormalFollowerAndKillsAreBornMinusAlive) {
    const CapturedLog log;
    WatchedMonster* trash = monster(0, kUnitTrash);
    WatchedMonster* follower = monster(0, kUnitFollower);
    WatchedMonster* boss = monster(0, kUnitBoss);
    WatchedMonster* normal = monster(0, kUnitNormal);
    WatchedMonster* enemy = monster(0, kUnitEnemyHero);
    WatchedMonster* partner = monster(0, kUnitPartner);
    for (BattleUnitSprite* unit : {trash, follower, boss, normal, enemy, partner}) {
        container.addMonster(unit);
    }
    container.addMonster(nullptr);
    EXPECT_TRUE(log.contains("!!!MonsterContainer::addMonster() error monster type!"));

    // The index runs through the kinds in a fixed order, whatever the order of adding. The partner
    // is turned away, so five of the six units are held.
    const std::vector<BattleUnitSprite*> order = {boss, enemy, trash, normal, follower};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(container.getMonsterByIndex(i), order[i]) << i;
    }
    EXPECT_EQ(container.getMonsterByIndex(5), nullptr);
    EXPECT_EQ(container.getContainerSize(), 5);
    EXPECT_EQ(container.getMissionMonster(), 2);
    EXPECT_EQ(container.getMonsterCountByType(kUnitPartner), 0);
    EXPECT_EQ(container.getMonsterVecByType(kUnitPartner), nullptr);

    EXPECT_TRUE(container.removeMonster(normal));
    EXPECT_FALSE(container.removeMonster(normal));
    EXPECT_EQ(container.getBornMonsterSum(kUnitNormal), 1);
    // Kills are worked out, not counted: one normal was born and none is alive, so 1 - 0 = 1. The
    // trash monster is still held, so 1 - 1 = 0. The born sum therefore must not shrink on
    // removal.
    EXPECT_EQ(container.getKillMonsterSum(kUnitNormal), 1);
    EXPECT_EQ(container.getKillMonsterSum(kUnitTrash), 0);
    // With the normal monster gone, the follower moves up from index 4 to 3.
    EXPECT_EQ(container.getMonsterByIndex(3), follower);
}

TEST_F(Monsters, ACombosHitsMayBeTwoSecondsApartButNoMore) {
    int combo = 0;
    long last = 0;
    struct Hit {
        long at;
        int combo;
    };
    // Each gap is measured from the hit before it, not from the combo's start. From 2100 to 4100
    // is exactly 2000 and still counts; from 4100 to 6101 is 2001, so the combo begins again at 1.
    for (const Hit& hit : {Hit{100, 1}, Hit{2100, 2}, Hit{4100, 3}, Hit{6101, 1}, Hit{6200, 2}}) {
        MonsterContainer::SetComboInfo(&combo, &last, hit.at);
        EXPECT_EQ(combo, hit.combo) << hit.at;
    }
    // Without a combo to write to, the time of the last hit must stay as it was too.
    MonsterContainer::SetComboInfo(nullptr, &last, 9000);
    EXPECT_EQ(last, 6200);
}

TEST_F(Monsters, AMonsterRemovedDuringASwingSkipsNobodyAndIsNotHitAfterItLeft) {
    // The attacker is not added to the container, so the swing is tested only against the other
    // three.
    WatchedMonster* hero = monster(0, kUnitNormal);
    WatchedMonster* first = monster(60, kUnitBoss, 10);
    WatchedMonster* second = monster(65, kUnitNormal);
    WatchedMonster* third = monster(70, kUnitNormal);
    for (BattleUnitSprite* unit : {first, second, third}) {
        container.addMonster(unit);
    }
    // The first dies and leaves, and takes the third with it.
    first->onDeath = [this, third](WatchedMonster* dead) {
        container.removeMonster(dead);
        container.removeMonster(third);
        scene->removeChild(dead);
    };
    swing(hero);
    int combo = 0;
    long last = 0;
    container.underAttack(hero, hero->getCurrentAttack(), &combo, &last);
    EXPECT_EQ(first->getHp(), 0);
    EXPECT_LT(second->getHp(), 100);
    EXPECT_EQ(third->getHp(), 100);
    // The first and second monsters were hit, which makes 2. Three were held and two removed,
    // which leaves 1.
    EXPECT_EQ(combo, 2);
    EXPECT_EQ(container.getContainerSize(), 1);
}

TEST_F(Monsters, WinningKillsEveryMonsterAndAPartnersArrivalKnocksThemDown) {
    const CapturedLog log;
    WatchedMonster* lying = monster(0, kUnitNormal);
    WatchedMonster* walking = monster(200, kUnitTrash);
    container.addMonster(lying);
    container.addMonster(walking);
    lying->forceAction(kRoleActionLieDown);
    container.setMonsterBehitFly();
    // A monster already lying down is left as it is, and the one knocked down loses no HP.
    EXPECT_EQ(lying->getAction(), kRoleActionLieDown);
    EXPECT_EQ(walking->getAction(), kRoleActionKnockDown);
    EXPECT_EQ(walking->getHp(), 100);

    container.setMonsterDeath();
    for (WatchedMonster* each : {lying, walking}) {
        EXPECT_EQ(each->getHp(), 0);
        EXPECT_EQ(each->getAction(), kRoleActionKnockDown);
        EXPECT_EQ(each->getUnderAttackIndex(), 3);
    }
    // The lying monster must also reach the knock-down without an action change error in the log.
    EXPECT_FALSE(log.contains("Change action error"));
}

TEST_F(Monsters, AMonsterChasesWhenItsTreeSaysSoAndDoesNotRepeatTheSameAttack) {
    WatchedMonster* hero = monster(100, kUnitHero);
    WatchedMonster* foe = monster(300, kUnitNormal);
    foe->setAwake(true);
    // These monsters ask for tree 1, so replacing its contents changes their next decision.
    trees[1] = {answer(kAIMoveToward, 30)};
    foe->runAIOnce(hero);
    EXPECT_EQ(foe->getAction(), kRoleActionRun);
    // The hero stands at 100 and the foe at 300, so the chase faces left.
    EXPECT_TRUE(foe->isFlipX());
    EXPECT_EQ(foe->ai().holdFrames, 30);
    EXPECT_EQ(foe->ai().lastRunState, kAIMoveToward);

    // The same leaf holds while frames remain, and counts them down.
    foe->runAIOnce(hero);
    // While frames are held, a call spends one of them instead of deciding again: 30 becomes 29.
    EXPECT_EQ(foe->ai().holdFrames, 29);

    trees[1] = {answer(kAIAttack, 20)};
    // The run still had 29 frames to hold, yet after it is stopped the next call decides anew and
    // attacks.
    foe->stopRunning();
    foe->runAIOnce(hero);
    EXPECT_EQ(foe->getAction(), kRoleActionAttackBegin);
    for (int i = 0; i < 60 && foe->getAction() != kRoleActionStandby; ++i) {
        step(foe);
    }
    ASSERT_EQ(foe->getAction(), kRoleActionStandby);
    // Clearing the held frames forces a new decision, so the standby below comes from the refusal
    // to repeat an attack and not from waiting.
    foe->ai().holdFrames = 0;
    foe->runAIOnce(hero);
    EXPECT_EQ(foe->getAction(), kRoleActionStandby) << "a second attack in a row";

    // Standing in between becomes the last state, and the same attack is accepted again
    // afterwards.
    trees[1] = {answer(kAIStand, 5)};
    foe->runAIOnce(hero);
    EXPECT_EQ(foe->ai().lastRunState, kAIStand);
    trees[1] = {answer(kAIAttack, 20)};
    foe->ai().holdFrames = 0;
    foe->runAIOnce(hero);
    EXPECT_EQ(foe->getAction(), kRoleActionAttackBegin);
}

TEST_F(Monsters, ASleepingOrDeadOrStaggeredMonsterDecidesNothing) {
    WatchedMonster* hero = monster(100, kUnitHero);
    WatchedMonster* foe = monster(300, kUnitNormal);
    trees[1] = {answer(kAIMoveToward, 30)};
    // The foe is kept from deciding by sleep, then by being hurt, then by having no HP. The tree
    // would make it run each time, so any other result shows that it was not followed.
    foe->runAIOnce(hero);
    EXPECT_EQ(foe->getAction(), kRoleActionStandby);
    foe->setAwake(true);
    foe->changeAction(kRoleActionHurt);
    foe->runAIOnce(hero);
    EXPECT_EQ(foe->getAction(), kRoleActionHurt);
    EXPECT_EQ(foe->ai().holdFrames, 0);
    // Back in standby and awake, the foe has only its missing HP left to stop it.
    foe->forceAction(kRoleActionStandby);
    foe->setHp(0);
    foe->runAIOnce(hero);
    EXPECT_EQ(foe->getAction(), kRoleActionStandby);
}

TEST_F(Monsters, AMonstersReachIsItsShortestAttackAndItsDeathCountsAKill) {
    // The reach is taken when the monster is built, so the rectangle is changed first. It starts
    // at 10 and is 30 wide, so it ends at 40.
    look.attacks[1].attackRect = {10, -20, 30, 40};
    WatchedMonster* foe = monster(0, kUnitNormal);
    EXPECT_EQ(foe->ai().attackRange, 40);
    EXPECT_EQ(foe->getStats().level, 3);
    foe->setHp(5);
    WatchedMonster* hero = monster(-60, kUnitHero);
    // The hero stands to the left at -60 and must face right for its swing to reach the foe.
    hero->setFlipX(false);
    swing(hero);
    ASSERT_TRUE(hero->attack(foe, hero->getCurrentAttack()));
    EXPECT_EQ(foe->getHp(), 0);
    ASSERT_EQ(world.wins.size(), 1U);
}

} // namespace

namespace {

TEST_F(Monsters, TheSameSeedGivesTheSameFight) {
    AIJudgeTreeNode_t mixed;
    mixed.nodeID = 1;
    // The roll picks by range: below 40 attacks, from 40 to 70 chases and above that stands. The
    // fight thus depends on the random sequence.
    mixed.policies = {{kAIAttack, 0, 40, 10}, {kAIMoveToward, 40, 70, 15}, {kAIStand, 70, 100, 8}};
    trees[1] = {mixed};
    stats.maxHp = 100000;
    // The seed is set again before the units are built, so each fight starts at the same point of
    // the sequence. Units of an earlier fight stay in the scene but are no longer stepped or asked
    // to decide.
    const auto fight = [&](long seed) {
        engine::pinRandomSeed(seed);
        engine::seedRandom();
        WatchedMonster* hero = monster(0, kUnitHero, 100000);
        WatchedMonster* left = monster(70, kUnitNormal, 100000);
        WatchedMonster* right = monster(-70, kUnitNormal, 100000);
        std::vector<int> trace;
        for (WatchedMonster* foe : {left, right}) {
            foe->setAwake(true);
        }
        for (int frame = 0; frame < 300; ++frame) {
            // Both foes draw on one random sequence, so they must act in the same order every
            // frame for the traces to match.
            for (WatchedMonster* foe : {left, right}) {
                step(foe);
                foe->runAIOnce(hero);
                foe->attack(hero, foe->getCurrentAttack());
                trace.push_back(foe->getAction());
            }
            trace.push_back(hero->getHp());
        }
        return trace;
    };
    const std::vector<int> first = fight(42);
    EXPECT_EQ(fight(42), first);
    // The hero's HP is pushed last in each frame, so the trace ends with it. Without this check
    // two fights in which nothing happened would also compare equal.
    EXPECT_LT(first.back(), 100000) << "the fight must land hits to be worth comparing";
}

} // namespace
