/*
 * Plays the town map: who stands on it, where the hero may walk, whom he talks to, and how other
 * players, the follower and the robot walkers behave. Input comes as taps on screen points, direct
 * calls or posted notifications; the results are read from the figures' targets and positions and
 * from the recording hub. Some tests play frames until the hero stands, while others call the
 * update methods with a time of 0 to look at one decision without movement. Dialogs and battles
 * are replaced by callbacks that only note the call.
 */
#include "Community/Arena/ArenaLaunch.h"
#include "Community/CmtHero.h"
#include "Community/CmtHeroInfo.h"
#include "Community/CmtMap.h"
#include "Community/CmtNpc.h"
#include "Community/CmtPartner.h"
#include "Community/CmtPlayersData.h"
#include "Config/CommunitymapConf.h"
#include "Config/GameData.h"
#include "Config/UnitBaseConf.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/ArenaOpponent.h"
#include "Player/UserData.h"
#include "tests/support/Screen.h"
#include "tests/town/TownFixture.h"

#include <gmock/gmock.h>

using engine::Point;

namespace {

constexpr int kConstable = 101;
constexpr int kStagePortal = 100;
constexpr int kWorldPortal = 199;
constexpr int kSwordsman = 1;

/// Counts the posts of one notification.
class NoteCounter : public engine::Object {
public:
    // The center is given this object's address, so a counter has to stay where it was made.
    explicit NoteCounter(std::string_view name) {
        engine::NotificationCenter::sharedInstance()->addObserver(name, {this, &NoteCounter::heard});
    }
    // Counters live on a test's stack while the center is shared, so each signs off as it goes.
    ~NoteCounter() override { engine::NotificationCenter::sharedInstance()->removeAllObservers(this); }
    void heard() { ++count; }
    int count = 0;
};

} // namespace

TEST_F(TownTest, TheTownShowsItsPeopleBothPortalsTheHeroAndHisFollower) {
    ASSERT_NE(openTown(), nullptr);
    EXPECT_FLOAT_EQ(m_map->getMapWidth(), 2560);
    ASSERT_NE(m_map->npc(kConstable), nullptr);
    EXPECT_EQ(m_map->npc(kConstable)->getPosition(), (Point{420, 180}));
    ASSERT_NE(m_map->getHero(), nullptr);
    EXPECT_EQ(m_map->getHero()->getPosition(), (Point{200, 200}));
    ASSERT_NE(m_map->getFollower(), nullptr);
    // The offset keeps the follower's tag apart from a figure tagged with the user id itself.
    EXPECT_EQ(m_map->getFollower()->getTag(), static_cast<int>(kOwnId) + CmtMap::kFollowerTagOffset);
    EXPECT_NE(m_map->getMapNode()->getChildByTag(kStagePortal), nullptr);
    EXPECT_NE(m_map->getMapNode()->getChildByTag(kWorldPortal), nullptr);
    EXPECT_THAT(m_log.problems(), testing::IsEmpty());
}

TEST_F(TownTest, OnlyTapsInsideTheWalkableBandWalk) {
    openTown();
    const float width = m_map->getMapWidth();
    struct Case {
        Point at;
        bool walks;
    };
    // The limits themselves still count: x from 100 to the width less 100, y up to 300. A tenth of
    // a point beyond is refused.
    for (const Case& tap : {Case{{100, 150}, true}, Case{{99.9f, 150}, false}, Case{{width - 100, 150}, true},
                            Case{{width - 99.9f, 150}, false}, Case{{600, 300}, true}, Case{{600, 300.1f}, false}}) {
        CmtHero* hero = m_map->getHero();
        hero->playstand();
        const Point before = hero->getTarget();
        m_map->heroGo(tap.at);
        EXPECT_EQ(hero->getTarget() == tap.at, tap.walks) << tap.at.x << "," << tap.at.y;
        if (!tap.walks) {
            // A refused tap leaves the former target alone; it is not moved to the nearest point
            // allowed.
            EXPECT_EQ(hero->getTarget(), before);
        }
    }
}

