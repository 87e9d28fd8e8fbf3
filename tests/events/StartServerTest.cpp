/*
 * Checks the windows of the server-opening event: daily targets, partner aptitude, recruits, the
 * VIP 6 gift and the frame that leads to them. Their state lies in three shared fields, the event
 * day, a word of targets and a word of flags, which a test sets before it opens a window. A claim
 * goes out as a kind and an index, and one reply command answers for all kinds, so a window has to
 * take up replies of its own kind and pass over the rest. A reply taken up sets a taken bit in the
 * shared word, and buttons, shades and glows follow from that.
 */
#include "Community/StartServer/PnlDoubleWindow.h"
#include "Community/StartServer/PnlOneWindow.h"
#include "Community/StartServer/PnlStartFrame.h"
#include "Community/StartServer/PnlTargetWindow.h"
#include "Community/StartServer/PnlVip6Window.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/NodeSearch.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

namespace {

class StartServer : public RoadTest {
protected:
    // Works for a window type with a static open() that takes the parent. Flags left out are
    // written as 0, so nothing set earlier carries over.
    template <class Window>
    Window* open(int day, uint32_t targets, uint32_t flags = 0) {
        UserDataEx* words = UserDataEx::shareInstance();
        words->serverStartDay = day;
        words->serverStartTargets = targets;
        words->serverStartFlags = flags;
        Window* window = Window::open(m_town);
        EXPECT_NE(window, nullptr);
        if (window) {
            m_town->addChild(window, 129);
        }
        Stage::frames(1);
        return window;
    }
    static void claimed(uint32_t kind, uint32_t exchangeId) {
        cli_user_get_platform_bonus_out reply;
        reply.kind = kind;
        reply.exchange_id = exchangeId;
        replied(cmd::GET_PLATFORM_BONUS, &reply);
    }
    // Counts the visible nodes drawn with the given picture. The callback returns true at every
    // node so that the walk goes on to the end; hidden marks do not count.
    static size_t shown(std::string_view picture, engine::Node* under) {
        size_t count = 0;
        engine::search::walkVisible(under, [&](engine::Node* node, int) {
            count += engine::search::pictureOf(*node) == picture ? 1 : 0;
            return true;
        });
        return count;
    }
};

TEST_F(StartServer, EachDayHasThreeTargetsAndTheStageTargetsNameTheirBoss) {
    const auto first = PnlTargetWindow::targetTexts(1);
    EXPECT_EQ(first[0], "等级到达20级");
    // The shipped world has no stage 16: the target names no boss and nothing breaks.
    EXPECT_EQ(first[2], "击败");
    // The third target is not a boss on every day: on day 7 it is a level.
    EXPECT_EQ(PnlTargetWindow::targetTexts(7)[2], "等级到达40级");
    // A day past the seven gives empty texts rather than reading beyond the table.
    EXPECT_TRUE(PnlTargetWindow::targetTexts(9)[0].empty());
}

TEST_F(StartServer, TodayShowsItsReachedTargetsAndPastDaysTheirMarks) {
    // The upper half marks today's reached targets, the lower half the days already taken, day 1
    // at bit 0. In 0x30002 the 3 stands for the first two targets and the 2 for day 2.
    PnlTargetWindow* window = open<PnlTargetWindow>(3, 0x30002);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shown("StartServer/shade_expire_round.png", window), 1u) << "day 1 went by untaken";
    EXPECT_EQ(shown("StartServer/shade_finish_round.png", window), 1u) << "day 2 was taken";
    EXPECT_TRUE(screen::shows("(已达成)", screen::named("LblFinish0", window)));
    EXPECT_TRUE(screen::shows("(已达成)", screen::named("LblFinish1", window)));
    EXPECT_TRUE(screen::shows("(未达成)", screen::named("LblFinish2", window)));
    // One of the three targets is still open, so there is no claim button at all.
    EXPECT_EQ(screen::named("BtnGet", window), nullptr);

    EXPECT_NE(screen::named("BtnItem3", window), nullptr) << "day 3 pays four rewards";

