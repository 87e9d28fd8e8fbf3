/*
 * Drives the town's player list end to end, from a reply packed as a network frame to the heroes
 * standing on the map, and the hero's own position back out to the connection. The fixture puts a
 * recording transport behind the online manager, so a test feeds frames in through the session's
 * dispatcher and reads what was sent from plain lists. The player store is a singleton shared by
 * both kinds of test here: one calls it directly, the others reach it only through received
 * frames.
 */
#include "Community/CmtHero.h"
#include "Community/CmtMap.h"
#include "Community/CmtPlayersData.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "GameSession.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/PositionMessages.h"
#include "Network/Protocol/ProtoHead.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "tests/town/TownFixture.h"

#include <gmock/gmock.h>

using engine::Point;

namespace {

/// The connection, as the list of commands and position reports written to it.
class PositionLine : public OnlineTransport {
public:
    bool isOnlineConnected() const override { return true; }
    // The body is recognised by its dynamic type and not by the command number, so a command
    // without a position is still counted. Positions and actions grow together and share their
    // indexes.
    int sendDataToOnline(int, uint16_t cmd, const Cmessage* message, uint32_t) override {
        if (const auto* report = dynamic_cast<const cli_user_action_in*>(message)) {
            positions.push_back({report->x, report->y});
            actions.push_back(report->action);
        }
        commands.push_back(cmd);
        return 1;
    }
    void disConnectOnline() override {}

    std::vector<uint16_t> commands;
    std::vector<Point> positions;
    std::vector<uint32_t> actions;
};

/// Hears the removals of players, with the id each carried.
class Removals : public engine::Object {
public:
    Removals() {
        engine::NotificationCenter::sharedInstance()->addObserver(note::CMTMAP_REMOVEPLAYER_NOTE,
                                                                  {this, &Removals::heard});
    }
    // The centre holds a plain pointer to this object, so the registration has to end before the
    // object does; a later removal would otherwise call into freed memory.
    ~Removals() override { engine::NotificationCenter::sharedInstance()->removeAllObservers(this); }
    void heard(engine::Object* id) { ids.push_back(dynamic_cast<engine::String*>(id)->getText()); }
    std::vector<std::string> ids;
};

user_pos_info_t walker(uint32_t userId, uint32_t unitId, const char* nick, float x, float y) {
    user_pos_info_t record;
    record.user_id = userId;
    record.unit_id = unitId;
    record.vip_level = 1;
    record.nick = nick;
    record.x = x;
    record.y = y;
    return record;
}

class TownPlayers : public TownTest {
protected:
    TownPlayers() {
        OnlineManager* online = OnlineManager::sharedManager();
        online->setTransport(&m_line);
        online->setSessionEvents(GameSession::sharedSession());
    }
    // Runs before the members are destroyed, so the manager is purged while the transport it
    // points to still exists.
    ~TownPlayers() override { OnlineManager::purgeManager(); }

    /// The server's position reply, handed to the session's dispatcher as a received frame.
    static void receive(uint32_t town, uint32_t action, const std::vector<user_pos_info_t>& players) {
        cli_user_action_out reply;
        reply.town_map_id = town;
        reply.action = action;
        for (const user_pos_info_t& player : players) {
            reply.players.push_back(player);
        }
        // The body is packed before the head because the head's length counts both parts. The
        // dispatcher is given the whole frame but only the body's size, so the two lengths differ
        // by kProtoHeadLength.
        byte_array_t body;
        reply.write_to_buf(body);
        cli_proto_head_t head;
        head.len = static_cast<uint32_t>(kProtoHeadLength + body.get_pos());
        head.cmd = cmd::TOWN_ACTION;
        std::vector<uint8_t> frame(kProtoHeadLength);
        head.encode(frame.data());
        frame.insert(frame.end(), body.get_data(), body.get_data() + body.get_pos());
        OnlineManager::sharedManager()->process_Online_CMD(frame.data(), static_cast<int>(body.get_pos()));
    }

    PositionLine m_line;
};

} // namespace

