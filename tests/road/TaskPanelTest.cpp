#include "Community/Task/PnlMainTaskLayer.h"
#include "Community/Task/TaskItemCell.h"
#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/KvSelectButton.h"
#include "Engine/Scene/TextureCache.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/ProtoHead.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <string>

namespace {

constexpr uint16_t kDrop = 590;
constexpr int kFirstTask = 1;
constexpr int kSecondTask = 2;
constexpr int kBranchTask = 701;
constexpr uint8_t kAccepted = 1;
constexpr uint8_t kAvailable = 2;
const engine::Color kWhite{255, 255, 255};
const engine::Color kGreen{0, 255, 0};

class TaskPanel : public RoadTest {
protected:
    static void give(int id, uint8_t state, uint8_t progress, uint8_t goal) {
        UserDataEx::shareInstance()->tasks[id] = task_info_t{static_cast<uint32_t>(id), 0, state, progress, goal};
    }

    PnlMainTaskLayer* open() {
        PnlMainTaskLayer* panel = PnlMainTaskLayer::load(PnlMainTaskLayer::kFile, m_town);
        EXPECT_NE(panel, nullptr);
        if (panel) {
            m_town->addChild(panel, 129);
        }
        Stage::frames(1);
        return panel;
    }

    static std::vector<int> listed(const PnlMainTaskLayer& panel) {
        std::vector<int> ids;
        for (const auto& cell : panel.taskGroup()->getButtons()) {
            ids.push_back(cell->getTag());
        }
        return ids;
    }

    static void choose(PnlMainTaskLayer& panel, int id) {
        for (const auto& cell : panel.taskGroup()->getButtons()) {
            if (cell->getTag() == id) {
                cell->selet();
                panel.taskGroup()->btnTouch(cell.get());
            }
        }
        ASSERT_EQ(panel.selectedTask(), id);
    }

    /// The server's empty reply to a give-up, handed to the dispatcher as a received frame.
    static void dropReplied() {
        cli_proto_head_t head;
        head.len = kProtoHeadLength;
        head.cmd = cmd::DROP_TASK;
        std::vector<uint8_t> frame(kProtoHeadLength);
        head.encode(frame.data());
        OnlineManager::sharedManager()->process_Online_CMD(frame.data(), 0);
    }
};

TEST_F(TaskPanel, OpensOnTheAcceptedTabUnlessOnlyAvailableTasksAreThere) {
    struct Case {
        std::vector<std::pair<int, uint8_t>> tasks;
        int tab;
        std::vector<int> listed;
    };
    const Case cases[] = {
        {{}, PnlMainTaskLayer::kAcceptedTab, {}},
        {{{kSecondTask, kAvailable}, {kBranchTask, kAvailable}},
         PnlMainTaskLayer::kAvailableTab,
         {kSecondTask, kBranchTask}},
        {{{kBranchTask, kAccepted}, {kSecondTask, kAvailable}, {kFirstTask, kAccepted}},
         PnlMainTaskLayer::kAcceptedTab,
         {kFirstTask, kBranchTask}},
    };
    for (const Case& c : cases) {
        UserDataEx::shareInstance()->tasks.clear();
        for (const auto& [id, state] : c.tasks) {
            give(id, state, 0, 1);
        }
        PnlMainTaskLayer* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->currentTab(), c.tab);
        EXPECT_EQ(listed(*panel), c.listed);
        EXPECT_TRUE(panel->tabButton(c.tab)->getTurnOn());
        EXPECT_EQ(panel->noTask()->isVisible(), c.listed.empty());
        // The first task is selected and described; with none the detail stays hidden.
        EXPECT_EQ(panel->detail()->isVisible(), !c.listed.empty());
        EXPECT_EQ(panel->selectedTask(), c.listed.empty() ? 0 : c.listed.front());
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(TaskPanel, ACellShowsWhetherItsTaskIsUnderWayOrReadyToHandIn) {
    struct Case {
        uint8_t state;
        uint8_t progress;
        const char* tip;
        engine::Color progressColour;
        engine::Color goalColour;
    };
    const Case cases[] = {
        {kAccepted, 1, TaskItemCell::kOngoing, kWhite, kGreen},
        {kAccepted, 3, TaskItemCell::kSubmit, kGreen, kGreen},
        {kAvailable, 0, nullptr, kWhite, kWhite},
        {kAccepted, 4, nullptr, kWhite, kGreen},
    };
    for (const Case& c : cases) {
        TaskItemCell* cell = TaskItemCell::create(-21);
        ASSERT_NE(cell, nullptr);
        cell->loadData(task_info_t{kBranchTask, 0, c.state, c.progress, 3});
        const std::string label = std::to_string(c.state) + "/" + std::to_string(c.progress);
        EXPECT_EQ(cell->nameLabel()->getString(), GameData::getTaskConf(kBranchTask)->name);
        EXPECT_EQ(cell->progressPart()->getString(), std::to_string(c.progress)) << label;
        EXPECT_EQ(cell->goalPart()->getString(), "/3") << label;
        EXPECT_EQ(cell->progressPart()->getColor(), c.progressColour) << label;
        EXPECT_EQ(cell->goalPart()->getColor(), c.goalColour) << label;
        EXPECT_EQ(cell->stateTip()->isVisible(), c.tip != nullptr) << label;
        if (c.tip) {
            EXPECT_EQ(cell->stateTip()->getTexture(), engine::TextureCache::sharedTextureCache()->addImage(c.tip))
                << label;
        }
    }
    EXPECT_TRUE(m_log.contains("Task data error!"));
}

TEST_F(TaskPanel, TheDetailShowsAReachedGoalInGreenAndTheRewardsOfTheSlotForEveryone) {
    give(kFirstTask, kAccepted, 1, 1);
    PnlMainTaskLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(screen::shows(GameData::getTaskConf(kFirstTask)->desc, panel->detail()));
    engine::Node* progress = panel->detail()->getChildByTag(PnlMainTaskLayer::kProgressTag);
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->getChildren().size(), 4u);
    auto* done = dynamic_cast<engine::LabelTTF*>(progress->getChildren()[1].get());
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getString(), "1/");
    EXPECT_EQ(done->getColor(), kGreen);

