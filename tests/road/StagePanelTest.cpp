/*
 * Drives the stage selection panel through taps and server replies, and checks which stages it
 * shows, which one it starts and when it opens a sweep. Opening the panel sends a request for the
 * town's stages; the reply fills the map, and a tap then selects a stage or starts the selected
 * one. The selection is read from outside, by pressing the start button and looking at the stage
 * id in the recorded request. Further tests cover a stage preselected for a task, the walk that
 * follows a reached goal, and the layout of each town's map.
 */
#include "Community/Stage/MissionButton.h"
#include "Community/Stage/PnlRaidsLayer.h"
#include "Community/Stage/PnlSelectMissionLayer.h"
#include "Config/CommunitymapConf.h"
#include "Config/GameData.h"
#include "Controlls/KvContainLayer.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/NodeSearch.h"
#include "Engine/Scene/Transform.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <algorithm>

namespace {

// Written as numbers instead of taken from Commands.h, so a changed command value makes the
// request checks fail.
constexpr uint16_t kGetMission = 540;
constexpr uint16_t kBattleStart = 547;
constexpr int kStageTask = 2;

// The member initialiser below can read the town's map because the base constructor has already
// loaded the tables.
class StagePanel : public RoadTest {
protected:
    /// The first stage of the first town's map.
    const int kFirstStage = GameData::getCmdMapConf(1)->missions.at(0);

    // The frame run after adding lets the panel enter the scene, so its first request is already
    // recorded when this returns. A failed open is reported and returned as null, since a function
    // with a result cannot use the ASSERT macros.
    PnlSelectMissionLayer* open() {
        PnlSelectMissionLayer* panel = PnlSelectMissionLayer::open(m_town);
        EXPECT_NE(panel, nullptr);
        if (panel) {
            m_town->addChild(panel, 129);
        }
        Stage::frames(1);
        return panel;
    }

    // Each record's first value is the id of a won stage. An empty list is a valid reply and
    // leaves just the first stage to play.
    static void reply(std::vector<user_mission_t> won) {
        cli_user_get_mission_out message;
        for (const user_mission_t& stage : won) {
            message.missions.push_back(stage);
        }
        replied(cmd::GET_MISSION, &message);
    }

    /// The stages on the map, in the order they stand.
    static std::vector<MissionButton*> stages(engine::Node* panel) {
        std::vector<MissionButton*> found;
        // Returning true keeps the walk going past each node, so buttons deeper in the tree or
        // after a match are found too. Stages on hidden nodes are not collected.
        engine::search::walkVisible(panel, [&found](engine::Node* node, int) {
            if (auto* stage = dynamic_cast<MissionButton*>(node)) {
                found.push_back(stage);
            }
            return true;
        });
        return found;
    }

    /// The stage that the start button starts, as the request it sends names it; 0 when it sends none.
    uint32_t startedStage(engine::Node* panel) {
        // The list is emptied before the tap, so older requests cannot be mistaken for this one,
        // and again after it, so callers can go on checking what their own next step sends. The
        // comparison is with the whole list: a start request accompanied by anything else also
        // counts as 0.
        m_line.sent.clear();
        screen::tapNamed("BtnStart", panel);
        const uint32_t stage =
            m_line.commands() == std::vector<uint16_t>{kBattleStart} ? m_line.sent[0].words.at(0) : 0;
        m_line.sent.clear();
        return stage;
    }
};

TEST_F(StagePanel, AsksForTheTownsStagesAndSelectsTheFurthestShown) {
    PnlSelectMissionLayer* panel = open();
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kGetMission}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1}));
    // With nothing won, one stage is shown, which makes the first stage the furthest one as well.
    reply({});
    ASSERT_EQ(stages(panel).size(), 1u);
    EXPECT_EQ(startedStage(panel), static_cast<uint32_t>(kFirstStage));
    // Not won yet: no sweep.
    EXPECT_EQ(screen::named("BtnRaids", panel), nullptr);

    // A second touch on the selected stage starts it; only that one sends.
    screen::tap(stages(panel).front());
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBattleStart}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{static_cast<uint32_t>(kFirstStage)}));
}

TEST_F(StagePanel, AWonStageOffersItsSweepWhichOpensOverThePanelOnce) {
    PnlSelectMissionLayer* panel = open();
    // One won record is enough for the sweep button to appear; the test above found none without
    // it.
    reply({{static_cast<uint32_t>(kFirstStage), 3, 0}});
    ASSERT_TRUE(screen::tapNamed("BtnRaids", panel));
    engine::Node* sweep = panel->getChildByTag(PnlSelectMissionLayer::kSweepPanelTag);
    ASSERT_NE(sweep, nullptr);
    EXPECT_TRUE(screen::shows(GameData::getBattleMission(static_cast<unsigned>(kFirstStage))->name, sweep));

    // Asked again, the panel turns the open sweep to the stage rather than opening another.
    EXPECT_EQ(panel->openSweep(kFirstStage), sweep);
}

