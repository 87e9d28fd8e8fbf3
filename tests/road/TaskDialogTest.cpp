/*
 * Opens the dialog that lists an NPC's tasks and the dialog of a single task, taps their buttons,
 * and checks what is shown, sent and stored. The helpers collect buttons by walking the visible
 * node tree, so the expectations follow the order in which that walk meets them. Tests of a single
 * task write its state into the shared UserDataEx before they open the dialog, because the talk
 * line and the button on offer depend on it. Requests are read back from m_line, and the reply to
 * an accept is played by posting a notification.
 */
#include "Community/Task/NpcDialog.h"
#include "Community/Task/TaskAwardLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/NodeSearch.h"
#include "Notifications.h"
#include "Player/TaskState.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

namespace {

constexpr int kOfficer = 101;
// The first test needs this NPC to have a shop in its config and asserts so before it counts rows.
constexpr int kGrocer = 102;
constexpr uint16_t kAccept = 587;
constexpr uint16_t kFinish = 589;

class TaskDialogs : public RoadTest {
protected:
    // Keeps the order of the list, which matters because the dialog stacks its rows from the last
    // marker to the first.
    static std::vector<engine::Retained<TaskState>> markers(std::initializer_list<std::pair<int, kNpcTaskState>> list) {
        std::vector<engine::Retained<TaskState>> out;
        for (const auto& [id, state] : list) {
            out.emplace_back(TaskState::create(id, state));
        }
        return out;
    }

    /// The buttons under the node, in the order they stand, that the filter keeps.
    template <class Keep>
    static std::vector<KvButton*> buttons(engine::Node* under, Keep keep) {
        std::vector<KvButton*> found;
        engine::search::walkVisible(under, [&](engine::Node* node, int) {
            // The cast result is tested before keep runs, so the filter never gets a null button.
            if (auto* button = dynamic_cast<KvButton*>(node); button && keep(*button)) {
                found.push_back(button);
            }
            // True lets the walk go on after a match; one walk has to yield several buttons.
            return true;
        });
        return found;
    }
    /// The NPC dialog's rows, top first: every button but the close button.
    static std::vector<KvButton*> rows(engine::Node* dialog) {
        return buttons(dialog, [](const KvButton& button) { return button.getName() != "BtnClose"; });
    }
    /// The task dialog's reward items: the buttons that show a count.
    static std::vector<KvButton*> rewards(engine::Node* dialog) {
        return buttons(
            dialog, [](const KvButton& button) { return button.getChildByTag(TaskAwardLayer::kCountTag) != nullptr; });
    }

    // The result is a raw pointer to a child of m_town. A test that makes the dialog close must
    // hold it in a Retained first if it wants to look at it afterwards.
    TaskAwardLayer* openTask(int taskId) {
        TaskAwardLayer* dialog = TaskAwardLayer::createWithTask(kOfficer, taskId);
        m_town->addChild(dialog, 128);
        Stage::frames(1);
        return dialog;
    }
};

TEST_F(TaskDialogs, TheLastMarkerStandsOnTopAndTheShopsFollowSixtyBelowEachOther) {
    NpcDialog* dialog = NpcDialog::createWithTasks(kGrocer, markers({{1, kNpcTaskCanAccept}, {2, kNpcTaskDoing}}));
    ASSERT_NE(dialog, nullptr);
    m_town->addChild(dialog, 128);
    ASSERT_TRUE(GameData::getNpcConf(kGrocer)->shop != 0);
    const std::vector<KvButton*> shown = rows(dialog);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->getTag(), 2);
    EXPECT_EQ(shown[1]->getTag(), 1);
    EXPECT_EQ(shown[2]->getTag(), NpcDialog::kShopRowTag);
    // The rows stand at y 206, 146 and 86, all at x 250.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(shown[i]->getPositionY(), 206 - 60 * static_cast<float>(i));
        EXPECT_FLOAT_EQ(shown[i]->getPositionX(), 250);
    }
    EXPECT_TRUE(screen::shows("(已接)", shown[0]));
    EXPECT_TRUE(screen::shows("(可接)", shown[1]));
    EXPECT_TRUE(screen::shows("商店", shown[2]));
    EXPECT_TRUE(screen::shows(GameData::getNpcConf(kGrocer)->say, dialog));

    // A task row opens its task dialog in the dialog's place.
    Stage::frames(20);
    // The tap takes the dialog off its parent; this reference keeps the object alive so that
    // getParent can still be read.
    engine::Retained<NpcDialog> held(dialog);
    screen::tap(shown[1]);
    EXPECT_EQ(held->getParent(), nullptr);
    // Without a town of the game's own it stands on the top overlay.
    bool opened = false;
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        opened = opened || dynamic_cast<TaskAwardLayer*>(child.get()) != nullptr;
    }
    EXPECT_TRUE(opened);
}

