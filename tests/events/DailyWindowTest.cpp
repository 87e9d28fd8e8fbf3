/*
 * Drives the daily bonus window on a test stage: the VIP gift, the offline experience and the
 * compensation. The tests put amounts into the shared UserData and UserDataEx, open the window
 * over the town and read its labels and icons. The claim tests then tap a button, hand in a server
 * reply and look at the same shared data to see what was booked. Replies to all three claims
 * arrive under GET_PLATFORM_BONUS, so the kind, the exchange id and the request still waiting
 * decide what a reply means.
 */
#include "Community/Bonus/PnlDailyWindow.h"
#include "Controlls/BagItemButton.h"
#include "Engine/Scene/NodeSearch.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

namespace {

class DailyWindow : public RoadTest {
protected:
    // Sets the VIP level before the window is built, because the gifts shown depend on it. A null
    // window is reported here with EXPECT, since ASSERT cannot be used in a function that returns
    // a value; callers therefore assert the result themselves before going on.
    PnlDailyWindow* open(int vip) {
        UserData::sharedInstance()->setVipLevel(static_cast<uint16_t>(vip));
        PnlDailyWindow* window = PnlDailyWindow::open(m_town);
        EXPECT_NE(window, nullptr);
        if (window) {
            m_town->addChild(window, 129);
        }
        Stage::frames(1);
        return window;
    }
    static size_t icons(engine::Node* under) {
        return screen::every(engine::search::By::ClassName, "BagItemButton", under).size();
    }
    // Delivers a bonus reply as if the server had sent it. With no items given the reward list
    // stays empty, so whatever is then booked must come from the exchange entry or from stored
    // amounts.
    static void replyOf(uint32_t kind, uint32_t exchangeId, std::vector<item_unit_t> items = {}) {
        cli_user_get_platform_bonus_out reply;
        reply.kind = kind;
        reply.exchange_id = exchangeId;
        for (const item_unit_t& each : items) {
            reply.rewards.push_back(each);
        }
        replied(cmd::GET_PLATFORM_BONUS, &reply);
    }
};

TEST_F(DailyWindow, TheTopLevelShowsNoNextGiftAndNothingWaitingShowsNoButtons) {
    PnlDailyWindow* window = open(12);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(screen::named("LblVipNext", window), nullptr);
    EXPECT_NE(screen::named("LblVipMax", window), nullptr);
    EXPECT_EQ(screen::named("BtnGetExp", window), nullptr);
    EXPECT_TRUE(screen::shows("0", screen::named("LblExpNum", window)));
    EXPECT_NE(screen::named("LblNoCompensate", window), nullptr);
    EXPECT_EQ(screen::named("BtnGetCompensate", window), nullptr);
    // Only today's gift, of its first four rewards: entry 3045 lists five.
    EXPECT_EQ(icons(window), 4u);
}

TEST_F(DailyWindow, BelowTheTopTheNextLevelsGiftAndHourlyExperienceShow) {
    UserDataEx::shareInstance()->offlineTotal = 80;
    UserDataEx::shareInstance()->compensateSilver = 8000;
    UserDataEx::shareInstance()->compensateExp = 4000;
    PnlDailyWindow* window = open(6);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(screen::shows("VIP7", screen::named("LblVipNext", window)));
    EXPECT_EQ(screen::named("LblVipMax", window), nullptr);
    // The shipped table: 60 an hour at VIP 6, 70 at VIP 7.
    EXPECT_TRUE(screen::shows("60", screen::named("LblExpHour", window)));
    EXPECT_TRUE(screen::shows("70", screen::named("LblExpHourNext", window)));
    EXPECT_EQ(icons(window), 10u) << "four and four gifts, silver and experience";
    // The label numbers fit a count from 0: eight gift icons take 0 to 7, which leaves 8 for the
    // silver of the compensation.
    EXPECT_TRUE(screen::shows("X8000", screen::named("LblNum8", window)));
    EXPECT_TRUE(screen::shows("80", screen::named("LblOfflineTotal", window)));
}

TEST_F(DailyWindow, TodaysGiftIsClaimedOnceThenItsGreyButtonExplains) {
    PnlDailyWindow* window = open(2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(screen::tapNamed("BtnGetBonus", window));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_PLATFORM_BONUS}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{PnlDailyWindow::kVipGiftKind, 0}));
    const uint32_t silver = UserData::sharedInstance()->getyxb();
    // The reply carries no reward list, yet 4000 silver is booked: the exchange id alone selects
    // what is paid.
    replyOf(PnlDailyWindow::kVipGiftKind, 3035);
    EXPECT_EQ(UserData::sharedInstance()->getyxb(), silver + 4000) << "entry 3035 pays 4000 silver";
    EXPECT_EQ(UserDataEx::shareInstance()->welfareTaken, 1u);
    EXPECT_EQ(screen::named("BtnGetBonus", window), nullptr);
    // The claimed button has lost its name, so it is found by its text. Tapping it explains itself
    // and sends nothing, which the unchanged count of one sent command proves.
    ASSERT_TRUE(screen::tapText("领取", window));
    EXPECT_TRUE(screen::shows("今日已领取VIP奖励，请明日再来！"));
    EXPECT_EQ(m_line.sent.size(), 1u);
}