TEST_F(TownTest, ATapOnTheGroundWalksTheHeroThereAndTheCameraFollows) {
    openTown();
    screen::tap(onScreen({900, 150}));
    EXPECT_EQ(m_map->getHero()->getTarget(), (Point{900, 150}));
    EXPECT_NE(m_map->getMapNode()->getChildByTag(CmtMap::kClickMarkerTag), nullptr);
    walkUntilStanding();
    EXPECT_EQ(m_map->getHero()->getPosition(), (Point{900, 150}));
    // The hero is held in the middle of the window; the camera follows one frame behind.
    Stage::frames(1);
    // 480 is the middle of the 960 wide window.
    EXPECT_NEAR(onScreen(m_map->getHero()->getPosition()).x, 480, 0.5f);
}

TEST_F(TownTest, AWalkerSnapsOntoATargetWithinOneStepAndGreetsHisNpcOnce) {
    openTown();
    NoteCounter greetings(note::CHAT_NPC_MSG);
    CmtHero* hero = m_map->getHero();
    // Unlike a tap, a direct order above the street is accepted and its height cut from 400 to
    // 300.
    EXPECT_TRUE(hero->runing({205, 400}, nullptr));
    EXPECT_EQ(hero->getTarget(), (Point{205, 300}));

    auto* npc = engine::make<engine::Node>();
    // From (200, 200) the target is 7 across and 3 up, about 7.6 away. That is within one step, so
    // no walk begins and the answer is false.
    EXPECT_FALSE(hero->runing({207, 203}, npc));
    // No time passes, so reaching the target exactly shows a snap and not a walk.
    hero->updateHero(0);
    EXPECT_EQ(hero->getPosition(), (Point{207, 203}));
    EXPECT_EQ(hero->getState(), CmtHero::kStateStand);
    // A second update must not greet again, so the count stays at 1.
    hero->updateHero(0);
    EXPECT_EQ(greetings.count, 1);
}

TEST_F(TownTest, ATapOnAnNpcWalksBelowHimAndOpensHisDialogOnArrival) {
    openTown();
    std::vector<int> asked;
    CmtMap::setNpcDialogBuilder([&asked](int npcId, const auto&) {
        asked.push_back(npcId);
        return engine::Node::create();
    });
    const size_t hubChildren = m_town->getChildrenCount();
    // The tap lands on the constable's figure, not on his position at (420, 180). The hero is sent
    // 50 below that position, to y 130.
    screen::tap(onScreen({420, 200}));
    EXPECT_EQ(m_map->getHero()->getTarget(), (Point{420, 130}));
    // Nothing is asked for at the tap; the dialog belongs to the arrival.
    EXPECT_TRUE(asked.empty());
    walkUntilStanding();
    EXPECT_THAT(asked, testing::ElementsAre(kConstable));
    EXPECT_EQ(m_town->getChildrenCount(), hubChildren + 1);
}

TEST_F(TownTest, AnNpcCloserThanSixtyIsTalkedToAtOnce) {
    openTown();
    int talks = 0;
    CmtMap::setNpcDialogBuilder([&talks](int, const auto&) {
        ++talks;
        // No dialog is needed here, since only the calls are counted.
        return nullptr;
    });
    CmtHero* hero = m_map->getHero();
    hero->setPosition(420 - 59, 180);
    m_map->onCallNpcID(kConstable);
    EXPECT_EQ(talks, 1);

    // At 59 he talks on the spot, but exactly 60 is already too far: the count stays at 1 and he
    // gets a target instead.
    hero->setPosition(420 - 60, 180);
    m_map->onCallNpcID(kConstable);
    EXPECT_EQ(talks, 1);
    EXPECT_EQ(hero->getTarget(), (Point{420, 130}));
}

