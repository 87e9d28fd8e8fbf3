/*
 * Checks the sign-in calendar, from the arithmetic on its packed words to the claims its window
 * sends. One word holds today's number in the upper 16 bits and a bit for each signed day below;
 * the other holds the total of days above and the taken rewards in its low three bits. A test sets
 * both words, opens the window, taps day cells and plays the server's replies, then compares
 * words, cells, progress bar and claims. A claim carries the sign-in kind and an index: 1 to 7 for
 * a day, 8 to 10 for the rewards of three, five and seven days.
 */
#include "Community/Bonus/PnlBookedItem.h"
#include "Community/Bonus/PnlBookedWindow.h"
#include "Community/Bonus/SignInCalendar.h"
#include "Controlls/KvBaseTouchSprite.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

namespace {

constexpr uint32_t kSignIn = 1118;

// Day 1 is the lowest bit. word(3, 0b011) is 0x00030003: today is day 3, and days 1 and 2 are
// signed.
uint32_t word(uint32_t today, uint32_t signedDays) {
    return today << 16 | signedDays;
}

class SignInCalendar : public RoadTest {
protected:
    PnlBookedWindow* open(uint32_t signInWord, uint32_t totalWord) {
        // Opening can itself send claims for rewards already earned, so both words must be in
        // place before it.
        UserDataEx::shareInstance()->signInWord = signInWord;
        UserDataEx::shareInstance()->signInTotalWord = totalWord;
        PnlBookedWindow* window = PnlBookedWindow::open(m_town);
        EXPECT_NE(window, nullptr);
        if (window) {
            m_town->addChild(window, 129);
        }
        Stage::frames(1);
        return window;
    }
    // A cell that is not found counts as disabled.
    static bool cellEnabled(int day, engine::Node* under) {
        const auto* cell = screen::named<KvBaseTouchSprite>(engine::format("BookedDay%d", day), under);
        return cell && cell->getEnable();
    }
    // The reply names what was granted by its exchange id alone, not by the index that was sent.
    // The ids used here are 3064 plus the index: day 3 comes back as 3067, the three-day reward,
    // index 8, as 3072.
    void claimed(uint32_t exchangeId) {
        cli_user_get_platform_bonus_out reply;
        reply.kind = kSignIn;
        reply.exchange_id = exchangeId;
        replied(cmd::GET_PLATFORM_BONUS, &reply);
    }
    // Keeps the words of the bonus claims in the order sent and leaves out other commands, so the
    // comparisons also check which claim went first.
    std::vector<std::vector<uint32_t>> claims() const {
        std::vector<std::vector<uint32_t>> sent;
        for (const RoadLine::Sent& each : m_line.sent) {
            if (each.cmd == cmd::GET_PLATFORM_BONUS) {
                sent.push_back(each.words);
            }
        }
        return sent;
    }
};

TEST_F(SignInCalendar, TheCountShownLeavesOutTodaysSignInUntilItIsMade) {
    // While today is unsigned the shown count is the total less one: a total of 3 with days 1 and
    // 2 signed shows 2, and 3 once day 3's bit is set. A day outside 1 to 7 counts as unsigned
    // too, and a total of 0 stays at 0.
    const struct {
        uint32_t signInWord;
        uint32_t total;
        int today;
        int shown;
    } cases[] = {
        {word(3, 0b011), 3u << 16, 3, 2}, // today waits: the total counts it already
        {word(3, 0b111), 3u << 16, 3, 3},
        {word(1, 0), 1u << 16, 1, 0},
        {word(0, 0b1), 2u << 16, 0, 1}, // no day of the cycle: nothing is signed today
        {word(9, 0b1), 2u << 16, 0, 1}, // nor for a day past the cycle
        {word(2, 0), 0, 2, 0},          // never below nought
    };
    for (const auto& each : cases) {
        // The day is handed back as stored, even when the cycle has no such day: 9 stays 9.
        EXPECT_EQ(signin::todayOf(each.signInWord), each.today) << std::hex << each.signInWord;
        EXPECT_EQ(signin::shownCount(each.signInWord, each.total), each.shown) << std::hex << each.signInWord;
    }
    EXPECT_EQ(signin::daysNeeded(8), 3);
    EXPECT_EQ(signin::daysNeeded(9), 5);
    EXPECT_EQ(signin::daysNeeded(10), 7);
}

TEST_F(SignInCalendar, TodaysCellSignsAndTheThreeDayRewardFollowsByItself) {
    PnlBookedWindow* window = open(word(3, 0b011), 3u << 16);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(cellEnabled(1, window));
    EXPECT_FALSE(cellEnabled(2, window));
    EXPECT_TRUE(cellEnabled(3, window));
    EXPECT_TRUE(screen::shows("2", screen::named("lblCountDay", window)));
    auto* bar = screen::named<engine::ProgressTimer>("BookedProgress", window);
    ASSERT_NE(bar, nullptr);
    // Two signed days of seven, about 28.57 percent.
    EXPECT_NEAR(bar->getPercentage(), 200.f / 7, 0.01);
    // Two signed days are short of the first reward's three, so opening asked for nothing.
    EXPECT_TRUE(claims().empty());

    // A day still to come is not claimed.
    screen::tap(screen::named("BookedDay4", window));
    EXPECT_TRUE(claims().empty());
    screen::tap(screen::named("BookedDay3", window));
    ASSERT_EQ(claims(), (std::vector<std::vector<uint32_t>>{{kSignIn, 3}}));

    claimed(3067);
    EXPECT_EQ(UserDataEx::shareInstance()->signInWord, word(3, 0b111));
    EXPECT_FALSE(cellEnabled(3, window));
    EXPECT_NEAR(bar->getPercentage(), 300.f / 7, 0.01);
    // Three days signed: the reward of three days is asked for with no tap, once.
    EXPECT_EQ(claims(), (std::vector<std::vector<uint32_t>>{{kSignIn, 3}, {kSignIn, 8}}));
    claimed(3072);
    // The lowest bit of the total word marks the three-day reward as taken.
    EXPECT_EQ(UserDataEx::shareInstance()->signInTotalWord & 0b111, 0b001u);
    // The next reward needs five days, so the reward's own reply sets off no further claim.
    EXPECT_EQ(claims().size(), 2u);
    // The bar was checked right after the reply, but the number is given 1.5 seconds to reach its
    // new value.
    screen::seconds(1.5);
    EXPECT_TRUE(screen::shows("3", screen::named("lblCountDay", window)));
}

TEST_F(SignInCalendar, AMissedDayClaimedLaterMarksThatDayAndLeavesTodayOpen) {
    // Today is day 4 and day 3 is the one signed. The total of 2 is that day plus today's, which
    // is counted ahead.
    PnlBookedWindow* window = open(word(4, 0b0100), 2u << 16);
    ASSERT_NE(window, nullptr);
    screen::tap(screen::named("BookedDay1", window));
    ASSERT_EQ(claims(), (std::vector<std::vector<uint32_t>>{{kSignIn, 1}}));
    claimed(3065);
    EXPECT_EQ(UserDataEx::shareInstance()->signInWord, word(4, 0b0101));
    EXPECT_FALSE(cellEnabled(1, window));
    EXPECT_TRUE(cellEnabled(4, window));
    // The missed day counts at once; today's sign-in is still to come.
    EXPECT_EQ(signin::shownCount(UserDataEx::shareInstance()->signInWord, UserDataEx::shareInstance()->signInTotalWord),
              2);
    EXPECT_NEAR(screen::named<engine::ProgressTimer>("BookedProgress", window)->getPercentage(), 200.f / 7, 0.01);
}

TEST_F(SignInCalendar, AFullWeekClaimsEveryRewardNotTakenOnOpening) {
    // All seven days are signed and the middle reward bit is set, so the five-day reward, index 9,
    // is passed over and 8 and 10 are asked for.
    PnlBookedWindow* window = open(word(7, 0x7F), (7u << 16) | 0b010);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(claims(), (std::vector<std::vector<uint32_t>>{{kSignIn, 8}, {kSignIn, 10}}));
    EXPECT_FLOAT_EQ(screen::named<engine::ProgressTimer>("BookedProgress", window)->getPercentage(), 100.f);
}

TEST_F(SignInCalendar, ARewardOnItsWayIsNotAskedTwiceAndOneThatFailedIsAskedAgain) {
    // Days 1 to 6 are signed and the five-day reward is taken, so opening asks for the three-day
    // one, index 8, which stays unanswered in this half.
    PnlBookedWindow* window = open(word(7, 0x3F), (7u << 16) | 0b010);
    ASSERT_NE(window, nullptr);
    screen::tap(screen::named("BookedDay7", window));
    claimed(3071);
    EXPECT_EQ(claims(), (std::vector<std::vector<uint32_t>>{{kSignIn, 8}, {kSignIn, 7}, {kSignIn, 10}}));

    window->removeFromParent();
    m_line.sent.clear();
    // With three days signed, opening tries for reward 8 while the line is down. That failed try
    // must not count as on its way, or the reply for day 4 below would not bring the claim out
    // again.
    m_line.connected = false;
    window = open(word(4, 0b0111), 4u << 16);
    ASSERT_NE(window, nullptr);
    m_line.connected = true;
    screen::tap(screen::named("BookedDay4", window));
    claimed(3068);
    EXPECT_EQ(claims(), (std::vector<std::vector<uint32_t>>{{kSignIn, 4}, {kSignIn, 8}}));
}

TEST_F(SignInCalendar, ADayTheCycleDoesNotHaveClaimsNothing) {
    // Day 12 lies past the seven cells, so no cell is today's and none counts as a missed day.
    PnlBookedWindow* window = open(word(12, 0), 1u << 16);
    ASSERT_NE(window, nullptr);
    for (int day = 1; day <= 7; ++day) {
        screen::tap(screen::named(engine::format("BookedDay%d", day), window));
    }
    EXPECT_TRUE(claims().empty());
}

TEST_F(SignInCalendar, TheDayCellShowsItsNumberAndMarks) {
    PnlBookedItem* cell = PnlBookedItem::open(m_town);
    ASSERT_NE(cell, nullptr);
    m_town->addChild(cell);
    EXPECT_FALSE(screen::shows("5", cell));
    // The arguments are the day, whether it is today, whether it is signed, and the flag that lets
    // the signed mark count for isBooked().
    cell->setItem(5, true, false, true);
    EXPECT_TRUE(screen::shows("5", cell));
    EXPECT_NE(screen::named("Today", cell), nullptr);
    EXPECT_FALSE(cell->isBooked());
    cell->setBooked(true);
    EXPECT_TRUE(cell->isBooked());
    cell->setItem(5, false, true, false);
    EXPECT_FALSE(cell->isBooked()) << "without the flag a booked mark is only shown";
}

TEST_F(SignInCalendar, ADateStampIsThatDaysLocalMidnight) {
    // The stamp is read as decimal year, month and day. std::tm counts years from 1900 and months
    // from 0, so 2024 becomes 124 and March becomes 2.
    const std::time_t stamp = PnlBookedWindow::GetTimeStamp(20240301);
    const std::tm* local = std::localtime(&stamp);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->tm_year, 124);
    EXPECT_EQ(local->tm_mon, 2);
    EXPECT_EQ(local->tm_mday, 1);
    EXPECT_EQ(local->tm_hour, 0);
}

} // namespace
