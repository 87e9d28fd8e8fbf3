/*
 * Checks the main task panel: which tab it opens on, what its cells and its detail show, and what
 * giving up or following a task does to the shared task list. Tests fill UserDataEx through give,
 * open the panel on the fixture's town, and find cells by their tag, which carries the task id. A
 * give-up runs in two steps, a request recorded by m_line and then a header-only reply fed to
 * OnlineManager, and the list changes on the second. Tasks must be given before the panel is
 * opened, since the opening tab and the first selection come from them.
 */
#include "Community/Task/PnlMainTaskLayer.h"
#include "Community/Task/TaskItemCell.h"
#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/KvSelectButton.h"
#include "Engine/Scene/NodeSearch.h"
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
// The values of accept_state: a task under way or finished but not handed in is 1, a task on offer
// is 2.
constexpr uint8_t kAccepted = 1;
constexpr uint8_t kAvailable = 2;
const engine::Color kWhite{255, 255, 255};
const engine::Color kGreen{0, 255, 0};

class TaskPanel : public RoadTest {
protected:
    // Writes into the shared map, so a second call with the same id replaces the first entry. The
    // fields after the id are a zero, the state, the progress and the goal.
    static void give(int id, uint8_t state, uint8_t progress, uint8_t goal) {
        UserDataEx::shareInstance()->tasks[id] = task_info_t{static_cast<uint32_t>(id), 0, state, progress, goal};
    }

    PnlMainTaskLayer* open() {
        PnlMainTaskLayer* panel = PnlMainTaskLayer::open(m_town);
        // ASSERT_NE needs a function that returns void, so this only records the failure; the
        // check below guards the call, and the tests assert on the returned pointer themselves.
        EXPECT_NE(panel, nullptr);
        if (panel) {
            m_town->addChild(panel, 129);
        }
        Stage::frames(1);
        return panel;
    }

    /// The tasks that the list shows, top first.
    static std::vector<int> listed(engine::Node* panel) {
        std::vector<int> ids;
        for (TaskItemCell* cell : cells(panel)) {
            ids.push_back(cell->getTag());
        }
        return ids;
    }
    // Gives the cells in the order of the walk, which the tests read as top to bottom.
    static std::vector<TaskItemCell*> cells(engine::Node* panel) {
        std::vector<TaskItemCell*> found;
        engine::search::walkVisible(panel, [&found](engine::Node* node, int) {
            if (auto* cell = dynamic_cast<TaskItemCell*>(node)) {
                found.push_back(cell);
            }
            return true;
        });
        return found;
    }

    /// Taps the task's cell; the detail then describes it.
    static void choose(engine::Node* panel, int id) {
        for (TaskItemCell* cell : cells(panel)) {
            if (cell->getTag() == id) {
                screen::tap(cell);
            }
        }
        // A fatal assertion in a helper ends the helper and not the test that called it. Comparing
        // the description proves that the tap really changed the selection, and it also fails when
        // no cell has the id.
        ASSERT_TRUE(screen::shows(GameData::getTaskConf(static_cast<unsigned>(id))->desc, panel));
    }

    /// The tab button that carries the caption.
    static KvSelectButton* tab(engine::Node* panel, const char* caption) {
        // The caption is a node inside the button, so the search climbs from it through the
        // parents. The result is null when the caption is not shown or has no such button above
        // it.
        engine::Node* node = screen::showing(caption, panel);
        while (node && !dynamic_cast<KvSelectButton*>(node)) {
            node = node->getParent();
        }
        return dynamic_cast<KvSelectButton*>(node);
    }
    static constexpr const char* kAcceptedCaption = "已接任务";
    static constexpr const char* kAvailableCaption = "可接任务";

    static std::string textOf(engine::Node* panel, const char* member) {
        const auto* label = screen::named<engine::LabelTTF>(member, panel);
        // A missing label gives a text that no expectation uses, so the comparison fails with a
        // readable message instead of a null access.
        return label ? std::string(label->getString()) : "<none>";
    }

