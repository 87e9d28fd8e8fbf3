/*
 * Drives the elite boss screen from its opening to a finished sweep and checks each request, tip
 * and box on the way. Opening takes two exchanges: the screen asks for the highest stages won,
 * picks a town from the reply, and only then asks for that town's bosses. `openOnFirstTown` plays
 * both and clears the recorded requests, so most tests begin with a filled page and an empty list.
 * From there they tap, read `m_line.sent`, and use `page` to put another boss list on the same
 * screen. Levels, gold, energy and bag space come from the shared `UserData`, which the fixture
 * fills generously and the tests cut down.
 */
#include "Community/Elite/BossCell.h"
#include "Community/Elite/EliteBossLayer.h"
#include "Community/Elite/PnlBossRaidsLayer.h"
#include "Config/CommunitymapConf.h"
#include "Config/GameData.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Services/UserDefault.h"
#include "Global.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BossMessages.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Tutorial/ControlTips.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "tests/controlls/TopBoxes.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <string>
#include <vector>

namespace {

// Command numbers as they must go out. Opening sends 659 and then 656, and a sweep sends 658
// followed by 600.
constexpr uint16_t kBattleStart = 547;
constexpr uint16_t kBossList = 656;
constexpr uint16_t kBossReset = 657;
constexpr uint16_t kBossSweep = 658;
constexpr uint16_t kHighest = 659;
constexpr uint16_t kAttributes = 600;

/// The rule reads the shipped towns and stages.
class EliteOpening : public RoadTest {};

// The first value of `highest` is the ordinary stage won and the second the elite one, where 0
// counts as 10000. The next boss is one further: 10003 gives 10004, the first of town 2. Its town
// opens with stage 23 won but not with 13, and then the screen stays on town 1 although 10004 is
// still the next stage.
TEST_F(EliteOpening, OpensOnTheTownOfTheNextBossOnceItsRequiredStageIsWon) {
    const std::vector<int> allTowns = {1, 2, 3, 4, 5};
    const struct {
        const char* why;
        std::vector<uint32_t> highest;
        std::vector<int> pages;
        EliteBossLayer::Opening expected;
    } cases[] = {
        {"a reply without the elite value places nothing", {13}, allTowns, {1, 10001, 0}},
        {"no boss won yet", {0, 0}, allTowns, {1, 10001, 0}},
        {"the next boss in the same town", {13, 10002}, allTowns, {1, 10003, 0}},
        {"the next boss in a new town whose stage is won", {23, 10003}, allTowns, {2, 10004, 1}},
        {"the next boss in a new town whose stage is not won", {13, 10003}, allTowns, {1, 10004, 0}},
        {"a report above 10020 counts as 10021", {51, 10030}, allTowns, {5, 10022, 4}},
        {"a town not yet opened ends on the last page", {51, 10021}, {1, 2}, {5, 10022, 1}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        // Pages count from 0 and towns from 1, so town 5 is page 4. With only two towns on the
        // pages it is held to page 1, while the town stays 5.
        const EliteBossLayer::Opening opening = EliteBossLayer::openingFor(each.highest, each.pages, 0);
        EXPECT_EQ(opening.town, each.expected.town);
        EXPECT_EQ(opening.nextStage, each.expected.nextStage);
        EXPECT_EQ(opening.page, each.expected.page);
    }
}

// A player whom nothing holds back: VIP 6 is enough for the reset and the sweep, 100 gold pay for
// a reset, and energy and bag have room. Each test takes away only what it is about.
class EliteBosses : public RoadTest {
protected:
    EliteBosses() {
        UserData* user = UserData::sharedInstance();
        // The level is not set by itself; it follows from the experience, here the amount listed
        // for level 20.
        user->getHero()->setExp(GameData::getLVExp(20));
        user->setVipLevel(6);
        user->setGold(100);
        user->setEnery(100);
        user->bagCapacity = 60;
        user->bagUsed = 10;
    }
    ~EliteBosses() override { closeBoxes(); }

    /// The screen opened on the first town, with its first boss fought today, its second won and its third open.
    EliteBossLayer* openOnFirstTown(uint32_t resetFlag = 0) {
        // The order matters: the boss list is requested only after the reply with the highest
        // stages, so a page fed earlier would answer a request not yet made.
        EliteBossLayer* screen = EliteBossLayer::create();
        m_town->addChild(screen);
        Stage::frames(1);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kHighest}));
        cli_user_get_max_mission_out highest;
        // With 10002 as the highest elite stage the next boss is 10003, still in town 1, so the
        // list must be asked for with 1.
        highest.missions = {13, 10002};
        m_line.sent.clear();
        replied(cmd::GET_MAX_MISSION_LIST, &highest);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kBossList}));
        EXPECT_EQ(m_line.sent.at(0).words, (std::vector<uint32_t>{1}));
        m_line.sent.clear();
        page(resetFlag, {{10001, 3, 1}, {10002, 2, 0}, {10003, 0, 0}});
        return screen;
    }
    // Feeds a boss list as the server's reply and runs a frame so that the cells are there to be
    // looked up. Called again, it replaces what the page shows.
    static void page(uint32_t resetFlag, const std::vector<user_mission_t>& bosses) {
        cli_user_get_mission_out reply;
        reply.reset_flag = resetFlag;
        reply.missions.assign(bosses.begin(), bosses.end());
        replied(cmd::GET_BOSS_MISSION_INFO, &reply);
        Stage::frames(1);
    }
    static bool toasted(const std::string& text) { return screen::shows(text, KvTopLayer::getInstance()); }
    /// The boss cell of a stage on the first page.
    static engine::Node* cell(EliteBossLayer* screen, int stage) {
        // A stage number alone could match another node, so the parent must also carry the first
        // page's tag, 1. Returning false ends the search at the first match, and null comes back
        // when the cell is not visible.
        engine::Node* found = nullptr;
        engine::search::walkVisible(screen, [&](engine::Node* node, int) {
            if (!found && node->getTag() == stage && node->getParent() && node->getParent()->getTag() == 1) {
                found = node;
            }
            return !found;
        });
        return found;
    }
    // Calls the screen's handler with the cell as its sender, without a touch. A failed ASSERT
    // here leaves only this helper, not the test that called it.
    static void tapCell(EliteBossLayer* screen, int stage) {
        engine::Node* page = cell(screen, stage);
        ASSERT_NE(page, nullptr);
        screen->onEnterBattle(page);
    }
};

