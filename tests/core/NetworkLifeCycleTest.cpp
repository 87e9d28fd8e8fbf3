/*
 * Tests how the session starts, stops, reconnects and reports to the rest of the game. The fixture
 * puts a counting fake behind LogicManager and a fake town behind GameManager, then drives time by
 * hand through frame(). Most cases call the reply and close handlers directly; two use a real
 * loopback server and the real clock, and pump the game until a condition holds. The managers are
 * singletons that outlast a test, so TearDown() purges them.
 */
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scheduler.h"
#include "GameApplication.h"
#include "GameManager.h"
#include "GameSession.h"
#include "LogicManager.h"
#include "Network/CMDProcessor.h"
#include "Network/NetworkManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Records.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "SessionRequests.h"
#include "tests/core/CoreFixtures.h"
#include "tests/support/Folders.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

/// Counts what the session is asked to send; its watchdog counts its runs and stops itself as the real one does.
class FakeRequests : public SessionRequests {
public:
    // Target of the tick that the session schedules after a dropped connection. It lives as long
    // as the fake that holds it.
    class Watchdog : public engine::Object {
    public:
        void fire(float) {
            ++fires;
            // Unscheduling goes by the same target and method that connectWatchdog() returns.
            // Without it the tick would stay on the scheduler and the next reason in a loop would
            // start with a watchdog already waiting.
            engine::Scheduler::sharedInstance()->unschedule({this, &Watchdog::fire});
        }
        int fires = 0;
    };

    // Kept apart from the fake because LogicManager owns the fake and may destroy it, while the
    // fixture still wants to read the numbers.
    struct Counts {
        int logins = 0;
        int heartbeats = 0;
        int attributes = 0;
    };

    explicit FakeRequests(Counts& counts) : m_counts(counts) {}

    // Returns the running total, so the first call gives 1 and the result is not 0.
    int userLoginToOnline() override { return ++m_counts.logins; }
    int sendHeartbeat() override { return ++m_counts.heartbeats; }
    int getUserAttrToOnline() override { return ++m_counts.attributes; }
    // Builds an equal tick on each call, which lets a test ask the scheduler about the very one
    // the session put there.
    engine::Scheduler::Tick connectWatchdog() override { return {watchdog.get(), &Watchdog::fire}; }

    engine::Retained<Watchdog> watchdog = engine::make<Watchdog>();

private:
    Counts& m_counts;
};

class NetworkLifeCycle : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        logic = LogicManager::shareLogicManager();
        auto fake = std::make_unique<FakeRequests>(counts);
        // Taken before the move, which leaves the unique pointer empty. It stays good until the
        // LogicManager is purged.
        requests = fake.get();
        logic->setSessionRequests(std::move(fake));
        logic->setWaitingIndicator([this] { ++spinners; });
        // Replaces the real town scene. The builder also registers the layer it makes, because
        // townHub() is read from the manager and not from the running scene.
        GameManager::sharedInstance()->setSceneBuilder(kSceneCommunity, [](bool, int) {
            auto* town = engine::make<FakeTown>();
            GameManager::sharedInstance()->setCommunityLayer(town);
            return town;
        });
    }

    void TearDown() override {
        NetworkManager::purgeNetworkManager();
        OnlineManager::purgeManager();
        // Has to happen before the fixture's fields go: the manager's waiting indicator captures
        // the fixture, and the fake inside it refers to the counts.
        LogicManager::purgeLogicManager();
        GameManager::purgeInstance();
    }

    /// One frame of the director, on the stepped clock.
    void frame() {
        engine::Director* director = engine::Director::sharedDirector();
        // Time moves before the frame is drawn, so the scheduler sees one whole interval pass in
        // it.
        clock.advance(director->getAnimationInterval());
        director->drawScene();
    }

    // Stands still unless frame() advances it, which makes the one-second checks exact. The
    // loopback tests install a null clock to get real time back.
    engine::SteppedClock clock{1'800'000'000};
    FakeRequests::Counts counts;
    FakeRequests* requests = nullptr;
    int spinners = 0;
    LogicManager* logic = nullptr;
};

