/*
 * Tests the jar board: counting and buying hammers, breaking jars, growing the board, the prize
 * table and the tutorial steps that lead through it. Opening the board asks for the hammer count,
 * and its reply leads to the request for the jar list, so tests hand in hammersCounted before
 * boardCame. Taps then send commands, and the replies change hammers, money and jars. Animations
 * hold back some taps and requests, which is why several checks come after a stretch of stage
 * time.
 */
#include "Community/Pot/PnlPotMain.h"
#include "Community/Pot/PnlPotPrize.h"
#include "Community/Pot/PnlPotPrizeLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Network/Protocol/Messages/JarMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <algorithm>

namespace {

class JarLottery : public RoadTest {
protected:
    // Gold and silver are set before the board is built. As in any helper that returns a value, a
    // null board is reported but not fatal here, so tests assert the result.
    PnlPotMain* open(uint32_t gold = 100, uint32_t silver = 5000) {
        // The item icons, as every scene of the game loads them.
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
        UserData::sharedInstance()->setGold(gold);
        UserData::sharedInstance()->setyxb(silver);
        PnlPotMain* jars = PnlPotMain::open(m_town);
        EXPECT_NE(jars, nullptr);
        if (jars) {
            m_town->addChild(jars, 129);
        }
        Stage::frames(1);
        return jars;
    }
    // Puts another item's pair ahead of the hammers, so a reader that takes the first pair instead
    // of matching the item id would show 3.
    static void hammersCounted(uint32_t hammers) {
        cli_user_get_item_list_count_out counts;
        counts.items.push_back({10013, 3});
        counts.items.push_back({PnlPotMain::kHammerItem, hammers});
        replied(cmd::GET_ITEM_LIST_COUNT, &counts);
    }
    // Each pair is a cell, counted from 0, and the level of its jar; cells not named stay as the
    // message creates them and show no jar. The list and the grown board share this message, so
    // `command` says which request is answered.
    static void boardCame(std::initializer_list<std::pair<int, uint8_t>> jars, uint16_t command = cmd::GET_POT_LIST) {
        cli_user_get_jar_list_out board;
        for (const auto& [cell, level] : jars) {
            board.cells[static_cast<size_t>(cell)] = level;
        }
        replied(command, &board);
        Stage::frames(1);
    }
    // The prize is set without saying which jar it belongs to. The board has to match replies to
    // its own requests, in the order they were sent.
    static void broke(uint32_t item, uint32_t count) {
        cli_user_break_jar_out prize;
        prize.prize_item_id = item;
        prize.prize_count = count;
        replied(cmd::POT_CLICK, &prize);
    }
    // Searches the whole stage and gives an empty string for a missing node, so a check on it
    // fails without a crash.
    static std::string text(std::string_view member) {
        engine::Node* node = screen::named(member);
        return node ? std::string(node->getDisplayedText()) : "";
    }
    size_t count(uint16_t command) const {
        const std::vector<uint16_t> sent = m_line.commands();
        return static_cast<size_t>(std::ranges::count(sent, command));
    }
    // Walks backwards to find the latest request of that command, whatever was sent after it. An
    // empty result means none was sent.
    std::vector<uint32_t> lastWords(uint16_t command) const {
        for (auto it = m_line.sent.rbegin(); it != m_line.sent.rend(); ++it) {
            if (it->cmd == command) {
                return it->words;
            }
        }
        return {};
    }
};

TEST_F(JarLottery, OpeningCountsTheHammersThenDrawsTheBoardAndBreakingTheLastJarAsksForANewOneAfterItsPrize) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(lastWords(cmd::GET_ITEM_LIST_COUNT), (std::vector<uint32_t>{1, PnlPotMain::kHammerItem}));
    hammersCounted(7);
    EXPECT_EQ(text("Hammer"), "7") << "the hammer's pair, not the first";
    EXPECT_EQ(UserDataEx::shareInstance()->hammerCount, 7u);
    EXPECT_EQ(count(cmd::GET_POT_LIST), 1u);

    boardCame({{0, 3}, {5, 10}});
    ASSERT_NE(screen::named("Jar0"), nullptr);
    ASSERT_NE(screen::named("Jar5"), nullptr);
    EXPECT_EQ(screen::named("Jar1"), nullptr);
    EXPECT_EQ(screen::named("Jar0")->getPosition(), PnlPotMain::cellPlace(0));
    EXPECT_EQ(PnlPotMain::cellPlace(5), engine::Point(212, 376));