TEST_F(DailyWindow, OfflineExperienceIsBookedByTheWindowOnceItsReplyComes) {
    UserDataEx::shareInstance()->offlineExp = 500;
    UserDataEx::shareInstance()->offlineHoursNow = 5;
    PnlDailyWindow* window = open(0);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(screen::shows("5", screen::named("LblOfflineNow", window)));
    const uint64_t before = UserData::sharedInstance()->getHero()->getExp();

    // A reply that no button of the window asked for changes no button.
    replyOf(PnlDailyWindow::kOfflineKind, 0);
    EXPECT_NE(screen::named("BtnGetExp", window), nullptr);
    EXPECT_EQ(UserData::sharedInstance()->getHero()->getExp(), before);

    ASSERT_TRUE(screen::tapNamed("BtnGetExp", window));
    EXPECT_EQ(m_line.sent.back().words,
              (std::vector<uint32_t>{PnlDailyWindow::kOfflineKind, PnlDailyWindow::kOfflineExp}));
    // This is the same reply that was ignored above. It counts now because the tap left a request
    // waiting, and the 500 comes from the stored offlineExp, as the reply names no amount.
    replyOf(PnlDailyWindow::kOfflineKind, 0);
    EXPECT_TRUE(screen::shows("你已经领取500经验"));
    EXPECT_EQ(screen::named("BtnGetExp", window), nullptr);
    EXPECT_EQ(UserDataEx::shareInstance()->offlineExp, 0u);
    EXPECT_EQ(UserData::sharedInstance()->getHero()->getExp(), before + 500);
}

TEST_F(DailyWindow, TheCompensationPaysTheRepliesOwnList) {
    UserDataEx::shareInstance()->offlineTotal = 72;
    UserDataEx::shareInstance()->compensateSilver = 7200;
    UserDataEx::shareInstance()->compensateExp = 3600;
    PnlDailyWindow* window = open(0);
    ASSERT_NE(window, nullptr);
    const uint32_t silver = UserData::sharedInstance()->getyxb();
    ASSERT_TRUE(screen::tapNamed("BtnGetCompensate", window));
    // The kind is the one the offline experience uses too, so the button tapped before tells the
    // two claims apart. Item id 0 in the list means silver: the pair {0, 7200} raises the balance
    // by 7200.
    replyOf(PnlDailyWindow::kOfflineKind, 0, {{0, 7200}});
    EXPECT_EQ(UserData::sharedInstance()->getyxb(), silver + 7200);
    EXPECT_EQ(screen::named("BtnGetCompensate", window), nullptr);
    EXPECT_EQ(UserDataEx::shareInstance()->offlineTotal, 0u);
    EXPECT_TRUE(screen::shows("银两X7200  "));
}

} // namespace
