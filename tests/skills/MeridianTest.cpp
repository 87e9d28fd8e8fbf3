/*
 * Checks the meridian screen in two ways: the level arithmetic on its own, and the open screen
 * with a recorded connection and replies made by the test. The hero's nerve level counts the
 * points opened so far, and page, layer, lit points and table row follow from it. In the Meridians
 * fixture, open() answers the cool-down request with no rest, after which coolDown() and
 * injected() act as the server. Nerve points, gold and level sit in the shared UserData, so values
 * that the screen must start from are set before open().
 */
#include "Community/Nerve/NerveLevels.h"
#include "Community/Nerve/PnlNerveDetailNew.h"
#include "Config/GameData.h"
#include "Controlls/KvToggleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Values.h"
#include "Engine/Services/SystemMessageBox.h"
#include "GameSession.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <string>
#include <vector>

namespace {

namespace levels = nerve_levels;

constexpr uint16_t kInject = 531;
constexpr uint16_t kCoolDown = 532;
constexpr uint16_t kClear = 533;
constexpr uint32_t kNerveKind = 1001;

// A layer has 8 meridians of 8 points, 64 in all, and ten layers make 640. Level 70 is 64 + 6, so
// page 0 is in its second layer with 6 lit, while page 1 still shows its full first layer. At 64,
// page 0 has moved on to an empty second layer and page 7 has not. At 640 the layer stays 10, as
// there is no eleventh.
TEST(MeridianLevels, EachPageShowsTheLayerItHasReachedAndItsLitPoints) {
    const struct {
        int n;
        int page;
        int layer;
        int lit;
    } cases[] = {
        {0, 0, 1, 0},  {0, 5, 1, 0},  {70, 0, 2, 6}, {70, 1, 1, 8},   {64, 0, 2, 0},
        {64, 7, 1, 8}, {15, 1, 1, 7}, {15, 2, 1, 0}, {640, 0, 10, 8}, {640, 7, 10, 8},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(levels::layerOf(each.page, each.n), each.layer) << each.n << " page " << each.page;
        EXPECT_EQ(levels::litCount(each.page, each.n), each.lit) << each.n << " page " << each.page;
    }
    // Point 3 of the second meridian is row 12 while that meridian is in its first layer, row 76 in its second.
    EXPECT_EQ(levels::rowOf(1, 3, 70), 12);
    // At level 80 the second layer has 16 points lit, which fills pages 0 and 1. The row is one
    // whole layer further on, 64 + 12 = 76.
    EXPECT_EQ(levels::rowOf(1, 3, 80), 76);
    // At the top every point of the last layer is shown, and no row past 640 is asked for.
    EXPECT_EQ(levels::rowOf(7, 7, 640), 640);
    // Level 70 is 6 points into its layer, still on page 0. Level 80 is 16 points in, and 16 / 8
    // gives page 2.
    EXPECT_EQ(levels::pageOf(70), 0);
    EXPECT_EQ(levels::pageOf(80), 2);
    EXPECT_EQ(PnlNerveDetailNew::getNerveName(0, 70), "任脉2重");
    EXPECT_EQ(PnlNerveDetailNew::getNerveName(1, 70), "督脉1重");
}

TEST(MeridianLevels, ClearingCostsAGoldForEachStartedMinute) {
    // Minutes are rounded up: 61 seconds cost 2, and 60 seconds or 1 second cost 1. With no time
    // left there is nothing to pay.
    EXPECT_EQ(PnlNerveDetailNew::clearingCost(61), 2);
    EXPECT_EQ(PnlNerveDetailNew::clearingCost(60), 1);
    EXPECT_EQ(PnlNerveDetailNew::clearingCost(1), 1);
    EXPECT_EQ(PnlNerveDetailNew::clearingCost(0), 0);
}

// Gives the hero the experience of level 20 and a wallet of 100 gold and 5000 nerve points, and
// collects the texts of system message boxes in place of showing them.
class Meridians : public RoadTest {
protected:
    Meridians() {
        // The cool-down and injection replies reach the screen through the session's reply adapters.
        GameSession::install();
        UserData* user = UserData::sharedInstance();
        user->addExp(GameData::getLVExp(20));
        user->setGold(100);
        user->setNerveValue(5000);
        engine::SystemMessageBox::setPresenter(
            [this](std::string_view text, std::string_view) { boxes.emplace_back(text); });
    }
    // The presenter is set on the class and holds this fixture's address, so it must not outlive
    // the fixture.
    ~Meridians() override { engine::SystemMessageBox::setPresenter(nullptr); }

