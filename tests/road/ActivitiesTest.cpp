/*
 * Plays the timed activities as a player would and checks what goes out to the server and what the
 * screen then shows. The first two tests call plain calculations, the calendar's judgement of
 * dates and hours and the dice's faces, with no scene at all. The others open a panel on the town,
 * tap its buttons by name, read the recorded requests from `m_line.sent`, and feed the answers
 * back through `replied` or a posted notification. The player's money, bag and energy live in the
 * shared `UserData`, so each fixture sets them before a panel opens and a test changes them
 * between taps. The dial's fixture builds on the general one and adds the state that the dial
 * reads.
 */
#include "Community/Activity/LuckyDialLayer.h"
#include "Community/Activity/PnlActiveLayer.h"
#include "Community/Activity/PnlDiceLayer.h"
#include "Config/ActivityConf.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Values.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Network/Protocol/Messages/DiceMessages.h"
#include "Network/RequestFailure.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/controlls/TopBoxes.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

// Command numbers as they must appear in `m_line.commands()`, written out here so that a changed
// constant in the protocol header fails the test.
constexpr uint16_t kEventCount = 536;
constexpr uint16_t kBonus = 620;
constexpr uint16_t kDice = 666;

// Dates are written as YYYYMMDD and times as HHMMSS numbers. At 15:00 the window 10:00-11:00 is
// over, so 20:00-21:00 is the first not over yet; at 23:00 both are over and the start becomes -1.
TEST(ActivityCalendar, JudgesTheFirstWindowsThatAreNotOverYet) {
    ActivityConf_t twice;
    twice.dates = {{20260101, 20261231}};
    twice.times = {{100000, 110000}, {200000, 210000}};
    ActivityConf_t always;
    const struct {
        const char* why;
        // Held by reference: the activities are declared before the table and must outlive it.
        const ActivityConf_t& activity;
        int today;
        int now;
        PnlActiveLayer::Judgement expected;
    } cases[] = {
        {"no windows: open all day", always, 20260601, 150000, {0, 0, 0, 0}},
        {"between two windows the second is judged", twice, 20260601, 150000, {20260101, 20261231, 200000, 210000}},
        {"after both windows today's are over, the end kept", twice, 20260601, 230000, {20260101, 20261231, -1, 4242}},
        {"the last day of the dates counts as over", twice, 20261231, 150000, {-1, -1, 200000, 210000}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        // 4242 is the end time known beforehand. It equals no window's end, so finding it in the
        // result shows that the old end was kept and not computed.
        const PnlActiveLayer::Judgement judged = PnlActiveLayer::judge(each.activity, each.today, each.now, 4242);
        EXPECT_EQ(judged.dateStart, each.expected.dateStart);
        EXPECT_EQ(judged.dateEnd, each.expected.dateEnd);
        EXPECT_EQ(judged.timeStart, each.expected.timeStart);
        EXPECT_EQ(judged.timeEnd, each.expected.timeEnd);
    }
    // Clock numbers cannot simply be subtracted: 240000 - 235959 is 4041, yet only one second lies
    // between. 240000 must be accepted as the end of a day.
    EXPECT_EQ(PnlActiveLayer::secondsBetween(235959, 240000), 1);
    EXPECT_EQ(PnlActiveLayer::secondsBetween(115900, 120000), 60);
}

TEST(DiceEvent, TwoDiceOrAllThreeShowTheResult) {
    // The remainder by 20 decides: 0, 20 and 1003 (remainder 3) give two agreeing dice, while 10,
    // 19 and 5999 (remainder 19) give three. Two out of three is still a majority, so the bet's
    // side shows either way.
    for (const int roll : {0, 10, 19, 20, 1003, 5999}) {
        SCOPED_TRACE(roll);
        for (const bool big : {true, false}) {
            const PnlDiceLayer::Throw made = PnlDiceLayer::throwFor(roll, big);
            int agreeing = 0;
            for (const bool face : made.big) {
                // Counts the dice that show the side asked for, so the same sum serves for big and
                // for small.
                agreeing += face == big ? 1 : 0;
            }
            EXPECT_EQ(agreeing, roll % 20 >= 10 ? 3 : 2);
        }
    }
    // Layout 1 of the table, each die moved by (-320, -50).
    const PnlDiceLayer::Throw made = PnlDiceLayer::throwFor(1010, true);
    // Before the move these two dice stand at (700, 290) and (690, 245) in the table.
    EXPECT_EQ(made.places[0], engine::Point(380, 240));
    EXPECT_EQ(made.places[2], engine::Point(370, 195));
}

// A player with exactly one stake of either kind, 50000 silver or 5 gold, and room in the bag. One
// unit less is then enough to test a refusal.
class Activities : public RoadTest {
protected:
    Activities() {
        UserData* user = UserData::sharedInstance();
        user->setyxb(50000);
        user->setGold(5);
        user->bagCapacity = 60;
        user->bagUsed = 10;
    }
    ~Activities() override { closeBoxes(); }

    // The opened panel is not in the scene yet, so it is added here and given a frame. A function
    // that returns a value cannot use ASSERT, so a caller may get null back.
    PnlDiceLayer* openDice() {
        PnlDiceLayer* dice = PnlDiceLayer::open(m_town);
        EXPECT_NE(dice, nullptr);
        if (dice) {
            m_town->addChild(dice);
        }
        Stage::frames(1);
        return dice;
    }
    // Toasts are drawn on the top layer and not inside the panel that raised them, so they are
    // looked for there.
    static bool toasted(const std::string& text) { return screen::shows(text, KvTopLayer::getInstance()); }
};

// The server's count is not trusted as it comes: 5 is shown as 3/3 and -2 as 0/3.
TEST_F(Activities, TheBetsLeftAreHeldToThreeAndNoneLeftRefusesTheBet) {
    PnlDiceLayer* dice = openDice();
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kEventCount}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1401}));
    const struct {
        int count;
        const char* shown;
    } cases[] = {{5, "3/3"}, {-2, "0/3"}, {2, "2/3"}};
    for (const auto& each : cases) {
        // Posted directly, in place of an answer to the count request that the opened panel sent.
        engine::postNotification(note::ACTIVITY_DICE_COUNT_NOTE, engine::Integer::create(each.count));
        EXPECT_TRUE(screen::shows(each.shown, dice)) << each.count;
    }
    engine::postNotification(note::ACTIVITY_DICE_COUNT_NOTE, engine::Integer::create(0));
    // Drops the count request sent on opening, so that the empty list below speaks of the bet
    // alone.
    m_line.sent.clear();
    screen::tapNamed("btnLottery", dice);
    EXPECT_TRUE(toasted("您本次活动的押宝次数已用完，请下次再来。"));
    EXPECT_TRUE(m_line.sent.empty());
}

