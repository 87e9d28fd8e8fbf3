/*
 * Checks both directions of the arena, farm, money tree, dice, boss and tower commands. One table
 * test covers the requests: the call on the online manager, the command number and the body words.
 * The other tests feed replies through dispatch(), then compare the player's balances, the tips
 * shown or the notifications heard. A NoteLog or observer has to exist before the dispatch, since
 * it hears just what is posted after it registers.
 */
#include "Engine/Core/NotificationCenter.h"
#include "Network/DealErrorCode.h"
#include "Network/Protocol/Commands.h"
#include "Notifications.h"
#include "Player/ArenaOpponent.h"
#include "tests/online/PlayerFixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

using testing::ElementsAre;

TEST_F(OnlineTest, ArenaBossFarmTreeDiceAndTowerRequestsSendTheirWordsInWireOrder) {
    // Each row holds a label, the call, the command number and the expected body. Arguments within
    // a row differ so that a changed order shows: planting sends 5, 2 as given, but harvesting
    // with the same arguments sends 2, 5.
    const RequestCase cases[] = {
        {"arena", [](OnlineManager& m) { return m.userGetArenaInfo(); }, 641, Bytes()},
        {"top", [](OnlineManager& m) { return m.userGetArenaTop100(2); }, 642, Bytes().u32(2)},
        {"reports", [](OnlineManager& m) { return m.userGetArenaFile(); }, 643, Bytes()},
        {"worship", [](OnlineManager& m) { return m.userWorshipTop(3); }, 644, Bytes().u32(3)},
        {"fight", [](OnlineManager& m) { return m.userStartArenaBattle(4242); }, 645, Bytes().u32(4242)},
        // Whatever block is given, 32 zero bytes follow the two numbers.
        {"fight over",
         [](OnlineManager& m) {
             // Starts with non-zero bytes, so passing the block on would not match the expected
             // zeros.
             static const uint8_t block[32] = {1, 2, 3};
             return m.userOverArenaBattle(1, 4242, block);
         },
         646, Bytes().u32(1).u32(4242).zeros(32)},
        {"rank prize", [](OnlineManager& m) { return m.userGetArenaRankPrize(); }, 647, Bytes()},
        {"worship info", [](OnlineManager& m) { return m.userGetWorshipInfo(); }, 648, Bytes()},
        {"bosses", [](OnlineManager& m) { return m.userGetBossMissionInfo(3); }, 656, Bytes().u32(3)},
        {"reset bosses", [](OnlineManager& m) { return m.userResetBossMission(3); }, 657, Bytes().u32(3)},
        {"sweep bosses", [](OnlineManager& m) { return m.userAutoBossBattle(3); }, 658, Bytes().u32(3)},
        {"best missions", [](OnlineManager& m) { return m.userGetMaxMissionList(); }, 659, Bytes()},
        {"farm", [](OnlineManager& m) { return m.userGetVillaInfo(77); }, 660, Bytes().u32(77)},
        {"plant", [](OnlineManager& m) { return m.userPlant(5, 2); }, 661, Bytes().u32(5).u32(2)},
        // The first two arguments swap places.
        {"speed", [](OnlineManager& m) { return m.userSpeedPlant(5, 2, 9); }, 662, Bytes().u32(2).u32(5).u32(9)},
        {"harvest", [](OnlineManager& m) { return m.userHavestPlant(5, 2); }, 663, Bytes().u32(2).u32(5)},
        {"land", [](OnlineManager& m) { return m.userExpandLand(6); }, 664, Bytes().u32(6)},
        {"tree", [](OnlineManager& m) { return m.userShakeMoneyTree(10); }, 665, Bytes().u32(10)},
        {"dice", [](OnlineManager& m) { return m.userActivityDice(20); }, 666, Bytes().u32(20)},
        {"tower", [](OnlineManager& m) { return m.userGetTowerInfo(); }, 667, Bytes()},
        {"sweep tower", [](OnlineManager& m) { return m.userAutoTowerBattle(); }, 668, Bytes()},
        {"reset tower", [](OnlineManager& m) { return m.userResetTower(); }, 669, Bytes()},
        {"farm state", [](OnlineManager& m) { return m.userGetVillaState(); }, 676, Bytes()},
    };
    expectRequests(cases);
}