TEST_F(TownTest, ThePortalsOpenTheStageListAndTheWorldMap) {
    openTown();
    const float width = m_map->getMapWidth();
    CmtHero* hero = m_map->getHero();
    hero->setPosition(width - 150, 210);
    m_map->onCallNpcID(kStagePortal);
    hero->setPosition(width - 200, 350);
    m_map->onCallNpcID(kWorldPortal);
    EXPECT_THAT(m_town->opened, testing::ElementsAre(315u, 254u));

    // A tap on the stage portal's touch area walks there, and arriving opens the list again.
    m_map->getHero()->setPosition(1500, 150);
    // The hero was moved by hand and the camera trails him by a frame, so it must catch up before
    // a map point is turned into a screen point.
    Stage::frames(1);
    screen::tap(onScreen({width - 150, 150}));
    EXPECT_EQ(hero->getTarget(), (Point{width - 150, 160}));
    // The way from x 1500 to 2410 is 910 long, so more frames are allowed than the usual 600.
    walkUntilStanding(1000);
    EXPECT_THAT(m_town->opened, testing::ElementsAre(315u, 254u, 315u));
}

TEST_F(TownTest, NoMerchantsSignReachesTheHubsSecondRowOfButtons) {
    // The second row stands 140 below the top of the screen; the lowest screens are 640 high, and the street does not
    // move up or down, so a sign that clears the row there clears it everywhere.
    engine::Sprite* button = engine::Sprite::create("PnlCommunityResource/daily_btn.png");
    ASSERT_NE(button, nullptr);
    // The buttons are centred on their row, so half the height comes off: a button 80 high would
    // put the limit at 640 - 140 - 40 = 460.
    const float rowBottom = 640 - 140 - button->getContentSize().height / 2;
    int signs = 0;
    for (unsigned town = 1; town <= 5; ++town) {
        ASSERT_NE(openTown(town), nullptr) << town;
        for (const int id : GameData::getCmdMapConf(town)->npcs) {
            CmtNpc* npc = m_map->npc(id);
            for (const int32_t tag : {CmtNpc::kShopTag, CmtNpc::kSecretShopTag}) {
                // An id in the table may have no figure on the map, and most figures need not
                // carry a sign; both are passed over.
                engine::Node* sign = npc ? npc->getChildByTag(tag) : nullptr;
                if (sign) {
                    ++signs;
                    EXPECT_LT(sign->convertToWorldSpace({0, sign->getContentSize().height}).y, rowBottom) << id;
                }
            }
        }
        // openTown adds a map without taking the last one away, so each town is cleared before the
        // next.
        m_map->removeFromParent();
    }
    // Without this count the test would also pass if no sign were found at all.
    EXPECT_EQ(signs, 2);
}

TEST_F(TownTest, OtherPlayersAreKeptByUserIdApartFromNpcsOfTheSameNumber) {
    openTown();
    CmtPlayersData* players = CmtPlayersData::sharedInstance();
    // The visitor's user id is 101 on purpose, the same number as the constable's.
    players->setplayer(kConstable, "过客", kSwordsman, 0, CmtPlayersData::kActionEnter, 800, 150);
    m_map->updateOtherHeros(0);
    CmtHero* visitor = m_map->otherHero(kConstable);
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(visitor->getTag(), kConstable);
    // The two figures are of different classes, so they are compared through their common base.
    EXPECT_NE(static_cast<engine::Node*>(m_map->npc(kConstable)), static_cast<engine::Node*>(visitor));

    // Tapping the player opens the popup for him, not for the NPC of the same number.
    engine::postNotification(note::oncmtmapheroclick, engine::Integer::create(kConstable));
    auto* popup = m_town->getChildByTag<CmtHeroInfo>(CmtMap::kPlayerPopupTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getUser_id(), static_cast<unsigned>(kConstable));
    EXPECT_EQ(popup->getNick(), "过客");
    // A click that names nobody opens nothing: the hub still holds just the map and the one popup.
    engine::postNotification(note::oncmtmapheroclick, engine::Integer::create(engine::kNoTag));
    EXPECT_EQ(m_town->getChildrenCount(), 2u);

    // Talking to NPC 101 still talks to the NPC.
    int talks = 0;
    CmtMap::setNpcDialogBuilder([&talks](int, const auto&) {
        ++talks;
        return nullptr;
    });
    // Ten away from the NPC, close enough to talk without walking.
    m_map->getHero()->setPosition(420, 190);
    m_map->onCallNpcID(kConstable);
    EXPECT_EQ(talks, 1);

    // The player leaving takes his figure away and leaves the NPC standing.
    players->setplayer(kConstable, "", 0, 0, CmtPlayersData::kActionLeave, 0, 0);
    EXPECT_EQ(m_map->otherHero(kConstable), nullptr);
    EXPECT_NE(m_map->npc(kConstable), nullptr);
    EXPECT_EQ(m_map->npc(kConstable)->getParent(), m_map->getMapNode());
}