// A cell stays without its portrait until it is unlocked, even when its data is loaded, so the
// same picture is looked for before and after. Stage 20001 stands for one that names no boss.
TEST_F(EliteOpening, ACellStandsItsBossOnTheFloorAndAShadowWhenTheStageNamesNone) {
    const struct {
        int stage;
        const char* portrait;
    } cases[] = {{10001, "standby/sprite_102.png"}, {20001, "standby/sprite_10.png"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stage);
        BossCell* cell = BossCell::create("public/onePixels.png", -21);
        ASSERT_NE(cell, nullptr);
        m_town->addChild(cell);
        cell->loadData(CmtBossMission{each.stage, 0});
        cell->setLblBossLevel(12);
        EXPECT_EQ(screen::picturing(each.portrait, cell), nullptr);
        cell->setLock(false);
        EXPECT_NE(screen::picturing(each.portrait, cell), nullptr);
        // The two spaces at the end belong to the label's text.
        EXPECT_TRUE(screen::shows("LV: 12  ", cell));
        cell->removeFromParent();
    }
}

// The share comes to 182 / 0.8 = 227.5 points. The plate must reach from the level's left edge to
// the name's right edge and still be narrower than that, or neighbouring cells would overlap.
TEST_F(EliteOpening, ABossPlateHoldsItsLevelAndNameAndStaysWithinItsShareOfThePage) {
    // Five cells to a page row, 182 points apart at a scale of 0.8: a cell's share in its own points.
    const float share = 182 / 0.8f;
    BossCell* cell = BossCell::create("public/onePixels.png", -21);
    ASSERT_NE(cell, nullptr);
    m_town->addChild(cell);
    cell->loadData(CmtBossMission{10001, 0});
    cell->setLblBossLevel(5);
    cell->setLock(false);
    engine::Node* plate = screen::picturing("Shop/num_bg.png", cell);
    engine::Node* level = screen::showing("LV: 5  ", cell);
    engine::Node* name = screen::showing("山贼头目", cell);
    ASSERT_TRUE(plate && level && name);
    const engine::Rect under = plate->boundingBox();
    // The level stands on the left and the name on the right, so these two edges are enough to
    // show that both are covered.
    EXPECT_LE(under.minX(), level->boundingBox().minX());
    EXPECT_GE(under.maxX(), name->boundingBox().maxX());
    EXPECT_LT(under.size.width, share);
    cell->removeFromParent();

    // A level and a name too long for the plate leave it at its full width.
    EXPECT_EQ(BossCell::plateUnder(200, 200, 240).scaleX, 1.0f);
    // Level and name of equal width balance each other, so the plate is not moved sideways.
    EXPECT_EQ(BossCell::plateUnder(60, 60, 240).shift, 0.0f);
}

