/*
 * Plays the tower screen, the floor view with its running hero, and the box that rolls for a
 * prize, advancing the stage frame by frame and reading what is on screen. Tests of the tower
 * screen start from open, which answers the screen's first request and then empties the record of
 * sent messages, so later checks see what the test itself caused. Animations are awaited in loops
 * with an upper bound on frames, so a run that never ends fails an expectation instead of hanging.
 * The tests share the UserData singleton, which the Tower fixture sets to known values before each
 * of its tests.
 */
#include "BattleScene/SubLayer/TowerBattleResult.h"
#include "Community/CmtHero.h"
#include "Community/Tower/FloorLayer.h"
#include "Community/Tower/FloorNode.h"
#include "Community/Tower/TowerActivityLayer.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/TowerMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/controlls/TopBoxes.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kBattleStart = 547;
constexpr uint16_t kTowerInfo = 667;
constexpr uint16_t kTowerClimb = 668;
constexpr uint16_t kTowerReset = 669;

/// Whether the figure of the first profession shows one of its standing frames, not one of its running ones.
bool standing(const CmtHero& hero) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The standing frames are numbers 1 to 40, padded to four digits: hero_1_0001.png to
    // hero_1_0040.png. The names are those of role 1, so a hero of another role would never count
    // as standing.
    for (int frame = 1; frame <= 40; ++frame) {
        if (hero.isFrameDisplayed(frames->spriteFrameByName(engine::format("hero_1_%04d.png", frame)))) {
            return true;
        }
    }
    return false;
}

/// The lines of a prize list from the top down, as the player reads them.
std::vector<std::string> linesOf(engine::Node* list) {
    // A larger y is higher on the screen, so sorting in descending order reads from the top. A
    // multimap keeps labels that share a y, in the order they were added.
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
    // VIP level 2 is what brings up the auto climb button, the 1000 silver is the base of the sum
    // checked after a climb, and role 1 is the figure that standing looks for.
    Tower() {
        UserData* user = UserData::sharedInstance();
        user->setVipLevel(2);
        user->setyxb(1000);
        user->getHero()->setRoleId(1);
    }
    // Runs after a failed assertion too, so a box left open by one test does not reach the next.
    ~Tower() override { closeBoxes(); }

    TowerActivityLayer* open(uint32_t floor, uint32_t best, uint32_t resets) {
        TowerActivityLayer* tower = TowerActivityLayer::create();
        m_town->addChild(tower);
        Stage::frames(1);
        // Creating and showing the screen must send the info request by itself, once and with
        // nothing else.
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kTowerInfo}));
        // Forgets the info request, so that a test can take an empty record to mean that its own
        // taps sent nothing.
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
    // Within a section the last entry comes out on top: 10001 stands above the silver although it
    // is listed second. Fixed drops show a bare name, so the 600 does not appear, while chance
    // drops carry their count.
    EXPECT_EQ(linesOf(TowerActivityLayer::createPrizeList({{0, 600}, {10001, 1}}, {{20001, 1}, {30001, 2}}, false)),
              (std::vector<std::string>{"必定掉落:", "小还丹", "银两", "概率掉落:", "强化石 X 2", "铁矿石 X 1"}));
    // An auto climb's totals: the clear rewards above an empty row, the drops below it.
    EXPECT_EQ(linesOf(TowerActivityLayer::createPrizeList({{0, 1200}}, {{40002, 1}}, true)),
              (std::vector<std::string>{"银两 X 1200", "黑铁刀 X 1"}));
}

TEST_F(Tower, AtTheTopTheStartOnlySaysSoAndNoBattleIsAsked) {
    // Floor 26 with a best of 25 is the state in which the screen reports the top as reached.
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
    // The stage id is 20000 plus the floor, so floor 5 asks for 20005.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{20005}));
}

TEST_F(Tower, TheResetAndTheAutoClimbRefuseWhatTheServerWouldRefuse) {
    // The one reset is used, which shows as 0 left of 1, and floor 13 is already past the best
    // floor 12, so there is nothing left to climb. Both taps end in a toast without a request.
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
    // The reply has no body: the screen goes back to floor 1 and counts the reset as used on its
    // own, from 1/1 to 0/1.
    replied(cmd::RESET_TOWER);
    EXPECT_TRUE(toasted("重置通天塔成功！"));
    EXPECT_EQ(textOf(tower, "LblTowerFloor"), "1层");
    EXPECT_TRUE(screen::shows("0/1", tower));
}