// Two ends often arrive together, such as a kick followed by the socket closing. The later one
// must not overwrite the earlier, because the recorded reason decides whether the game reconnects.
TEST_F(NetworkLifeCycle, TheFirstReasonStandsUntilTheNextStart) {
    struct Case {
        const char* name;
        std::vector<int> recorded;
        int stands;
    };
    const Case cases[] = {
        {"kicked, then the socket closes", {kNetKicked, kNetSocketClosed}, kNetKicked},
        {"back to login, then a reply times out", {kNetBackToLogin, kNetReplyTimeOut}, kNetBackToLogin},
        {"closed, then kicked", {kNetSocketClosed, kNetKicked}, kNetSocketClosed},
    };
    for (const Case& c : cases) {
        // Starting clears the reason left by the case before; the assertion makes sure of it, as
        // otherwise that older reason would stand.
        logic->startNetWork();
        ASSERT_EQ(logic->netStopReason(), kNetRunning) << c.name;
        // The network thread records the kick and the close itself; the game stops with the others.
        for (const int reason : c.recorded) {
            if (reason == kNetKicked || reason == kNetSocketClosed) {
                logic->recordStopReason(reason);
            } else {
                logic->stopNetWork(reason);
            }
        }
        EXPECT_EQ(logic->netStopReason(), c.stands) << c.name;
    }

    logic->startNetWork();
    // kNetRunning doubles as the value for no reason, so stopping with it closes the connection
    // and leaves the record empty.
    logic->stopNetWork(kNetRunning);
    EXPECT_EQ(logic->netStopReason(), kNetRunning) << "a refused login closes without a reason";
}

TEST_F(NetworkLifeCycle, OnlyADropThatIsNotTheGamesOwnDoingWakesTheWatchdogOneSecondLater) {
    // kNetRunning belongs in this list: a close for which nobody recorded a reason counts as a
    // drop and reconnects too.
    const int reconnecting[] = {kNetSocketClosed, kNetReplyTimeOut, kNetWatchdogFired, kNetRunning};
    const int final[] = {kNetKicked, kNetBackToLogin};
    for (const int reason : final) {
        logic->startNetWork();
        logic->recordStopReason(reason);
        logic->onOnlineClosed();
        EXPECT_FALSE(engine::Scheduler::sharedInstance()->isScheduled(requests->connectWatchdog())) << reason;
    }
    for (const int reason : reconnecting) {
        logic->startNetWork();
        logic->recordStopReason(reason);
        // One watchdog serves all the reasons and its count is not reset, so the check is made
        // against the count at this point.
        const int firesBefore = requests->watchdog->fires;
        logic->onOnlineClosed();
        ASSERT_TRUE(engine::Scheduler::sharedInstance()->isScheduled(requests->connectWatchdog())) << reason;
        // At an interval of 0.05 s this gives 20: nineteen frames, or 0.95 s, must pass in
        // silence. The two frames that follow reach 1.05 s, which leaves a frame of slack for
        // rounding.
        const int framesPerSecond = static_cast<int>(1 / engine::Director::sharedDirector()->getAnimationInterval());
        for (int i = 0; i < framesPerSecond - 1; ++i) {
            frame();
        }
        EXPECT_EQ(requests->watchdog->fires, firesBefore) << "not before a whole second, reason " << reason;
        frame();
        frame();
        EXPECT_EQ(requests->watchdog->fires, firesBefore + 1) << reason;
    }
}

TEST_F(NetworkLifeCycle, TheForegroundSendsOneHeartbeatOnlyFromATownWithTheSessionRunning) {
    GameApplication application;
    application.applicationWillEnterForeground();
    EXPECT_EQ(counts.heartbeats, 0) << "on the login scene";

    // The new scene comes on stage with the next frame, so the frame has to be played before the
    // foreground call can find a town.
    GameManager::sharedInstance()->enterCommunity();
    frame();
    application.applicationWillEnterForeground();
    EXPECT_EQ(counts.heartbeats, 1);
    EXPECT_EQ(spinners, 1);

    logic->recordStopReason(kNetReplyTimeOut);
    // The town is still on stage here, so the recorded reason alone holds back both the heartbeat
    // and the waiting indicator.
    application.applicationWillEnterForeground();
    EXPECT_EQ(counts.heartbeats, 1) << "with a stop reason recorded";
    EXPECT_EQ(spinners, 1);
}

TEST_F(NetworkLifeCycle, TheForegroundBeforeAnyLoginMakesTheManager) {
    LogicManager::purgeLogicManager();
    // Reads the static pointer directly, because shareLogicManager() would create the manager that
    // this test wants absent. The fixture's logic and requests pointers are stale from the purge
    // on.
    ASSERT_EQ(LogicManager::pLogicManager, nullptr);
    GameApplication application;
    application.applicationWillEnterForeground();
    EXPECT_NE(LogicManager::pLogicManager, nullptr);
}

