/*
 * Drives the prestige hub with hand-made server replies and judges it by what stands on the screen
 * and what goes out on the line. open() comes before any reply: it checks the hub's first request
 * and clears it, so later looks at m_line see only what the test caused. title() plays the
 * server's answer, after which challenges() and enabled() turn the rows into lists that can be
 * compared with the sample ladder.
 */
#include "Community/Prestige/PnlMainPrestigeLayer.h"
#include "Community/Prestige/PnlPrestigeTitleCell.h"
#include "Community/Prestige/PnlPrestigeTitleLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BattleMessages.h"
#include "Network/Protocol/Messages/PrestigeMessages.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <vector>

namespace {

// The sample ladder: 江湖新秀 (prestige 0, level 5, 1000 silver), 初露锋芒 (100, 8, 3000), 小有名气 (300, 10, 6000).
class PrestigeTitles : public RoadTest {
protected:
    // Uses EXPECT because a fatal ASSERT can't stand in a function that returns a value; the null
    // check then keeps a failed hub from being added. The command list is compared whole, so
    // whatever was sent earlier has to be cleared before the call.
    PnlMainPrestigeLayer* open() {
        PnlMainPrestigeLayer* hub = PnlMainPrestigeLayer::open(m_town);
        EXPECT_NE(hub, nullptr);
        if (hub) {
            m_town->addChild(hub, 129);
        }
        Stage::frames(1);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_PRESTIGE_TITLE}));
        m_line.sent.clear();
        return hub;
    }

    // The first number is how many titles are won: 0 for none, 3 for the whole sample ladder. One
    // frame runs before the caller looks at the screen.
    static void title(uint32_t won, uint32_t giftTaken) {
        cli_user_get_prestige_title_out reply;
        reply.title = won;
        reply.gift_taken = giftTaken;
        replied(cmd::GET_PRESTIGE_TITLE, &reply);
        Stage::frames(1);
    }

    /// The challenge buttons of the rows, in row order, shown or not.
    static std::vector<engine::Button*> challenges() {
        std::vector<engine::Button*> buttons;
        for (engine::Node* node : screen::every(engine::search::By::ClassName, "PnlPrestigeTitleCell")) {
            for (const auto& child : node->getChildren()) {
                // Only direct children of a row are looked at, and the tests count on one button a
                // row, so that index 1 is the second title.
                if (auto* button = dynamic_cast<engine::Button*>(child.get())) {
                    buttons.push_back(button);
                }
            }
        }
        return buttons;
    }

    static std::vector<bool> enabled() {
        std::vector<bool> states;
        for (engine::Button* button : challenges()) {
            // A hidden button and a greyed one both give false, so a title already won and one
            // still out of reach look the same here.
            states.push_back(button->isVisible() && button->isEnabled());
        }
        return states;
    }
};

TEST_F(PrestigeTitles, TheHubOpensOnTheLadderWhichStandsAsForOneTitleUntilTheServerSays) {
    open();
    EXPECT_TRUE(screen::shows("江湖封号"));
    EXPECT_TRUE(screen::shows("江湖声望"));
    // Before any reply the first row counts as passed and the second is open, just as after
    // title(1, ...). The reply of 0 below moves the open row back to the first.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(screen::every(engine::search::By::Text, "已通过").size(), 1u);

    title(0, 0);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(screen::every(engine::search::By::Text, "已通过").empty());
    EXPECT_EQ(screen::named<engine::LabelTTF>("lblCurTitle")->getString(), "");
    // With nothing won the current title is blank, and the next gift is the one of the first
    // title.
    EXPECT_EQ(screen::named<engine::LabelTTF>("lblGiftName2")->getString(), "新秀礼包");
    EXPECT_FALSE(screen::named<engine::Button>("btnGift")->isEnabled());
}