TEST_F(TaskDialogs, AnOfferedTaskIsAcceptedByTheServersReplyWhichClosesTheDialog) {
    UserDataEx::shareInstance()->tasks[1] = task_info_t{1, 0, 2, 0, 1};
    TaskAwardLayer* dialog = openTask(1);
    EXPECT_TRUE(screen::shows(GameData::getTaskConf(1)->npcTalk[0], dialog));

    ASSERT_TRUE(screen::tapText("接受任务", dialog));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kAccept}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1}));
    EXPECT_NE(dialog->getParent(), nullptr) << "the dialog waits for the reply";

    engine::Retained<TaskAwardLayer> held(dialog);
    // Stands in for the server's reply. It takes accept_state from 2 to 1, makes task 1 the
    // current one and closes the dialog; the tap before it did no more than send the request.
    engine::postNotification(note::ACCEPT_TASK_COMPLETE_NOTE);
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(UserDataEx::shareInstance()->tasks[1].accept_state, 1);
    EXPECT_EQ(UserDataEx::shareInstance()->getCurTask(), 1);
}

TEST_F(TaskDialogs, AReachedGoalIsHandedInWithASecondWordOfZeroAndTheDialogClosesAtOnce) {
    UserDataEx::shareInstance()->tasks[1] = task_info_t{1, 0, 1, 1, 1};
    TaskAwardLayer* dialog = openTask(1);
    EXPECT_TRUE(screen::shows(GameData::getTaskConf(1)->npcTalk[2], dialog));
    engine::Retained<TaskAwardLayer> held(dialog);
    ASSERT_TRUE(screen::tapText("领取奖励", dialog));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kFinish}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1, 0}));
    // Unlike the accept, handing in does not wait for a reply before the dialog goes.
    EXPECT_EQ(held->getParent(), nullptr);
    // A late accept reply finds no dialog to act for.
    engine::postNotification(note::ACCEPT_TASK_COMPLETE_NOTE);
    EXPECT_EQ(UserDataEx::shareInstance()->tasks[1].accept_state, 1);
}

TEST_F(TaskDialogs, TheRewardIsSlotZeroForEveryoneElseTheHerosProfession) {
    // A nonzero slot 0 wins over the profession's slot. With slot 0 empty, profession 2 picks
    // index 2, which is 12. Profession 0 lands on the empty slot itself, and 4 lies past the last
    // index, so both give 0.
    EXPECT_EQ(TaskAwardLayer::rewardExchange({7, 11, 12, 13}, 2), 7);
    EXPECT_EQ(TaskAwardLayer::rewardExchange({0, 11, 12, 13}, 2), 12);
    EXPECT_EQ(TaskAwardLayer::rewardExchange({0, 11, 12, 13}, 0), 0);
    EXPECT_EQ(TaskAwardLayer::rewardExchange({0, 11, 12, 13}, 4), 0);

    UserDataEx::shareInstance()->tasks[1] = task_info_t{1, 0, 2, 0, 1};
    const TaskConfig_t* row = GameData::getTaskConf(1);
    const SwapItem_t* swap = GameData::getSwapItem(row->swapID[0]);
    ASSERT_NE(swap, nullptr);
    TaskAwardLayer* dialog = openTask(1);
    const std::vector<KvButton*> shown = rewards(dialog);
    ASSERT_EQ(shown.size(), swap->itemOut.size());
    for (size_t i = 0; i < swap->itemOut.size(); ++i) {
        EXPECT_EQ(shown[i]->getTag(), swap->itemOut[i].itemId);
        // Items run to the right in steps of 115: x 260, 375, 490 and so on, in the order of
        // itemOut.
        EXPECT_FLOAT_EQ(shown[i]->getPositionX(), 260 + 115 * static_cast<float>(i));
        EXPECT_TRUE(screen::shows(engine::format("X%d", swap->itemOut[i].count), shown[i]));
    }
}

} // namespace
