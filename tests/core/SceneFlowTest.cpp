/*
 * Drives GameManager's scene switches with fake town and battle layers in place of the real
 * screens. The fixture plugs in the two overlays and one builder each for the town and the battle;
 * a builder stores its new layer in towns or battles and registers it with GameManager, so a test
 * can still look at it after the scene has changed. A requested scene starts to run when the
 * director draws the next frame, hence the frame() after the switches. The task tests also use the
 * UserData and UserDataEx singletons, which the fixture does not reset, so they set the records
 * they need themselves.
 */
#include "Controlls/KvButton.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Notifications.h"
#include "Player/FindTarget.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/core/CoreFixtures.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

namespace {

class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        flow = GameManager::sharedInstance();
        flow->setOverlays([this] { return tutorial.get(); }, [this] { return top.get(); });
        flow->setSceneBuilder(kSceneCommunity, [this](bool fromBattle, int) {
            // The Retained entry keeps the layer alive after its scene is gone, so a test can
            // examine a town that has been left.
            towns.emplace_back(engine::make<FakeTown>(fromBattle));
            flow->setCommunityLayer(towns.back().get());
            return towns.back().get();
        });
        flow->setSceneBuilder(kSceneBattle, [this](bool, int missionId) {
            battles.emplace_back(engine::make<FakeBattle>(missionId));
            flow->setBattleLayer(battles.back().get());
            return battles.back().get();
        });
    }

    // The functions given in SetUp capture the fixture. TearDown runs before the fixture's members
    // are destroyed, so GameManager is purged while the layers still exist.
    void TearDown() override { GameManager::purgeInstance(); }

    static engine::Scene* running() { return engine::Director::sharedDirector()->getRunningScene(); }
    static void frame() { engine::Director::sharedDirector()->drawScene(); }

    engine::Retained<engine::Layer> tutorial = engine::Layer::create();
    engine::Retained<engine::Layer> top = engine::Layer::create();
    std::vector<engine::Retained<FakeTown>> towns;
    std::vector<engine::Retained<FakeBattle>> battles;
    GameManager* flow = nullptr;
};

TEST_F(SceneFlow, AKindWithoutContentGivesASceneOfTheTwoOverlaysAlone) {
    flow->replaceScene(kSceneLoading, false, 0);
    frame();
    ASSERT_NE(running(), nullptr);
    ASSERT_EQ(running()->getChildrenCount(), 2u);
    EXPECT_EQ(tutorial->getParent(), running());
    EXPECT_EQ(tutorial->getZOrder(), GameManager::kTutorialOverlayZOrder);
    EXPECT_EQ(top->getParent(), running());
    EXPECT_EQ(top->getZOrder(), GameManager::kTopOverlayZOrder);

    // The login kind has no screen plugged in here: the switch still runs and holds only the overlays.
    flow->enterLoginLayer();
    frame();
    EXPECT_EQ(running()->getChildrenCount(), 2u);
    EXPECT_EQ(flow->sceneType(), kSceneLogin);
}

TEST_F(SceneFlow, TheTownAndTheBattleAreReachableOnlyWhileTheirSceneRuns) {
    // Leaving a battle builds the town with fromBattle set, even though this test ran no battle
    // before.
    flow->exitBattleLayer();
    frame();
    ASSERT_EQ(towns.size(), 1u);
    EXPECT_TRUE(towns[0]->fromBattle);
    EXPECT_EQ(running()->getChildByTag(GameManager::kCommunityTag), towns[0].get());
    EXPECT_EQ(towns[0]->getZOrder(), GameManager::kCommunityZOrder);
    EXPECT_EQ(flow->townHub(), towns[0].get());
    EXPECT_EQ(flow->battleHub(), nullptr);

    flow->enterBattleLayer(1203);
    frame();
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0]->missionId, 1203);
    // The fixture still holds the old town, so the null shows that existing is not enough: the
    // layer's scene has to be the running one.
    EXPECT_EQ(flow->townHub(), nullptr);
    EXPECT_EQ(flow->battleHub(), battles[0].get());
    EXPECT_FALSE(towns[0]->isRunning());
    EXPECT_EQ(towns[0]->getParent(), nullptr);

    flow->restartBattle();
    EXPECT_EQ(battles[0]->restarts, 1);
    EXPECT_EQ(flow->getBattleMapLayer(), battles[0]->mapLayer.get());
}