TEST_F(NetworkLifeCycle, TheLoginExtensionEntersTheTownOnlyFromOutsideIt) {
    GameManager* flow = GameManager::sharedInstance();
    logic->loginToOnlineSucc();
    frame();
    TownHub* first = flow->townHub();
    ASSERT_NE(first, nullptr);
    // The same reply arrives after a reconnection. Rebuilding the town would give another hub
    // pointer and throw away what the player had open.
    logic->loginToOnlineSucc();
    frame();
    EXPECT_EQ(flow->townHub(), first) << "a reconnection keeps the town on screen";
}

/// Collects the texts of the notifications posted under a few names.
class NoteWatch : public engine::Object {
public:
    // The names are kept as views, both in the callbacks and in the results, so the texts behind
    // them must outlive the watch. The note constants do.
    explicit NoteWatch(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            engine::NotificationCenter::sharedInstance()->addObserver(
                name, {this, [this, name](engine::Object* payload) { seen.emplace_back(name, texts(payload)); }});
        }
    }
    // The callbacks capture this object, so they must be gone from the notification center before
    // it is.
    ~NoteWatch() override { engine::NotificationCenter::sharedInstance()->removeAllObservers(this); }

    // An array gives its texts in order and a single string gives one. A null payload or one of
    // another type gives an empty list, which is how a note without numbers appears in the
    // expectations.
    static std::vector<std::string> texts(engine::Object* payload) {
        std::vector<std::string> out;
        if (auto* list = dynamic_cast<engine::Array*>(payload)) {
            for (size_t i = 0; i < list->size(); ++i) {
                out.push_back(list->at<engine::String>(i)->getText());
            }
        } else if (auto* text = dynamic_cast<engine::String*>(payload)) {
            out.push_back(text->getText());
        }
        return out;
    }

    std::vector<std::pair<std::string_view, std::vector<std::string>>> seen;
};

TEST_F(NetworkLifeCycle, ReplyAdaptersPostTheirNumbersAsTextsInTheirOwnOrder) {
    engine::Retained<NoteWatch> watch = engine::make<NoteWatch>(std::initializer_list<std::string_view>{
        note::NERVE_UPGRADE_SUCC_NOTE, note::EQUIPMENT_WASH_SUCC_NOTE, note::ATTRBITECHANGE_NOTE,
        note::GET_NERVE_UNGRADE_CD_SUCC_NOTE, note::GET_EQUIPMENT_STRENGTHEN_CD_SUCC_NOTE,
        note::EQUIPMENT_STRENGTHEN_COOL_DOWN_SUCC_NOTE, note::NERVE_UPGRADE_COOL_DOWN_SUCC_NOTE,
        note::ARENA_CD_SUCC_NOTE, note::SETUSERATTR_NOTE});
    using Seen = std::vector<std::pair<std::string_view, std::vector<std::string>>>;

    // Six different numbers, so each position in the posted list can be traced: the note carries
    // the fifth, sixth, third, second and fourth argument, and the first is left out.
    logic->nerveUpgradeToOnlineSucc(1, 2, 3, 4, 5, 6);
    package_equipment_t piece;
    // Four pairs flatten into eight texts, and the empty pairs are posted as zeros rather than
    // skipped.
    piece.attached = {{{1, 10}, {7, 70}, {0, 0}, {0, 0}}};
    logic->equipmentWashToOnlineSucc(piece);
    // The two kinds together give one cool-down note in the expected list, so one of them posts
    // nothing under the watched names.
    logic->getCDTimeToOnlineSucc(1001, 30, 1);
    logic->getCDTimeToOnlineSucc(1002, 30, 1);
    // Comparing the whole list checks the order too, and that no other watched note slipped in
    // between.
    EXPECT_EQ(watch->seen, (Seen{{note::NERVE_UPGRADE_SUCC_NOTE, {"5", "6", "3", "2", "4"}},
                                 {note::EQUIPMENT_WASH_SUCC_NOTE, {"1", "10", "7", "70", "0", "0", "0", "0"}},
                                 {note::ATTRBITECHANGE_NOTE, {}},
                                 {note::GET_NERVE_UNGRADE_CD_SUCC_NOTE, {"30", "1"}}}));

    // Clearing a cool-down pays first, whatever the kind.
    watch->seen.clear();
    UserData::sharedInstance()->setGold(100);
    // Paying 10 and then 5 out of 100 leaves 85. Each payment posts an attribute note; kind 1002
    // adds nothing after it, while 1011 adds the arena note.
    logic->cancelCoolDownToOnlineSucc(1002, 10);
    logic->cancelCoolDownToOnlineSucc(1011, 5);
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 85u);
    EXPECT_EQ(watch->seen,
              (Seen{{note::SETUSERATTR_NOTE, {}}, {note::SETUSERATTR_NOTE, {}}, {note::ARENA_CD_SUCC_NOTE, {}}}));
}