TEST_F(Tower, BelowVipTwoTheAutoClimbIsALinkToTheVipScreen) {
    // Overrides the level from the constructor and has to come before open, as the screen is built
    // for the level it finds.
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
    // Two battles, on floors 1 and 2. The totals expected below are 600 + 700 = 1300 silver and 1
    // + 1 = 2 of item 10001, with one of each chance drop, and the climb ends on floor 3.
    reply.rounds = {{20001, {{0, 600}, {10001, 1}}, {{20001, 1}}}, {20002, {{0, 700}, {10001, 1}}, {{30001, 1}}}};
    replied(cmd::AUTO_TOWER_BATTLE, &reply);
    EXPECT_TRUE(screen::shows("累计挑战奖励:", tower));
    // The close and start buttons are gone while the climb is being revealed; the close button is
    // back after the confirmation.
    EXPECT_EQ(screen::named("BtnTowerClose", tower), nullptr);
    EXPECT_EQ(screen::named("BtnTowerStart", tower), nullptr);
    // Waits for the confirm button for at most 1200 frames, and the assertion after the loop tells
    // whether it came.
    for (int frame = 0; frame < 60 * 20 && !screen::named("BtnTowerConfirm", tower); ++frame) {
        Stage::frames(1);
    }
    ASSERT_NE(screen::named("BtnTowerConfirm", tower), nullptr);
    EXPECT_TRUE(screen::shows("银两 X 1300", tower) && screen::shows("小还丹 X 2", tower));
    EXPECT_TRUE(screen::shows("铁矿石 X 1", tower) && screen::shows("强化石 X 1", tower));
    EXPECT_EQ(textOf(tower, "LblTowerFloor"), "3层");
    screen::tapNamed("BtnTowerConfirm", tower);
    // 1000 from the constructor plus the 1300 won. The items are not added to anything that this
    // test reads.
    EXPECT_EQ(UserData::sharedInstance()->getyxb(), 2300u);
    EXPECT_TRUE(screen::shows("3层挑战奖励:", tower));
    EXPECT_NE(screen::named("BtnTowerClose", tower), nullptr);
}

TEST_F(Tower, AFloorTakesAnotherHeroAndEveryNameOfTheExitRunsHimUpTheStairs) {
    int told = 0;
    FloorNode* floor = FloorNode::create({m_town, [&told](engine::Node*) { ++told; }});
    // This floor is never put on the stage; it serves to supply a hero for the other one.
    FloorNode* other = FloorNode::create({m_town, [](engine::Node*) {}});
    ASSERT_TRUE(floor && other);
    m_town->addChild(floor);
    CmtHero* first = floor->getHero();
    CmtHero* hero = other->getHero();
    ASSERT_TRUE(first && hero);
    floor->setHero(hero);
    EXPECT_EQ(floor->getHero(), hero);
    // setHero also moves the hero under the new floor, so his positions below are in that floor's
    // coordinates.
    EXPECT_EQ(hero->getParent(), floor);
    // Three names for the same run: each has to end at the same spot, faded out, with one call
    // back.
    const std::function<void()> runs[] = {[floor] { floor->heroRun(); }, [floor] { floor->heroExitFloor(); },
                                          [floor] { floor->heroRunToExit(); }};
    for (const auto& run : runs) {
        const int before = told;
        // A run leaves the hero at the stairs with opacity 0, so he is put back in the middle and
        // made visible before the next one.
        hero->setPosition(floor->getContentSize().width / 2, 50);
        hero->setOpacity(255);
        run();
        for (int frame = 0; frame < 60 * 5 && told == before; ++frame) {
            Stage::frames(1);
        }
        // Compared with the count before this run, so a run that called back twice would fail too.
        EXPECT_EQ(told, before + 1);
        EXPECT_EQ(hero->getPosition(), (engine::Point{5, 125}));
        EXPECT_EQ(hero->getOpacity(), 0);
    }
}