    // Returns the screen with no rest running and an empty record of commands. The index is set
    // before the screen joins the town, and the cool-down request that opening sends is checked
    // here once for the tests that use it.
    PnlNerveDetailNew* open() {
        m_line.sent.clear();
        PnlNerveDetailNew* screen = PnlNerveDetailNew::open(m_town);
        EXPECT_NE(screen, nullptr);
        if (screen) {
            screen->setIndex(0);
            m_town->addChild(screen, 129);
        }
        Stage::frames(1);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kCoolDown}));
        // The check above does not end the function, so an empty record must not be indexed.
        if (!m_line.sent.empty()) {
            EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kNerveKind}));
        }
        m_line.sent.clear();
        // No rest is running; a test that wants one answers again.
        coolDown(0, 0);
        return screen;
    }
    // Hands over the message itself, not its bytes. A locked rest takes the injection button away,
    // an unlocked one only shows the time.
    static void coolDown(uint32_t seconds, uint32_t locked) {
        cli_user_get_cooldown_out reply;
        reply.kind = kNerveKind;
        reply.seconds = seconds;
        reply.locked = locked;
        replied(kCoolDown, &reply);
        Stage::frames(1);
    }
    // The costs come from the reply and not from the table, and success set to 0 is a failed
    // attempt that can still cost something.
    static void injected(uint32_t success, uint32_t nerve, uint32_t gold, uint32_t seconds, uint32_t locked) {
        cli_user_upgrade_nerve_out reply;
        reply.success = success;
        reply.nerve_points_spent = nerve;
        reply.gold_spent = gold;
        reply.cooldown_seconds = seconds;
        reply.locked = locked;
        replied(kInject, &reply);
        Stage::frames(1);
    }
    static bool shown(std::string_view member, engine::Node* under) { return screen::named(member, under) != nullptr; }

    std::vector<std::string> boxes;
};

TEST_F(Meridians, ALockedRestHidesTheInjectionAndIsClearedForItsMinutesInGold) {
    PnlNerveDetailNew* meridians = open();
    ASSERT_NE(meridians, nullptr);
    // 61 seconds reach into a second minute, so the question names 2 gold.
    coolDown(61, 1);
    EXPECT_FALSE(shown("BtnInject", meridians));
    EXPECT_EQ(screen::named<engine::LabelTTF>("CoolDownTime", meridians)->getColor(), engine::kRed);
    ASSERT_TRUE(screen::tapNamed("BtnCancelCoolDown", meridians));
    // Questions and notices appear on the top layer, so a search under the screen would not find
    // them.
    ASSERT_TRUE(screen::shows("花费2黄金取消冷却", KvTopLayer::getInstance()));
    ASSERT_TRUE(screen::tapText("确定", KvTopLayer::getInstance()));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kClear}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kNerveKind, 2}));

    cli_user_clear_cooldown_in cleared;
    cleared.kind = kNerveKind;
    cleared.gold = 2;
    // The message that comes back names the kind and the gold, which lowers 100 to 98 and ends the
    // rest.
    replied(kClear, &cleared);
    Stage::frames(1);
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 98u);
    EXPECT_TRUE(shown("BtnInject", meridians));
    EXPECT_TRUE(screen::shows("冷却时间：00：00：00", meridians));
}

TEST_F(Meridians, AnOpenRestCountsDownInGreenAndLeavesTheInjectionUsable) {
    PnlNerveDetailNew* meridians = open();
    ASSERT_NE(meridians, nullptr);
    coolDown(3, 0);
    EXPECT_TRUE(shown("BtnInject", meridians));
    EXPECT_EQ(screen::named<engine::LabelTTF>("CoolDownTime", meridians)->getColor(), engine::kGreen);
    EXPECT_TRUE(screen::shows("冷却时间：00：00：03", meridians));
    // Runs past the 3 seconds to show that the clock stops at zero.
    screen::seconds(5);
    EXPECT_TRUE(screen::shows("冷却时间：00：00：00", meridians));
}

TEST_F(Meridians, AnInjectionAtTheExactCostIsSentForTheNextLevelAndTheGoldModeAsksFirst) {
    const RoleNerve_t* first = GameData::getRoleNerve(1);
    ASSERT_NE(first, nullptr);
    // Set before open() to exactly the cost of row 1, the next point for a hero at level 0.
    UserData::sharedInstance()->setNerveValue(static_cast<uint32_t>(first->need_air));
    PnlNerveDetailNew* meridians = open();
    ASSERT_NE(meridians, nullptr);
    ASSERT_TRUE(screen::tapNamed("BtnInject", meridians));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kInject}));
    // The target level goes first on the wire, then the mode.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1, 1}));

    // Success raises the level to 1, so the second injection further down asks for level 2.
    injected(1, static_cast<uint32_t>(first->need_air), 0, 0, 0);
    // The point lights for a second, and the injection waits for it.
    screen::seconds(1.5);
    m_line.sent.clear();
    // The gold is exactly the 5 that the question names, and the toggle changes the mode sent from
    // 1 to 2.
    UserData::sharedInstance()->setGold(5);
    UserData::sharedInstance()->setNerveValue(1000);
    ASSERT_NE(screen::first<KvToggleButton>(meridians), nullptr);
    screen::tap(screen::first<KvToggleButton>(meridians));
    Stage::frames(1);
    ASSERT_TRUE(screen::tapNamed("BtnInject", meridians));
    ASSERT_TRUE(screen::shows("你确认花费5黄金进行真气注入么？", KvTopLayer::getInstance()));
    // The gold mode sends nothing until the question is answered.
    EXPECT_TRUE(m_line.sent.empty());
    ASSERT_TRUE(screen::tapText("确定", KvTopLayer::getInstance()));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kInject}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{2, 2}));
}