TEST_F(EliteBosses, AFoughtBossRefusesAndAnOpenOneAsksTheServerToStartIt) {
    EliteBossLayer* screen = openOnFirstTown();
    EXPECT_TRUE(screen::shows("临安城精英副本", screen));
    EXPECT_TRUE(screen::shows("LV: 5  ", screen));
    // 10001 was listed as fought today, so it must be refused on the client's side with nothing
    // sent.
    tapCell(screen, 10001);
    EXPECT_TRUE(toasted("该精英副本已挑战完成，重置后可以进入！"));
    EXPECT_TRUE(m_line.sent.empty());
    // 10003 is the next stage after the highest elite one, so it is open although it was never
    // won.
    tapCell(screen, 10003);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBattleStart}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{10003}));
}

// The price is tried one gold short and exactly met. The question comes up in both cases; the gold
// is judged only after it is confirmed.
TEST_F(EliteBosses, TheResetAsksFiftyGoldAndShortGoldLeadsToTheRecharge) {
    EliteBossLayer* screen = openOnFirstTown();
    const struct {
        uint32_t gold;
        bool sent;
    } cases[] = {{49, false}, {50, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.gold);
        UserData::sharedInstance()->setGold(each.gold);
        m_line.sent.clear();
        screen::tapNamed("BtnEliteReset", screen);
        auto* box = boxOnTop<KvMessageBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(screen::shows("是否消耗50黄金重置副本?", box));
        box->onOK(nullptr);
        // One flag decides both checks: either the recharge box appears or the reset goes out,
        // never both.
        EXPECT_EQ(boxOnTop<GoldGuideMessageBox>() != nullptr, !each.sent);
        EXPECT_EQ(m_line.commands(), each.sent ? std::vector<uint16_t>{kBossReset} : std::vector<uint16_t>{});
        closeBoxes();
    }
    // Each case clears the list first, so what remains here is the request of the last case, for
    // town 1.
    EXPECT_EQ(m_line.sent.at(0).words, (std::vector<uint32_t>{1}));
}

// Each case lacks something else to reset, and the tips must differ accordingly. A null sweep tip
// leaves the sweep untapped in that case.
TEST_F(EliteBosses, TheResetAndTheSweepSayWhyTheyHaveNothingToDo) {
    const struct {
        const char* why;
        uint32_t resetFlag;
        std::vector<user_mission_t> bosses;
        const char* resetTip;
        const char* sweepTip;
    } cases[] = {
        {"a page reset today",
         1,
         {{10001, 3, 1}},
         "此页精英副本已重置过一次，明天再来吧！",
         "当前副本没有可扫荡的boss！"},
        {"nothing fought today", 0, {{10001, 3, 2}}, "此页无需要重置的精英副本！", nullptr},
        {"no boss listed", 0, {}, "当前副本没有可重置的精英！", "当前副本没有可扫荡的boss！"},
    };
    EliteBossLayer* screen = openOnFirstTown();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        page(each.resetFlag, each.bosses);
        // Old toasts would still be found: the last case expects the same sweep tip as the first
        // and could pass on the earlier one.
        KvTopLayer::getInstance()->removeAllChildren();
        screen::tapNamed("BtnEliteReset", screen);
        EXPECT_TRUE(toasted(each.resetTip));
        if (each.sweepTip) {
            screen::tapNamed("BtnEliteSweep", screen);
            EXPECT_TRUE(toasted(each.sweepTip));
        }
        EXPECT_EQ(boxOnTop<KvMessageBox>(), nullptr);
    }
    // The list was cleared when the screen opened, so this covers all the cases together.
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(EliteBosses, BelowTheirVipLevelsTheResetAndTheSweepOfferTheVipScreen) {
    const struct {
        uint16_t vip;
        const char* resetBox;
        const char* sweepBox;
    } cases[] = {{4, "VIP5开启重置功能！", "VIP6开启扫荡功能！"}, {5, nullptr, "VIP6开启扫荡功能！"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.vip);
        // Set before the screen opens, so that each case starts with a screen built at its own
        // level.
        UserData::sharedInstance()->setVipLevel(each.vip);
        EliteBossLayer* screen = openOnFirstTown();
        screen::tapNamed("BtnEliteReset", screen);
        auto* box = boxOnTop<KvMessageBox>();
        ASSERT_NE(box, nullptr);
        // Without a VIP text the usual question about 50 gold is expected: at VIP 5 the reset is
        // open and only the sweep is still closed.
        EXPECT_EQ(screen::shows(each.resetBox ? each.resetBox : "是否消耗50黄金重置副本?", box), true);
        closeBoxes();
        screen::tapNamed("BtnEliteSweep", screen);
        box = boxOnTop<KvMessageBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(screen::shows(each.sweepBox, box));
        EXPECT_TRUE(screen::shows("升级VIP", box));
        closeBoxes();
        screen->removeFromParentAndCleanup(true);
        // `openOnFirstTown` expects its first request to stand alone in the list, so the next case
        // needs it empty.
        m_line.sent.clear();
    }
}