TEST(TownPlayerStore, ArrivalsAndMovesPlaceAPlayerAndDeparturesAnnounceHimEvenWhenUnknown) {
    CmtPlayersData* store = CmtPlayersData::sharedInstance();
    // The final count of three holds only if the store starts out empty, whatever ran before.
    store->resetCommunity(1);
    Removals removals;
    for (const int action : {1, 3, 5, 10}) {
        store->setplayer(40 + action, "甲", 2, 3, action, 10, 20);
        ASSERT_NE(store->player(40 + action), nullptr) << action;
        EXPECT_EQ(store->player(40 + action)->position, (Point{10, 20}));
    }
    // A known player keeps what he arrived with; only his point changes.
    store->setplayer(41, "别名", 3, 0, CmtPlayersData::kActionMove, 30, 40);
    EXPECT_EQ(store->player(41)->nick, "甲");
    EXPECT_EQ(store->player(41)->unitId, 2);
    EXPECT_EQ(store->player(41)->position, (Point{30, 40}));

    store->setplayer(41, "", 0, 0, CmtPlayersData::kActionLeave, 0, 0);
    // Player 77 was never stored, yet his id is announced after 41.
    store->setplayer(77, "", 0, 0, CmtPlayersData::kActionGone, 0, 0);
    EXPECT_EQ(store->player(41), nullptr);
    EXPECT_THAT(removals.ids, testing::ElementsAre("41", "77"));

    for (const int action : {0, 6, 11}) {
        store->setplayer(90, "乙", 1, 0, action, 5, 5);
        EXPECT_EQ(store->player(90), nullptr) << action;
    }
    // Ids 41, 43, 45 and 50 arrived and 41 left; the unhandled actions added nobody, which leaves
    // three.
    EXPECT_EQ(store->players().size(), 3u);
}

TEST_F(TownPlayers, TheServersReportsOfThisTownReachTheMapAndOneForAnotherTownClearsTheStore) {
    openTown();
    // Of three walkers only 7 is stored: the first is the hero himself, and 8 carries unit id 0
    // and ends up in the log instead.
    receive(1, CmtPlayersData::kActionEnter,
            {walker(kOwnId, 1, "侠客", 300, 100), walker(7, 2, "甲", 700, 150), walker(8, 0, "坏", 800, 150)});
    CmtPlayersData* store = CmtPlayersData::sharedInstance();
    EXPECT_EQ(store->getCommunityId(), 1);
    EXPECT_EQ(store->players().size(), 1u);
    ASSERT_NE(store->player(7), nullptr);
    EXPECT_EQ(store->player(7)->vipLevel, 1);
    EXPECT_TRUE(m_log.contains("error------------:userid:8"));

    Stage::frames(1);
    // The store and the map are separate: a received record becomes a hero, or a new target for
    // one, only when this update runs.
    m_map->updateOtherHeros(0);
    ASSERT_NE(m_map->otherHero(7), nullptr);
    receive(1, CmtPlayersData::kActionMove, {walker(7, 2, "甲", 900, 150)});
    m_map->updateOtherHeros(0);
    EXPECT_EQ(m_map->otherHero(7)->getTarget(), (Point{900, 150}));

    // A report of a town the hero is not in is dropped; the hero moving on to town 2 empties the store.
    receive(3, CmtPlayersData::kActionEnter, {walker(9, 2, "丙", 700, 150)});
    EXPECT_EQ(store->player(9), nullptr);
    // The hero's town changes before the reply arrives, because a report is measured against the
    // town he is in.
    UserData::sharedInstance()->communityId = 2;
    receive(2, CmtPlayersData::kActionEnter, {walker(10, 2, "丁", 700, 150)});
    EXPECT_EQ(store->getCommunityId(), 2);
    EXPECT_EQ(store->player(7), nullptr);
    EXPECT_NE(store->player(10), nullptr);
}

TEST_F(TownPlayers, TheHerosPositionIsReportedOnlyWhenItChanged) {
    openTown();
    m_map->uploadMyPostion(0);
    m_map->uploadMyPostion(0);
    m_map->uploadMyPostion(0);
    m_map->getHero()->setPosition(320, 140);
    m_map->uploadMyPostion(0);
    // Four uploads give two reports: the first sends 200,200, the next two find the same point and
    // send nothing, and the fourth sends the moved one.
    EXPECT_THAT(m_line.positions, testing::ElementsAre(Point{200, 200}, Point{320, 140}));
    EXPECT_THAT(m_line.actions, testing::Each(5u));
    EXPECT_EQ(m_map->lastSentPosition(), (Point{320, 140}));
}
