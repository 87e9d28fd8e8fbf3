/*
 * Plays the prestige dice game through its screen, with the server's side supplied by the test.
 * Each screen test opens the layer, answers its question about today's throws, taps controls by
 * name and then reads the labels and the requests left in m_line. Balances are set on the shared
 * UserData before the lottery button is tapped, since they are checked on the client.
 */
#include "Community/Prestige/PnlPrestigeDiceLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Network/Protocol/Messages/PrestigeMessages.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <vector>

namespace {

class PrestigeDice : public RoadTest {
protected:
    // Brings the layer to the point where it can be played: one frame lets it ask for the daily
    // count, the reply supplies it and another frame lets the layer take it in. The sent list is
    // emptied last so that a test sees just its own requests.
    PnlPrestigeDiceLayer* open(uint32_t thrownToday) {
        PnlPrestigeDiceLayer* dice = PnlPrestigeDiceLayer::open(m_town);
        // An ASSERT cannot be used in a function that returns a value, hence the null check that
        // follows.
        EXPECT_NE(dice, nullptr);
        if (dice) {
            m_town->addChild(dice, 129);
        }
        Stage::frames(1);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_DAILY_EVENT}));
        cli_user_get_daily_event_out count;
        count.type = 3002;
        count.value = thrownToday;
        replied(cmd::GET_DAILY_EVENT, &count);
        Stage::frames(1);
        m_line.sent.clear();
        return dice;
    }

    static std::string throwsLeft() { return screen::named<engine::LabelTTF>("lblLotteryTimes")->getString(); }
    static std::vector<engine::Node*> stakes() {
        return screen::every(engine::search::By::ClassName, "KvSelectButton");
    }
};

// At most one die is turned against the outcome, so two of three always agree with it.
TEST_F(PrestigeDice, TheDiceAgreeWithTheOutcomeByMajorityAndTakeTheirPlacesByTheDraw) {
    // Draw 4321: 4321 mod 20 = 1, so die 4321 mod 3 = 1 shows the other face; the places are triple 4.
    EXPECT_EQ(PnlPrestigeDiceLayer::facesOf(true, 4321), (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(PnlPrestigeDiceLayer::placesOf(4321)[0], (engine::Point{664, 288}));
    // A draw of 15 (mod 20 above 9) shows the outcome on all three.
    EXPECT_EQ(PnlPrestigeDiceLayer::facesOf(false, 15), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(PnlPrestigeDiceLayer::placesOf(5999)[2], (engine::Point{667, 255}));
}

TEST_F(PrestigeDice, ThrowsLeftAreCountedAndTheLimitIsTheClients) {
    // Two throws leave one further down, so the limit is 3; five throws would give -2, and the
    // label stops at 0.
    open(5);
    EXPECT_EQ(throwsLeft(), "0");
    ASSERT_TRUE(screen::tapNamed("btnLottery"));
    EXPECT_TRUE(screen::shows("今日摇奖次数已经用完，明日在来哟！"));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(PrestigeDice, TheStakeAndTheGoldOptionNeedTheirMoneyBeforeAThrowIsSent) {
    UserData* user = UserData::sharedInstance();
    struct Case {
        uint32_t silver;
        uint32_t gold;
        size_t stake;
        bool gold_option;
        const char* refusal;
        std::vector<uint32_t> words;
    };
    // The first stake needs 50000 silver and the gold option 99 gold, each tested at the exact
    // amount and one below. The third stake needs more than 999999. In the request, the second
    // word is 1 when the gold option is chosen.
    const Case cases[] = {
        {50000, 0, 0, false, nullptr, {0, 0}},   {49999, 0, 0, false, "银两不够！", {}},
        {999999, 0, 2, false, "银两不够！", {}}, {50000, 98, 0, true, "黄金不够!", {}},
        {50000, 99, 0, true, nullptr, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silver);
        user->setyxb(c.silver);
        user->setGold(c.gold);
        PnlPrestigeDiceLayer* dice = open(0);
        ASSERT_EQ(stakes().size(), 3u);
        screen::tap(stakes()[c.stake]);
        if (c.gold_option) {
            screen::tap(screen::named("btnSelectFrame"));
        }
        ASSERT_TRUE(screen::tapNamed("btnLottery"));
        if (c.refusal) {
            EXPECT_TRUE(screen::shows(c.refusal));
            EXPECT_TRUE(m_line.sent.empty());
        } else {
            ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::PRESTIGE_LOTTERY}));
            EXPECT_EQ(m_line.sent[0].words, c.words);
        }
        // The layer and the message above it both have to go, or the next round's searches could
        // find this round's button and refusal. The sent list is cleared because open expects
        // exactly one command.
        dice->removeFromParent();
        KvTopLayer::getInstance()->removeAllChildren();
        Stage::frames(1);
        m_line.sent.clear();
    }
}

TEST_F(PrestigeDice, TheReplyShowsTheDiceTwoSecondsLaterAndChargesWhatItReports) {
    UserData* user = UserData::sharedInstance();
    user->setyxb(60000);
    user->setPrestige(0);
    open(2);
    EXPECT_EQ(throwsLeft(), "1");
    ASSERT_TRUE(screen::tapNamed("btnLottery"));
    EXPECT_FALSE(screen::named<engine::Button>("btnLottery")->isEnabled());
    // The amounts come from the reply: 60000 - 50000 leaves 10000 silver, and prestige rises by
    // 20. Both are booked at once, before the dice are seen.
    cli_user_prestige_lottery_out reply;
    reply.outcome = 1;
    reply.silver_spent = 50000;
    reply.prestige_gained = 20;
    replied(cmd::PRESTIGE_LOTTERY, &reply);
    Stage::frames(1);
    EXPECT_EQ(user->getyxb(), 10000u);
    EXPECT_EQ(user->getPrestige(), 20u);
    // The box shakes on for two seconds before the dice show.
    EXPECT_TRUE(screen::every(engine::search::By::Picture, "PnlPrestigeResource/dice_big.png").empty());
    EXPECT_TRUE(screen::every(engine::search::By::Picture, "PnlPrestigeResource/dice_small.png").empty());
    // Just past the two seconds, when the button is usable again as well.
    screen::seconds(2.1);
    EXPECT_TRUE(screen::named<engine::Button>("btnLottery")->isEnabled());
    const size_t big = screen::every(engine::search::By::Picture, "PnlPrestigeResource/dice_big.png").size();
    const size_t small = screen::every(engine::search::By::Picture, "PnlPrestigeResource/dice_small.png").size();
    // The draw decides whether a die is turned, so the split may be 3 to 0 or 2 to 1. Outcome 1
    // means big, which must hold the majority.
    EXPECT_EQ(big + small, 3u);
    EXPECT_GE(big, 2u);
    screen::seconds(1.5);
    EXPECT_EQ(throwsLeft(), "0");
    ASSERT_TRUE(screen::tapNamed("btnLottery"));
    EXPECT_TRUE(screen::shows("今日摇奖次数已经用完，明日在来哟！"));
}

} // namespace
