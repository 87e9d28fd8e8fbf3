#include "Community/Stage/MissionButton.h"
#include "Community/Stage/PnlSelectMissionLayer.h"
#include "Config/CommunitymapConf.h"
#include "Config/GameData.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvSelectButton.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Transform.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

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
    EXPECT_TRUE(screen::shows("当前关卡", panel->arrow()));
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

engine::Rect worldBox(const engine::Node& node) {
    return node.nodeToWorldTransform().apply(engine::Rect({0, 0}, node.getContentSize()));
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

TEST_F(StagePanel, EveryTownsStagesStandOnTheMapAndATapOnANamePicksItsStage) {
    HeroData* hero = UserData::sharedInstance()->getHero();
    const uint64_t before = hero->getExp();
    hero->setExp(GameData::getLVExp(GameData::getLVLimit()));
    int towns = 0;
    for (int townId = 1; const CommunitymapConf_t* town = GameData::getCmdMapConf(static_cast<unsigned>(townId));
         ++townId) {
        if (town->missions.empty()) {
            continue;
        }
        ++towns;
        SCOPED_TRACE(town->name);
        UserData::sharedInstance()->communityId = townId;
        PnlSelectMissionLayer* panel = open();
        std::vector<user_mission_t> won;
        for (const int stage : town->missions) {
            won.push_back({static_cast<uint32_t>(stage), 3, 0});
        }
        reply(won);
        const auto& buttons = panel->group()->getButtons();
        ASSERT_EQ(buttons.size(), town->missions.size());
        const engine::Rect map = worldBox(*panel->container());
        for (const auto& button : buttons) {
            const int stage = button->getTag();
            SCOPED_TRACE(stage);
            ASSERT_NE(button->getLbl(), nullptr);
            EXPECT_TRUE(inside(worldBox(*button), map));
            for (const auto& mark : button->getChildren()) {
                EXPECT_TRUE(inside(worldBox(*mark), map)) << "a star, the shade or the caption leaves the map";
            }
            const bool wasSelected = panel->selectedStage() == stage;
            m_line.sent.clear();
            screen::tap(button->getLbl());
            EXPECT_EQ(panel->selectedStage(), stage);
            // A tap on the chosen stage's name starts it, as one on its seal does.
            EXPECT_EQ(m_line.commands(), wasSelected ? std::vector<uint16_t>{kBattleStart} : std::vector<uint16_t>{});
        }
        panel->removeFromParentAndCleanup(true);
        engine::drainAutoreleasePool();
    }
    EXPECT_GE(towns, 5);
    hero->setExp(before);
    UserData::sharedInstance()->communityId = 1;
}

} // namespace