    /// The server's empty reply to a give-up, handed to the dispatcher as a received frame.
    static void dropReplied() {
        cli_proto_head_t head;
        // The reply carries no body, so the frame is as long as its header.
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
        const char* tab;
        std::vector<int> listed;
    };
    // With no tasks, the accepted tab opens empty. With tasks 2 and 701 on offer, the other tab
    // opens. In the last case 701 is given before 1, yet the list reads 1, 701, and task 2 stays
    // out because it is only on offer.
    const Case cases[] = {
        {{}, kAcceptedCaption, {}},
        {{{kSecondTask, kAvailable}, {kBranchTask, kAvailable}}, kAvailableCaption, {kSecondTask, kBranchTask}},
        {{{kBranchTask, kAccepted}, {kSecondTask, kAvailable}, {kFirstTask, kAccepted}},
         kAcceptedCaption,
         {kFirstTask, kBranchTask}},
    };
    for (const Case& c : cases) {
        // The task list belongs to a singleton and would otherwise carry the tasks of one case
        // into the next.
        UserDataEx::shareInstance()->tasks.clear();
        for (const auto& [id, state] : c.tasks) {
            give(id, state, 0, 1);
        }
        PnlMainTaskLayer* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(listed(panel), c.listed);
        ASSERT_NE(tab(panel, c.tab), nullptr);
        EXPECT_TRUE(tab(panel, c.tab)->getTurnOn());
        EXPECT_EQ(screen::named("noTask", panel) != nullptr, c.listed.empty());
        // The first task is selected and described; with none the detail stays hidden.
        EXPECT_EQ(screen::shows("任务描述", panel), !c.listed.empty());
        if (!c.listed.empty()) {
            EXPECT_TRUE(screen::shows(GameData::getTaskConf(static_cast<unsigned>(c.listed.front()))->desc, panel));
        }
        // Takes the panel out of the town so that the next case does not open its own beside it.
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
    // The goal is 3 in each case. Progress 1 shows the ongoing picture, and 3 the submit picture
    // with a green count. A task on offer has neither picture and stays white. Progress 4
    // overshoots the goal: no picture appears and the error checked at the end is logged. The goal
    // number is green for accepted tasks whatever their progress.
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
        // std::to_string promotes the uint8_t to int, so the label reads like "1/3" and holds no
        // raw characters.
        const std::string label = std::to_string(c.state) + "/" + std::to_string(c.progress);
        EXPECT_TRUE(screen::shows(GameData::getTaskConf(kBranchTask)->name, cell)) << label;
        const auto* progress = dynamic_cast<engine::LabelTTF*>(screen::showing(std::to_string(c.progress), cell));
        const auto* goal = dynamic_cast<engine::LabelTTF*>(screen::showing("/3", cell));
        ASSERT_NE(progress, nullptr) << label;
        ASSERT_NE(goal, nullptr) << label;
        EXPECT_EQ(progress->getColor(), c.progressColour) << label;
        EXPECT_EQ(goal->getColor(), c.goalColour) << label;
        for (const char* tip : {TaskItemCell::kOngoing, TaskItemCell::kSubmit}) {
            // This compares pointers, not text. It works because the table holds the same
            // constants as the loop, and a null tip equals neither of them.
            EXPECT_EQ(screen::picturing(tip, cell) != nullptr, c.tip == tip) << label << " " << tip;
        }
    }
    EXPECT_TRUE(m_log.contains("Task data error!"));
}

TEST_F(TaskPanel, TheDetailShowsAReachedGoalInGreenAndTheRewardsOfTheSlotForEveryone) {
    give(kFirstTask, kAccepted, 1, 1);
    PnlMainTaskLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(screen::shows(GameData::getTaskConf(kFirstTask)->desc, panel));
    // The progress row is found by its tag among the siblings of the name label.
    engine::Node* progress =
        screen::named("lblName", panel)->getParent()->getChildByTag(PnlMainTaskLayer::kProgressTag);
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->getChildren().size(), 4u);
    // The second of the four children is the count done so far, with the slash as part of its
    // text.
    auto* done = dynamic_cast<engine::LabelTTF*>(progress->getChildren()[1].get());
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getString(), "1/");
    EXPECT_EQ(done->getColor(), kGreen);

    // Slot 0 of the first task pays 500 silver, 100 experience and two medicines.
    const SwapItem_t* swap = GameData::getSwapItem(GameData::getTaskConf(kFirstTask)->swapID[0]);
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(textOf(panel, "lblMoney"), ": 500");
    EXPECT_EQ(textOf(panel, "lblExp"), ": 100");
    auto* medicine = screen::first<BagItemButton>(panel);
    ASSERT_NE(medicine, nullptr);
    // The button's tag is the item id, while the amount is kept apart and read with getItemNum.
    EXPECT_EQ(medicine->getTag(), 10001);
    EXPECT_EQ(medicine->getItemNum(), 2);
}