TEST_F(SceneFlow, ALayerThatIsGoneIsNeverReachedThroughTheFlow) {
    flow->enterCommunity();
    frame();
    // The town is taken down without a switch, as a screen may do.
    running()->removeAllChildren();
    // The scene's reference went with removeAllChildren() and this drops the fixture's, so a plain
    // pointer kept from setCommunityLayer() would dangle. The calls below have to cope with that.
    towns.clear();
    EXPECT_EQ(flow->townHub(), nullptr);
    EXPECT_EQ(flow->showLayerWithMenuType(101, kSubLayerNewRoot), nullptr);
    flow->showRoleLayer(-1, 3, 1);
    flow->showMovie(1, 0);
    EXPECT_EQ(flow->getServerStartJudgeNode(), nullptr);
}

TEST_F(SceneFlow, ShortcutsGoToTheRunningTown) {
    int loginClosed = 0;
    flow->setLoginLayerRemover([&loginClosed] { ++loginClosed; });
    flow->enterCommunity();
    frame();
    EXPECT_EQ(loginClosed, 1);
    FakeTown& town = *towns.at(0);

    engine::Node* panel = flow->showLayerWithMenuType(272, kSubLayerOnTop);
    EXPECT_EQ(panel, town.lastPanel.get());
    EXPECT_EQ(town.opened, (std::vector<std::pair<unsigned, int>>{{272, kSubLayerOnTop}}));

    // Leads to one stand and to menu type 101 opened as a new root; back() passes over the 272
    // entry from above.
    flow->showRoleLayer(-1, 3, 1);
    EXPECT_EQ(town.stands, 1);
    EXPECT_EQ(town.opened.back(), (std::pair<unsigned, int>{101, kSubLayerNewRoot}));

    flow->showMovie(7, 2);
    ASSERT_EQ(top->getChildrenCount(), 1u);
    EXPECT_EQ(town.movies, (std::vector<std::pair<int, int>>{{7, 2}}));

    auto* judge = engine::Node::create();
    town.addChild(judge, 0, GameManager::kServerStartJudgeTag);
    EXPECT_EQ(flow->getServerStartJudgeNode(), judge);
}

TEST_F(SceneFlow, OfTwoSwitchesInOneFrameOnlyTheSecondIsEnteredAndRuns) {
    flow->enterLoginLayer();
    frame();
    flow->enterCommunity();
    flow->enterBattleLayer(5);
    frame();
    // Both builders ran, yet the frame took up only the scene asked for last: the town was built
    // but never entered.
    ASSERT_EQ(towns.size(), 1u);
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(towns[0]->enters, 0);
    EXPECT_EQ(battles[0]->enters, 1);
    EXPECT_TRUE(battles[0]->isRunning());
    EXPECT_EQ(battles[0]->getParent(), running());
    EXPECT_EQ(flow->sceneType(), kSceneBattle);
    // Both requested scenes want the overlays, and a node has one parent. They must end up in the
    // battle's scene, or the running scene would lack them.
    EXPECT_EQ(tutorial->getParent(), running());
    EXPECT_EQ(top->getParent(), running());
}

TEST_F(SceneFlow, TheOverlaysKeepTheirTimersAndActionsButLoseTheirToastsAcrossASwitch) {
    flow->enterLoginLayer();
    frame();
    auto* toast = engine::Node::create();
    top->addChild(toast);
    int ticks = 0;
    top->schedule({top.get(), [&ticks] { ++ticks; }}, 0);
    tutorial->runAction(engine::MoveBy::create(1.0f, {100, 0}));

    flow->enterCommunity();
    // Checked before the frame: the toast goes when the switch is asked for, not when the new
    // scene comes up.
    EXPECT_EQ(toast->getParent(), nullptr);
    frame();
    frame();
    EXPECT_GE(ticks, 1);
    const int before = ticks;
    frame();
    // Exactly one more tick: none would mean the timer stayed paused after the move, two that it
    // was scheduled again on entering.
    EXPECT_EQ(ticks, before + 1);
    EXPECT_EQ(tutorial->numberOfRunningActions(), 1u);
    EXPECT_GT(tutorial->getPositionX(), 0);
    EXPECT_TRUE(top->isRunning());
    EXPECT_EQ(top->getParent(), running());
}

TEST_F(SceneFlow, TheDeveloperSceneHoldsTwoButtonsAndTheSecondEntersTheTown) {
    flow->replaceScene(kSceneMemory, false, 0);
    frame();
    std::vector<KvButton*> buttons;
    // The buttons sit two levels down, inside a child of the scene, so the search goes through the
    // grandchildren.
    for (const auto& child : running()->getChildren()) {
        for (const auto& grandchild : child->getChildren()) {
            if (auto* button = dynamic_cast<KvButton*>(grandchild.get())) {
                buttons.push_back(button);
            }
        }
    }
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(buttons[1]->getPosition(), engine::Point(480, 160));
    buttons[0]->getEndCallback()(buttons[0]);
    EXPECT_EQ(flow->sceneType(), kSceneMemory);
    buttons[1]->getEndCallback()(buttons[1]);
    frame();
    EXPECT_EQ(flow->sceneType(), kSceneCommunity);
    EXPECT_EQ(towns.size(), 1u);
}

