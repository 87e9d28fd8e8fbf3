/*
 * Plays the bonus frame from a player's side: it taps the claim buttons, feeds back the server's
 * answers and compares the buttons, the claims and the stored state. The progress lives in the
 * shared UserDataEx, which the fixture clears and a test may fill. It has to be filled before the
 * window opens, because the page shown first depends on what is due.
 */
#include "Community/Bonus/PnlBonusFrame.h"
#include "Config/GameData.h"
#include "Player/UserDataEx.h"
#include "tests/bonus/BonusFixture.h"

#include <vector>

namespace {

class BonusFrame : public BonusTest {
protected:
    BonusFrame() {
        UserDataEx* words = UserDataEx::shareInstance();
        words->weekLoginWord = 0;
        words->levelBonusMask = 0;
        words->powerTargetMask = 0;
    }

    PnlBonusFrame* open() { return openOnTown<PnlBonusFrame>(); }
    static size_t getButtons() { return countNamed("BtnBonusGet"); }
};

TEST_F(BonusFrame, WeeklyLoginRowsFollowTheLoginsAndAClaimKeepsTheCount) {
    // Three logins, the two-day row taken.
    UserDataEx::shareInstance()->weekLoginWord = 30001;
    open();
    EXPECT_TRUE(screen::shows("说明：每周登陆一定次数可领取"));
    ASSERT_EQ(getButtons(), 1u);
    screen::tapNamed("BtnBonusGet");
    EXPECT_EQ(claims(), (std::vector<std::vector<uint32_t>>{{1102, 2}}));
    paid(1102, 3002);
    // The claim for row 2 sets bit 1, so the low digits go from 1 to 3, while the leading 3, the
    // login count, stays.
    EXPECT_EQ(UserDataEx::shareInstance()->weekLoginWord, 30003u);
    EXPECT_EQ(getButtons(), 0u);
}

TEST_F(BonusFrame, LevelTargetsUpToTheHerosLevelAreClaimableOnceAndTheFrameGlowFollows) {
    UserData::sharedInstance()->addExp(GameData::getLVExp(35));
    UserDataEx::shareInstance()->levelBonusMask = 1;
    PnlBonusFrame* frame = open();
    // Nothing of the week is due: the level page comes first.
    EXPECT_TRUE(screen::shows("说明：达到一定等级可领取"));
    // Level 35 reaches two targets that the mask 1 does not mark as taken.
    EXPECT_EQ(getButtons(), 2u);
    // The node is fetched once and checked again after both replies, so the frame must hide it
    // rather than replace it.
    const engine::Node* glow = screen::named("Bonus", frame)->getChildByTag(PnlBonusFrame::kGlowTag);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isVisible());
    screen::tapNamed("BtnBonusGet");
    EXPECT_EQ(claims(), (std::vector<std::vector<uint32_t>>{{1103, 2}}));
    paid(1103, 3008);
    EXPECT_EQ(UserDataEx::shareInstance()->levelBonusMask, 3u);
    screen::tapNamed("BtnBonusGet");
    paid(1103, 3009);
    EXPECT_EQ(getButtons(), 0u);
    EXPECT_FALSE(glow->isVisible());
}

TEST_F(BonusFrame, WithNothingDueTheWeeklyPageOpensAndNoGlowShows) {
    open();
    EXPECT_TRUE(screen::shows("说明：每周登陆一定次数可领取"));
    EXPECT_EQ(getButtons(), 0u);
    EXPECT_FALSE(screen::named("Bonus")->getChildByTag(PnlBonusFrame::kGlowTag)->isVisible());
}

} // namespace
