/*
 * Checks how the node of the server start event turns game events into bits. The event's day
 * decides which target an event can reach, so a test sets the day, which also clears the targets,
 * calls the handler and compares the whole word of bits. Recruits and aptitude go into a second
 * word of flags that does not look at the day. The hero's level needs a longer level table than
 * the shipped one, so the fixture builds one and puts it in the place of the global table.
 */
#include "Community/StartServer/ServerStartJudgeNode.h"
#include "Config/LVConf.h"
#include "Engine/Core/FileUtils.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "TownFixtures.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr uint32_t T1 = ServerStartJudgeNode::kTarget1;
constexpr uint32_t T2 = ServerStartJudgeNode::kTarget2;
constexpr uint32_t T3 = ServerStartJudgeNode::kTarget3;

class ServerStartJudge : public testing::Test {
protected:
    ServerStartJudge() {
        m_judge = ServerStartJudgeNode::create();
        // The event's levels lie beyond the shipped sample table: a table of 60 levels, 1000 experience each.
        std::string rows = "<LEVEL_CONFIG>";
        for (int level = 1; level <= 60; ++level) {
            rows += "<LEVEL LV=\"" + std::to_string(level) + "\" EXP=\"1000\"/>";
        }
        m_tables.write("config/level_config.xml", rows + "</LEVEL_CONFIG>");
        // The table is loaded by a path below the asset root, so the root points at the temporary
        // folder for this one load and then goes back.
        FileUtils::sharedInstance()->setAssetRoot(m_tables.path());
        m_levels.loadFromFile("config/level_config.xml");
        FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        m_shipped = GameData::pLVConf;
        GameData::pLVConf = &m_levels;
    }
    // The global pointer leads to a member of this fixture, so it goes back to the shipped table
    // before m_levels is destroyed.
    ~ServerStartJudge() override { GameData::pLVConf = m_shipped; }

    static UserDataEx* extra() { return UserDataEx::shareInstance(); }
    static void onDay(int day) {
        extra()->serverStartDay = day;
        // Handlers add bits to those already there, so each day starts from none.
        extra()->serverStartTargets = 0;
    }
    static void setLevel(int level) {
        HeroData* hero = UserData::sharedInstance()->getHero();
        hero->setExp(GameData::getLVExp(level));
        // If the table's experience does not give the level, a search from 0 finds one that does.
        // Steps of 100 cannot jump over a level of 1000, and 60 levels end at 60000, well before
        // the limit. A level not found goes unreported, so the caller asserts it.
        for (uint64_t exp = 0; hero->getLV() != level && exp < 100000; exp += 100) {
            hero->setExp(exp);
        }
    }

    // Declared first, so the player and tables exist before the judge and outlast it.
    TownWorld m_world;
    TempFolder m_tables;
    LVConf m_levels;
    LVConf* m_shipped = nullptr;
    Retained<ServerStartJudgeNode> m_judge;
};

TEST_F(ServerStartJudge, TheHeroLevelReachesTheTargetOfItsDayOnly) {
    struct Case {
        int day;
        int level;
        uint32_t bits;
    };
    // Day 1 turns between 19 and 20, day 7 between 39 and 40. Level 60 on days 4, 6 and 8 shows
    // that no level counts there.
    const Case cases[] = {
        {1, 20, T1}, {1, 19, 0}, {2, 30, T1}, {3, 35, T1}, {4, 60, 0},
        {5, 38, T1}, {6, 60, 0}, {7, 40, T3}, {7, 39, 0},  {8, 60, 0},
    };
    for (const Case& c : cases) {
        onDay(c.day);
        setLevel(c.level);
        ASSERT_EQ(UserData::sharedInstance()->getHero()->getLV(), c.level);
        m_judge->onLvChange(nullptr);
        EXPECT_EQ(extra()->serverStartTargets, c.bits) << "day " << c.day << " level " << c.level;
    }
}

TEST_F(ServerStartJudge, StrengthenTiersCountTenLevelsEachFromOne) {
    struct Case {
        int day;
        int level;
        uint32_t bits;
    };
    // Levels 1 to 10 are the first tier and 11 to 20 the second, so 10 is not enough on day 1 but
    // 11 is. Days 2 and 3 ask one tier more each: 21, then 31.
    const Case cases[] = {
        {1, 10, 0}, {1, 11, T2}, {2, 11, 0}, {2, 21, T2}, {3, 30, 0}, {3, 31, T2}, {4, 99, 0},
    };
    for (const Case& c : cases) {
        onDay(c.day);
        m_judge->equipmentLvChange(c.level);
        EXPECT_EQ(extra()->serverStartTargets, c.bits) << "day " << c.day << " level " << c.level;
    }
}

