/*
 * Drives the town map panel with taps and frame steps, then checks where the marker stands, which
 * town the user data names and what was sent on the fixture's line. Every test opens the panel
 * through the same helper and taps a button by name. A journey changes the user data with the tap
 * but sends its request some frames later, so the tests look at the two moments apart.
 */
#include "Community/Map/PnlMap.h"
#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/Director.h"
#include "GameManager.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

namespace {

constexpr uint16_t kTownAction = 504;
constexpr uint32_t kChangeTown = 3;
constexpr int kSecondTown = 2;

class WorldMap : public RoadTest {
protected:
    // The marker is the head of the hero's profession; a fresh player has none yet.
    WorldMap() { UserData::sharedInstance()->getHero()->setRoleId(1); }

    PnlMap* open() {
        PnlMap* map = PnlMap::open(m_town);
        EXPECT_NE(map, nullptr);
        if (map) {
            m_town->addChild(map, 129);
        }
        Stage::frames(1);
        return map;
    }

    /// Gives the hero the experience of a level, at least.
    static void reachLevel(int level) {
        // The level's full figure goes on top of whatever the hero already has, which is why the
        // result is a lower bound. A hero already at the level gets nothing.
        UserData* user = UserData::sharedInstance();
        const uint64_t needed = GameData::getLVExp(level);
        if (user->getLV() < level) {
            user->addExp(needed);
        }
    }
};

TEST_F(WorldMap, TheMarkerStandsAboveTheHerosTownAndTheCurrentTownOnlyCloses) {
    PnlMap* map = open();
    const engine::Node* marker = screen::named(PnlMap::kMarkerName, map);
    ASSERT_NE(marker, nullptr);
    const engine::Node* town = screen::named("BtnTaoHua", map)->getParent();
    EXPECT_EQ(marker->getPosition(), town->getPosition() + engine::Point(0, PnlMap::kMarkerRise));

    // The tap takes the panel off its parent, which may drop the last other reference; this one
    // keeps the parent check on a live object.
    engine::Retained<PnlMap> held(map);
    screen::tapNamed("BtnTaoHua", map);
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(WorldMap, ATownAboveTheHerosLevelKeepsTheMarkerWhereItIs) {
    const CommunitymapConf_t* second = GameData::getCmdMapConf(kSecondTown);
    ASSERT_NE(second, nullptr);
    // If the second town asked for no more than the present level, the tap would be a valid
    // journey and the test would prove nothing.
    ASSERT_GT(second->needLevel, UserData::sharedInstance()->getLV());
    PnlMap* map = open();
    const engine::Node* marker = screen::named(PnlMap::kMarkerName, map);
    const engine::Point before = marker->getPosition();
    screen::tapNamed("BtnDaLi", map);
    Stage::frames(5);
    EXPECT_EQ(marker->getPosition(), before);
    EXPECT_EQ(UserData::sharedInstance()->communityId, 1);
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(WorldMap, AReachedTownIsTravelledToAndTheServerHearsOfItOnArrival) {
    reachLevel(GameData::getCmdMapConf(kSecondTown)->needLevel);
    PnlMap* map = open();
    // What the level-up asked for is not the map's.
    m_line.sent.clear();
    screen::tapNamed("BtnDaLi", map);
    // The town changes at once; the request waits for the marker.
    EXPECT_EQ(UserData::sharedInstance()->communityId, kSecondTown);
    EXPECT_TRUE(m_line.sent.empty());
    EXPECT_FALSE(screen::named<engine::Button>("BtnTaoHua", map)->isEnabled());
    // Stops at the first request, so the length of the journey is not fixed here; after 600 frames
    // the assertion below fails instead of the loop running on.
    for (int i = 0; i < 600 && m_line.sent.empty(); ++i) {
        Stage::frames(1);
    }
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kTownAction}));
    EXPECT_EQ(m_line.sent[0].words[0], kChangeTown);
    EXPECT_EQ(m_line.sent[0].words[1], static_cast<uint32_t>(kSecondTown));
}

TEST_F(WorldMap, ATownChangeThatCannotBeSentGivesTheButtonsBack) {
    reachLevel(GameData::getCmdMapConf(kSecondTown)->needLevel);
    engine::Retained<PnlMap> map(open());
    m_line.sent.clear();
    // Cut before the tap, so the request fails when the marker arrives. The buttons are off during
    // the journey, and their return ends the loop below.
    m_line.connected = false;
    screen::tapNamed("BtnDaLi", map);
    auto* taoHua = screen::named<engine::Button>("BtnTaoHua", map);
    ASSERT_NE(taoHua, nullptr);
    EXPECT_FALSE(taoHua->isEnabled());
    for (int i = 0; i < 600 && !taoHua->isEnabled(); ++i) {
        Stage::frames(1);
    }
    EXPECT_TRUE(taoHua->isEnabled());
    EXPECT_TRUE(screen::named<engine::Button>("BtnReturn", map)->isEnabled());
    EXPECT_TRUE(m_line.sent.empty());
}

} // namespace