    const uint32_t nerve = UserData::sharedInstance()->getNerveValue();
    screen::tapNamed("Jar0");
    // One word holds both cell and level: the cell counted from 1, times 256, plus the level. Cell
    // 0 at level 3 gives 259, and cell 5 at level 10 gives 6 * 256 + 10 = 1546.
    EXPECT_EQ(lastWords(cmd::POT_CLICK), (std::vector<uint32_t>{1 * 256 + 3}));
    screen::tapNamed("Jar0");
    EXPECT_EQ(count(cmd::POT_CLICK), 1u) << "a jar on its way is not asked for twice";
    screen::tapNamed("Jar5");
    EXPECT_EQ(lastWords(cmd::POT_CLICK), (std::vector<uint32_t>{6 * 256 + 10}));
    // Two requests are waiting at this point. The first reply goes to Jar0, which was asked for
    // first, and leaves Jar5 standing.
    broke(4, 20);
    EXPECT_EQ(UserData::sharedInstance()->getNerveValue(), nerve + 20) << "nerve points are booked at once";
    EXPECT_EQ(screen::named("Jar0"), nullptr);
    EXPECT_NE(screen::named("Jar5"), nullptr) << "each reply breaks the jar it answers";
    broke(10001, 1);
    // Seven hammers less one for each of the two breaks.
    EXPECT_EQ(UserDataEx::shareInstance()->hammerCount, 5u);
    screen::seconds(0.6);
    EXPECT_TRUE(screen::shows("小还丹"));
    EXPECT_EQ(count(cmd::GET_POT_LIST), 1u) << "not while a prize is still shown";
    // Once the last prize has had its time on screen, the emptied board asks for a new list, the
    // second request in all.
    screen::seconds(1.5);
    EXPECT_EQ(count(cmd::GET_POT_LIST), 2u);
    EXPECT_EQ(text("Hammer"), "5") << "two breaks inside one blink both count";
    EXPECT_EQ(m_log.problems(), std::vector<std::string>{});

    boardCame({});
    screen::seconds(1.5);
    EXPECT_EQ(count(cmd::GET_POT_LIST), 2u) << "an empty board asks for nothing more";
}

TEST_F(JarLottery, GrowingStopsShortOfThePriceAndChargesTheOptionItWasAskedWith) {
    // Both balances fall just short: 1999 silver is refused for the option chosen at opening, and
    // 87 gold is one less than the large gold option costs.
    ASSERT_NE(open(87, 1999), nullptr);
    hammersCounted(0);
    boardCame({{0, 1}});
    screen::tapNamed("BtnUpgrade");
    EXPECT_TRUE(screen::shows("银两不足，无法进行寻宝当前成长"));
    EXPECT_EQ(count(cmd::POT_UPGRADE), 0u);
    PnlGetGuideLayer* guide = screen::first<PnlGetGuideLayer>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(screen::tapNamed("btnClose", guide));
    // Runs two frames so the closed guide is gone before the next tap.
    Stage::frames(2);

    engine::Node* board = screen::named("spriteBg");
    ASSERT_NE(board, nullptr);
    screen::tap(board->getChildByTag(PnlPotMain::kOptionLargeGold));
    screen::tapNamed("BtnUpgrade");
    EXPECT_TRUE(screen::shows("您的黄金不足，无法进行黄金成长，是否充值？"));
    EXPECT_EQ(count(cmd::POT_UPGRADE), 0u);
    screen::tapNamed("BtnBoxCancel");
    Stage::frames(2);

    UserData::sharedInstance()->setGold(88);
    screen::tapNamed("BtnUpgrade");
    ASSERT_EQ(lastWords(cmd::POT_UPGRADE), (std::vector<uint32_t>{2}));
    // Changes the option while the request is still waiting. The charge must follow what was sent,
    // so it takes 88 gold and leaves the 1999 silver untouched.
    screen::tap(board->getChildByTag(PnlPotMain::kOptionSilver));
    boardCame({{0, 4}}, cmd::POT_UPGRADE);
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 0u) << "88 gold, as asked, not the silver chosen since";
    EXPECT_EQ(UserData::sharedInstance()->getyxb(), 1999u);
    ASSERT_NE(screen::named("Jar0"), nullptr);
    screen::tapNamed("Jar0");
    EXPECT_EQ(count(cmd::POT_CLICK), 0u) << "jars wait while the board grows";
    // After the growth has played, the same tap goes through and carries the new level: 1 * 256 +
    // 4 = 260.
    screen::seconds(1.1);
    screen::tapNamed("Jar0");
    EXPECT_EQ(lastWords(cmd::POT_CLICK), (std::vector<uint32_t>{1 * 256 + 4}));
}

