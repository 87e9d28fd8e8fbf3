#include "Community/Bonus/PnlBonusFrame.h"
#include "Config/GameData.h"
#include "Engine/Scene/NodeSearch.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <vector>

namespace {

constexpr uint16_t kBonus = 620;

class BonusFrame : public RoadTest {
protected:
    BonusFrame() {
        UserData::sharedInstance()->getHero()->setRoleId(1);
        UserDataEx* words = UserDataEx::shareInstance();
        words->weekLoginWord = 0;
        words->levelBonusMask = 0;
        words->powerTargetMask = 0;
    }

    PnlBonusFrame* open() {
        PnlBonusFrame* frame = PnlBonusFrame::open(m_town);
        EXPECT_NE(frame, nullptr);
        if (frame) {
            m_town->addChild(frame, 129);
        }
        screen::frames(1);
        m_line.sent.clear();
        return frame;
    }

    static size_t getButtons() { return screen::every(engine::search::By::Member, "BtnBonusGet").size(); }

    std::vector<std::vector<uint32_t>> claims() const {
        std::vector<std::vector<uint32_t>> words;
        for (const RoadLine::Sent& frame : m_line.sent) {
            if (frame.cmd == kBonus) {
                words.push_back(frame.words);
            }
        }
        return words;
    }

    static void paid(uint32_t kind, uint32_t exchangeId) {
        cli_user_get_platform_bonus_out out;
        out.kind = kind;
        out.exchange_id = exchangeId;
        replied(kBonus, &out);
    }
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
    EXPECT_EQ(UserDataEx::shareInstance()->weekLoginWord, 30003u);
    EXPECT_EQ(getButtons(), 0u);
}

TEST_F(BonusFrame, LevelTargetsUpToTheHerosLevelAreClaimableOnceAndTheFrameGlowFollows) {
    UserData::sharedInstance()->addExp(GameData::getLVExp(35));
    UserDataEx::shareInstance()->levelBonusMask = 1;
    PnlBonusFrame* frame = open();
    // Nothing of the week is due: the level page comes first.
    EXPECT_TRUE(screen::shows("说明：达到一定等级可领取"));
    EXPECT_EQ(getButtons(), 2u);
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
