/*
 * Exercises the sweep panel, which repeats a stage for a chosen number of rounds, from choosing
 * the count to stopping or finishing. Taps produce requests that the recorded connection keeps;
 * replies go through the dispatcher, which updates the player, and the panel then switches between
 * its idle and sweeping controls. Costs are followed through the shared player data: 5 energy a
 * round, and gold for a speed-up or more energy. Message boxes and short notices appear on the
 * shared top layer, so they are looked up there and cleared between cases.
 */
#include "Community/Stage/PnlRaidsLayer.h"
#include "Community/Stage/RaidInfo.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scheduler.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "tests/controlls/TopBoxes.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

namespace {

// Literal command values, so that a changed constant in Commands.h is noticed by the request
// checks.
constexpr uint16_t kDailyEvent = 534;
constexpr uint16_t kBuyEnergy = 541;
constexpr uint16_t kStart = 543;
constexpr uint16_t kStop = 544;
constexpr uint16_t kRounds = 545;
constexpr uint16_t kSpeed = 546;
constexpr uint16_t kAttributes = 600;
constexpr int kStage = 11;

/// A finished round paying silver and experience in battle and an item for the clearance.
one_round_battle_prize_t finishedRound(uint32_t number) {
    one_round_battle_prize_t record;
    record.round = number;
    // The first number is the kind and the second the amount: kind 1 is listed as experience X30
    // and kind 0 as silver X120.
    record.battle_gains = {{1, 30}, {0, 120}};
    record.clear_rewards = {{0, 50}};
    return record;
}

class SweepPanel : public RoadTest {
protected:
    // Fixed starting values that the sums below build on: at 5 energy a round, 12 pays for two
    // rounds with 2 left over. VIP level 0 keeps the speed-up at its gold price.
    SweepPanel() {
        UserData* user = UserData::sharedInstance();
        user->setEnery(12);
        user->setGold(100);
        user->setVipLevel(0);
    }
    // Boxes live on the shared top layer, and one left open would be found by the next test. This
    // runs before the base destructor, while the scene still stands.
    ~SweepPanel() override { closeBoxes(); }

    PnlRaidsLayer* open() {
        PnlRaidsLayer* panel = PnlRaidsLayer::open(m_town);
        EXPECT_NE(panel, nullptr);
        if (panel) {
            // Set before the panel joins the scene, so that its first display already belongs to
            // this stage.
            panel->setMissionID(kStage);
            m_town->addChild(panel);
        }
        Stage::frames(1);
        return panel;
    }

    /// The finished rounds in the list, those scrolled out of its view among them.
    static size_t rowsShown(const engine::Node* node) {
        // Counts the node itself and then everything below it, whether visible or not, because
        // rows scrolled out of view must be included.
        size_t rows = dynamic_cast<const RaidInfo*>(node) ? 1 : 0;
        for (const auto& child : node->getChildren()) {
            rows += rowsShown(child.get());
        }
        return rows;
    }
    // The lookup finds nothing while the sweeping controls are hidden, so a result means that a
    // sweep is running.
    static bool sweeping(engine::Node* panel) { return screen::named("NodeRaidsing", panel) != nullptr; }
    static std::string textOf(engine::Node* panel, const char* member) {
        const auto* label = screen::named<engine::LabelTTF>(member, panel);
        // A missing label gives a text that matches no expected value, so the comparison fails
        // with a readable message instead of reading through null.
        return label ? std::string(label->getString()) : "<none>";
    }
    static bool toasted(const std::string& text) { return screen::shows(text, KvTopLayer::getInstance()); }