    // Slot 0 of the first task pays 500 silver, 100 experience and two medicines.
    const SwapItem_t* swap = GameData::getSwapItem(GameData::getTaskConf(kFirstTask)->swapID[0]);
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(panel->moneyLabel()->getString(), ": 500");
    EXPECT_EQ(panel->expLabel()->getString(), ": 100");
    ASSERT_EQ(panel->rewardButtons().size(), 1u);
    auto* medicine = dynamic_cast<BagItemButton*>(panel->rewardButtons()[0]);
    ASSERT_NE(medicine, nullptr);
    EXPECT_EQ(medicine->getTag(), 10001);
    EXPECT_EQ(medicine->getItemNum(), 2);
}

TEST(TaskPanelRewards, SlotZeroAndTheHerosOwnSlotAreBothShown) {
    EXPECT_EQ(PnlMainTaskLayer::rewardExchanges({7, 11, 12, 13}, 2), (std::vector<int>{7, 12}));
    EXPECT_EQ(PnlMainTaskLayer::rewardExchanges({0, 11, 12, 13}, 3), (std::vector<int>{13}));
    EXPECT_EQ(PnlMainTaskLayer::rewardExchanges({7, 0, 0, 0}, 1), (std::vector<int>{7}));
    EXPECT_EQ(PnlMainTaskLayer::rewardExchanges({0, 11, 12, 13}, 0), (std::vector<int>{}));
}

TEST_F(TaskPanel, OnlyAnAcceptedBranchTaskIsGivenUpAndTheReplyMovesItToTheOtherTab) {
    give(kFirstTask, kAccepted, 0, 1);
    give(kBranchTask, kAccepted, 2, 5);
    UserDataEx::shareInstance()->setCurTask(kFirstTask);
    PnlMainTaskLayer* panel = open();
    ASSERT_NE(panel, nullptr);

    choose(*panel, kFirstTask);
    EXPECT_FALSE(panel->giveupButton()->isVisible());
    panel->onGiveup(nullptr);
    EXPECT_TRUE(m_line.sent.empty()) << "a main task is never given up";

    choose(*panel, kBranchTask);
    ASSERT_TRUE(panel->giveupButton()->isVisible());
    screen::tap(panel->giveupButton());
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kDrop}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kBranchTask}));

    dropReplied();
    const task_info_t& dropped = UserDataEx::shareInstance()->tasks.at(kBranchTask);
    EXPECT_EQ(dropped.accept_state, kAvailable);
    EXPECT_EQ(dropped.progress, 0);
    EXPECT_EQ(listed(*panel), (std::vector<int>{kFirstTask}));
    // The current task was in the list, so the best one by the town's order takes its place: an offered task
    // outranks one under way.
    EXPECT_EQ(UserDataEx::shareInstance()->getOptimalTask(), kBranchTask);
    EXPECT_EQ(UserDataEx::shareInstance()->getCurTask(), kBranchTask);

    screen::tap(panel->tabButton(PnlMainTaskLayer::kAvailableTab));
    EXPECT_EQ(panel->currentTab(), PnlMainTaskLayer::kAvailableTab);
    EXPECT_EQ(listed(*panel), (std::vector<int>{kBranchTask}));
    EXPECT_FALSE(panel->giveupButton()->isVisible()) << "an available task has nothing to give up";
}

TEST_F(TaskPanel, AGiveUpLeavesACurrentTaskThatIsNotInTheList) {
    give(kBranchTask, kAccepted, 0, 5);
    UserDataEx::shareInstance()->setCurTask(UserDataEx::kNone);
    PnlMainTaskLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->onGiveup(nullptr);
    dropReplied();
    EXPECT_EQ(UserDataEx::shareInstance()->getCurTask(), UserDataEx::kNone);
}

TEST_F(TaskPanel, FollowingMakesTheSelectedTaskCurrentAndClosesThePanel) {
    give(kFirstTask, kAccepted, 0, 1);
    give(kSecondTask, kAccepted, 0, 1);
    PnlMainTaskLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::Retained<PnlMainTaskLayer> held(panel);
    choose(*panel, kSecondTask);
    screen::tap(panel->followButton());
    EXPECT_EQ(UserDataEx::shareInstance()->getCurTask(), kSecondTask);
    EXPECT_EQ(held->getParent(), nullptr);
}

} // namespace