/// A town that opens the real stage panel under its menu tag, as the hub does.
class StageTown : public RecordingTown {
public:
    static StageTown* create() { return engine::create<StageTown>(); }

    engine::Node* showSubLayerByTag(unsigned tag, ShowSubLayerType how) override {
        // The base call notes the tag in opened, which the round test reads; its result is dropped
        // because the real panel is returned instead. The panel carries the same tag as a child,
        // so it can be looked up again rather than opened twice.
        RecordingTown::showSubLayerByTag(tag, how);
        PnlSelectMissionLayer* panel = PnlSelectMissionLayer::open(this);
        if (panel) {
            addChild(panel, 0, static_cast<int32_t>(tag));
        }
        return panel;
    }
    // Panels are added to the town itself, so the town has to be the node in which open menus are
    // searched.
    engine::Node* getMenuNode() override { return this; }
};

TEST_F(StagePanel, ASweepRoundOpensOneSweepInsideTheStagePanelOpeningThatFirst) {
    StageTown* town = StageTown::create();
    m_stage.scene->addChild(town);
    // Takes the place of the fixture's recording town, so the round replies open their panels
    // here.
    GameManager::sharedInstance()->setCommunityLayer(town);
    cli_user_get_rounds_battle_out round;
    round.rounds_left = 2;
    const auto post = [&round](uint32_t stage) {
        round.stage_id = stage;
        replied(cmd::GET_ROUNDS_BATTLE, &round);
    };
    // The first reply has to open the stage panel and then the sweep in it. The second, for the
    // same stage, must reuse both, and the third, with stage 0, must open nothing.
    post(static_cast<uint32_t>(kFirstStage));
    post(static_cast<uint32_t>(kFirstStage));
    post(0);
    Stage::frames(1);
    EXPECT_EQ(town->opened, (std::vector<unsigned>{GameManager::kStageSelectTag}));
    engine::Node* stagePanel = town->getChildByTag(static_cast<int32_t>(GameManager::kStageSelectTag));
    ASSERT_NE(stagePanel, nullptr);
    engine::Node* sweep = stagePanel->getChildByTag(PnlSelectMissionLayer::kSweepPanelTag);
    ASSERT_NE(sweep, nullptr);
    // A lookup by tag returns a single child and would hide a duplicate, so the sweeps are counted
    // by type.
    const auto sweeps = std::ranges::count_if(stagePanel->getChildren(), [](const auto& child) {
        return dynamic_cast<PnlRaidsLayer*>(child.get()) != nullptr;
    });
    EXPECT_EQ(sweeps, 1);
    EXPECT_TRUE(screen::shows(GameData::getBattleMission(static_cast<unsigned>(kFirstStage))->name, sweep));
}

TEST_F(StagePanel, APreselectionWithoutACurrentTaskRecordPointsAtTheStageAndAddsNoRecord) {
    // Only the current task's id is set; the fixture has emptied the task records, so looking up
    // the goal finds nothing.
    UserDataEx::shareInstance()->setCurTask(kStageTask);
    PnlSelectMissionLayer* panel = open();
    // Comes before the reply, so the panel has to remember the choice until the stages arrive.
    panel->selectMissionByMissionID(kFirstStage);
    reply({});
    EXPECT_TRUE(UserDataEx::shareInstance()->tasks.empty());
    EXPECT_EQ(startedStage(panel), static_cast<uint32_t>(kFirstStage));
    // Held so that the pointer stays valid whatever the notification below does to the node.
    engine::Retained<engine::Node> arrow(screen::showing("当前关卡", panel));
    ASSERT_NE(arrow, nullptr);

    engine::postNotification(note::RAIDTASK_COMPLETELNOTE);
    EXPECT_FALSE(screen::shows("当前关卡", panel));
}

TEST_F(StagePanel, APreselectedStageOfATaskOfSeveralRoundsProposesThemAsASweep) {
    // The goal is the last value, 3, with 0 done so far. More than one round turns the hint from
    // the stage itself to the sweep.
    UserDataEx::shareInstance()->tasks[kStageTask] = task_info_t{kStageTask, 0, 1, 0, 3};
    UserDataEx::shareInstance()->setCurTask(kStageTask);
    PnlSelectMissionLayer* panel = open();
    panel->selectMissionByMissionID(kFirstStage);
    // The stage has to be won, since otherwise there is no sweep button to point at.
    reply({{static_cast<uint32_t>(kFirstStage), 1, 0}});
    EXPECT_TRUE(screen::shows("点击扫荡", panel));
    EXPECT_FALSE(screen::shows("当前关卡", panel));
    ASSERT_TRUE(screen::tapNamed("BtnRaids", panel));
    // The sweep opens with the task's rounds chosen.
    auto* rounds = screen::named<engine::LabelTTF>("LblTimes", panel);
    ASSERT_NE(rounds, nullptr);
    EXPECT_EQ(rounds->getString(), "3");
}