TEST_F(PrestigeTitles, AllTitlesWonLeaveNoNextGiftAndTheGiftIsTakenOnce) {
    open();
    title(3, 0);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(screen::named<engine::LabelTTF>("lblCurTitle")->getString(), "小有名气");
    EXPECT_EQ(screen::named<engine::LabelTTF>("lblGiftName1")->getString(), "名气礼包");
    EXPECT_EQ(screen::named<engine::LabelTTF>("lblGiftName2")->getString(), "");
    ASSERT_TRUE(screen::tapNamed("btnGift"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_PRESTIGE_PRIZE}));
    cli_user_get_prestige_prize_out prize;
    // The screen names the item by its configured name and count. The prize reply alone turns the
    // gift button off; no new title reply is needed.
    prize.items = {{100013, 1}};
    replied(cmd::GET_PRESTIGE_PRIZE, &prize);
    Stage::frames(1);
    EXPECT_TRUE(screen::shows("名气礼包 X 1"));
    EXPECT_FALSE(screen::named<engine::Button>("btnGift")->isEnabled());
}

TEST_F(PrestigeTitles, OnlyTheNextTitlesChallengeAndAGiftStillToTakeGlow) {
    open();
    title(1, 0);
    std::vector<bool> glowing;
    for (engine::Button* button : challenges()) {
        glowing.push_back(button->getChildByTag(PnlPrestigeTitleCell::kEffectTag) != nullptr);
    }
    // One title won leaves the second row as the next, so it alone glows. The gift's glow follows
    // the second word of the reply and goes when that becomes 1.
    EXPECT_EQ(glowing, (std::vector<bool>{false, true, false}));
    EXPECT_NE(screen::named("btnGift")->getChildByTag(PnlPrestigeTitleLayer::kGiftEffectTag), nullptr);
    title(1, 1);
    EXPECT_EQ(screen::named("btnGift")->getChildByTag(PnlPrestigeTitleLayer::kGiftEffectTag), nullptr);
}

TEST_F(PrestigeTitles, TheNextTitleIsChallengedWhenPrestigeLevelAndSilverReachItsNeeds) {
    UserData* user = UserData::sharedInstance();
    // Prestige 100, silver 3000 and the experience for level 8 are just the second title's needs,
    // so reaching a need is enough.
    user->setPrestige(100);
    user->setyxb(3000);
    user->addExp(GameData::getLVExp(8));
    // What the level-up asked for is not the ladder's.
    m_line.sent.clear();
    open();
    title(1, 1);
    ASSERT_TRUE(screen::tapNamed("btnChallenge"));
    // The price of a try, 1000 silver, is apart from the 3000 that must be owned.
    EXPECT_TRUE(screen::shows("      本次挑战无论是否通过，你将会消耗5点体力和1000银两，确认挑战吗?"));
    ASSERT_TRUE(screen::tapNamed("BtnBoxOk"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::BATTLE_START}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{30002}));

    // The top layer is emptied by hand and the sent list cleared, so the second tap is judged
    // alone. At 2999 silver, one short, the button can still be tapped: the needs are checked on
    // the tap, which then gives a message and sends nothing.
    KvTopLayer::getInstance()->removeAllChildren();
    m_line.sent.clear();
    user->setyxb(2999);
    ASSERT_TRUE(screen::tapNamed("btnChallenge"));
    EXPECT_TRUE(screen::shows("挑战条件没有达到！"));
    EXPECT_TRUE(m_line.sent.empty());

    // The server's yes to the challenge sent before takes the hero to the title's battle.
    cli_user_battle_start_out start;
    replied(cmd::BATTLE_START, &start);
    EXPECT_EQ(GameManager::sharedInstance()->sceneType(), kSceneBattle);
    EXPECT_EQ(GameManager::sharedInstance()->switchValue(), 30002);
}

TEST_F(PrestigeTitles, TheSecondTabOpensTheDiceInPlaceOfTheLadder) {
    open();
    ASSERT_TRUE(screen::tapText("江湖声望"));
    // The dice tab asks for its own data when opened, and nothing else goes out.
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_DAILY_EVENT}));
    EXPECT_NE(screen::named("btnLottery"), nullptr);
    EXPECT_EQ(screen::named("btnGift"), nullptr);
}

} // namespace