TEST_F(Tower, TheHeroRunsOutOfEachFloorByTheStairsAndStopsInTheMiddleOfTheFloorAboveTheGoal) {
    FloorLayer* floors = FloorLayer::create();
    m_town->addChild(floors);
    EXPECT_EQ(floors->currentNode()->getFloorNum(), 1);
    EXPECT_TRUE(floors->currentNode()->getHero()->isVisible());
    floors->resetFloorLayer(5);
    const float middle = floors->currentNode()->getContentSize().width / 2;
    // The hero of floor 5. He is looked at again during the first frames of the climb, while he is
    // still on that floor; later checks fetch the hero of the current floor anew.
    CmtHero* waiting = floors->currentNode()->getHero();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->isVisible());
    EXPECT_EQ(waiting->getOpacity(), 255);
    EXPECT_EQ(waiting->getPosition(), (engine::Point{middle, 50}));
    EXPECT_TRUE(standing(*waiting));

    // Each time the floor view says a floor was left: the floor, and where its hero stood and how clearly.
    struct Left {
        int floor;
        engine::Point at;
        uint8_t opacity;
    };
    std::vector<Left> left;
    int climbsOver = 0;
    auto onLeft = [seen = &left](engine::Node* view) {
        const auto* layer = dynamic_cast<FloorLayer*>(view);
        ASSERT_NE(layer, nullptr);
        const CmtHero* hero = layer->currentNode()->getHero();
        seen->push_back({layer->getCurFloorNum(), hero->getPosition(), hero->getOpacity()});
    };
    // The first callback comes once for each floor in the record, the second once when the whole
    // climb is over.
    floors->setOwner({floors, onLeft}, {floors, [over = &climbsOver] { ++*over; }});
    // From floor 5 to a goal of 7 the hero clears 5, 6 and 7 and comes to rest on 8, one above the
    // goal.
    floors->runToFloor(7);
    Stage::frames(20);
    // On his way out he runs towards the stairs on the left, still seen.
    EXPECT_TRUE(waiting->isRunning());
    EXPECT_LT(waiting->getPositionX(), middle);
    EXPECT_GT(waiting->getPositionY(), 50);
    EXPECT_GT(waiting->getOpacity(), 0);
    EXPECT_FALSE(standing(*waiting));
    // Through the next floor he runs in stride, not gliding in one frame.
    for (int frame = 0;
         frame < 60 * 10 && (floors->getCurFloorNum() != 6 || floors->currentNode()->getHero()->getOpacity() == 0);
         ++frame) {
        // Goes on until floor 6 is the current one and its hero has begun to fade in, for at most
        // 600 frames.
        Stage::frames(1);
    }
    const CmtHero* through = floors->currentNode()->getHero();
    ASSERT_EQ(floors->getCurFloorNum(), 6);
    // Remembers the picture itself. Six frames later a different one must be displayed, which
    // shows that the running animation plays while he moves.
    const engine::SpriteFrame* stride = through->displayFrame();
    Stage::frames(6);
    EXPECT_NE(through->displayFrame(), stride);
    EXPECT_FALSE(standing(*through));
    for (int frame = 0; frame < 60 * 30 && climbsOver == 0; ++frame) {
        Stage::frames(1);
    }
    ASSERT_EQ(climbsOver, 1);
    // Floors 5 to 7 are left at the top of their stairs, faded out; on floor 8 he stops in the middle.
    ASSERT_EQ(left.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(left[i].floor, 5 + static_cast<int>(i));
        EXPECT_EQ(left[i].at, (engine::Point{5, 125}));
        EXPECT_EQ(left[i].opacity, 0);
    }
    EXPECT_EQ(left[3].floor, 8);
    EXPECT_EQ(left[3].at, (engine::Point{middle, 50}));
    EXPECT_EQ(left[3].opacity, 255);
    const CmtHero* stopped = floors->currentNode()->getHero();
    EXPECT_TRUE(stopped->isVisible());
    EXPECT_FALSE(stopped->isRunning());
    // Half a second at 60 frames a second, after which he must be in his standing animation and
    // the view must still rest on floor 8.
    Stage::frames(30);
    EXPECT_TRUE(standing(*stopped));
    EXPECT_EQ(floors->getCurFloorNum(), 8);
    EXPECT_EQ(floors->currentNode()->getPositionY(), 0);
}

// Tests the result box on its own, without the tower screen: a test sets the outcome, adds the box
// to the town and steps the frames by hand.
class TowerResult : public RoadTest {
protected:
    /// A won box on floor 1, whose chance prizes are 20001, 30001, 40002 and 10001 in that order.
    TowerBattleResult* won(uint32_t item) {
        TowerBattleResult* box = TowerBattleResult::create();
        // The outcome is set before the prize is loaded and before the box goes on the stage. The
        // prize is 600 silver, which is shown as it is, and the item on which the roll has to
        // stop.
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
    // With four pairs to a pass, 30001 is the second pair and stops at tick 10, while 10001 is the
    // fourth and stops at 12. The unknown item also runs to 12.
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
        // The stopping pair needs a tick and a half more, and the count goes up in whole ticks,
        // hence the margin of two.
        EXPECT_LE(ticks, each.stopTick + 2);
        EXPECT_TRUE(screen::shows("银两X600", box));
        EXPECT_NE(screen::named("BtnTowerResultOk", box), nullptr);
        EXPECT_FALSE(screen::shows("正在摇奖，请等待…", box));
        // Removes the finished box, since its texts and button would stand in the town beside
        // those of the next case.
        box->removeFromParentAndCleanup(true);
    }
}

TEST_F(TowerResult, ALossSaysSoAndNeedsNoRoll) {
    TowerBattleResult* box = TowerBattleResult::create();
    // No prize is loaded for a loss. One frame is enough for the final text and the confirm button
    // to show.
    box->setStatus(false);
    m_town->addChild(box);
    Stage::frames(1);
    EXPECT_TRUE(screen::shows("你战败了，回家修炼下再来挑战吧！", box));
    EXPECT_TRUE(screen::shows("确定", box));
    EXPECT_FALSE(screen::shows("正在摇奖，请等待…", box));
}

} // namespace