TEST_F(ServerStartJudge, StagesElitesGoldFriendsAndSeatsCountOnTheirDays) {
    onDay(1);
    // The handler for ordinary stages takes no number and reads this field, so it is set before
    // each call; the elite handler is given its stage.
    extra()->lastWonMission = 10001;
    m_judge->maxMissionChange();
    EXPECT_EQ(extra()->serverStartTargets, T3);

    onDay(6);
    extra()->lastWonMission = 42;
    m_judge->maxMissionChange();
    EXPECT_EQ(extra()->serverStartTargets, 0u);
    extra()->lastWonMission = 43;
    m_judge->maxMissionChange();
    EXPECT_EQ(extra()->serverStartTargets, T1);

    onDay(2);
    m_judge->maxEliteMissionChange(10001);
    EXPECT_EQ(extra()->serverStartTargets, T3);
    onDay(4);
    m_judge->maxEliteMissionChange(10003);
    EXPECT_EQ(extra()->serverStartTargets, 0u);
    // Both bits are checked together: the later event must keep what the earlier one set.
    m_judge->maxEliteMissionChange(10004);
    m_judge->friendAdd();
    EXPECT_EQ(extra()->serverStartTargets, T1 | T2);

    onDay(7);
    UserData::sharedInstance()->rechargeTotal = 200;
    m_judge->onSpendGold(nullptr);
    EXPECT_EQ(extra()->serverStartTargets, T1);

    onDay(3);
    m_judge->onPartnerOnPlay(nullptr);
    EXPECT_EQ(extra()->serverStartTargets, T3);
}

TEST_F(ServerStartJudge, APartnerCountsInWhicheverSeatHeSits) {
    // A lone partner in the second or third seat, as after the first seat was emptied.
    for (const int seat : {2, 3, 6}) {
        UserData* user = UserData::sharedInstance();
        // Only the seat under test is filled, so no other partner can earn the bit.
        user->battlePartners().clear();
        auto* partner = make<PartnerData>();
        partner->setExp(GameData::getLVExp(20));
        ASSERT_EQ(partner->getLV(), 20);
        user->battlePartners()[seat] = partner;
        onDay(4);
        m_judge->partnerExpChange();
        EXPECT_EQ(extra()->serverStartTargets, T3) << "seat " << seat;
    }
}

TEST_F(ServerStartJudge, RecruitsSetTheirOwnBitsOnAnyDayAndOtherCardsNothing) {
    onDay(0);
    for (const int card : {60053, 60047, 12345}) {
        m_judge->partnerEnlist(card);
    }
    // The first two cards bring 16 and 2 between them and 12345 brings nothing. The double bonus
    // stays shut until the other three cards have come too.
    EXPECT_EQ(extra()->serverStartFlags, 16u | 2u);
    EXPECT_FALSE(extra()->hasOpenDoubleBonus());
    for (const int card : {60049, 60048, 60051}) {
        m_judge->partnerEnlist(card);
    }
    EXPECT_TRUE(extra()->hasOpenDoubleBonus());
}

TEST_F(ServerStartJudge, AHigherAptitudeReplacesOnlyItsByte) {
    // The aptitude sits in bits 16 to 23. From 0x01020100, aptitude 1 is below the stored 2 and
    // changes nothing, while 4 gives 0x01040100 with its neighbours untouched.
    extra()->serverStartFlags = 0x01000000u | (2u << 16) | 0x0100u;
    m_judge->partnerAptitudeChange(1);
    EXPECT_EQ(extra()->serverStartFlags, 0x01000000u | (2u << 16) | 0x0100u);
    m_judge->partnerAptitudeChange(4);
    EXPECT_EQ(extra()->serverStartFlags, 0x01000000u | (4u << 16) | 0x0100u);
}

TEST_F(ServerStartJudge, WithoutATownNothingIsJudged) {
    // The fixture has created a judge, yet none counts as running: a node that merely exists is
    // not handed out.
    EXPECT_EQ(ServerStartJudgeNode::running(), nullptr);
}

} // namespace