TEST_F(TownTest, AnotherPlayerWalksOnlyWhenReportedMoreThanFiftyAway) {
    openTown();
    CmtPlayersData* players = CmtPlayersData::sharedInstance();
    players->setplayer(7, "甲", kSwordsman, 2, CmtPlayersData::kActionEnter, 600, 150);
    // A player reported at (0, 0) gets no figure.
    players->setplayer(8, "乙", kSwordsman, 0, CmtPlayersData::kActionEnter, 0, 0);
    m_map->updateOtherHeros(0);
    EXPECT_EQ(m_map->otherHero(8), nullptr);
    CmtHero* walker = m_map->otherHero(7);
    ASSERT_NE(walker, nullptr);

    // The figure stands at 600. A report of 650 is exactly 50 away and is ignored, while 651 makes
    // it walk. Small differences therefore do not make it twitch.
    players->setplayer(7, "甲", kSwordsman, 2, CmtPlayersData::kActionMove, 650, 150);
    m_map->updateOtherHeros(0);
    EXPECT_EQ(walker->getTarget(), (Point{600, 150}));
    players->setplayer(7, "甲", kSwordsman, 2, CmtPlayersData::kActionMove, 651, 150);
    m_map->updateOtherHeros(0);
    EXPECT_EQ(walker->getTarget(), (Point{651, 150}));
    Stage::frames(10);
    EXPECT_GT(walker->getPositionX(), 600);
}

TEST_F(TownTest, HidingPlayersHidesOthersButNeverTheHeroOrHisFollower) {
    openTown();
    CmtPlayersData::sharedInstance()->setplayer(7, "甲", kSwordsman, 0, CmtPlayersData::kActionEnter, 600, 150);
    m_map->updateOtherHeros(0);
    UserData::sharedInstance()->hidePlayers = true;
    // The flag alone changes nothing on the map; the notification makes it read the flag again.
    engine::postNotification(note::CHANGEHIDDENPLAYER_NOTE);
    EXPECT_FALSE(m_map->otherHero(7)->isVisible());
    EXPECT_TRUE(m_map->getHero()->isVisible());
    EXPECT_TRUE(m_map->getFollower()->isVisible());

    // A player who arrives while players are hidden comes hidden.
    CmtPlayersData::sharedInstance()->setplayer(9, "丙", kSwordsman, 0, CmtPlayersData::kActionEnter, 700, 150);
    m_map->updateOtherHeros(0);
    EXPECT_FALSE(m_map->otherHero(9)->isVisible());
}

TEST_F(TownTest, AFollowerStandsWithinAHundredOfHisLeaderAndRunsBeyond) {
    openTown();
    CmtPartner* follower = m_map->getFollower();
    CmtHero* hero = m_map->getHero();
    follower->setPosition(hero->getPositionX() - 100, hero->getPositionY());
    // Takes over where the leader is; updatePartner then compares the distance. The leader does
    // not move afterwards, so the second check needs no new call.
    follower->updateTarPos(0);
    follower->updatePartner(0);
    EXPECT_EQ(follower->getState(), 1);
    // Exactly 100 still lets him stand in state 1, and a tenth more puts him into state 2,
    // running.
    follower->setPosition(hero->getPositionX() - 100.1f, hero->getPositionY());
    follower->updatePartner(0);
    EXPECT_EQ(follower->getState(), 2);
}

