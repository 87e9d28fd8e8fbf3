/*
 * Runs the battle map with a hero, monsters from a small table and, in the last tests, a partner,
 * and checks how groups of monsters arrive, what they drop, and how a battle is won or lost. The
 * fixture fills the mission and replaces the factory's makers, makeMap() builds the map from them,
 * and frames() then alternates between the engine and the map. Whatever a test changes in the
 * mission has to be set before makeMap(). The factory, the monster table, the random seed and the
 * frame interval are shared by the whole program, so the destructors put them back.
 */
#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/BattleSubBGNode.h"
#include "BattleScene/BattleUnitFactory.h"
#include "BattleScene/DropItem.h"
#include "BattleScene/MonsterContainer.h"
#include "Config/GameData.h"
#include "Config/MonsterConf.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Notifications.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "UnitFixture.h"
#include "tests/config/TableFiles.h"

namespace {

/// A monster of the table with the test's look.
class TestMonster : public TestUnit {
public:
    static TestMonster* create(const BattleUnitConf& stats, const MonsterUnitConf& row, const UnitResource_t* look) {
        auto* unit = engine::make<TestMonster>();
        if (!unit->initWithResource(stats, look)) {
            return nullptr;
        }
        // Keeps the row's address, not a copy, so the table must stay loaded while the monster is
        // in use.
        unit->m_row = &row;
        unit->setHp(row.maxHp);
        return unit;
    }
    const MonsterUnitConf* getMonsterConf() const override { return m_row; }

private:
    const MonsterUnitConf* m_row = nullptr;
};

// One stage from x 400, 400 long: two monsters placed at its start and one walking in, then a group of one.
class World : public UnitTest {
protected:
    World() {
        engine::pinRandomSeed(5);
        engine::seedRandom();
        EXPECT_TRUE(m_monsterTable.loadFromFile(m_files.write(
            "monster_config.xml", R"(<MONSTER ID="1" ResourceID="1" monsterType="2" hp="30" drop="10001,2,100"/>
<MONSTER ID="2" ResourceID="1" monsterType="4" hp="30"/>)")));
        // The map looks monsters up through this global pointer, which now points at a member of
        // the fixture.
        GameData::pMonsterConf = &m_monsterTable;
        mission.horizonHeight = FakeWorld::kGround;
        mission.rolePos = {200, 150};
        mission.winType = kUnitNormal;
        // With three kills needed, tests that remove one or two monsters do not end the battle by
        // accident.
        mission.killCnt = 3;
        MissionStage_t stage;
        stage.clipScreenX = 400;
        stage.clipScreenLen = 400;
        MonsterUnit placed;
        placed.id = 1;
        MonsterUnit walking = placed;
        walking.bornType = 1;
        // The first group has two monsters placed at once and one that walks in; the second has a
        // single walker. That makes four in all.
        stage.clips = {{placed, placed, walking}, {walking}};
        mission.stages = {stage};
        // The maker captures the fixture and gives each monster the test's look, so no shipped
        // animations are needed.
        BattleUnitFactory::shared().monster = [this](const BattleUnitConf& s, const MonsterUnitConf& row) {
            return TestMonster::create(s, row, &look);
        };
        // These stats are for the hero that makeMap() builds; monsters get theirs from the map.
        stats.kind = kUnitHero;
        stats.maxHp = 500;
    }
    // The factory's maker and the table pointer both refer to this fixture and would dangle after
    // it. The interval is restored because an ending battle slows it to 0.1 s.
    ~World() override {
        BattleUnitFactory::reset();
        GameData::pMonsterConf = nullptr;
        engine::pinRandomSeed(std::nullopt);
        engine::Director::sharedDirector()->setAnimationInterval(1.0 / 60);
    }

    // The hero joins through addSelf() and is not added to the scene by hand. Calling this again
    // replaces both the map and the hero.
    BattleMapUnits* makeMap() {
        map = BattleMapUnits::create(&mission);
        EXPECT_TRUE(map);
        scene->addChild(map);
        hero = TestUnit::create(stats, &look);
        hero->setHp(500);
        map->addSelf(hero);
        return map;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::sharedDirector()->drawScene();
            // The interval is read anew each frame, so when the battle slows down the map is told
            // of the longer frames as well.
            map->battleMapUpdate(static_cast<float>(engine::Director::sharedDirector()->getAnimationInterval()));
        }
    }

    TableFiles m_files;
    MonsterConf m_monsterTable;
    MissionConf_t mission;
    engine::Retained<BattleMapUnits> map;
    engine::Retained<TestUnit> hero;
};

TEST_F(World, theStagesPlacedMonstersStandAtItsStartAndTheOthersWalkInOnceTheHeroArrives) {
    makeMap();
    frames(1);
    MonsterContainer& monsters = map->getMonsters();
    // The hero starts left of half a screen: placed monsters stand beyond the screen's right edge.
    ASSERT_EQ(monsters.getContainerSize(), 2);
    // The hero's 200 is less than half of the 960 wide screen, so the view begins at 0 and its
    // right edge is at 960.
    EXPECT_GE(monsters.getMonsterByIndex(0)->getPositionX(), 960 + 100);
    EXPECT_LT(monsters.getMonsterByIndex(0)->getPositionX(), 960 + 150);
    EXPECT_FALSE(monsters.getMonsterByIndex(0)->isAwake());
    EXPECT_FLOAT_EQ(map->getLeftBorder(), 0);
    // The stage begins at 400 and is 400 long.
    EXPECT_FLOAT_EQ(map->getRightBorder(), 800);
    frames(30);
    EXPECT_EQ(monsters.getContainerSize(), 2);

    // Past the stage's start at 400, which wakes the placed monsters and lets the walker in.
    hero->setPositionX(450);
    frames(2);
    EXPECT_TRUE(map->getProgress().started);
    EXPECT_TRUE(monsters.getMonsterByIndex(0)->isAwake());
    ASSERT_EQ(monsters.getContainerSize(), 3);
    EXPECT_TRUE(monsters.getMonsterByIndex(2)->isAwake());
    // Three normal monsters alive keep the next group away.
    frames(120);
    EXPECT_EQ(monsters.getContainerSize(), 3);
    EXPECT_EQ(map->getProgress().group, 0U);
}

TEST_F(World, theNextGroupComesWhenAtMostOneNormalMonsterIsLeft) {
    makeMap();
    frames(1);
    hero->setPositionX(450);
    frames(70);
    MonsterContainer& monsters = map->getMonsters();
    ASSERT_EQ(monsters.getContainerSize(), 3);
    map->removeBattleUnit(monsters.getMonsterByIndex(0));
    // Index 0 again: after the first removal the remaining monsters move down by one.
    map->removeBattleUnit(monsters.getMonsterByIndex(0));
    frames(2);
    EXPECT_EQ(map->getProgress().group, 1U);
    // The change of group and the arrival of its monster are given frames of their own. One
    // survivor and the newcomer make two.
    frames(2);
    EXPECT_EQ(monsters.getContainerSize(), 2);
    // Killed counts are born minus alive.
    std::array<int, 4> kills{};
    map->getKillMonsters(kills);
    // Four born and two alive give 2. The kinds count from 1 and the array from 0, hence the - 1.
    EXPECT_EQ(kills[kUnitNormal - 1], 2);
}

TEST_F(World, aDeadMonsterDropsUnderTheQuotaAndTheHeroPicksItUp) {
    makeMap();
    // The table lets the monster drop two of item 10001, while the quota leaves room for one.
    const std::vector<item_unit_t> quotas{{10001, 1}};
    map->setConfig(&quotas, nullptr);
    hero->setPositionX(450);
    frames(2);
    BattleUnitSprite* monster = map->getMonsters().getMonsterByIndex(0);
    // Right above the hero, so that the drop falls onto him without his moving.
    monster->setPosition(hero->getPosition() + engine::Point(0, 100));
    map->removeBattleUnit(monster);
    ASSERT_EQ(map->getDropItems().size(), 1U);
    // The quota allows one of the two that may drop.
    EXPECT_EQ(map->getDropItems()[0]->getCount(), 1);
    // The map counts down its own copy; the list passed in is const and stays at 1.
    EXPECT_EQ(map->getDropQuotas()[0].count, 0U);
    frames(40);
    EXPECT_TRUE(map->getDropItems().empty());
    EXPECT_EQ(map->getItemMap().at(10001), 1);
}

TEST_F(World, dropsBeyondTheScreensEdgeLand80FromItAndTwoUnderTheHeroArePickedUpOnTwoFrames) {
    makeMap();
    frames(1);
    map->addDropItem({{10002, 1, 100}}, {2000, 400}, false);
    ASSERT_EQ(map->getDropItems().size(), 1U);
    // 2000 lies beyond the edge at 960, so x becomes 880. That is far from the hero at 200, and
    // this drop stays out of the counts below.
    EXPECT_FLOAT_EQ(map->getDropItems()[0]->getPositionX(), 960 - 80);
    EXPECT_FLOAT_EQ(map->getDropItems()[0]->getPositionY(), 400 - 80);
    // Both land on the hero's body: he takes one a frame.
    const engine::Point onHero = hero->getPosition() + engine::Point(0, 80);
    // A drop starts 80 below the point given, as the 400 above became 320. Adding 80 puts it at
    // the hero's middle.
    map->addDropItem({{10003, 1, 100}}, onHero, false);
    map->addDropItem({{10004, 1, 100}}, onHero, false);
    frames(1);
    EXPECT_EQ(map->getItemMap().size(), 1U);
    EXPECT_EQ(map->getItemMap().count(10003), 1U);
    frames(1);
    EXPECT_EQ(map->getItemMap().size(), 2U);
}

TEST_F(World, aDropFallsOntoTheGroundLineWhereTheHeroStandsWithItsTouchPartInsideThePicture) {
    // An icon as the item sheet draws them, 80 points square.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(nullptr, {0, 0, 80, 80}), "item_10005.png");
    makeMap();
    // The hero starts in the air and has to land first, as his feet are the line to compare with.
    frames(30);
    const float feet = hero->getUnitRect().minY();
    ASSERT_NEAR(feet, FakeWorld::kGround, 0.01f);
    // 300 to the side keeps the drop out of the hero's reach, so it comes to rest instead of being
    // picked up.
    map->addDropItem({{10005, 1, 100}}, hero->getPosition() + engine::Point(300, 200), false);
    ASSERT_EQ(map->getDropItems().size(), 1U);
    const engine::Retained<DropItem> drop = map->getDropItems()[0];
    frames(90);
    EXPECT_FLOAT_EQ(drop->getSpeedY(), 0);
    EXPECT_FLOAT_EQ(drop->getRotation(), 0);
    const engine::Rect picture = drop->boundingBox();
    EXPECT_NEAR(picture.minY(), feet, 0.01f);
    // A picture lying at an angle would have a taller box than its own 80.
    EXPECT_FLOAT_EQ(picture.size.height, 80);
    const engine::Rect touch = drop->getUnitRect();
    EXPECT_NEAR(touch.minY(), feet, 0.01f);
    EXPECT_GT(touch.minX(), picture.minX());
    EXPECT_LT(touch.maxX(), picture.maxX());
}

TEST_F(World, theHerosDeathLosesTheBattleAfterThreeSecondsOfSlowMotion) {
    makeMap();
    int lost = 0;
    struct Counter : engine::Object {
        int* count = nullptr;
        void onNote() { ++*count; }
    };
    engine::Retained<Counter> counter = engine::make<Counter>();
    counter->count = &lost;
    engine::NotificationCenter::sharedInstance()->addObserver(note::BATTLELOST_NOTE, {counter.get(), &Counter::onNote});
    frames(1);
    hero->setHp(1);
    // 5 damage against 1 hp kills. The hit itself starts the ending, without a call to checkWin()
    // from the test.
    hero->underAttack(true, &look.attacks[0], 5, false);
    EXPECT_TRUE(map->isEnding());
    EXPECT_DOUBLE_EQ(engine::Director::sharedDirector()->getAnimationInterval(), 0.1);
    // At 0.1 s a frame this is 2.9 s, just short of the three. The two frames after it make 3.1 s.
    frames(29);
    EXPECT_EQ(lost, 0);
    frames(2);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(map->getWorldState(), kWorldLost);
    // A later death decides nothing more.
    map->checkWin(hero);
    frames(40);
    EXPECT_EQ(lost, 1);
    engine::NotificationCenter::sharedInstance()->removeAllObservers(counter.get());
}

TEST_F(World, killingTheTargetCountWinsAndEveryMonsterFalls) {
    // Set before the map is built, so that the first kill already decides the battle.
    mission.killCnt = 1;
    makeMap();
    frames(1);
    BattleUnitSprite* first = map->getMonsters().getMonsterByIndex(0);
    first->setHp(0);
    // Called by hand, since setting hp to 0 directly passes by the hit that would report the
    // death.
    map->checkWin(first);
    EXPECT_TRUE(map->isEnding());
    EXPECT_EQ(map->getTargetKills(), 1);
    EXPECT_EQ(map->getMonsters().getMonsterByIndex(1)->getHp(), 0);
    EXPECT_EQ(map->getMonsters().getMonsterByIndex(1)->getAction(), kRoleActionKnockDown);
    frames(35);
    EXPECT_EQ(map->getWorldState(), kWorldWon);
}

TEST_F(World, theSameSeedGivesTheSameBattle) {
    auto play = [this] {
        // Starts the random numbers again from the pinned seed; without this the second battle
        // would go on from where the first stopped.
        engine::seedRandom();
        makeMap();
        hero->setPositionX(450);
        frames(200);
        std::vector<float> trace;
        for (BattleUnitSprite* monster : map->getMonsters().all()) {
            trace.push_back(monster->getPositionX());
            trace.push_back(monster->getPositionY());
        }
        // Taken out of the scene as well as released, or the old map would go on running beneath
        // the second one.
        scene->removeChild(map);
        map = nullptr;
        return trace;
    };
    const auto first = play();
    // Two empty traces would be equal too and prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, play());
}

// A partner of the player's seats, fighting with the test's look.
class WorldWithPartner : public World {
protected:
    WorldWithPartner() {
        // Works on a copy of the stats, as they arrive const, and sets the kind that marks the
        // unit as a partner.
        BattleUnitFactory::shared().partner = [this](const BattleUnitConf& s, int) -> BattleUnitSprite* {
            BattleUnitConf partner = s;
            partner.kind = kUnitPartner;
            partner.maxHp = 100;
            TestUnit* unit = TestUnit::create(partner, &look);
            unit->setHp(100);
            return unit;
        };
        engine::Retained<PartnerData> seated = engine::make<PartnerData>();
        // The seats belong to the shared user data, so the destructor empties them for the tests
        // that follow.
        UserData::sharedInstance()->battlePartners()[1] = seated;
    }
    ~WorldWithPartner() override { UserData::sharedInstance()->battlePartners().clear(); }
};

TEST_F(WorldWithPartner, aRemovedPartnerLeavesTheLineUp) {
    makeMap();
    map->createPartner();
    ASSERT_EQ(map->getPartners().size(), 1U);
    BattleUnitSprite* partner = map->getPartners()[0];
    // Partners hang on the map's background node, not on the map itself.
    EXPECT_EQ(partner->getParent(), static_cast<engine::Node*>(map->getBackground()));
    map->removeBattleUnit(partner);
    EXPECT_TRUE(map->getPartners().empty());
    // The frame goes on without it.
    frames(5);
}

TEST_F(WorldWithPartner, monstersDoNotStrikePartnersInMelee) {
    makeMap();
    map->createPartner();
    frames(60);
    BattleUnitSprite* partner = map->getPartners()[0];
    BattleUnitSprite* monster = map->getMonsters().getMonsterByIndex(0);
    // The hero stands far away; the monster swings at the partner beside it.
    hero->setPositionX(-2000);
    partner->setPosition(monster->getPositionX() - 60, monster->getPositionY());
    // The partner stands 60 to the monster's left, so the monster has to face that way for its
    // swing to point at him.
    monster->setFlipX(true);
    // The swing reaches the partner.
    ASSERT_TRUE(ObstacleCollision::overlaps(monster->getAttackRectByAttak(&look.attacks[0]), partner->getUnitRect()));
    monster->attackBegin();
    // Long enough for the wind-up and the hitting frames to pass, with the map itself deciding who
    // is struck.
    frames(30);
    EXPECT_EQ(partner->getHp(), 100);
    EXPECT_EQ(map->getHitsTaken(), 0);
}

} // namespace