TEST(TaskPanelRewards, SlotZeroAndTheHerosOwnSlotAreBothShown) {
    // Unlike TaskAwardLayer::rewardExchange, which picks one slot, this returns slot 0 and the
    // hero's slot together and leaves out the zeros. {7, 11, 12, 13} with profession 2 gives 7 and
    // 12. Profession 0 points at slot 0 again, and since that is empty here the result is empty.
    EXPECT_EQ(PnlMainTaskLayer::rewardExchanges({7, 11, 12, 13}, 2), (std::vector<int>{7, 12}));
    EXPECT_EQ(PnlMainTaskLayer::rewardExchanges({0, 11, 12, 13}, 3), (std::vector<int>{13}));
    EXPECT_EQ(PnlMainTaskLayer::rewardExchanges({7, 0, 0, 0}, 1), (std::vector<int>{7}));
    EXPECT_EQ(PnlMainTaskLayer::rewardExchanges({0, 11, 12, 13}, 0), (std::vector<int>{}));
}

TEST_F(TaskPanel, OnlyAnAcceptedBranchTaskIsGivenUpAndTheReplyMovesItToTheOtherTab) {
    give(kFirstTask, kAccepted, 0, 1);
    give(kBranchTask, kAccepted, 2, 5);
    // The current task must be one from the list here, so that the give-up has a current task to
    // replace.
    UserDataEx::shareInstance()->setCurTask(kFirstTask);
    PnlMainTaskLayer* panel = open();
    ASSERT_NE(panel, nullptr);

    choose(panel, kFirstTask);
    EXPECT_EQ(screen::named("btnGiveup", panel), nullptr);
    // The button is hidden for this task, so the handler is called directly to show that it
    // refuses by itself as well.
    panel->onGiveup(nullptr);
    EXPECT_TRUE(m_line.sent.empty()) << "a main task is never given up";

    choose(panel, kBranchTask);
    ASSERT_TRUE(screen::tapNamed("btnGiveup", panel));
    // Exactly one command, so the refused call above added nothing.
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kDrop}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kBranchTask}));

    dropReplied();
    // The entry stays in the map after the reply: its state goes from 1 to 2 and its progress from
    // 2 back to 0.
    const task_info_t& dropped = UserDataEx::shareInstance()->tasks.at(kBranchTask);
    EXPECT_EQ(dropped.accept_state, kAvailable);
    EXPECT_EQ(dropped.progress, 0);
    EXPECT_EQ(listed(panel), (std::vector<int>{kFirstTask}));
    // The current task was in the list, so the best one by the town's order takes its place: an offered task
    // outranks one under way.
    EXPECT_EQ(UserDataEx::shareInstance()->getOptimalTask(), kBranchTask);
    EXPECT_EQ(UserDataEx::shareInstance()->getCurTask(), kBranchTask);

    screen::tap(tab(panel, kAvailableCaption));
    EXPECT_TRUE(tab(panel, kAvailableCaption)->getTurnOn());
    EXPECT_EQ(listed(panel), (std::vector<int>{kBranchTask}));
    EXPECT_EQ(screen::named("btnGiveup", panel), nullptr) << "an available task has nothing to give up";
}

TEST_F(TaskPanel, AGiveUpLeavesACurrentTaskThatIsNotInTheList) {
    give(kBranchTask, kAccepted, 0, 5);
    // No task is current, and that must still hold after the reply, even though 701 is then on
    // offer and could be picked.
    UserDataEx::shareInstance()->setCurTask(UserDataEx::kNone);
    PnlMainTaskLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    // The panel selects its first task when it opens, so 701 is the one given up without a tap on
    // its cell.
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
    // Task 1 is selected on opening; choosing task 2 shows that following takes the selection and
    // not the top of the list.
    choose(panel, kSecondTask);
    screen::tapNamed("btnFollow", panel);
    EXPECT_EQ(UserDataEx::shareInstance()->getCurTask(), kSecondTask);
    EXPECT_EQ(held->getParent(), nullptr);
}

} // namespace
