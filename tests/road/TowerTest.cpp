#include "BattleScene/SubLayer/TowerBattleResult.h"
#include "Community/Tower/TowerActivityLayer.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/TowerMessages.h"
#include "Player/UserData.h"
#include "tests/controlls/TopBoxes.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <map>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kBattleStart = 547;
constexpr uint16_t kTowerInfo = 667;
constexpr uint16_t kTowerClimb = 668;
constexpr uint16_t kTowerReset = 669;

/// The lines of a prize list from the top down, as the player reads them.
std::vector<std::string> linesOf(engine::Node* list) {
    std::multimap<float, std::string, std::greater<>> rows;
    for (const auto& child : list->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::LabelTTF*>(child.get())) {
            rows.emplace(label->getPositionY(), label->getString());
        }
    }
    std::vector<std::string> lines;
    for (const auto& [y, text] : rows) {
        lines.push_back(text);
    }
    return lines;
}

class Tower : public RoadTest {
protected:
    Tower() {
        UserData* user = UserData::sharedInstance();
        user->setVipLevel(2);
        user->setyxb(1000);
    }
    ~Tower() override { closeBoxes(); }

    TowerActivityLayer* open(uint32_t floor, uint32_t best, uint32_t resets) {
        TowerActivityLayer* tower = TowerActivityLayer::create();
        m_town->addChild(tower);
        Stage::frames(1);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kTowerInfo}));
        m_line.sent.clear();
        cli_user_tower_out reply;
        reply.floor = floor;
        reply.highest_floor = best;
        reply.resets_used = resets;
        replied(cmd::GET_TOWER_INFO, &reply);
        Stage::frames(1);
        return tower;
    }
    static bool toasted(const std::string& text) { return screen::shows(text, KvTopLayer::getInstance()); }
    static std::string textOf(engine::Node* under, const char* member) {
        const auto* label = screen::named<engine::LabelTTF>(member, under);
        return label ? std::string(label->getString()) : "<none>";
    }
};

TEST_F(Tower, TheFloorsPrizesListTheFixedDropsByNameAboveTheChanceDropsWithCounts) {
    EXPECT_EQ(linesOf(TowerActivityLayer::createPrizeList({{0, 600}, {10001, 1}}, {{20001, 1}, {30001, 2}}, false)),
              (std::vector<std::string>{"必定掉落:", "小还丹", "银两", "概率掉落:", "强化石 X 2", "铁矿石 X 1"}));
    // An auto climb's totals: the clear rewards above an empty row, the drops below it.
    EXPECT_EQ(linesOf(TowerActivityLayer::createPrizeList({{0, 1200}}, {{40002, 1}}, true)),
              (std::vector<std::string>{"银两 X 1200", "黑铁刀 X 1"}));
}

TEST_F(Tower, AtTheTopTheStartOnlySaysSoAndNoBattleIsAsked) {
    TowerActivityLayer* tower = open(26, 25, 0);
    EXPECT_TRUE(screen::shows("恭喜您，您已在通天塔最高层了！", tower));
    screen::tapNamed("BtnTowerStart", tower);
    auto* box = boxOnTop<KvMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(screen::shows("您已达到通天塔的最高层，可以选择重置再来挑战！", box));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(Tower, TheStartAsksForTheFloorsStage) {
    TowerActivityLayer* tower = open(5, 12, 0);
    EXPECT_EQ(textOf(tower, "LblTowerFloor"), "5层");
    EXPECT_EQ(textOf(tower, "LblTowerBest"), "12层");
    EXPECT_TRUE(screen::shows("5层挑战奖励:", tower));
    screen::tapNamed("BtnTowerStart", tower);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kBattleStart}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{20005}));
}

TEST_F(Tower, TheResetAndTheAutoClimbRefuseWhatTheServerWouldRefuse) {
    TowerActivityLayer* tower = open(13, 12, 1);
    EXPECT_TRUE(screen::shows("0/1", tower));
    screen::tapNamed("BtnTowerReset", tower);
    EXPECT_TRUE(toasted("您已用完重置次数！"));
    screen::tapNamed("BtnTowerAuto", tower);
    EXPECT_TRUE(toasted("您已爬塔到最高层！"));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(Tower, AResetStartsAgainOnTheFirstFloor) {
    TowerActivityLayer* tower = open(9, 12, 0);
    screen::tapNamed("BtnTowerReset", tower);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kTowerReset}));
    replied(cmd::RESET_TOWER);
    EXPECT_TRUE(toasted("重置通天塔成功！"));
    EXPECT_EQ(textOf(tower, "LblTowerFloor"), "1层");
    EXPECT_TRUE(screen::shows("0/1", tower));
}