    // Needs no panel: the one that is open reacts to the handled reply by itself, unlike with the
    // rounds reply below.
    static void started(uint32_t secondsLeft, uint32_t rounds) {
        cli_user_start_auto_battle_out reply;
        reply.round_seconds_left = secondsLeft;
        reply.rounds_left = rounds;
        replied(cmd::START_AUTO_BATTLE, &reply);
    }
    /// A rounds reply, which the game manager hands to the panel open on its stage; this one stands alone.
    static void rounds(PnlRaidsLayer* panel, uint32_t secondsLeft, uint32_t left, uint32_t finished,
                       const std::vector<one_round_battle_prize_t>& records) {
        cli_user_get_rounds_battle_out reply;
        reply.stage_id = kStage;
        reply.round_seconds_left = secondsLeft;
        reply.rounds_left = left;
        reply.rounds_finished = finished;
        reply.rounds.assign(records.begin(), records.end());
        // The reply is handled first, since the panel call takes no data and works from what the
        // handler has stored.
        replied(cmd::GET_ROUNDS_BATTLE, &reply);
        panel->getRoundsBattle();
    }
};

TEST(SweepCountdown, CountsTheCurrentRoundAndSixHundredSecondsForEachLaterOne) {
    // The time is the current round's seconds plus 600 for each round after it. 600 s with 4
    // rounds is 600 + 3 * 600 = 2400 s, or 40 minutes. 599 s with 144 rounds is 86399 s, the last
    // value under a day, and one second more gives no text.
    const struct {
        int secondsLeft;
        int roundsLeft;
        std::optional<std::string> shown;
    } cases[] = {
        {600, 4, "冷却时间:00:40:00"},
        {1, 1, "冷却时间:00:00:01"},
        {599, 144, "冷却时间:23:59:59"},
        // A day or more leaves the label as it was.
        {600, 144, std::nullopt},
        // The last reply has no round left: zero, never a negative time.
        {0, 0, "冷却时间:00:00:00"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PnlRaidsLayer::countdownText(each.secondsLeft, each.roundsLeft), each.shown)
            << each.secondsLeft << " s, " << each.roundsLeft << " rounds";
    }
}

TEST_F(SweepPanel, ThePlusButtonComparesTheRoundsAlreadyChosenWithTheEnergy) {
    const struct {
        uint32_t energy;
        int most;
    } cases[] = {{12, 3}, {10, 2}};
    // The panel opens with 1 round chosen, and a tap adds one while the cost of those already
    // chosen is below the energy. With 12, costs of 5 and 10 pass and 15 is refused, which leaves
    // 3. With 10, a cost of 10 is no longer below it, which leaves 2.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.energy);
        UserData::sharedInstance()->setEnery(each.energy);
        PnlRaidsLayer* panel = open();
        for (int i = 0; i < 4; ++i) {
            screen::tapNamed("SprAdd", panel);
        }
        EXPECT_EQ(textOf(panel, "LblTimes"), std::to_string(each.most));
        EXPECT_EQ(textOf(panel, "LblCostEnergy"), std::to_string(each.most * 5));
        EXPECT_TRUE(toasted("您的体力不足！"));
        panel->removeFromParentAndCleanup(true);
        // Clears the notice, so that the next case cannot pass on the text left by this one.
        KvTopLayer::getInstance()->removeAllChildren();
    }
}

TEST_F(SweepPanel, RoundsGoDownToZeroAndZeroRoundsAreNotStarted) {
    PnlRaidsLayer* panel = open();
    m_line.sent.clear();
    // The first call takes the count from 1 to 0 and the second has to leave it there.
    for (int i = 0; i < 2; ++i) {
        panel->onReduceFightTimes(nullptr);
    }
    EXPECT_EQ(textOf(panel, "LblTimes"), "0");
    screen::tapText("开始扫荡", panel);
    EXPECT_TRUE(toasted("扫荡次数不能为0"));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(SweepPanel, LoadingAsksForTodaysPurchasesAndOpensNoBox) {
    PnlRaidsLayer* panel = open();
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kDailyEvent}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{3004}));
    EXPECT_NE(screen::named("NodeRaids", panel), nullptr);
    EXPECT_EQ(screen::named("NodeRaidsing", panel), nullptr);
    EXPECT_EQ(textOf(panel, "LblMissionName"), "城外山道");
    EXPECT_EQ(textOf(panel, "LblEnergy"), "12/200");
    // Without the free speed-up below VIP 4 the hint shows.
    EXPECT_TRUE(screen::named("sprBg", panel)->getChildByTag(PnlRaidsLayer::kVipHintTag)->isVisible());

    // No purchase has been asked for at this point, so the count only updates the price in the
    // hint: 20 for the first purchase of the day.
    engine::postNotification(note::GET_ENERY_COUNT, engine::String::fromInt(0));
    EXPECT_EQ(boxOnTop<BaseMessageBox>(), nullptr);
    EXPECT_TRUE(screen::showing("消耗", panel) && screen::showing("20", panel) && screen::showing("点体力.", panel));
}

