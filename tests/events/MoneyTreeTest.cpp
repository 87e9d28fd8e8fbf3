/*
 * Drives the money tree layer through taps and hand-delivered server answers, and checks what it
 * shows, what it sends and what it leaves in the shared player data. A test fills the player
 * singletons, opens the layer on the town, taps the shake button, reads the request recorded on
 * the fixture's line and then plays the server's success or refusal. The order matters: a tap made
 * while a shake is still running is turned away, so tests that shake again let time pass first.
 * The two tutorial tests run the driver over the same layer and drop it at the end, so that its
 * progress does not leak into the next test.
 */
#include "Community/MoneyTree/MoneyTreeLayer.h"
#include "Config/GameData.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/MoneyTreeMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "Tutorial/ControlTips.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

namespace {

class MoneyTree : public RoadTest {
protected:
    /// VIP 2 shakes five times a day in the shipped table.
    MoneyTreeLayer* open(int vip = 2, uint32_t shaken = 0, uint32_t gold = 100) {
        // VIP level, gold and shakes used go in before create(), so the layer's first labels are
        // already built from them.
        UserData::sharedInstance()->setVipLevel(static_cast<uint16_t>(vip));
        UserData::sharedInstance()->setGold(gold);
        UserDataEx::shareInstance()->moneyTreeShakes = shaken;
        MoneyTreeLayer* tree = MoneyTreeLayer::create();
        EXPECT_NE(tree, nullptr);
        if (tree) {
            m_town->addChild(tree, 129);
        }
        Stage::frames(1);
        return tree;
    }
    static std::string countShown(engine::Node* tree) {
        // The figures stand in the child with tag 1. A missing label or child gives an empty
        // string, which fails the comparison instead of crashing the test.
        engine::Node* count = screen::named("ShakesLeft", tree);
        engine::Node* part = count ? count->getChildByTag(1) : nullptr;
        return part ? std::string(part->getDisplayedText()) : "";
    }
    static std::string priceShown(engine::Node* tree) {
        engine::Node* price = screen::named("ShakePrice", tree);
        return price ? std::string(price->getDisplayedText()) : "";
    }
    // Plays the server's answer to a successful shake. The silver is the 7000 that silverFor(1)
    // gives, and the layer's message is later checked against it.
    void shaken(uint32_t price) {
        cli_user_shake_money_out reply;
        reply.gold_spent = price;
        reply.silver_gained = 7000;
        replied(cmd::SHAKE_MONEY_TREE, &reply);
    }
};

TEST_F(MoneyTree, ThePriceRisesEveryThirdShake) {
    // The index is the number of shakes already used, not the number of the shake. The row fits 2
    // * ((used + 1) / 3 + 1) in whole numbers: 1 used gives 2, 2 used gives 4, 5 used gives 6. The
    // lowest price therefore holds for two shakes, the next ones for three.
    const uint32_t prices[] = {2, 2, 4, 4, 4, 6, 6, 6, 8};
    for (int used = 0; used < 9; ++used) {
        EXPECT_EQ(MoneyTreeLayer::priceAfter(used), prices[used]) << used;
    }
    EXPECT_EQ(MoneyTreeLayer::silverFor(1), 7000);
}

TEST_F(MoneyTree, ShakesCountDownToTheAllowanceAndThePriceFollows) {
    // The counts below rest on an allowance of five, so a changed table stops the test here and
    // not in the middle of the loop.
    ASSERT_EQ(GameData::getVipFunction(2, MoneyTreeLayer::kShakesFunction), 5);
    MoneyTreeLayer* tree = open();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(screen::shows("今日还可以摇钱:", tree));
    EXPECT_EQ(countShown(tree), "5/5");
    // Before the first shake the label reads 0, although the request for that shake carries a
    // price of 2.
    EXPECT_EQ(priceShown(tree), "0");
    const uint32_t expected[] = {2, 2, 4, 4, 4};
    for (int i = 0; i < 5; ++i) {
        // Emptied each round, so that the command list and the count of one below speak of this
        // round's taps alone.
        m_line.sent.clear();
        ASSERT_TRUE(screen::tapNamed("BtnShake", tree)) << i;
        ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::SHAKE_MONEY_TREE})) << i;
        EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{expected[i]})) << i;
        // A second tap while the tree shakes is turned away.
        screen::tapNamed("BtnShake", tree);
        EXPECT_TRUE(screen::shows("您摇的太快了！摇的我都快晕了！"));
        EXPECT_EQ(m_line.sent.size(), 1u);
        shaken(expected[i]);
        // The next round's tap has to be accepted, so the running shake gets 1.2 seconds to end.
        screen::seconds(1.2);
    }
    EXPECT_EQ(UserDataEx::shareInstance()->moneyTreeShakes, 5u);
    EXPECT_EQ(countShown(tree), "0/5");
    // Five used, so the label already gives the price of a sixth shake, priceAfter(5), though the
    // allowance is gone.
    EXPECT_EQ(priceShown(tree), "6");
    EXPECT_TRUE(screen::shows("银两 X 7000"));
    m_line.sent.clear();
    screen::tapNamed("BtnShake", tree);
    EXPECT_TRUE(screen::shows("升级vip可增加摇钱次数！"));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(MoneyTree, NothingIsAskedWhenTheDayIsUsedUpOrTheGoldIsShort) {
    // The server may count more shakes than the allowance: that is used up too.
    MoneyTreeLayer* top = open(12, 20);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(countShown(top), "0/15");
    screen::tapNamed("BtnShake", top);
    EXPECT_TRUE(screen::shows("您今天摇钱树次数已达上限，明天再来吧！"));
    EXPECT_TRUE(screen::tapText("确定"));
    top->removeFromParent();

    // Two shakes used make the next one cost 4, so 3 gold is one short while the allowance still
    // has three left.
    MoneyTreeLayer* poor = open(2, 2, 3);
    ASSERT_NE(poor, nullptr);
    screen::tapNamed("BtnShake", poor);
    EXPECT_TRUE(screen::shows("您的黄金不足，无法使用摇钱树，是否充值？"));
    // The line was not emptied between the halves, so this covers the tap on both layers.
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(MoneyTree, GoldEqualToThePriceIsEnoughAndARefusedShakeGivesTheTreeBack) {
    MoneyTreeLayer* tree = open(2, 0, 2);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(screen::tapNamed("BtnShake", tree));
    ASSERT_EQ(m_line.sent.size(), 1u);
    // A refusal comes as a bare notification with no price or silver, and it must leave the shake
    // count as it was.
    engine::postNotification(note::SHAKE_MONEY_TREE_NODE);
    screen::seconds(1.2);
    EXPECT_EQ(UserDataEx::shareInstance()->moneyTreeShakes, 0u);
    EXPECT_EQ(countShown(tree), "5/5");
    EXPECT_EQ(priceShown(tree), "0") << "a failed first shake leaves the price at nought";
    screen::tapNamed("BtnShake", tree);
    // The first request is still in the list, so two means that the second tap went out.
    EXPECT_EQ(m_line.sent.size(), 2u) << "the lock is off again";
}

// The driver stands at the money tree's first step once the town's step that opens the tree is done.
TEST_F(MoneyTree, TheTutorialPointsAtTheShakeThenAtTheCloseAndEndsWithTheClose) {
    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    // The saved progress has to be written before start(), which carries the driver on from step
    // 47 to the first part of step 48.
    store->setIntegerForKey(TutorialManager::progressKey("step"), 47);
    store->setIntegerForKey(TutorialManager::progressKey("sub_step"), 1);
    TutorialManager* driver = TutorialManager::getInstance();
    driver->start();
    ASSERT_TRUE(driver->isCurTutorial(48, 1));
    // The overlay stands over every scene, as the scene switch puts it.
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    m_stage.scene->addChild(overlay, 127);
    MoneyTreeLayer* tree = open();
    ASSERT_NE(tree, nullptr);
    Stage::frames(6);
    EXPECT_TRUE(screen::shows("点击摇钱", overlay));
    // The arrow stands on the shake's left, its tip at the button's edge: the lifted button hides none of its text.
    engine::Node* lifted = screen::named("BtnShake", overlay);
    ASSERT_NE(lifted, nullptr);
    ASSERT_NE(overlay->arrow(), nullptr);
    EXPECT_LE(overlay->arrow()->boundingBox().maxX(), lifted->boundingBox().minX() + 0.5f);
    // Together with the check above, this keeps the arrow's right edge within 30 points left of
    // the button: for a button starting at 400, between 370 and 400.5.
    EXPECT_GT(overlay->arrow()->boundingBox().maxX(), lifted->boundingBox().minX() - 30);
    // The shake is lifted above the mask, onto the overlay.
    ASSERT_TRUE(screen::tapNamed("BtnShake", overlay));
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::SHAKE_MONEY_TREE}));
    shaken(2);
    Stage::frames(6);
    EXPECT_TRUE(driver->isCurTutorial(48, 2));
    EXPECT_TRUE(screen::shows("点击关闭", overlay));
    screen::seconds(1.2);
    // The handler is called directly with a null sender, so it has to work without looking at who
    // called it.
    tree->onCloseClick(nullptr);
    Stage::frames(6);
    EXPECT_EQ(driver->getCurStep(), 49);
    EXPECT_FALSE(screen::shows("点击关闭", overlay));
    // The overlay is a shared instance, so it is taken off this test's scene before the scene
    // ends, with cleanup turned off.
    overlay->removeFromParentAndCleanup(false);
    TutorialManager::purgeInstance();
}

// Without the gold for a shake the gold box must be answerable, so the shake button is pointed at, not lifted.
TEST_F(MoneyTree, TheTutorialLiftsNoShakeThatCannotBePaid) {
    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    store->setIntegerForKey(TutorialManager::progressKey("step"), 47);
    store->setIntegerForKey(TutorialManager::progressKey("sub_step"), 1);
    TutorialManager::getInstance()->start();
    // The first shake costs 2, so 1 gold is one short.
    MoneyTreeLayer* tree = open(2, 0, 1);
    ASSERT_NE(tree, nullptr);
    Stage::frames(6);
    EXPECT_TRUE(screen::shows("点击摇钱", KvTutorialLayer::getInstance()));
    // Lifting moves the button under the overlay. Not found there but found in the tree means that
    // it kept its place.
    EXPECT_EQ(screen::named("BtnShake", KvTutorialLayer::getInstance()), nullptr);
    EXPECT_NE(screen::named("BtnShake", tree), nullptr);
    TutorialManager::purgeInstance();
}

} // namespace