TEST_F(PlayerOnlineTest, TheMoneyTreeAndTheDiceHearOfAnErrorAfterItsTextAndChangeNothing) {
    std::vector<std::string> toasts;
    // The lambda holds a reference to the local toasts. Setting the presenter back to nullptr
    // before the test ends keeps a later toast from writing to a dead vector.
    DealErrorCode::setTipPresenter([&](std::string_view text) { toasts.emplace_back(text); });
    user->setGold(50);
    user->setyxb(50);
    user->setEnery(50);
    NoteLog notes({note::SHAKE_MONEY_TREE_NODE, note::ACTIVITY_DICE_NOTE});
    // The last argument is the error code. The bodies still carry amounts, such as 5 and 100, so
    // handling them as a success would move a balance away from 50.
    dispatch(cmd::SHAKE_MONEY_TREE, Bytes().u32(5).u32(100).u32(0), 10013);
    dispatch(cmd::ACTIVITY_DICE, Bytes().u32(5).u32(5).u32(5), 10049);
    DealErrorCode::setTipPresenter(nullptr);
    EXPECT_THAT(toasts, ElementsAre("黄金不足!", "不在活动时间!"));
    // The names stand alone here; after a success the same two notifications carry a payload, "str
    // 100" and "reply".
    EXPECT_THAT(notes.lines(), ElementsAre("SHAKE_MONEY_TREE_NODE", "ACTIVITY_DICE_NOTE"));
    EXPECT_EQ(user->getGold(), 50U);
    EXPECT_EQ(user->getyxb(), 50U);
    EXPECT_EQ(user->getEnery(), 50U);
}

TEST_F(PlayerOnlineTest, AShakeAndARollThatSucceedMoveTheCurrencies) {
    user->setGold(50);
    user->setyxb(50);
    user->setEnery(50);
    NoteLog notes({note::SHAKE_MONEY_TREE_NODE, note::ACTIVITY_DICE_NOTE});
    dispatch(cmd::SHAKE_MONEY_TREE, Bytes().u32(5).u32(100).u32(0));
    dispatch(cmd::ACTIVITY_DICE, Bytes().u32(7).u32(3).u32(20));
    // Gold: 50 - 5 for the shake - 3 for the roll = 42. Silver: 50 + 100 from the shake - 20 for
    // the roll = 130. Energy: 50 + 7 from the roll = 57.
    EXPECT_EQ(user->getGold(), 42U);
    EXPECT_EQ(user->getyxb(), 130U);
    EXPECT_EQ(user->getEnery(), 57U);
    EXPECT_THAT(notes.lines(), ElementsAre("SHAKE_MONEY_TREE_NODE str 100", "ACTIVITY_DICE_NOTE reply"));
}

TEST_F(PlayerOnlineTest, AHarvestAddsItsAmountByItsRewardType) {
    struct Case {
        uint32_t type;
        uint32_t silver, gold, power, nerve;
    };
    // Types 0, 2, 3 and 4 add the 10 to silver, gold, power and nerve. Types 1 and 5 leave these
    // balances alone, and experience stays at 100 in every row, although addItem() does grant
    // experience for type 1.
    const Case cases[] = {
        {0, 110, 100, 100, 100}, {1, 100, 100, 100, 100}, {2, 100, 110, 100, 100},
        {3, 100, 100, 110, 100}, {4, 100, 100, 100, 110}, {5, 100, 100, 100, 100},
    };
    for (const Case& test : cases) {
        user->setyxb(100);
        user->setGold(100);
        user->setPower(100);
        user->setNerveValue(100);
        hero->setExp(100);
        dispatch(cmd::HARVEST_PLANT, Bytes().u32(2).u32(test.type).u32(10));
        EXPECT_EQ(user->getyxb(), test.silver) << test.type;
        EXPECT_EQ(user->getGold(), test.gold) << test.type;
        EXPECT_EQ(user->getPower(), test.power) << test.type;
        EXPECT_EQ(user->getNerveValue(), test.nerve) << test.type;
        EXPECT_EQ(hero->getExp(), 100U) << test.type;
    }
}

TEST_F(PlayerOnlineTest, WorshipAndTheRankPrizeShowWhatTheyGave) {
    user->setyxb(100);
    user->setGold(10);
    user->setPower(0);
    NoteLog notes({note::WORSHIP_NOTE, note::ARENAPRIZE_NOTE});
    // Worship names silver spent, gold spent and power gained; the prize names silver and power
    // gained. Silver: 100 - 30 + 500 = 570. Gold: 10 - 2 = 8. Power: 0 + 15 + 8 = 23.
    dispatch(cmd::WORSHIP_TOP, Bytes().u32(30).u32(2).u32(15));
    dispatch(cmd::GET_ARENA_RANK_PRIZE, Bytes().u32(500).u32(8));
    EXPECT_EQ(user->getyxb(), 570U);
    EXPECT_EQ(user->getGold(), 8U);
    EXPECT_EQ(user->getPower(), 23U);
    // The prize tip puts power before silver, the reverse of the reply's order, with a bar between
    // them.
    EXPECT_THAT(game.tips, ElementsAre("内功值 X 15", "内功值 X 8|银两X 500"));
    EXPECT_THAT(notes.lines(), ElementsAre("WORSHIP_NOTE", "ARENAPRIZE_NOTE reply"));
}