TEST_F(SweepPanel, AStartedSweepCountsDownAndEachReplyAddsItsRoundsAndTakesTheirEnergy) {
    PnlRaidsLayer* panel = open();
    // With 12 energy the first two calls raise the count from 1 to 3 and the third is refused.
    // Raising the energy to 40 lets the fourth reach 4, which the start request then carries after
    // the stage id.
    panel->onAddFightTimes(nullptr);
    panel->onAddFightTimes(nullptr);
    panel->onAddFightTimes(nullptr);
    UserData::sharedInstance()->setEnery(40);
    panel->onAddFightTimes(nullptr);
    m_line.sent.clear();
    screen::tapText("开始扫荡", panel);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kStart, kAttributes}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kStage, 4}));

    started(600, 4);
    EXPECT_TRUE(sweeping(panel));
    EXPECT_EQ(screen::named("NodeRaids", panel), nullptr);
    EXPECT_EQ(textOf(panel, "LblLastTime"), "冷却时间:00:40:00");
    EXPECT_EQ(textOf(panel, "LblFightTIme"), "0");

    // The round's last second asks for the rounds once, and the tick waits for the reply.
    m_line.sent.clear();
    // One tick more than the 600 seconds of the round, so a panel that kept asking after the end
    // would show a second request.
    for (int second = 0; second < 601; ++second) {
        engine::Scheduler::sharedInstance()->update(1.0f);
    }
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kRounds}));

    // Two rounds at 5 energy take 40 down to 30. The running round is then the third, and with 2
    // left the time is 600 + 600 s, or 20 minutes.
    rounds(panel, 600, 2, 2, {finishedRound(1), finishedRound(2)});
    EXPECT_EQ(UserData::sharedInstance()->getEnery(), 30u);
    EXPECT_EQ(rowsShown(panel), 2u);
    EXPECT_EQ(textOf(panel, "LblFightTIme"), "2");
    EXPECT_EQ(textOf(panel, "LblFightTips"), "第3轮战斗:");
    EXPECT_EQ(textOf(panel, "LblLastTime"), "冷却时间:00:20:00");
    EXPECT_TRUE(screen::showing("第2轮战斗", panel) && screen::showing("经验X30", panel) &&
                screen::showing("银两X120", panel));

    // The last reply appends its rows under the others and ends the sweep.
    rounds(panel, 0, 0, 4, {finishedRound(3), finishedRound(4)});
    EXPECT_EQ(rowsShown(panel), 4u);
    EXPECT_FALSE(sweeping(panel));
    // The idle controls start over with the count a fresh panel shows.
    EXPECT_EQ(textOf(panel, "LblTimes"), "1");
}

TEST_F(SweepPanel, RoundsPaidForWithMoreEnergyThanIsLeftLeaveNoneInsteadOfWrapping) {
    PnlRaidsLayer* panel = open();
    // Two rounds cost 10 but 3 is left; a plain unsigned subtraction would wrap to a huge number.
    // The sweep goes on because one round remains.
    UserData::sharedInstance()->setEnery(3);
    rounds(panel, 600, 1, 2, {finishedRound(1), finishedRound(2)});
    EXPECT_EQ(UserData::sharedInstance()->getEnery(), 0u);
    EXPECT_TRUE(sweeping(panel));
}

TEST_F(SweepPanel, TheSpeedUpAsksForTwentyGoldAndItsReplyTakesTheGoldAndTheRoundsEnergy) {
    PnlRaidsLayer* panel = open();
    started(600, 3);
    // One short of the price of 20, so a notice appears and no question is asked.
    UserData::sharedInstance()->setGold(19);
    screen::tapText("加速", panel);
    EXPECT_TRUE(toasted("您的黄金不足，无法使用加速扫荡功能。VIP4将开启免费快速扫荡"));
    EXPECT_EQ(boxOnTop<KvMessageBox>(), nullptr);

    UserData::sharedInstance()->setGold(100);
    UserData::sharedInstance()->setEnery(40);
    screen::tapText("加速", panel);
    ASSERT_NE(boxOnTop<KvMessageBox>(), nullptr);
    EXPECT_TRUE(screen::shows("确定消耗20黄金加速半小时吗?", boxOnTop<KvMessageBox>()));
    // Dropped here so that the next check sees the request sent by the confirmation alone.
    m_line.sent.clear();
    screen::tapText("确定", boxOnTop<KvMessageBox>());
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kSpeed}));

    cli_user_speed_auto_battle_out reply;
    reply.gold_spent = 20;
    reply.rounds_finished = 3;
    reply.rounds = {finishedRound(1), finishedRound(2), finishedRound(3)};
    replied(cmd::SPEED_AUTO_BATTLE, &reply);
    // The 20 gold named in the reply leaves 80 of 100, and three rounds at 5 energy leave 25 of
    // 40. All rounds started are now finished, so the sweep ends.
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 80u);
    EXPECT_EQ(UserData::sharedInstance()->getEnery(), 25u);
    EXPECT_EQ(rowsShown(panel), 3u);
    EXPECT_FALSE(sweeping(panel));
}