    // Another day shows its targets and rewards, but no reached marks and no claim.
    screen::tap(screen::named("EventDay5", window));
    EXPECT_TRUE(screen::shows("等级达到38级", screen::named("LblTarget0", window)));
    EXPECT_EQ(screen::named("LblFinish0", window), nullptr);
    // Day 5 pays three rewards: the fourth slot that day 3 filled is emptied.
    auto* fourth =
        dynamic_cast<engine::LabelTTF*>(engine::search::findVisible(window, engine::search::By::Member, "LblName3"));
    // A slot without a reward may be hidden or merely left without text; both pass.
    EXPECT_TRUE(!fourth || fourth->getString().empty());
    EXPECT_EQ(screen::named("BtnItem3", window), nullptr) << "the fourth slot's empty frame is hidden";
}

TEST_F(StartServer, TodaysRewardIsClaimedOnceItsThreeTargetsAreReached) {
    // All three targets of day 7 are reached and no day has been taken.
    PnlTargetWindow* window = open<PnlTargetWindow>(7, 0x70000);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shown("Bonus/can_get.png", window), 1u);
    ASSERT_TRUE(screen::tapNamed("BtnGet", window));
    ASSERT_EQ(m_line.sent.size(), 1u);
    // The index sent with the kind is the event day.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{PnlTargetWindow::kTargetKind, 7}));
    // Another kind's reply is not this window's.
    claimed(PnlVip6Window::kVipSixKind, 3161);
    EXPECT_EQ(UserDataEx::shareInstance()->serverStartTargets, 0x70000u);
    claimed(PnlTargetWindow::kTargetKind, 3157);
    // Day 7 is bit 6 of the lower half, so 0x40 is added and the reached targets above stay as
    // they were.
    EXPECT_EQ(UserDataEx::shareInstance()->serverStartTargets, 0x70040u);
    EXPECT_EQ(shown("Bonus/can_get.png", window), 0u);
    EXPECT_EQ(shown("StartServer/shade_finish_round.png", window), 1u);
    // After the claim the button is still there but disabled, unlike a day with targets open,
    // which has none.
    EXPECT_FALSE(screen::named<engine::Button>("BtnGet", window)->isEnabled());
}

TEST_F(StartServer, ADayPastTheEventShowsTheFirstDayWithNoClaim) {
    // The targets all read as reached, yet day 9 lies outside the event, so the window falls back
    // to day 1 and offers nothing.
    PnlTargetWindow* window = open<PnlTargetWindow>(9, 0x70000);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(screen::shows("等级到达20级", screen::named("LblTarget0", window)));
    EXPECT_EQ(screen::named("BtnGet", window), nullptr);
}

TEST_F(StartServer, TheAptitudeStagesOpenAtThreeFiveAndTen) {
    // Highest aptitude 7, stage 1 taken.
    PnlOneWindow* window = open<PnlOneWindow>(1, 0, 7u << 16 | 1u << 8);
    ASSERT_NE(window, nullptr);
    // Stage 1 is open at aptitude 3 but its taken bit, bit 8 of the flags, is set, so its button
    // is disabled. Stage 2 needs 5 and is still to be taken, so its button answers the tap below.
    EXPECT_FALSE(screen::named<engine::Button>("BtnGet", window)->isEnabled());
    ASSERT_TRUE(screen::tapNamed("BtnGet1", window));
    ASSERT_EQ(m_line.sent.size(), 1u);
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{PnlOneWindow::kAptitudeKind, 2}));
    EXPECT_EQ(screen::named("BtnGet2", window), nullptr) << "stage 3 waits for aptitude 10";
    claimed(PnlOneWindow::kAptitudeKind, 3163);
    // The mask 0x700 covers the taken bits of the three stages. Stage 2 adds 0x200 to the 0x100
    // that was there.
    EXPECT_EQ(UserDataEx::shareInstance()->serverStartFlags & 0x700u, 0x300u);
    ASSERT_TRUE(screen::tapText("领取", window));
    // Aptitude 7 is below the 10 of stage 3, so the tap brings a message about the unmet
    // condition.
    EXPECT_TRUE(screen::shows("您的伙伴资质未满足领取奖励条件！"));
}