TEST_F(JarLottery, HammersAreBoughtAtTheDaysPriceAndAFailedPurchaseGivesTheButtonBack) {
    ASSERT_NE(open(40), nullptr);
    hammersCounted(2);
    boardCame({{0, 1}});
    // The price starts at 25 and is 5 higher for each lot already bought today, so three lots give
    // 25 + 3 * 5 = 40.
    EXPECT_EQ(PnlPotMain::hammerPrice(0), 25);
    EXPECT_EQ(PnlPotMain::hammerPrice(3), 40);
    ASSERT_TRUE(screen::tapNamed("BtnBuyHammer"));
    EXPECT_EQ(lastWords(cmd::GET_DAILY_EVENT), (std::vector<uint32_t>{3006}));
    cli_user_get_daily_event_out bought;
    bought.type = 3006;
    // The value is the number of lots bought so far. The purchase question can only be put after
    // this reply, because the price depends on it.
    bought.value = 3;
    replied(cmd::GET_DAILY_EVENT, &bought);
    Stage::frames(1);
    ASSERT_TRUE(screen::tapNamed("BtnBoxOk")) << "40 gold is enough for the fourth lot";
    EXPECT_EQ(lastWords(cmd::BUY_HAMMER), (std::vector<uint32_t>{40}));
    cli_user_buy_hammer_out paid;
    paid.gold_spent = 40;
    replied(cmd::BUY_HAMMER, &paid);
    screen::seconds(1.2);
    // A lot adds five hammers to the two held. The reply is given just the gold spent.
    EXPECT_EQ(text("Hammer"), "7");
    EXPECT_EQ(UserDataEx::shareInstance()->hammerCount, 7u);
    EXPECT_EQ(text("Gold"), "0");

    UserData::sharedInstance()->setGold(30);
    screen::tapNamed("BtnBuyHammer");
    // One lot bought makes the price 30, exactly the gold held, so the purchase passes the gold
    // check and fails only because the line is down.
    bought.value = 1;
    replied(cmd::GET_DAILY_EVENT, &bought);
    Stage::frames(1);
    m_line.connected = false;
    ASSERT_TRUE(screen::tapNamed("BtnBoxOk"));
    Stage::frames(1);
    m_line.connected = true;
    screen::tapNamed("BtnBuyHammer");
    // The count is one request for the first purchase, one for the failed one and one for this
    // tap, which a button still locked would not have sent.
    EXPECT_EQ(count(cmd::GET_DAILY_EVENT), 3u) << "the failed purchase gave the button back";

    bought.value = 2;
    replied(cmd::GET_DAILY_EVENT, &bought);
    Stage::frames(1);
    EXPECT_TRUE(screen::shows("您的黄金不足，无法购买锤子，是否充值？")) << "35 gold is more than 30";
    EXPECT_TRUE(screen::tapNamed("BtnBoxCancel"));
    Stage::frames(2);
}