// Follows one sweep from its questions to its end. The scheduler is moved by hand a second at a
// time, and each second reveals one of the battles that the single reply brought.
TEST_F(EliteBosses, TheSweepRevealsABattleASecondAndStrikesEachSweptBossOff) {
    EliteBossLayer* screen = openOnFirstTown();
    // Replaces the fixture's page with three bosses that can all be swept; the first one there had
    // already been fought today.
    page(0, {{10001, 3, 0}, {10002, 2, 0}, {10003, 1, 0}});
    screen::tapNamed("BtnEliteSweep", screen);
    auto* sweep = screen::first<PnlBossRaidsLayer>(screen);
    ASSERT_NE(sweep, nullptr);
    EXPECT_TRUE(screen::shows("精英山贼头目", sweep) && screen::shows("精英野狼", sweep) &&
                screen::shows("精英山贼", sweep));

    // Three bosses at 5 energy each: 14 energy asks first, and its "继续" checks the bag, whose two places are
    // fewer than the three distinct drops of these bosses.
    UserData::sharedInstance()->setEnery(14);
    // 58 of 60 places used leaves two.
    UserData::sharedInstance()->bagUsed = 58;
    m_line.sent.clear();
    screen::tapNamed("BtnRaids", sweep);
    // The questions come one after the other, energy first. Nothing may be sent before the second
    // is answered.
    for (const char* question : {"体力不足以扫荡所有副本,是否继续？", "背包空间不足,掉落物品可能无法获得!"}) {
        auto* box = boxOnTop<KvMessageBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(screen::shows(question, box));
        EXPECT_TRUE(m_line.sent.empty());
        // "继续" closes the box on its way on.
        ASSERT_TRUE(screen::tapNamed("BtnBoxOk", box));
    }
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBossSweep, kAttributes}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1}));

    // Energy for two: the reply holds two battles, and the first lists its items while the bag has room.
    cli_user_auto_boss_battle_out reply;
    reply.rounds = {{10001, {{0, 200}}, {{1, 50}, {20001, 2}, {30001, 1}, {40002, 1}}},
                    {10002, {{0, 300}}, {{1, 60}, {20001, 1}}}};
    // Taken before the reply, as the experience is added when it arrives and not as the battles
    // are revealed.
    const uint64_t expBefore = UserData::sharedInstance()->getHero()->getExp();
    replied(cmd::AUTO_BOSS_BATTLE, &reply);
    EXPECT_TRUE(screen::shows("战斗中...", sweep));
    // Every battle is built at once, and the experience it lists is the hero's.
    EXPECT_EQ(UserData::sharedInstance()->getHero()->getExp() - expBefore, 50u + 60u);
    engine::Scheduler::sharedInstance()->update(1.0f);
    EXPECT_TRUE(screen::shows("挑战精英山贼头目", sweep));
    // The line above contains this very name, so `shows` has to match whole texts for the two
    // checks to hold together. The boss has left the list while its battle stands in the report.
    EXPECT_FALSE(screen::shows("精英山贼头目", sweep));
    engine::Scheduler::sharedInstance()->update(1.0f);
    EXPECT_TRUE(screen::shows("挑战精英野狼", sweep));
    engine::Scheduler::sharedInstance()->update(1.0f);
    EXPECT_TRUE(screen::shows("战斗结束!", sweep));
    // 14 energy pays for two battles at 5 each and leaves 4, too little for the third boss, which
    // therefore stays listed.
    EXPECT_TRUE(toasted("体力不足!"));
    EXPECT_TRUE(screen::shows("精英山贼", sweep));
    EXPECT_FALSE(screen::shows("精英野狼", sweep));
    // The bag had two places: the first battle's first two items show, and nothing after them.
    EXPECT_TRUE(screen::shows("铁矿石 * 2", sweep) && screen::shows("强化石 * 1", sweep));
    EXPECT_FALSE(screen::shows("黑铁刀 * 1", sweep));
    // The second battle's ore is not shown either, although the first battle had already listed
    // the same item.
    EXPECT_FALSE(screen::shows("铁矿石 * 1", sweep));
    EXPECT_TRUE(screen::shows("0", screen::named("lbl_bag_left", sweep)));

    m_line.sent.clear();
    screen::tapNamed("BtnClose", sweep);
    // Closing asks for the boss list again, so that the page behind shows the swept bosses as they
    // now stand.
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kBossList}));
}