TEST_F(Tower, BelowVipTwoTheAutoClimbIsALinkToTheVipScreen) {
    UserData::sharedInstance()->setVipLevel(1);
    TowerActivityLayer* tower = open(1, 12, 1);
    EXPECT_EQ(screen::named("BtnTowerAuto", tower), nullptr);
    ASSERT_TRUE(screen::tapText("VIP2开启自动挑战", tower));
    auto* box = boxOnTop<KvMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(screen::shows("升级VIP2即可开通自动战斗功能，是否升级VIP？", box));
}

TEST_F(Tower, TheAutoClimbRevealsOneBattleAFloorAndTheConfirmationBooksOnlyItsSilver) {
    TowerActivityLayer* tower = open(1, 2, 1);
    screen::tapNamed("BtnTowerAuto", tower);
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kTowerClimb}));
    cli_user_auto_towerbattle_out reply;
    reply.rounds = {{20001, {{0, 600}, {10001, 1}}, {{20001, 1}}}, {20002, {{0, 700}, {10001, 1}}, {{30001, 1}}}};
    replied(cmd::AUTO_TOWER_BATTLE, &reply);
    EXPECT_TRUE(screen::shows("累计挑战奖励:", tower));
    EXPECT_EQ(screen::named("BtnTowerClose", tower), nullptr);
    EXPECT_EQ(screen::named("BtnTowerStart", tower), nullptr);
    for (int frame = 0; frame < 60 * 20 && !screen::named("BtnTowerConfirm", tower); ++frame) {
        Stage::frames(1);
    }
    ASSERT_NE(screen::named("BtnTowerConfirm", tower), nullptr);
    EXPECT_TRUE(screen::shows("银两 X 1300", tower) && screen::shows("小还丹 X 2", tower));
    EXPECT_TRUE(screen::shows("铁矿石 X 1", tower) && screen::shows("强化石 X 1", tower));
    EXPECT_EQ(textOf(tower, "LblTowerFloor"), "3层");
    screen::tapNamed("BtnTowerConfirm", tower);
    EXPECT_EQ(UserData::sharedInstance()->getyxb(), 2300u);
    EXPECT_TRUE(screen::shows("3层挑战奖励:", tower));
    EXPECT_NE(screen::named("BtnTowerClose", tower), nullptr);
}

class TowerResult : public RoadTest {
protected:
    /// A won box on floor 1, whose chance prizes are 20001, 30001, 40002 and 10001 in that order.
    TowerBattleResult* won(uint32_t item) {
        TowerBattleResult* box = TowerBattleResult::create();
        box->setStatus(true);
        const std::vector<item_unit_t> prizes = {{0, 600}, {item, 1}};
        box->loadPrize(20001, &prizes);
        m_town->addChild(box);
        Stage::frames(1);
        return box;
    }
    /// Plays the roll's ticks until the button shows; the ticks it took.
    static int rollUntilDone(TowerBattleResult* box) {
        int ticks = 0;
        // A tick is 12 frames; the stopping pair takes one more tick and a half into the middle.
        while (!screen::shows("领取奖励", box) && ticks < 100) {
            Stage::frames(12);
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(TowerResult, TheRollStopsOnTheWonItemOnItsThirdPass) {
    const struct {
        uint32_t item;
        int stopTick;
    } cases[] = {
        // Two whole passes of four pairs, then the pair of the item.
        {30001, 4 + 4 + 2},
        {10001, 4 + 4 + 4},
        // An item that the floor does not list stops on the last pair of the third pass.
        {99999, 4 + 4 + 4},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.item);
        TowerBattleResult* box = won(each.item);
        EXPECT_TRUE(screen::shows("正在摇奖，请等待…", box));
        EXPECT_EQ(screen::named("BtnTowerResultOk", box), nullptr);
        const int ticks = rollUntilDone(box);
        EXPECT_GE(ticks, each.stopTick);
        EXPECT_LE(ticks, each.stopTick + 2);
        EXPECT_TRUE(screen::shows("银两X600", box));
        EXPECT_NE(screen::named("BtnTowerResultOk", box), nullptr);
        EXPECT_FALSE(screen::shows("正在摇奖，请等待…", box));
        box->removeFromParentAndCleanup(true);
    }
}

TEST_F(TowerResult, ALossSaysSoAndNeedsNoRoll) {
    TowerBattleResult* box = TowerBattleResult::create();
    box->setStatus(false);
    m_town->addChild(box);
    Stage::frames(1);
    EXPECT_TRUE(screen::shows("你战败了，回家修炼下再来挑战吧！", box));
    EXPECT_TRUE(screen::shows("确定", box));
    EXPECT_FALSE(screen::shows("正在摇奖，请等待…", box));
}

} // namespace