TEST_F(TownTest, OneDuelRequestStartsOneBattleAndTheArenasOwnRepliesStartNone) {
    openTown();
    int battles = 0;
    ArenaLaunch::setStarter([&battles](const UnitBaseConf& opponent, int skill1, int, int opponentId) {
        ++battles;
        EXPECT_EQ(opponent.kind, 8);
        EXPECT_EQ(opponent.level, 30);
        EXPECT_EQ(skill1, 100101);
        EXPECT_EQ(opponentId, 7);
    });
    engine::Retained<ArenaOpponent> payload = engine::make<ArenaOpponent>();
    payload->userId = 7;
    payload->unit.id = kSwordsman;
    payload->unit.level = 30;
    payload->skill1 = 100101;

    // The same notification also answers the arena's own requests, so without a duel asked for on
    // the map it must start nothing.
    engine::postNotification(note::ARENAFIGHT_NOTE, payload.get());
    EXPECT_EQ(battles, 0);

    m_map->getHero()->setPosition(640, 120);
    // Asks for a duel with user 7 and so opens the way for one reply. The first post uses it up
    // and the second finds no request waiting.
    m_map->test(7);
    engine::postNotification(note::ARENAFIGHT_NOTE, payload.get());
    engine::postNotification(note::ARENAFIGHT_NOTE, payload.get());
    EXPECT_EQ(battles, 1);
    // The hero's place is saved when the battle starts, so that a town opened later can put him
    // back there.
    EXPECT_EQ(GameManager::sharedInstance()->getCommunityPos(), (Point{640, 120}));
}

TEST_F(TownTest, ASavedPositionWinsOverTheStartAndIsUsedOnce) {
    // Saved before the town opens, because the map reads it while it is built. Reading also sets
    // it back to zero, so the next town begins at its own start.
    GameManager::sharedInstance()->setCommunityPos({900, 120});
    openTown();
    EXPECT_EQ(m_map->getHero()->getPosition(), (Point{900, 120}));
    EXPECT_EQ(GameManager::sharedInstance()->getCommunityPos(), (Point{0, 0}));
}

TEST_F(TownTest, RobotWalkersComeThreeToSevenAndHideWithThePlayers) {
    openTown();
    // Set before the robots are made, so they have to come hidden without any notification.
    UserData::sharedInstance()->hidePlayers = true;
    m_map->createRobbet();
    const size_t robots = m_map->robots().size();
    EXPECT_GE(robots, 3u);
    EXPECT_LE(robots, 7u);
    for (const auto& robot : m_map->robots()) {
        EXPECT_FALSE(robot->isVisible());
        EXPECT_LT(robot->getPositionX(), m_map->getMapWidth() - 300);
        EXPECT_LT(robot->getPositionY(), 300);
    }
    UserData::sharedInstance()->hidePlayers = false;
    engine::postNotification(note::CHANGEHIDDENPLAYER_NOTE);
    for (const auto& robot : m_map->robots()) {
        EXPECT_TRUE(robot->isVisible());
    }
    // Over many seconds some of them set off.
    for (int second = 0; second < 30; ++second) {
        m_map->updateRobbet(1);
    }
    int walking = 0;
    for (const auto& robot : m_map->robots()) {
        // No frames are played here, so a robot that has set off shows it by a target other than
        // its position. Each such robot adds one.
        walking += robot->getTarget() != robot->getPosition();
    }
    EXPECT_GT(walking, 0);
}

TEST_F(TownTest, MapPiecesAreLaidSideBySideOverlappingByTwo) {
    // The pieces are looked up by frame name, so their sheet has to be in the cache first.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("action/hero_1_stay_a.plist");
    auto* parent = engine::Node::create();
    float width = 0;
    CmtMap::createMap({"hero_1_0001.png", "hero_1_0002.png", "hero_1_0003.png"}, width, parent);
    ASSERT_EQ(parent->getChildrenCount(), 3u);
    const float piece = parent->getChildren()[0]->getContentSize().width;
    EXPECT_FLOAT_EQ(parent->getChildren()[1]->getPositionX(), piece - 2);
    // Three pieces meet at two seams and lose 2 at each. Pieces 100 wide would stand at 0, 98 and
    // 196 and end at 296.
    EXPECT_FLOAT_EQ(width, 3 * piece - 4);
}