// Both limits are tried one unit short and then exactly met: 49999 and 50000 silver, 4 and 5 gold.
// Short silver leads to the guide panel, short gold to the gold box, and neither sends anything.
TEST_F(Activities, ABetNeedsFiftyThousandSilverAndAGoldBetFiveGold) {
    PnlDiceLayer* dice = openDice();
    engine::postNotification(note::ACTIVITY_DICE_COUNT_NOTE, engine::Integer::create(3));
    UserData* user = UserData::sharedInstance();
    user->setyxb(49999);
    m_line.sent.clear();
    screen::tapNamed("btnLottery", dice);
    EXPECT_NE(screen::first<PnlGetGuideLayer>(), nullptr);
    EXPECT_TRUE(m_line.sent.empty());
    if (auto* guide = screen::first<PnlGetGuideLayer>()) {
        guide->removeFromParentAndCleanup(true);
    }
    user->setyxb(50000);
    user->setGold(4);
    // The choice of gold outlasts the refusal: the last tap below bets again without choosing it
    // anew.
    screen::tapNamed("BtnGoldBet", dice);
    screen::tapNamed("btnLottery", dice);
    EXPECT_NE(boxOnTop<GoldGuideMessageBox>(), nullptr);
    EXPECT_TRUE(m_line.sent.empty());
    closeBoxes();
    user->setGold(5);
    screen::tapNamed("btnLottery", dice);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kDice}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1}));
}

// The money and the energy are booked as the reply arrives, before another frame runs. What the
// player sees of it is checked only after the shake, for which 300 frames are allowed.
TEST_F(Activities, AnAnsweredBetTakesItsStakeAndShowsItsEnergyAfterTheShake) {
    PnlDiceLayer* dice = openDice();
    engine::postNotification(note::ACTIVITY_DICE_COUNT_NOTE, engine::Integer::create(3));
    UserData::sharedInstance()->setEnery(50);
    screen::tapNamed("btnLottery", dice);
    cli_user_activity_dice_out reply;
    reply.energy_gained = 20;
    reply.silver_spent = 50000;
    replied(cmd::ACTIVITY_DICE, &reply);
    // The fixture's 50000 silver less the stake of 50000; the energy goes from 50 to 70.
    EXPECT_EQ(UserData::sharedInstance()->getyxb(), 0u);
    EXPECT_EQ(UserData::sharedInstance()->getEnery(), 70u);
    Stage::frames(60 * 5);
    EXPECT_TRUE(screen::shows("2/3", dice));
    EXPECT_TRUE(toasted("体力 X 20"));
}