TEST_F(StagePanel, ClosingWithAReachedGoalWalksOnlyInTheTownItOpenedIn) {
    // The last two values are 1 done of a goal of 1, so the task counts as reached when the panel
    // closes.
    UserDataEx::shareInstance()->tasks[kStageTask] = task_info_t{kStageTask, 0, 1, 1, 1};
    UserDataEx::shareInstance()->setCurTask(kStageTask);
    ASSERT_EQ(GameData::getTaskConf(kStageTask)->finishType, 2);

    open()->removeFromParentAndCleanup(true);
    // Draining destroys objects whose release was deferred, so whatever the panel does on its way
    // out has happened before the walks are counted.
    engine::drainAutoreleasePool();
    EXPECT_EQ(m_town->walks, 1);

    // A panel whose town was replaced, as by a battle, walks no one in the next town.
    PnlSelectMissionLayer* stale = open();
    // Keeps the panel alive through its removal. Letting go of it afterwards and draining the pool
    // ends its life inside the test, so a walk started on leaving or on destruction would show in
    // the counts.
    engine::Retained<PnlSelectMissionLayer> held(stale);
    RecordingTown* next = RecordingTown::create();
    m_stage.scene->addChild(next);
    GameManager::sharedInstance()->setCommunityLayer(next);
    stale->removeFromParentAndCleanup(true);
    held.reset();
    engine::drainAutoreleasePool();
    EXPECT_EQ(next->walks, 0);
    // Still the one walk from the first panel: the old town gets no second one either.
    EXPECT_EQ(m_town->walks, 1);
}

// Carries the node's own rectangle, from its origin to its content size, into world coordinates,
// so that nodes with different parents can be compared.
engine::Rect worldBox(const engine::Node& node) {
    return node.nodeToWorldTransform().apply(engine::Rect({0, 0}, node.getContentSize()));
}

// Shared edges count as inside, so a mark may touch the border of the map.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

TEST_F(StagePanel, EveryTownsStagesStandOnTheMapAndATapOnANamePicksItsStage) {
    HeroData* hero = UserData::sharedInstance()->getHero();
    const uint64_t before = hero->getExp();
    // With the experience of the highest level no stage's entry level cuts the list short. The
    // hero is shared between tests, so the old value is put back at the end.
    hero->setExp(GameData::getLVExp(GameData::getLVLimit()));
    int towns = 0;
    // Town ids are tried from 1 until one has no map. Towns without stages are passed over and not
    // counted.
    for (int townId = 1; const CommunitymapConf_t* town = GameData::getCmdMapConf(static_cast<unsigned>(townId));
         ++townId) {
        if (town->missions.empty()) {
            continue;
        }
        ++towns;
        SCOPED_TRACE(town->name);
        // Set before opening, because the panel asks for the stages of the current town.
        UserData::sharedInstance()->communityId = townId;
        PnlSelectMissionLayer* panel = open();
        std::vector<user_mission_t> won;
        for (const int stage : town->missions) {
            won.push_back({static_cast<uint32_t>(stage), 3, 0});
        }
        reply(won);
        const std::vector<MissionButton*> buttons = stages(panel);
        // All stages are won and the level is high enough, so none may be missing from the map.
        ASSERT_EQ(buttons.size(), town->missions.size());
        const auto* container = screen::first<KvContainLayer>(panel);
        ASSERT_NE(container, nullptr);
        const engine::Rect map = worldBox(*container);
        for (MissionButton* button : buttons) {
            // The button's tag is its stage id, which is what the start request is compared with.
            const int stage = button->getTag();
            SCOPED_TRACE(stage);
            ASSERT_NE(button->getLbl(), nullptr);
            EXPECT_TRUE(inside(worldBox(*button), map));
            for (const auto& mark : button->getChildren()) {
                EXPECT_TRUE(inside(worldBox(*mark), map)) << "a star, the shade or the caption leaves the map";
            }
            // Asked before the tap, because the tap does one of two things: on an unselected stage
            // it only selects and sends nothing, on the selected one it sends the start. In both
            // cases the stage is the selected one afterwards.
            const bool wasSelected = startedStage(panel) == static_cast<uint32_t>(stage);
            screen::tap(button->getLbl());
            // A tap on the chosen stage's name starts it, as one on its seal does.
            EXPECT_EQ(m_line.commands(), wasSelected ? std::vector<uint16_t>{kBattleStart} : std::vector<uint16_t>{});
            EXPECT_EQ(startedStage(panel), static_cast<uint32_t>(stage));
        }
        // Removed before the next town is set, so that one panel at a time stands in the town.
        panel->removeFromParentAndCleanup(true);
        engine::drainAutoreleasePool();
    }
    // Guards against a loop that ends early and so checks hardly any maps.
    EXPECT_GE(towns, 5);
    hero->setExp(before);
    UserData::sharedInstance()->communityId = 1;
}

} // namespace
