/*
 * Runs the bounty board against a played server: offers, acceptance, reward cards, refreshing and
 * the count-down. Each test opens the board on the town, which sends one list request, and then
 * supplies the list itself, so tasks, claims left, cards and clock are all chosen by the test.
 * Taps are judged by the commands they send and the texts they leave. The player's VIP level, gold
 * and silver are in the shared UserData, while the tasks, cards and claims read back after a reply
 * are in UserDataEx.
 */
#include "Community/Task/PnlWantedTaskLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/TaskMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <string>
#include <vector>

namespace {

// Sample rows: 1 the mountain road's stage task and 5 its kill task, both paying 500 silver and 100 experience a star.
constexpr uint16_t kKillTask = 5;
constexpr uint16_t kStageTask = 1;

// Builds one row of the board. State 0 is a task on offer and 1 an accepted one; an accepted task
// whose progress has reached its goal offers its reward.
award_task_info_t task(uint16_t id, uint8_t stars, uint8_t state, uint16_t progress = 0, uint16_t goal = 3) {
    award_task_info_t made;
    made.task_id = id;
    made.stars = stars;
    made.state = state;
    made.progress = progress;
    made.goal = goal;
    return made;
}

class BountyBoard : public RoadTest {
protected:
    // Opening must send the list request and nothing else. The record is then cleared, so that
    // later checks see only what the test itself caused.
    PnlWantedTaskLayer* open() {
        PnlWantedTaskLayer* board = PnlWantedTaskLayer::open(m_town);
        EXPECT_NE(board, nullptr);
        if (board) {
            m_town->addChild(board, 129);
        }
        Stage::frames(1);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_WANTED_TASK_LIST}));
        m_line.sent.clear();
        return board;
    }

    // Plays the server's list reply and lets one frame pass for the board to show it. It may be
    // called again on an open board, as a refresh would be.
    static void list(uint32_t claimsLeft, const std::vector<award_task_info_t>& tasks,
                     std::array<uint32_t, 4> cards = {}, uint32_t refreshSeconds = 3600) {
        cli_user_get_award_task_out reply;
        reply.claims_left = claimsLeft;
        reply.card_counts = cards;
        reply.refresh_seconds = refreshSeconds;
        // The reply has a fixed number of task slots: surplus tasks are dropped and unused slots
        // keep their defaults.
        for (size_t i = 0; i < tasks.size() && i < reply.tasks.size(); ++i) {
            reply.tasks[i] = tasks[i];
        }
        replied(cmd::GET_WANTED_TASK_LIST, &reply);
        Stage::frames(1);
    }

    // A missing label reads as an empty string, so a comparison fails with a message instead of
    // following a null pointer.
    static std::string text(const char* member) {
        const auto* label = screen::named<engine::LabelTTF>(member);
        return label ? label->getString() : "";
    }
};

TEST_F(BountyBoard, VipHintsNameTheNextTierAndCardsMultiplyByTheirNumber) {
    // Each hint names the next tier above the given level: 8 still points to VIP9, but 9 already
    // to VIP10. Level 12 has no tier above it and names itself.
    const std::pair<int, const char*> hints[] = {{0, "VIP3每日11次悬赏"},   {3, "VIP6每日12次悬赏"},
                                                 {8, "VIP9每日13次悬赏"},   {9, "VIP10每日14次悬赏"},
                                                 {10, "VIP11每日15次悬赏"}, {12, "VIP12每日16次悬赏"}};
    for (const auto& [vip, hint] : hints) {
        EXPECT_STREQ(PnlWantedTaskLayer::vipHint(vip), hint) << vip;
    }
    // Id 0 means no card and leaves the reward as it is.
    EXPECT_EQ(PnlWantedTaskLayer::cardMultiplier(0), 1);
    EXPECT_EQ(PnlWantedTaskLayer::cardMultiplier(10055), 2);
    EXPECT_EQ(PnlWantedTaskLayer::cardMultiplier(10058), 5);
}