namespace {

/// The arena opponents that the start reply handed on.
class OpponentLog : public engine::Object {
public:
    // Registers a pointer to this object, so the destructor has to take it out again, or a later
    // post would call a destroyed observer.
    OpponentLog() {
        engine::NotificationCenter::sharedInstance()->addObserver(note::ARENAFIGHT_NOTE, {this, &OpponentLog::heard});
    }
    ~OpponentLog() override { engine::NotificationCenter::sharedInstance()->removeAllObservers(this); }

    void heard(engine::Object* payload) {
        // The fields are copied, so the checks need no live payload. A failed ASSERT leaves just
        // this method; units then stays empty, and the size check in the test stops it there.
        const auto* opponent = dynamic_cast<ArenaOpponent*>(payload);
        ASSERT_NE(opponent, nullptr);
        units.push_back(opponent->unit);
        skills.push_back({opponent->skill1, opponent->skill2});
        users.push_back(opponent->userId);
    }

    std::vector<UnitBaseConf> units;
    std::vector<std::pair<int, int>> skills;
    std::vector<uint32_t> users;
};

uint32_t floatWord(float value) {
    uint32_t word = 0;
    // Copies the bits instead of converting the value: 1.5f becomes 0x3FC00000, not 1.
    std::memcpy(&word, &value, sizeof word);
    return word;
}

} // namespace

TEST_F(PlayerOnlineTest, AnArenaStartHandsOnTheOpponentsStatsSkillsAndUser) {
    engine::Retained<OpponentLog> heard = engine::make<OpponentLog>();
    Bytes body;
    // User 7 comes first and unit 2 second, so mixing up the two ids would show. The name fills 32
    // bytes, and level and life follow it.
    body.u32(7).u32(2).u32(0).text("过客", 32).u32(30).u32(1500);
    // Outer and inner attack and defence, crit, toughness, recovery, reduction, bonus and life steal.
    for (int i = 1; i <= 10; ++i) {
        // Gives 1.5 to 10.5, ten different values that a float holds exactly, so two swapped stats
        // would show.
        body.u32(floatWord(static_cast<float>(i) + 0.5f));
    }
    body.u32(100101).u32(100203).u32(0).zeros(32);
    dispatch(cmd::START_ARENA_BATTLE, body);
    ASSERT_EQ(heard->units.size(), 1U);
    const UnitBaseConf& unit = heard->units[0];
    EXPECT_EQ(unit.id, 2U);
    EXPECT_EQ(unit.name, "过客");
    EXPECT_EQ(unit.level, 30);
    EXPECT_EQ(unit.maxHp, 1500);
    const float stats[] = {unit.outAttack, unit.outDefence, unit.inAttack,   unit.inDefence, unit.crit,
                           unit.toughness, unit.recoverHp,  unit.reduceHurt, unit.addHurt,   unit.suckHp};
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(stats[i], static_cast<float>(i + 1) + 0.5f) << i;
    }
    EXPECT_EQ(heard->skills[0], (std::pair<int, int>{100101, 100203}));
    EXPECT_EQ(heard->users[0], 7U);
}

TEST_F(PlayerOnlineTest, FarmAndTowerRepliesPostTheirPayloads) {
    user->setGold(10);
    user->setyxb(100);
    NoteLog notes({note::SPEED_PLANT_NOTE, note::LAND_EXPAND_SUCCESS_NOTE, note::GET_VILLA_STATE,
                   note::RESET_TOWER_INFO_NOTE, note::RESET_BOSS_MISSION_NOTE, note::GET_BOSS_MISSION_NOTE});
    dispatch(cmd::SPEED_PLANT, Bytes().u32(4).u32(3));
    dispatch(cmd::EXPAND_LAND, Bytes().u32(6).u32(40));
    dispatch(cmd::GET_VILLA_STATE, Bytes().u32(1));
    dispatch(cmd::RESET_TOWER, Bytes());
    dispatch(cmd::RESET_BOSS_MISSION, Bytes().u32(5));
    dispatch(cmd::GET_BOSS_MISSION_INFO, Bytes().u32(0).i32(0));
    // Gold: 10 - 3 for the speed-up - 5 for the boss reset = 2. Silver: 100 - 40 for the land =
    // 60. The first words of those plant and land replies, 4 and 6, go into the notifications
    // instead.
    EXPECT_EQ(user->getGold(), 2U);
    EXPECT_EQ(user->getyxb(), 60U);
    EXPECT_THAT(notes.lines(),
                ElementsAre("SPEED_PLANT_NOTE str 4", "LAND_EXPAND_SUCCESS_NOTE str 6", "GET_VILLA_STATE int 1",
                            "RESET_TOWER_INFO_NOTE", "RESET_BOSS_MISSION_NOTE", "GET_BOSS_MISSION_NOTE reply"));
}