TEST_F(SweepPanel, StoppingSendsTheStopAndItsReplyBringsBackTheIdleControls) {
    PnlRaidsLayer* panel = open();
    started(600, 2);
    m_line.sent.clear();
    screen::tapText("取消", panel);
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kStop}));
    // Posted directly in place of a reply frame, so this checks the panel's reaction and not the
    // handler.
    engine::postNotification(note::AUTOBATTLEEND_NOTE);
    EXPECT_FALSE(sweeping(panel));
    EXPECT_NE(screen::named("NodeRaids", panel), nullptr);
}

TEST_F(SweepPanel, ClosingWhileIdleStopsWithoutAskingAndWhileSweepingAsksFirst) {
    PnlRaidsLayer* panel = open();
    // Closing takes the panel out of its parent, which may drop the last reference; this one keeps
    // it readable for the check that it has no parent.
    engine::Retained<PnlRaidsLayer> held(panel);
    started(600, 2);
    m_line.sent.clear();
    screen::tapNamed("BtnClose", panel);
    ASSERT_NE(boxOnTop<KvMessageBox>(), nullptr);
    EXPECT_TRUE(screen::shows("关闭窗口将停止扫荡，确认关闭么？", boxOnTop<KvMessageBox>()));
    // The stop must wait for the answer in the box.
    EXPECT_TRUE(m_line.sent.empty());
    screen::tapText("确定", boxOnTop<KvMessageBox>());
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kStop}));
    EXPECT_EQ(held->getParent(), nullptr);

    PnlRaidsLayer* idle = open();
    engine::Retained<PnlRaidsLayer> heldIdle(idle);
    m_line.sent.clear();
    screen::tapNamed("BtnClose", idle);
    EXPECT_EQ(boxOnTop<KvMessageBox>(), nullptr);
    // An idle panel sends the stop too; only the question is left out.
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kStop}));
    EXPECT_EQ(heldIdle->getParent(), nullptr);
}

TEST_F(SweepPanel, TheEnergyOfferFollowsTodaysPurchasesAndTheLocalNumberMovesOnAfterABuy) {
    PnlRaidsLayer* panel = open();
    // Opening has already asked for today's purchases once, so that request is removed to see the
    // one from the tap.
    m_line.sent.clear();
    screen::tapNamed("BtnAddEnergy", panel);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kDailyEvent}));

    // Three bought today: the fourth costs 80.
    UserData::sharedInstance()->setGold(79);
    // The price is 20 gold times the purchases made plus one, so 3 made gives 80, and 79 is one
    // short.
    engine::postNotification(note::GET_ENERY_COUNT, engine::String::fromInt(3));
    EXPECT_NE(boxOnTop<GoldGuideMessageBox>(), nullptr);
    closeBoxes();
    // After the recharge offer the question stays open.
    UserData::sharedInstance()->setGold(80);
    engine::postNotification(note::GET_ENERY_COUNT, engine::String::fromInt(3));
    KvMessageBox* box = boxOnTop<KvMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(screen::shows("是否消耗80黄金购买25点体力?", box));
    EXPECT_TRUE(screen::showing("80", panel));

    m_line.sent.clear();
    screen::tapText("确定", box);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBuyEnergy}));
    // The request carries the price that was shown, 80.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{80}));
    // The panel counts the purchase itself, from 3 to 4, and shows the next price of 5 * 20 = 100
    // without a new count from the server.
    EXPECT_TRUE(screen::showing("100", panel));

    // The question was answered: a later count opens nothing.
    engine::postNotification(note::GET_ENERY_COUNT, engine::String::fromInt(4));
    EXPECT_EQ(boxOnTop<BaseMessageBox>(), nullptr);
}

TEST_F(SweepPanel, AProposedCountIsChosenAndPointedAt) {
    PnlRaidsLayer* panel = open();
    panel->setRaidCount(3);
    EXPECT_EQ(textOf(panel, "LblTimes"), "3");
    EXPECT_TRUE(screen::shows("点击扫荡", panel));
    // No reply is delivered here, so the pointer has to go on the tap itself.
    screen::tapText("开始扫荡", panel);
    EXPECT_FALSE(screen::shows("点击扫荡", panel));
}

} // namespace