TEST_F(BountyBoard, AnOfferedTaskOffersFullStarsFromVipSixAndTheLinkBelow) {
    UserData* user = UserData::sharedInstance();
    user->setVipLevel(5);
    open();
    list(10, {task(kStageTask, 2, 0), task(kKillTask, 5, 0)});
    EXPECT_EQ(text("lblName"), "扫荡山道");
    // Two stars at 500 silver each.
    EXPECT_EQ(text("lblMoney"), ": 1000");
    EXPECT_EQ(screen::named("btnLeft"), nullptr);
    EXPECT_TRUE(screen::shows("VIP6开启一键满星"));
    EXPECT_TRUE(screen::shows("接取任务"));

    // A five-star task offers no left button at all.
    screen::tap(screen::showing("山道剿匪"));
    EXPECT_EQ(screen::named("btnLeft"), nullptr);
    EXPECT_FALSE(screen::shows("VIP6开启一键满星"));

    // The new level shows once a row is chosen again, hence the tap that follows.
    user->setVipLevel(6);
    screen::tap(screen::showing("扫荡山道"));
    EXPECT_NE(screen::named("btnLeft"), nullptr);
    EXPECT_EQ(text("left_tips"), "花费100黄金");
}

TEST_F(BountyBoard, FullStarsAndARefreshAreSentOnlyWhenTheMoneyIsThere) {
    UserData* user = UserData::sharedInstance();
    user->setVipLevel(6);
    struct Case {
        uint32_t gold;
        uint32_t silver;
        const char* button;
        uint16_t sent;
        const char* refusal;
    };
    // Each price is tried exactly and one short: 100 gold for full stars, 20000 silver for a
    // refresh. A case has either a command to expect or a refusal, in which case nothing may be
    // sent.
    const Case cases[] = {
        {100, 0, "btnLeft", cmd::UPGRADE_WANTED_TASK, nullptr},
        {99, 0, "btnLeft", 0, "您的黄金不足，无法使用一键满星，是否充值？"},
        {0, 20000, "refreshBtn", cmd::REFRESH_WANTED_TASK, nullptr},
        {0, 19999, "refreshBtn", 0, "银两不足，无法进行刷新！"},
    };
    PnlWantedTaskLayer* board = open();
    list(10, {task(kStageTask, 2, 0)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        user->setGold(c.gold);
        user->setyxb(c.silver);
        user->reminders.clear();
        m_line.sent.clear();
        ASSERT_TRUE(screen::tapNamed(c.button, board));
        ASSERT_TRUE(screen::tapNamed("BtnBoxOk"));
        if (c.refusal) {
            EXPECT_TRUE(screen::shows(c.refusal));
            EXPECT_TRUE(m_line.sent.empty());
        } else {
            EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{c.sent}));
        }
        // Texts and boxes on the top layer would otherwise still be there for the next case and
        // could satisfy its checks.
        KvTopLayer::getInstance()->removeAllChildren();
        Stage::frames(1);
    }
}

TEST_F(BountyBoard, NoMoreTasksAreAcceptedThanClaimsAreLeft) {
    open();
    // Three tasks are already accepted and three claims are left, so a fourth could never be
    // claimed.
    list(3, {task(1, 1, 1), task(2, 1, 1), task(3, 1, 1), task(kKillTask, 1, 0)});
    screen::tap(screen::showing("山道剿匪"));
    ASSERT_TRUE(screen::tapNamed("btnRight"));
    EXPECT_TRUE(screen::shows("您领取的任务已满，马上去完成任务吧！"));
    EXPECT_TRUE(m_line.sent.empty());

    // With a free claim the request goes, and the accept reply marks the task taken.
    list(4, {task(1, 1, 1), task(2, 1, 1), task(3, 1, 1), task(kKillTask, 1, 0)});
    screen::tap(screen::showing("山道剿匪"));
    ASSERT_TRUE(screen::tapNamed("btnRight"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::ACCEPT_WANTED_TASK}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kKillTask}));
    replied(cmd::ACCEPT_WANTED_TASK);
    Stage::frames(1);
    EXPECT_EQ(UserDataEx::shareInstance()->wantedTasks.at(kKillTask).state, 1);
    EXPECT_TRUE(screen::shows("寻路"));
    EXPECT_TRUE(screen::shows("[0/3]"));
}