TEST_F(StartServer, TheFrameGlowsOnceOnEachOpenEntryAndNotAfterTheClaim) {
    // Day 7 with all targets reached opens one entry, and aptitude 3, just enough for the first
    // stage, opens another.
    PnlStartFrame* frame = open<PnlStartFrame>(7, 0x70000, 3u << 16);
    ASSERT_NE(frame, nullptr);
    // Refreshing again and again must not stack a second glow on an entry that already has one.
    frame->refresh();
    frame->refresh();
    engine::Node* seven = screen::named("BtnSeven", frame);
    ASSERT_NE(seven, nullptr);
    size_t glows = 0;
    // The children are counted by tag because getChildByTag() returns a single node and would not
    // show a double.
    for (engine::Node* child : seven->getChildren()) {
        glows += child->getTag() == PnlStartFrame::kGlowTag ? 1 : 0;
    }
    EXPECT_EQ(glows, 1u);
    EXPECT_NE(screen::named("BtnOne", frame)->getChildByTag(PnlStartFrame::kGlowTag), nullptr) << "aptitude 3";
    EXPECT_EQ(screen::named("BtnWho", frame)->getChildByTag(PnlStartFrame::kGlowTag), nullptr) << "below VIP 6";

    ASSERT_TRUE(screen::tapNamed("BtnSeven", frame));
    // The tap on the entry has brought up the targets window inside the frame, so its claim button
    // is found below the frame.
    ASSERT_TRUE(screen::tapNamed("BtnGet", frame));
    claimed(PnlTargetWindow::kTargetKind, 3157);
    // The node found before the claim is used again, so the glow must be gone from that same
    // button.
    EXPECT_EQ(seven->getChildByTag(PnlStartFrame::kGlowTag), nullptr);
}

TEST_F(StartServer, TheRecruitsAreMarkedAndTheGiftWaitsForAllFive) {
    // The low five flags stand for the five partners; 0b01011 has three of them, hence three
    // marks.
    PnlDoubleWindow* some = open<PnlDoubleWindow>(1, 0, 0b01011);
    ASSERT_NE(some, nullptr);
    EXPECT_EQ(shown("Bonus/have_get.png", some), 3u);
    ASSERT_TRUE(screen::tapText("领取", some));
    EXPECT_TRUE(screen::shows("您所招募的伙伴不足！"));
    EXPECT_TRUE(m_line.sent.empty());
    some->removeFromParent();

    PnlDoubleWindow* all = open<PnlDoubleWindow>(1, 0, 0b11111);
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(screen::tapNamed("BtnGet", all));
    // The recruit gift is a single one, so its index is 1 whatever the day.
    EXPECT_EQ(m_line.sent.back().words, (std::vector<uint32_t>{PnlDoubleWindow::kRecruitKind, 1}));
    claimed(PnlDoubleWindow::kRecruitKind, 3165);
    // Comparing with the bit itself, not with zero, holds for a mask of any width.
    EXPECT_EQ(UserDataEx::shareInstance()->serverStartFlags & PnlDoubleWindow::kTakenBit, PnlDoubleWindow::kTakenBit);
}

TEST_F(StartServer, TheVipSixGiftWaitsForVipSix) {
    // The level is set before the window opens, since the button's state is checked with no
    // refresh in between.
    UserData::sharedInstance()->setVipLevel(5);
    PnlVip6Window* low = open<PnlVip6Window>(1, 0);
    ASSERT_NE(low, nullptr);
    EXPECT_FALSE(screen::named<engine::Button>("BtnGet", low)->isEnabled());
    low->removeFromParent();
    UserData::sharedInstance()->setVipLevel(6);
    // A new window is opened for level 6; the test does not ask that an open one follows a change
    // of level.
    PnlVip6Window* six = open<PnlVip6Window>(1, 0);
    ASSERT_NE(six, nullptr);
    ASSERT_TRUE(screen::tapNamed("BtnGet", six));
    EXPECT_EQ(m_line.sent.back().words, (std::vector<uint32_t>{PnlVip6Window::kVipSixKind, 1}));
    claimed(PnlVip6Window::kVipSixKind, 3161);
    EXPECT_NE(UserDataEx::shareInstance()->serverStartFlags & PnlVip6Window::kTakenBit, 0u);
}

} // namespace