TEST_F(NetworkLifeCycle, TheBattleOverReplyReachesTheResultOfItsKind) {
    struct Case {
        uint32_t type;
        uint32_t result;
        bool withBattle;
        std::vector<FakeBattle::Win> wins;
        std::vector<int> losses;
        int divinations;
        int towerWins;
        int attributeRequests;
        int panelAfterBattle;
    };
    // The rows worth knowing: result 1 of type 1 passes the extra list on and result 2 withholds
    // it. Type 2 with result 1, type 4 with result 7 and the unknown type 9 reach no battle
    // handler. Types 1, 2 and 4 ask for the attributes even when nothing else happens, types 3 and
    // 9 do not. Without a battle layer, a type 4 reply with result 1 leaves a panel number with
    // the town instead.
    const Case cases[] = {
        {1, 1, true, {{1, 9, true, true, true}}, {}, 0, 0, 1, 0},
        {1, 2, true, {{1, 9, true, true, false}}, {}, 0, 0, 1, 0},
        {1, 0, true, {}, {1}, 0, 0, 1, 0},
        {1, 0, false, {}, {}, 0, 0, 1, 0},
        {2, 2, true, {{2, 9, true, true, false}}, {}, 0, 0, 1, 0},
        {2, 1, true, {}, {}, 0, 0, 1, 0},
        {3, 1, true, {}, {}, 1, 0, 0, 0},
        {3, 1, false, {}, {}, 0, 0, 0, 0},
        {4, 2, true, {}, {}, 0, 1, 1, 0},
        {4, 1, false, {}, {}, 0, 0, 1, 307},
        {4, 7, true, {}, {}, 0, 0, 1, 0},
        {9, 1, true, {}, {}, 0, 0, 0, 0},
    };
    GameManager* flow = GameManager::sharedInstance();
    for (const Case& c : cases) {
        const auto label = ::testing::Message() << "type " << c.type << " result " << c.result;
        // New fakes for each row, so their counters start from zero and the expected values are
        // not sums over earlier rows.
        engine::Retained<FakeTown> town = engine::make<FakeTown>();
        engine::Retained<FakeBattle> battle = engine::make<FakeBattle>();
        // One of the two layers is registered and the other cleared, since the reply takes a
        // different way depending on whether a battle is on.
        flow->setCommunityLayer(c.withBattle ? nullptr : town.get());
        if (c.withBattle) {
            flow->setBattleLayer(battle.get());
        } else {
            flow->setBattleLayer(nullptr);
        }
        // Assigns into the same object that the fake refers to, so the fake goes on counting from
        // zero.
        counts = {};
        std::vector<item_unit_t> prizes(1), cards(1), extra(1);
        // The order here is prizes, extra, cards, while onBattleWin() receives prizes, cards,
        // extra. The lists hold one item each and are not null, so a false flag in a recorded win
        // means that the list was withheld.
        logic->battleOverToOnlineSucc(c.type, c.result, 9, &prizes, &extra, &cards);
        EXPECT_EQ(battle->wins, c.wins) << label;
        EXPECT_EQ(battle->losses, c.losses) << label;
        EXPECT_EQ(battle->divinations, c.divinations) << label;
        EXPECT_EQ(battle->towerWins, c.towerWins) << label;
        EXPECT_EQ(counts.attributes, c.attributeRequests) << label;
        EXPECT_EQ(town->panelAfterBattle, c.panelAfterBattle) << label;
    }
}