TEST_F(BountyBoard, ACardMultipliesThePreviewAndIsSpentByTheClaim) {
    open();
    // The counts begin with card 10055, so the 2 in third place belongs to 10057. Among the
    // buttons the free card comes first, which puts 10057 at index 3.
    list(5, {task(kKillTask, 2, 1, 3, 3)}, {0, 0, 2, 0});
    EXPECT_TRUE(screen::shows("领取奖励"));
    EXPECT_EQ(text("lblMoney"), ": 1000");
    // The card 10055 is held by none: refused, the free card stays chosen.
    const auto cards = screen::every(engine::search::By::ClassName, "KvSelectButton");
    ASSERT_EQ(cards.size(), PnlWantedTaskLayer::kCards);
    screen::tap(cards[1]);
    EXPECT_TRUE(screen::shows("该英雄贴数量不够!"));
    EXPECT_EQ(text("lblMoney"), ": 1000");
    // The card 10057 multiplies by 4.
    screen::tap(cards[3]);
    // 2 stars x 500 silver x 4 = 4000, and below it 2 x 100 experience x 4 = 800.
    EXPECT_EQ(text("lblMoney"), ": 4000");
    EXPECT_EQ(text("lblExp"), ": 800");
    ASSERT_TRUE(screen::tapNamed("btnRight"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::FINISH_WANTED_TASK}));
    // The claim names the task and the chosen card, so the server knows which card to spend.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kKillTask, 10057}));

    cli_user_finish_award_task_out reply;
    reply.task_id = kKillTask;
    reply.rewards = {{0, 4000}, {1, 800}};
    replied(cmd::FINISH_WANTED_TASK, &reply);
    Stage::frames(1);
    // The finish reply carries no new counts; the client itself takes one card from 2 and one
    // claim from 5.
    EXPECT_EQ(UserDataEx::shareInstance()->wantedCardCounts[2], 1u);
    EXPECT_EQ(UserDataEx::shareInstance()->wantedClaimsLeft, 4u);
    EXPECT_TRUE(screen::shows("已完成"));
}

TEST_F(BountyBoard, WithNoClaimsLeftTheHintReplacesTheCountDownOnce) {
    UserData::sharedInstance()->setVipLevel(10);
    PnlWantedTaskLayer* board = open();
    const float before = screen::named("node_count", board)->getPositionY();
    list(0, {task(kStageTask, 1, 2)});
    // The second list is the point here: it must neither add another hint nor move the node down
    // by another 30.
    list(0, {task(kStageTask, 1, 2)});
    EXPECT_EQ(screen::every(engine::search::By::Text, "VIP11每日15次悬赏", board).size(), 1u);
    EXPECT_EQ(screen::named("refreshBtn", board), nullptr);
    EXPECT_EQ(screen::named("refresh_time", board), nullptr);
    EXPECT_FLOAT_EQ(screen::named("node_count", board)->getPositionY(), before - 30);
}

TEST_F(BountyBoard, TheCountDownShowsHoursAndStopsAtZeroWithoutWriting) {
    PnlWantedTaskLayer* board = open();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so one second later the clock reads
    // 01:02:04.
    list(5, {task(kStageTask, 1, 0)}, {}, 3725);
    screen::seconds(1);
    EXPECT_EQ(text("refresh_time"), "下次刷新时间:01:02:04");
    list(5, {task(kStageTask, 1, 0)}, {}, 1);
    screen::seconds(3);
    // The new clock of one second runs out without being written, so the label still holds the
    // text from before. No request goes out on its own, and the board stays on the town.
    EXPECT_EQ(text("refresh_time"), "下次刷新时间:01:02:04");
    EXPECT_TRUE(m_line.sent.empty());
    EXPECT_NE(board->getParent(), nullptr);
}

} // namespace