TEST_F(Activities, TheDiceLeadsToTheMoneyTreeForSilverAndToTheVipScreen) {
    PnlDiceLayer* dice = openDice();
    ASSERT_NE(dice, nullptr);
    ASSERT_TRUE(screen::tapNamed("add_money", dice));
    // The handler is called directly, without a box to confirm; it accounts for the second screen
    // number, as the tap above does for the first.
    dice->onConfirmRecharge(nullptr);
    EXPECT_EQ(m_town->opened, (std::vector<unsigned>{252, 317}));
}

/// The server's clock at a local date and time, as the calendar reads it.
uint32_t serverTimeAt(int year, int month, int day, int hour, int minute) {
    // `std::tm` counts years from 1900 and months from 0, so June 2026 is 126 and 5.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // Leaves it to `mktime` to find out whether daylight saving holds on that date; a fixed 0
    // could move the hour in zones that have it.
    local.tm_isdst = -1;
    return static_cast<uint32_t>(std::mktime(&local));
}

TEST_F(Activities, TheCalendarShowsWhereTheSelectedActivityStands) {
    const struct {
        const char* why;
        uint32_t time;
        const char* line;
        bool go;
    } cases[] = {
        // Activity 1 runs through 2026, from 12:00 to 13:00 and from 20:00 to 21:00.
        {"later today, far off", serverTimeAt(2026, 6, 1, 15, 0), "20:00-21:00", false},
        {"open", serverTimeAt(2026, 6, 1, 12, 30), "12:00-13:00", true},
        {"before its dates", serverTimeAt(2025, 12, 1, 12, 30), "开放日期:2026年01月01日", false},
        {"after its dates", serverTimeAt(2027, 1, 5, 12, 30), "活动已结束！", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        // The time has to be in place before the calendar opens, which is why each case opens a
        // new one.
        UserDataEx::shareInstance()->serverTime = each.time;
        PnlActiveLayer* calendar = PnlActiveLayer::open(m_town);
        ASSERT_NE(calendar, nullptr);
        m_town->addChild(calendar);
        Stage::frames(1);
        EXPECT_TRUE(screen::shows(each.line, calendar));
        // The button is judged by its presence, so it must be missing, not merely disabled,
        // whenever the activity is not open.
        EXPECT_EQ(screen::named("btn_go", calendar) != nullptr, each.go);
        calendar->removeFromParentAndCleanup(true);
    }
}

// Adds a running dial to the player above, whose 5 gold pay for exactly one spin. The 3600 seconds
// are counted as of login, so the login clock is set to the present.
class Dial : public Activities {
protected:
    Dial() {
        UserDataEx* extra = UserDataEx::shareInstance();
        extra->dialKind = 1;
        extra->loginClock = static_cast<uint32_t>(engine::Clock::current().unixTime());
        extra->dialSecondsAtLogin = 3600;
    }
    LuckyDialLayer* openDial() {
        LuckyDialLayer* dial = LuckyDialLayer::create();
        m_town->addChild(dial);
        Stage::frames(1);
        return dial;
    }
    /// Starts a spin and confirms its price; the 620 request is what went out.
    void spin(LuckyDialLayer* dial) {
        // Cleared so that a second spin in the same test is again the only request in the list.
        m_line.sent.clear();
        screen::tapNamed("BtnDialStart", dial);
        // Once confirmed with its tick on, the price is not asked again in the run.
        if (auto* box = boxOnTop<RemindMessageBox>()) {
            EXPECT_TRUE(screen::shows("确定消耗5黄金开始抽奖吗？", box));
            box->onFunc1(nullptr);
        }
        ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBonus}));
        EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1101, 1}));
    }
    // Answers the request that `spin` sent. The index counts from 0 while the slots' names count
    // from 1, so 3 means `DialSlot4`.
    static void answered(uint32_t index) {
        cli_user_get_platform_bonus_out reply;
        reply.kind = 1101;
        reply.exchange_id = 3061;
        reply.value = index;
        replied(cmd::GET_PLATFORM_BONUS, &reply);
    }
    // A button that is not found counts as not enabled.
    static bool enabled(LuckyDialLayer* dial, const char* member) {
        auto* button = screen::named<KvButton>(member, dial);
        return button && button->getEnable();
    }
};