TEST_F(SceneFlow, TheSavedTownPositionOutlivesSwitches) {
    flow->setCommunityPos({321, 45});
    flow->enterBattleLayer(3);
    frame();
    // This builds a new town layer, so the position has to be kept by GameManager and not by the
    // town.
    flow->exitBattleLayer();
    frame();
    EXPECT_EQ(flow->getCommunityPos(), engine::Point(321, 45));
}

/// The auto-walk target as {town, NPC, mission}.
std::array<int, 3> walkTarget() {
    const FindTarget* target = UserData::sharedInstance()->getFindTarget();
    return {target->community, target->npc, target->mission};
}

TEST_F(SceneFlow, AMainTaskWalksToItsNpcOrToTheGateOfItsMissionsTown) {
    flow->enterCommunity();
    frame();
    FakeTown& town = *towns.at(0);
    // Rows one and three are the same task with records that differ in the third value alone: with
    // 2 the walk goes to NPC 101, with 1 to NPC 104. Row four aims at NPC 100 and carries mission
    // 11; the -1 in the other rows means no mission.
    struct Case {
        int taskId;
        task_info_t record;
        std::array<int, 3> target;
        int walks;
    };
    // Tasks of the shipped table: 1 is a talk with NPC 104, 2 clears mission 11, 3 is handed in at NPC 101; all of
    // them lie in town 1.
    const Case cases[] = {
        {1, {1, 0, 2, 0, 1}, {1, 101, -1}, 1},
        {3, {3, 0, 1, 1, 1}, {1, 101, -1}, 1},
        {1, {1, 0, 1, 0, 1}, {1, 104, -1}, 1},
        {2, {2, 0, 1, 0, 1}, {1, 100, 11}, 1},
    };
    for (const Case& c : cases) {
        UserDataEx::shareInstance()->tasks = {{c.taskId, c.record}};
        // The target, the walk count and the tip are set back for each row, so a result left by
        // the row before cannot pass for a new one.
        UserData::sharedInstance()->getFindTarget()->clear();
        town.walks = 0;
        town.tips->setVisible(true);
        flow->taskFindRoad(c.taskId);
        EXPECT_EQ(walkTarget(), c.target) << c.taskId;
        EXPECT_EQ(town.walks, c.walks) << c.taskId;
        EXPECT_FALSE(town.tips->isVisible()) << "a low hero's task tip hides";
    }
    town.walks = 0;
    // The map still holds just task 2 from the last row, so 99 is not found.
    flow->taskFindRoad(99);
    EXPECT_EQ(town.walks, 0) << "a task the player does not have";
}

TEST_F(SceneFlow, ABountyTaskWalksOrOpensOnlyWhileAcceptedAndUnfinished) {
    flow->enterCommunity();
    frame();
    FakeTown& town = *towns.at(0);
    UserDataEx* tasks = UserDataEx::shareInstance();
    // Bounty 1 of the shipped table clears mission 11; bounty 2 collects an item.
    tasks->wantedTasks = {{1, {1, 0, 3, 0, 1}}, {2, {2, 0, 20, 0, 1}}};
    EXPECT_TRUE(flow->wantedTaskFindRoad(1));
    EXPECT_EQ(walkTarget(), (std::array<int, 3>{1, 100, 11}));
    EXPECT_EQ(town.walks, 1);

    EXPECT_TRUE(flow->wantedTaskFindRoad(2));
    EXPECT_EQ(town.walks, 1) << "an item's target is kept without a walk";

    // The map is keyed by bounty id. Bounty 1 has a goal of 3, so a progress of 3 finishes it.
    tasks->wantedTasks[1].progress = 3;
    EXPECT_FALSE(flow->wantedTaskFindRoad(1)) << "a finished bounty";
    // The last value is 0 here and 1 in the accepted records; the progress is back at 0, so it
    // cannot be the cause.
    tasks->wantedTasks[1] = {1, 0, 3, 0, 0};
    EXPECT_FALSE(flow->wantedTaskFindRoad(1)) << "a bounty only offered";
    EXPECT_FALSE(flow->wantedTaskFindRoad(-1));
    EXPECT_FALSE(flow->wantedTaskFindRoad(3)) << "not among the player's bounties";
    EXPECT_EQ(town.walks, 1);
    EXPECT_TRUE(town.opened.empty());

    flow->enterLoginLayer();
    frame();
    // Accepted and unfinished again, so that the missing town is the one reason left to refuse.
    tasks->wantedTasks[1] = {1, 0, 3, 0, 1};
    EXPECT_FALSE(flow->wantedTaskFindRoad(1)) << "without a town";
}

} // namespace
