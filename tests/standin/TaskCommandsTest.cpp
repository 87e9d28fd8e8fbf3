#include "Config/GameData.h"
#include "tests/standin/StandInFixture.h"

#include <algorithm>

namespace {

constexpr uint16_t kDailyEvent = 534;
constexpr uint16_t kBuyEnergy = 541;
constexpr uint16_t kTaskList = 585;
constexpr uint16_t kAccept = 587;
constexpr uint16_t kSetTask = 588;
constexpr uint16_t kFinish = 589;
constexpr uint16_t kDrop = 590;
constexpr uint32_t kEnergyPurchases = 3004;
constexpr uint32_t kFirstTask = 1;
constexpr uint16_t kLoginExtension = 601;
constexpr uint32_t kBranchTask = 701;
constexpr uint32_t kBadData = 10009;
constexpr uint32_t kNoGold = 10013;

class TaskCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        // This override replaces the base set-up, so that is called here by name, and before the
        // role enters.
        StandIn::SetUp();
        enter("walker", "行");
    }

    /// The task records of a list body: {id, accept state, progress, goal}.
    static std::vector<std::array<uint32_t, 4>> tasksOf(const std::vector<uint8_t>& body) {
        std::vector<std::array<uint32_t, 4>> tasks;
        const uint32_t count = wordAt(body, 0);
        for (uint32_t i = 0; i < count; ++i) {
            // Records of 8 bytes follow a 4-byte count. The second one starts at 4 + 8 = 12, so
            // its accept state is at byte 17. The byte at offset 4 of a record is not read, and
            // at() throws if the body is shorter than its count promises.
            const size_t at = 4 + i * 8;
            tasks.push_back({wordAt(body, at), body.at(at + 5), body.at(at + 6), body.at(at + 7)});
        }
        return tasks;
    }
};

TEST_F(TaskCommandsTest, ANewRoleIsOfferedTheFirstTaskAndAcceptsItOnce) {
    const TaskConfig_t* first = GameData::getTaskConf(kFirstTask);
    ASSERT_NE(first, nullptr);
    // A configured count of zero or less still gives a goal of 1.
    const auto goal = static_cast<uint32_t>(std::max(first->needCount, 1));
    // Accept state 2 means offered and 1 means accepted; accepting changes only that field.
    EXPECT_EQ(tasksOf(request(kTaskList, {}).body), (std::vector<std::array<uint32_t, 4>>{{kFirstTask, 2, 0, goal}}));

    EXPECT_EQ(request(kAccept, {kFirstTask}).head.ret, 0u);
    EXPECT_EQ(tasksOf(request(kTaskList, {}).body), (std::vector<std::array<uint32_t, 4>>{{kFirstTask, 1, 0, goal}}));
    // Accepting again, or a task never offered, is refused.
    EXPECT_EQ(request(kAccept, {kFirstTask}).head.ret, kBadData);
    EXPECT_EQ(request(kAccept, {999}).head.ret, kBadData);
}

TEST_F(TaskCommandsTest, HandingInNeedsTheGoalThenPaysAndOffersTheNextTaskBeforeItsReply) {
    const TaskConfig_t* first = GameData::getTaskConf(kFirstTask);
    ASSERT_NE(first, nullptr);
    ASSERT_GT(first->afterTaskID, 0);
    request(kAccept, {kFirstTask});
    // The task is accepted but its progress is still 0, below the smallest goal of 1.
    EXPECT_EQ(request(kFinish, {kFirstTask, 0}).head.ret, kBadData);
    // Only a talk task is finished by the client's word.
    if (first->finishType != 4) {
        EXPECT_EQ(request(kSetTask, {kFirstTask, 1}).head.ret, kBadData);
    }

    // The goal is met by editing the saved task, so the test does not depend on what kind of deed
    // the task asks for.
    std::optional<Roles::Task> task = saves->roles.task(roleId, kFirstTask);
    ASSERT_TRUE(task);
    task->progress = task->goal;
    saves->roles.saveTask(roleId, *task);
    // Taken just before the hand-in, so that the difference in silver is the reward alone.
    const Roles::Role before = saves->roles.load(roleId).value();

    std::vector<uint8_t> body;
    putWord(body, kFirstTask);
    putWord(body, 0);
    // Sent without request so that both frames can be received one by one: first the push with the
    // next task, then the reply.
    client->send(kFinish, roleId, body);
    const std::optional<GameClient::Frame> push = client->receive();
    ASSERT_TRUE(push);
    EXPECT_EQ(push->head.cmd, kSetTask);
    const auto next = static_cast<uint32_t>(first->afterTaskID);
    ASSERT_EQ(tasksOf(push->body).size(), 1u);
    EXPECT_EQ(tasksOf(push->body)[0][0], next);
    EXPECT_EQ(tasksOf(push->body)[0][1], 2u);
    const std::optional<GameClient::Frame> reply = client->receive();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->head.cmd, kFinish);
    EXPECT_EQ(reply->head.ret, 0u);
    EXPECT_EQ(wordAt(reply->body, 0), kFirstTask);

    // The exchange of slot 0 is paid to every profession.
    const SwapItem_t* swap = GameData::getSwapItem(first->swapID[0]);
    ASSERT_NE(swap, nullptr);
    const Roles::Role after = saves->roles.load(roleId).value();
    for (const ItemUnit_t& gain : swap->itemOut) {
        // Item id 0 in an exchange stands for silver, which is credited to the role. The other
        // gains are checked only by their number, at byte 8 of the reply.
        if (gain.itemId == 0) {
            EXPECT_EQ(after.silver, before.silver + static_cast<uint32_t>(gain.count));
        }
    }
    EXPECT_EQ(wordAt(reply->body, 8), swap->itemOut.size());
    // The hand-in removes the saved task, which is why the repeat below finds nothing to finish.
    EXPECT_FALSE(saves->roles.task(roleId, kFirstTask));
    // A handed-in task cannot be handed in twice.
    EXPECT_EQ(request(kFinish, {kFirstTask, 0}).head.ret, kBadData);
}