TEST_F(Dial, ASpinSlowsDownAndStopsOnThePrizeTheServerNamed) {
    // Both values fit a place two past the prize on a ring of ten: 9 + 2 wraps round to 1, and 3 +
    // 2 is 5.
    EXPECT_EQ(LuckyDialLayer::startSlowIndex(9), 1);
    EXPECT_EQ(LuckyDialLayer::startSlowIndex(3), 5);
    LuckyDialLayer* dial = openDial();
    spin(dial);
    // Both buttons are locked from the request on, before any answer has come.
    EXPECT_FALSE(enabled(dial, "BtnDialStart"));
    EXPECT_FALSE(enabled(dial, "BtnDialClose"));
    // Slot 4 of table 3061: three iron ores; the gold of the spin comes off with the exchange.
    answered(3);
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 0u);
    // An enabled start button marks the spin's end. The bound of 1200 frames only keeps a spin
    // that never ends from hanging the test, and the check below tells the two apart.
    for (int frame = 0; frame < 60 * 20 && !enabled(dial, "BtnDialStart"); ++frame) {
        Stage::frames(1);
    }
    EXPECT_TRUE(enabled(dial, "BtnDialStart"));
    EXPECT_TRUE(toasted("铁矿石 X 3"));
    const engine::Node* highlight = screen::named("DialHighlight", dial);
    const engine::Node* slot = screen::named("DialSlot4", dial);
    ASSERT_TRUE(highlight && slot);
    EXPECT_EQ(highlight->getPosition(), slot->getPosition());
}

TEST_F(Dial, SteppedByTheFrameTheSpinSpeedsUpGoesRoundAndSlowsToThePrizesSlot) {
    LuckyDialLayer* dial = openDial();
    spin(dial);
    answered(3);
    const engine::Node* highlight = screen::named("DialHighlight", dial);
    ASSERT_NE(highlight, nullptr);
    // Each entry is the number of steps the highlight rested before it moved, so small gaps mean a
    // fast spin.
    std::vector<int> gaps;
    int passes = 0;
    int sinceMove = 0;
    engine::Point at = highlight->getPosition();
    // The turning spin waits for frames that do not come here: only the frame-stepped one moves the highlight.
    for (int frame = 0; frame < 60 * 20 && !enabled(dial, "BtnDialStart"); ++frame) {
        dial->updateHighlight(1.0f / 60);
        ++sinceMove;
        if (highlight->getPosition() != at) {
            at = highlight->getPosition();
            gaps.push_back(sinceMove);
            sinceMove = 0;
            // The final stop on the prize's slot is counted as well.
            passes += at == screen::named("DialSlot4", dial)->getPosition() ? 1 : 0;
        }
    }
    ASSERT_TRUE(enabled(dial, "BtnDialStart"));
    EXPECT_EQ(highlight->getPosition(), screen::named("DialSlot4", dial)->getPosition());
    EXPECT_TRUE(toasted("铁矿石 X 3"));
    // Twenty-four steps at full speed take it round twice before it slows into the prize's slot.
    EXPECT_GE(passes, 3);
    // Keeps the index `size() - 3` below from wrapping round.
    ASSERT_GE(gaps.size(), 3u);
    EXPECT_LE(gaps[1], 2);
    // Compared with the gap two moves earlier, to show that the spin is still slowing as it ends.
    EXPECT_GT(gaps.back(), gaps[gaps.size() - 3]);
    EXPECT_GT(gaps.back(), 20);
}

TEST_F(Dial, ARefusedOrImpossibleSpinGivesTheButtonsBack) {
    LuckyDialLayer* dial = openDial();
    spin(dial);
    // An error reply runs no handler; the failure gives the buttons back.
    RequestFailure* failure =
        RequestFailure::create(cmd::GET_PLATFORM_BONUS, RequestFailure::Cause::kErrorReply, 10009);
    // The failure is posted in place of a reply, and the dial must take it as the end of its
    // request.
    engine::postNotification(note::REQUEST_FAILED_NOTE, failure);
    EXPECT_TRUE(enabled(dial, "BtnDialStart"));
    EXPECT_TRUE(enabled(dial, "BtnDialClose"));
    // A prize index that no slot has is not spun for.
    UserData::sharedInstance()->setGold(5);
    spin(dial);
    // With ten slots the valid indexes are 0 to 9, so 10 is the first one past them.
    answered(10);
    EXPECT_TRUE(enabled(dial, "BtnDialStart"));
    EXPECT_TRUE(enabled(dial, "BtnDialClose"));
    screen::tapNamed("BtnDialClose", dial);
    EXPECT_EQ(screen::first<LuckyDialLayer>(), nullptr);
}

// Both conditions fail at first, a bag at its capacity and 4 gold for a price of 5, and only the
// bag is reported. The gold is judged once the bag has room.
TEST_F(Dial, AFullBagIsToldBeforeShortGold) {
    UserData* user = UserData::sharedInstance();
    user->bagUsed = user->bagCapacity;
    user->setGold(4);
    LuckyDialLayer* dial = openDial();
    screen::tapNamed("BtnDialStart", dial);
    EXPECT_TRUE(toasted("背包已满！"));
    user->bagUsed = 0;
    screen::tapNamed("BtnDialStart", dial);
    EXPECT_TRUE(toasted("金币不足"));
    EXPECT_NE(boxOnTop<GoldGuideMessageBox>(), nullptr);
    // Nothing is cleared in this test, so this also holds for the opening of the dial.
    EXPECT_TRUE(m_line.sent.empty());
}

} // namespace
