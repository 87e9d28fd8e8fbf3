#include "Community/Stage/PnlSelectMissionLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvSelectButton.h"
#include "Engine/Core/NotificationCenter.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"

namespace {

constexpr uint16_t kGetMission = 540;
constexpr uint16_t kBattleStart = 547;
constexpr int kStageTask = 2;

class StagePanel : public RoadTest {
protected:
    /// The first stage of the first town's map.
    const int kFirstStage = GameData::getCmdMapConf(1)->missions.at(0);

    PnlSelectMissionLayer* open() {
        PnlSelectMissionLayer* panel = PnlSelectMissionLayer::load(PnlSelectMissionLayer::kFile, m_town);
        EXPECT_NE(panel, nullptr);
        if (panel) {
            m_town->addChild(panel, 129);
        }
        Stage::frames(1);
        return panel;
    }

    static void reply(std::vector<user_mission_t> won) {
        cli_user_get_mission_out message;
        for (const user_mission_t& stage : won) {
            message.missions.push_back(stage);
        }
        engine::postNotification(note::GETMISSIONCOMPLETE_NOTE, NotificeObject::create(&message));
    }
};

TEST_F(StagePanel, AsksForTheTownsStagesAndSelectsTheFurthestShown) {
    PnlSelectMissionLayer* panel = open();
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kGetMission}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1}));
    reply({});
    EXPECT_EQ(panel->group()->getButtons().size(), 1u);
    EXPECT_EQ(panel->selectedStage(), kFirstStage);
    // Not won yet: no sweep.
    EXPECT_FALSE(panel->raidsButton()->isVisible());

    // A second touch on the selected stage starts it; only that one sends.
    m_line.sent.clear();
    panel->group()->btnTouch(panel->group()->getButtons().front().get());
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBattleStart}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{static_cast<uint32_t>(kFirstStage)}));
}

TEST_F(StagePanel, AWonStageOffersItsSweep) {
    PnlSelectMissionLayer* panel = open();
    reply({{static_cast<uint32_t>(kFirstStage), 3, 0}});
    panel->group()->btnTouch(panel->group()->getButtons().front().get());
    EXPECT_EQ(panel->selectedStage(), kFirstStage);
    EXPECT_TRUE(panel->raidsButton()->isVisible());
}

TEST_F(StagePanel, APreselectionWithoutACurrentTaskRecordPointsAtTheStageAndAddsNoRecord) {
    UserDataEx::shareInstance()->setCurTask(kStageTask);
    PnlSelectMissionLayer* panel = open();
    panel->selectMissionByMissionID(kFirstStage);
    reply({});
    EXPECT_TRUE(UserDataEx::shareInstance()->tasks.empty());
    EXPECT_EQ(panel->selectedStage(), kFirstStage);
    ASSERT_NE(panel->arrow(), nullptr);
    EXPECT_TRUE(shows(panel->arrow(), "当前关卡"));
    EXPECT_EQ(panel->proposedSweeps(), 0);

    engine::Retained<engine::Node> arrow(panel->arrow());
    engine::postNotification(note::RAIDTASK_COMPLETELNOTE);
    EXPECT_EQ(arrow->getParent(), nullptr);
}

TEST_F(StagePanel, APreselectedStageOfATaskOfSeveralRoundsProposesThemAsASweep) {
    UserDataEx::shareInstance()->tasks[kStageTask] = task_info_t{kStageTask, 0, 1, 0, 3};
    UserDataEx::shareInstance()->setCurTask(kStageTask);
    PnlSelectMissionLayer* panel = open();
    panel->selectMissionByMissionID(kFirstStage);
    reply({{static_cast<uint32_t>(kFirstStage), 1, 0}});
    EXPECT_EQ(panel->proposedSweeps(), 3);
    ASSERT_NE(panel->sweepHint(), nullptr);
    EXPECT_EQ(panel->arrow(), nullptr);
}

TEST_F(StagePanel, ClosingWithAReachedGoalWalksOnlyInTheTownItOpenedIn) {
    UserDataEx::shareInstance()->tasks[kStageTask] = task_info_t{kStageTask, 0, 1, 1, 1};
    UserDataEx::shareInstance()->setCurTask(kStageTask);
    ASSERT_EQ(GameData::getTaskConf(kStageTask)->finishType, 2);

    open()->removeFromParentAndCleanup(true);
    engine::drainAutoreleasePool();
    EXPECT_EQ(m_town->walks, 1);

    // A panel whose town was replaced, as by a battle, walks no one in the next town.
    PnlSelectMissionLayer* stale = open();
    engine::Retained<PnlSelectMissionLayer> held(stale);
    RecordingTown* next = RecordingTown::create();
    m_stage.scene->addChild(next);
    GameManager::sharedInstance()->setCommunityLayer(next);
    stale->removeFromParentAndCleanup(true);
    held.reset();
    engine::drainAutoreleasePool();
    EXPECT_EQ(next->walks, 0);
    EXPECT_EQ(m_town->walks, 1);
}

} // namespace