TEST_F(Meridians, InjectionsThePlayerCannotPayAreRefusedOnTheSpot) {
    // One point short of the cost, so the refusal comes from the screen and no request goes out.
    UserData::sharedInstance()->setNerveValue(static_cast<uint32_t>(GameData::getRoleNerve(1)->need_air - 1));
    PnlNerveDetailNew* meridians = open();
    ASSERT_NE(meridians, nullptr);
    ASSERT_TRUE(screen::tapNamed("BtnInject", meridians));
    EXPECT_TRUE(screen::shows("真气不足，无法进行打通经脉", KvTopLayer::getInstance()));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(Meridians, AFailedInjectionStillPaysAndRestsAndAReplyBeyondTheWalletChangesNothing) {
    PnlNerveDetailNew* meridians = open();
    ASSERT_NE(meridians, nullptr);
    // Failure with 10 nerve points spent and a locked rest of 60 seconds: 5000 drops to 4990, the
    // level stays 0 and the button goes.
    injected(0, 10, 0, 60, 1);
    UserData* user = UserData::sharedInstance();
    EXPECT_EQ(user->getNerveValue(), 4990u);
    EXPECT_EQ(user->getHero()->getNerveLevel(), 0u);
    EXPECT_TRUE(screen::shows("经脉升级失败！", KvTopLayer::getInstance()));
    EXPECT_FALSE(shown("BtnInject", meridians));

    // The 500 gold is more than the 100 held. The 10 nerve points could be paid, yet they stay at
    // 4990, so a reply is taken whole or not at all.
    injected(1, 10, 500, 0, 0);
    EXPECT_EQ(boxes, (std::vector<std::string>{"数据同步失败"}));
    EXPECT_EQ(user->getNerveValue(), 4990u);
    EXPECT_EQ(user->getGold(), 100u);
    EXPECT_EQ(user->getHero()->getNerveLevel(), 0u);
}

TEST_F(Meridians, AnOpenedPointLightsAndTheEighthMovesTheStripToTheNextMeridian) {
    // Seven points are open, so the next success fills the first meridian.
    UserData::sharedInstance()->getHero()->setNerveLevel(7);
    PnlNerveDetailNew* meridians = open();
    ASSERT_NE(meridians, nullptr);
    EXPECT_TRUE(screen::shows("任脉1重", meridians));
    injected(1, 80, 0, 0, 0);
    EXPECT_EQ(UserData::sharedInstance()->getHero()->getNerveLevel(), 8u);
    // Time for the point to light and then for the strip to move; after a shorter wait the name
    // could still be the first meridian's.
    screen::seconds(2.5);
    // The strip came to rest on the second meridian, whose first point is marked next.
    EXPECT_TRUE(screen::shows("督脉1重", screen::named("LblNerveName", meridians)));
    // With 8 points open the next is row 9, the first point of the second meridian.
    EXPECT_EQ(screen::named<engine::LabelTTF>("NerveValueCost", meridians)->getString(),
              std::to_string(GameData::getRoleNerve(9)->need_air));
}

TEST_F(Meridians, AtTheTopEveryPointIsLitAndNothingIsSent) {
    // There is no row after the last one, so a text takes the place of the cost. The button can
    // still be tapped, but it must not ask for a further level.
    UserData::sharedInstance()->getHero()->setNerveLevel(levels::kTop);
    PnlNerveDetailNew* meridians = open();
    ASSERT_NE(meridians, nullptr);
    EXPECT_TRUE(screen::shows(PnlNerveDetailNew::kMaxed, screen::named("NerveValueCost", meridians)));
    ASSERT_TRUE(screen::tapNamed("BtnInject", meridians));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(Meridians, TheTabOpensTheInternalForce) {
    PnlNerveDetailNew* meridians = open();
    ASSERT_NE(meridians, nullptr);
    // Cleared so that the list holds just what the tab opens.
    m_town->opened.clear();
    ASSERT_TRUE(screen::tapNamed("BtnTab", meridians));
    EXPECT_EQ(m_town->opened, (std::vector<unsigned>{105}));
}

} // namespace