TEST_F(JarLottery, ThePrizeTableListsEveryLevelsPrizesAndTheBrowserStopsAtBothEnds) {
    ASSERT_NE(open(), nullptr);
    screen::tapNamed("BtnPotTip");
    Stage::frames(1);
    ASSERT_NE(screen::first<PnlPotPrize>(), nullptr);
    // The table covers the board: its close button stands where the board's does, not beside it.
    const auto middleOf = [](const engine::Node* button) {
        // The two buttons hang under different parents, so their centres are compared in world
        // coordinates.
        return button->convertToWorldSpace(button->getContentSize().center());
    };
    // The names differ only in their first letter: BtnClose belongs to the prize table, btnClose
    // to the board beneath it.
    ASSERT_NE(screen::named("BtnClose"), nullptr);
    ASSERT_NE(screen::named("btnClose"), nullptr);
    EXPECT_EQ(middleOf(screen::named("BtnClose")), middleOf(screen::named("btnClose")));
    for (const char* name : {"一级罐子", "五级罐子", "十级罐子"}) {
        EXPECT_TRUE(screen::shows(name)) << name;
    }
    EXPECT_TRUE(screen::shows("小还丹")) << "level 1's table";
    EXPECT_GE(screen::every(engine::search::By::Picture, "public/public_bag_frame.png").size(), 30u);
    screen::tapNamed("BtnClose");
    Stage::frames(2);
    EXPECT_EQ(screen::first<PnlPotPrize>(), nullptr);

    PnlPotPrizeLayer* browser = PnlPotPrizeLayer::open();
    ASSERT_NE(browser, nullptr);
    m_town->addChild(browser, 130);
    Stage::frames(1);
    EXPECT_EQ(text("lblPrizeList"), "一级罐子可获得以下物品");
    // The browser starts at level 1, so this button has nowhere to go and the title must stay.
    screen::tapNamed("BtnPotRight");
    EXPECT_EQ(text("lblPrizeList"), "一级罐子可获得以下物品");
    // Nine taps lead from level 1 to level 10; the two extra ones show that it stops there. The
    // pause lets one page change finish before the next tap.
    for (int i = 0; i < 11; ++i) {
        screen::tapNamed("BtnPotLeft");
        screen::seconds(0.3);
    }
    EXPECT_EQ(text("lblPrizeList"), "十级罐子可获得以下物品");
    EXPECT_EQ(m_log.problems(), std::vector<std::string>{});
}

// The jars' own step follows the town's step that leads to them: grow the board, break a jar, close.
TEST_F(JarLottery, TheTutorialPointsAtTheGrowThenAJarThenTheCloseAndEndsWithTheClose) {
    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    // The saved progress must be in place before start() reads it. Step 36 at sub-step 2 leads the
    // driver on to step 37, sub-step 1, where the jars' own part begins.
    store->setIntegerForKey(TutorialManager::progressKey("step"), 36);
    store->setIntegerForKey(TutorialManager::progressKey("sub_step"), 2);
    TutorialManager* driver = TutorialManager::getInstance();
    driver->start();
    ASSERT_TRUE(driver->isCurTutorial(37, 1));
    // The overlay stands over every scene, as the scene switch puts it.
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    m_stage.scene->addChild(overlay, 127);
    ASSERT_NE(open(), nullptr);
    hammersCounted(5);
    boardCame({{1, 2}});
    Stage::frames(6);
    EXPECT_TRUE(screen::shows("点击培养罐子", overlay));
    // Looking under the overlay, not in the whole stage, proves that the real button was lifted
    // there and still works: the tap sends the upgrade.
    ASSERT_TRUE(screen::tapNamed("BtnUpgrade", overlay));
    EXPECT_EQ(count(cmd::POT_UPGRADE), 1u);
    boardCame({{1, 3}}, cmd::POT_UPGRADE);
    // The grown board shows, and takes taps, once its jars have grown in.
    screen::seconds(1.2);
    EXPECT_TRUE(driver->isCurTutorial(37, 2));
    EXPECT_TRUE(screen::shows("点击罐子", overlay));
    // A jar away from the left column is lifted above the mask with the hint.
    ASSERT_TRUE(screen::tapNamed("Jar1", overlay));
    // Cell 1 at the grown level 3 gives 2 * 256 + 3 = 515.
    EXPECT_EQ(lastWords(cmd::POT_CLICK), (std::vector<uint32_t>{2 * 256 + 3}));
    broke(4, 20);
    Stage::frames(6);
    EXPECT_TRUE(driver->isCurTutorial(37, 3));
    EXPECT_TRUE(screen::shows("点击关闭", overlay));
    ASSERT_TRUE(screen::tapNamed("btnClose", overlay));
    // Closing the board completes the last sub-step: the driver moves to step 38, the hint
    // disappears and the board is gone.
    Stage::frames(6);
    EXPECT_EQ(driver->getCurStep(), 38);
    EXPECT_FALSE(screen::shows("点击关闭", overlay));
    EXPECT_EQ(screen::first<PnlPotMain>(), nullptr);
    // The overlay and the manager are shared instances that would outlive this test, so the
    // overlay leaves the scene and the manager is purged before another test runs.
    overlay->removeFromParentAndCleanup(false);
    TutorialManager::purgeInstance();
}

} // namespace