TEST_F(TaskCommandsTest, OnlyAnAcceptedBranchTaskIsGivenUp) {
    request(kAccept, {kFirstTask});
    // The first task is accepted too, so its refusal comes from its not being a branch.
    EXPECT_EQ(request(kDrop, {kFirstTask}).head.ret, kBadData);
    // The branch is saved as accepted, with progress 1 of 3.
    saves->roles.saveTask(roleId, {701, 1, 1, 3});
    EXPECT_EQ(request(kDrop, {701}).head.ret, 0u);
    const std::optional<Roles::Task> dropped = saves->roles.task(roleId, 701);
    ASSERT_TRUE(dropped);
    // Giving up keeps the row: the task is back to offered and its progress is lost.
    EXPECT_EQ(dropped->acceptState, 2u);
    EXPECT_EQ(dropped->progress, 0u);
}

TEST_F(TaskCommandsTest, ABranchIsOfferedOnceItsEarlierTaskIsHandedInAndItsLevelReachedAndNeverAgain) {
    const TaskConfig_t* branch = GameData::getTaskConf(kBranchTask);
    ASSERT_NE(branch, nullptr);
    ASSERT_GT(branch->needLevel, 1);
    // The neighbours come from the configuration: before must be handed in to open the branch, and
    // after follows it on the main line.
    const auto before = static_cast<uint32_t>(branch->preTaskID);
    const auto after = static_cast<uint32_t>(GameData::getTaskConf(before)->afterTaskID);
    // The level is set through experience, using the amount the game's table gives for it. An
    // ASSERT leaves only the function it stands in, so this helper and handIn must return nothing.
    const auto setLevel = [this](int level) {
        Roles::Role role = saves->roles.load(roleId).value();
        role.exp = static_cast<uint32_t>(GameData::getLVExp(level));
        ASSERT_TRUE(saves->roles.save(role));
    };
    const auto listed = [this] {
        std::vector<uint32_t> ids;
        for (const auto& task : tasksOf(request(kTaskList, {}).body)) {
            ids.push_back(task[0]);
        }
        return ids;
    };
    const auto handIn = [this](uint32_t task) {
        // Progress 1 of 1 is saved with the task, so the hand-in succeeds whatever goal the
        // configuration names.
        ASSERT_TRUE(saves->roles.saveTask(roleId, {task, 1, 1, 1}));
        ASSERT_EQ(request(kFinish, {task, 0}).head.ret, 0u);
    };
    // Clears the task offered on entry, which would otherwise show up in the lists compared below.
    saves->database.exec("DELETE FROM tasks WHERE role_id = ?", {roleId});
    // Its earlier task handed in a level too soon: only the main line goes on, until the level is reached.
    setLevel(branch->needLevel - 1);
    handIn(before);
    EXPECT_EQ(listed(), (std::vector<uint32_t>{after}));
    setLevel(branch->needLevel);
    request(kLoginExtension, {});
    // The order counts in this comparison: the main line comes first, then the branch.
    EXPECT_EQ(listed(), (std::vector<uint32_t>{after, kBranchTask}));
    // Handed in, it is neither listed nor offered again, at the next hand-in or the next entry.
    handIn(kBranchTask);
    handIn(after);
    request(kLoginExtension, {});
    const std::vector<uint32_t> ids = listed();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kBranchTask), 0);
    // One task is still listed, so the branch is not missing merely because the list is empty.
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_EQ(request(kAccept, {kBranchTask}).head.ret, kBadData);
}

TEST_F(TaskCommandsTest, EnergyCostsTwentyGoldMoreWithEachPurchaseOfTheDay) {
    Roles::Role role = saves->roles.load(roleId).value();
    // 70 gold pays for 20 + 40 and leaves 10, too little for the third price of 60.
    role.gold = 70;
    role.energy = 100;
    saves->roles.save(role);
    EXPECT_EQ(wordAt(request(kDailyEvent, {kEnergyPurchases}).body, 4), 0u);

    const GameClient::Frame first = request(kBuyEnergy, {20});
    EXPECT_EQ(first.head.ret, 0u);
    EXPECT_EQ(wordAt(first.body, 0), 20u);
    // A purchase adds 25 energy, 100 to 125 here, and the second brings it to 150.
    EXPECT_EQ(wordAt(first.body, 4), 125u);
    // The daily count, at byte 4, goes up with the purchase; the next price follows from it.
    EXPECT_EQ(wordAt(request(kDailyEvent, {kEnergyPurchases}).body, 4), 1u);
    // A stale price is refused and charges nothing; the second purchase costs 40, the third 60 is more than is left.
    EXPECT_EQ(request(kBuyEnergy, {20}).head.ret, kBadData);
    EXPECT_EQ(request(kBuyEnergy, {40}).head.ret, 0u);
    // 60 is the right price by now, so the refusal is about gold and not about a stale price.
    EXPECT_EQ(request(kBuyEnergy, {60}).head.ret, kNoGold);
    role = saves->roles.load(roleId).value();
    EXPECT_EQ(role.gold, 10u);
    EXPECT_EQ(role.energy, 150u);
}

} // namespace