TEST_F(NetworkLifeCycle, AStageWinAdvancesTheAcceptedBountyOfItsMission) {
    UserDataEx* tasks = UserDataEx::shareInstance();
    // Bounty 1 of the shipped table: clear mission 11 three times.
    tasks->wantedTasks[1] = award_task_info_t{1, 0, 3, 1, 1};
    // The reply carries no mission number. The mission noted when the battle began is what links
    // the win to the bounty.
    tasks->lastBattleMission = 11;
    logic->battleOverToOnlineSucc(1, 1, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(tasks->wantedTasks[1].progress, 1);
    // Same mission and same type with result 0, so the result alone decides that the progress
    // stays at 1.
    logic->battleOverToOnlineSucc(1, 0, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(tasks->wantedTasks[1].progress, 1) << "a lost stage clears nothing";
}

/// A game server on loopback that only accepts connections and notices when they close.
class LoopbackServer {
public:
    LoopbackServer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the system for any free one;
        // getsockname() then reads back which it was. Parallel runs therefore do not fight over a
        // port.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 4) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "no loopback listener";
        }
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackServer() {
        for (const int client : m_clients) {
            ::close(client);
        }
        ::close(m_listener);
    }

    uint16_t port() const { return m_port; }

    /// Takes the connections that are waiting.
    void accept() {
        // A zero timeout makes select() a poll. The server runs on the test's own thread, so a
        // blocking accept would stop the game that is supposed to connect.
        timeval none{};
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(m_listener, &ready);
        while (::select(m_listener + 1, &ready, nullptr, nullptr, &none) > 0) {
            m_clients.push_back(::accept(m_listener, nullptr, nullptr));
            // select() overwrites the set with its answer, so it is filled again before the next
            // round.
            FD_ZERO(&ready);
            FD_SET(m_listener, &ready);
        }
    }
    size_t accepted() const { return m_clients.size(); }
    /// The command of the first frame waiting from a client, or 0.
    uint16_t readCommand(size_t index) const {
        uint8_t header[18];
        // Does not wait: with no full header of 18 bytes to take, the answer is 0 and the caller
        // polls again.
        if (::recv(m_clients.at(index), header, sizeof header, MSG_DONTWAIT) != static_cast<ssize_t>(sizeof header)) {
            return 0;
        }
        // The command is stored low byte first at offsets 4 and 5, so the bytes 0x34 0x12 read as
        // 0x1234.
        return static_cast<uint16_t>(header[4] | header[5] << 8);
    }
    // Ends both directions but keeps the descriptor, so the indexes of the other clients do not
    // shift and the destructor still closes it once.
    void hangUp(size_t index) { ::shutdown(m_clients.at(index), SHUT_RDWR); }
    /// Whether the client closed its end.
    bool closedByClient(size_t index) const {
        char byte = 0;
        // Zero means an orderly end of the stream, and -1 that nothing is waiting. Unread data
        // also gives false and loses a byte to the call, so polling works through whatever was
        // sent before the end shows.
        return ::recv(m_clients.at(index), &byte, 1, MSG_DONTWAIT) == 0;
    }

private:
    int m_listener = -1;
    uint16_t m_port = 0;
    std::vector<int> m_clients;
};

TEST_F(NetworkLifeCycle, StartingWithAnAddressEndsALiveConnectionSoThatTheNextLoginIsSent) {
    // Real time here: the network thread's connection attempt counts on the clock.
    engine::Clock::install(nullptr);
    LoopbackServer server;
    const auto pumpUntil = [&](auto done) {
        // At most 300 rounds of 10 ms, about three seconds. No frames are drawn here, so the
        // command processor is run by hand to let the network thread's events reach the game.
        for (int i = 0; i < 300 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            server.accept();
            CMDProcessor::sharedInstance()->bufUpdate(0);
        }
        return done();
    };

    logic->startNetWork("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([&] { return counts.logins == 1; }));
    ASSERT_TRUE(NetworkManager::shareNetworkManager()->isOnlineConnected());

    // Logging in again, as after a refused login, while the first connection is still up.
    logic->startNetWork("127.0.0.1", server.port());
    // The login is sent when a connection comes up. If the live connection were simply kept, no
    // such event would follow and the count would stay at 1.
    EXPECT_TRUE(pumpUntil([&] { return counts.logins == 2; })) << "the second login was never sent";
    EXPECT_TRUE(pumpUntil([&] { return server.accepted() == 2 && server.closedByClient(0); }));
    EXPECT_EQ(logic->netStopReason(), kNetRunning);
    // Ending the old connection also reports a close. Were it taken for a drop, the watchdog would
    // reconnect over the fresh session a second later.
    EXPECT_FALSE(engine::Scheduler::sharedInstance()->isScheduled(requests->connectWatchdog()))
        << "the replaced connection's end wakes no watchdog";
}

/// Whether a node or any node below it shows the text.
bool showsText(const engine::Node& node, std::string_view text) {
    if (node.getDisplayedText() == text) {
        return true;
    }
    for (const auto& child : node.getChildren()) {
        if (showsText(*child, text)) {
            return true;
        }
    }
    return false;
}

TEST_F(NetworkLifeCycle, TheSessionsQuestionsShowOneAtATimeOnTheTopOverlayAndTheirAnswersAct) {
    GameSession::install();
    GameManager::sharedInstance()->enterCommunity();
    frame();
    KvTopLayer* top = KvTopLayer::getInstance();
    OnlineManager* online = OnlineManager::sharedManager();

    online->onOnlineTimeOut(0);
    EXPECT_EQ(logic->netStopReason(), kNetReplyTimeOut);
    auto* box = dynamic_cast<KvMessageBox*>(top->getChildByTag(GameSession::kSessionBoxTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getType(), KvMessageBox::kConfirmOrCancel);
    EXPECT_TRUE(showsText(*box, "网络超时，请重新连接。"));

    // The watchdog's question waits while the first is up.
    online->onNetConnectTimeOut(0);
    // Counted by hand, because getChildByTag() returns a single child and would hide a second box
    // with the same tag.
    size_t boxes = 0;
    for (const auto& child : top->getChildren()) {
        boxes += child->getTag() == GameSession::kSessionBoxTag ? 1 : 0;
    }
    EXPECT_EQ(boxes, 1u);

    // Cancel goes back to the login scene and takes the box along.
    box->onFunc2(nullptr);
    frame();
    EXPECT_EQ(GameManager::sharedInstance()->sceneType(), kSceneLogin);
    EXPECT_EQ(top->getChildByTag(GameSession::kSessionBoxTag), nullptr);

    // OK reconnects: the session runs again.
    GameManager::sharedInstance()->enterCommunity();
    frame();
    online->onNetConnectTimeOut(0);
    auto* second = dynamic_cast<KvMessageBox*>(top->getChildByTag(GameSession::kSessionBoxTag));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(showsText(*second, "网络连接断开，是否重新连接。"));
    EXPECT_EQ(logic->netStopReason(), kNetWatchdogFired);
    // No frame is played after OK: both the restart and the removal of the box happen inside the
    // handler.
    second->onFunc1(nullptr);
    EXPECT_EQ(logic->netStopReason(), kNetRunning);
    EXPECT_EQ(top->getChildByTag(GameSession::kSessionBoxTag), nullptr);
}

TEST_F(NetworkLifeCycle, TheGameLogsInOnEveryConnectionAndComesBackSilentlyAfterTheServerHangsUp) {
    engine::Clock::install(nullptr);
    GameApplication::installFrameServices();
    GameSession::install();
    // The session's own request gate, as in play.
    LogicManager::purgeLogicManager();
    // The purge destroyed the fixture's manager together with the fake requests, so the pointer is
    // fetched anew and real logins go out from here on.
    logic = LogicManager::shareLogicManager();
    LoopbackServer server;
    uint16_t command = 0;
    const auto pumpUntil = [&](auto done) {
        // Returns at the first success without asking again. The conditions below read the login
        // off the socket, so a second call would find it gone and set the command back to 0. The
        // limit is 600 rounds of 5 ms, about three seconds plus drawing time, enough for the
        // one-second wait before a reconnection.
        for (int i = 0; i < 600; ++i) {
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            server.accept();
            // Drawing a frame is what moves the game: the frame services installed above handle
            // the network's events and the watchdog from there.
            engine::Director::sharedDirector()->drawScene();
        }
        return false;
    };

    logic->startNetWork("127.0.0.1", server.port());
    // The count is checked first because readCommand() throws for a client that has not been
    // accepted yet.
    ASSERT_TRUE(pumpUntil([&] { return server.accepted() == 1 && (command = server.readCommand(0)) != 0; }));
    EXPECT_EQ(command, cmd::LOGIN);

    server.hangUp(0);
    // This reason is a passing state, cleared again when the reconnection starts. It is caught
    // because the condition is tested between frames and the watchdog waits a second.
    ASSERT_TRUE(pumpUntil([&] { return logic->netStopReason() == kNetSocketClosed; }));
    // The second connection has index 1, as the ended one keeps its place in the list. No box is
    // answered on the way, so the reconnection needs nothing from the player.
    ASSERT_TRUE(pumpUntil([&] { return server.accepted() == 2 && (command = server.readCommand(1)) != 0; }))
        << "no reconnection after the hang-up";
    EXPECT_EQ(command, cmd::LOGIN);
    EXPECT_EQ(logic->netStopReason(), kNetRunning);
}

} // namespace