// The fixture's page has 10002 to sweep, and energy and bag suffice, so no question comes between
// the tap and the request.
TEST_F(EliteBosses, ARefusedSweepLeavesThePanelReadyToTryAgain) {
    EliteBossLayer* screen = openOnFirstTown();
    screen::tapNamed("BtnEliteSweep", screen);
    auto* sweep = screen::first<PnlBossRaidsLayer>(screen);
    ASSERT_NE(sweep, nullptr);
    // A sweep that does not go out gives the button back at once.
    m_line.connected = false;
    screen::tapNamed("BtnRaids", sweep);
    m_line.connected = true;
    // Cleared so that only the second tap counts; had the button stayed locked, the list would be
    // empty.
    m_line.sent.clear();
    screen::tapNamed("BtnRaids", sweep);
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kBossSweep, kAttributes}));
}

TEST_F(EliteBosses, TheTutorialPointsAtTheFirstPageOnceItIsThereAndATappedBossEndsTheStep) {
    // The step that opens the screen is done, so the driver stands at the screen's own step.
    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    // The stored progress must be written before `start`, which continues from it: step 33 done
    // leads to step 34, sub-step 1.
    store->setIntegerForKey(TutorialManager::progressKey("step"), 33);
    store->setIntegerForKey(TutorialManager::progressKey("sub_step"), 1);
    TutorialManager* driver = TutorialManager::getInstance();
    driver->start();
    ASSERT_TRUE(driver->isCurTutorial(34, 1));
    // The screen is opened by hand and not through `openOnFirstTown`, because the hint has to be
    // checked between the opening and the replies.
    EliteBossLayer* screen = EliteBossLayer::create();
    m_town->addChild(screen);
    // The hint is asked for before the server's reply has brought the pages.
    Stage::frames(6);
    EXPECT_FALSE(screen::shows("点击挑战精英", KvTutorialLayer::getInstance()));
    cli_user_get_max_mission_out highest;
    highest.missions = {13, 10002};
    replied(cmd::GET_MAX_MISSION_LIST, &highest);
    page(0, {{10001, 3, 1}, {10002, 2, 0}, {10003, 0, 0}});
    EXPECT_TRUE(screen::shows("点击挑战精英", KvTutorialLayer::getInstance()));
    // The arrow lies on the screen and points left at the first boss.
    const auto* hint = screen::first<ControlTips>(KvTutorialLayer::getInstance());
    const engine::Node* firstBoss = cell(screen, 10001);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(firstBoss, nullptr);
    // The hint lies in the tutorial layer and the boss in the screen, so their boxes can only be
    // compared in world coordinates.
    const engine::Rect arrow = engine::search::worldBoxOf(*hint);
    const engine::Point boss = engine::search::worldBoxOf(*firstBoss).origin;
    EXPECT_GE(arrow.minX(), 0);
    EXPECT_LE(arrow.maxX(), Global::_ui_width);
    // The arrow's left edge must fall within 100 points to the right of the cell's origin, and its
    // height must span that origin.
    EXPECT_GT(arrow.minX(), boss.x);
    EXPECT_LT(arrow.minX(), boss.x + 100);
    EXPECT_TRUE(arrow.minY() <= boss.y && boss.y <= arrow.maxY());
    // A boss other than the one pointed at is tapped, and the step must end all the same.
    tapCell(screen, 10003);
    Stage::frames(6);
    EXPECT_FALSE(screen::shows("点击挑战精英", KvTutorialLayer::getInstance()));
    EXPECT_EQ(driver->getCurStep(), 35);
    // The driver is a single shared instance, so it is dropped here and does not carry its step
    // into another test.
    TutorialManager::purgeInstance();
}

} // namespace
