/*
 * Runs the connection manager against real loopback sockets and checks the events, stop reasons
 * and log lines that come out. A test usually starts the manager on the server's port, accepts the
 * client, sends bytes and then pumps until the expected number of events has reached the host.
 * Events arrive while the test pumps, whereas the manager's connected flag can change earlier.
 * Time-outs follow the game clock, which the tests move forward themselves, so long waits take
 * little real time.
 */
#include "Network/Protocol/ProtoHead.h"
#include "tests/network/Loopback.h"
#include "tests/network/Session.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Bytes step by 7 and wrap at 256: seed 3 gives 3, 10, 17 and so on. Neighbours differ, so a lost
// or shifted byte shows up in a comparison.
std::vector<uint8_t> filled(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>(seed + i * 7);
    }
    return bytes;
}

// Puts several frames into one buffer, so that they can go out in a single write.
std::vector<uint8_t> joined(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> bytes;
    for (const auto& part : parts) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

} // namespace

using Connection = Session;

TEST_F(Connection, ReportsTheConnectionFirstAndDeliversFramesOfEveryAcceptedLength) {
    LoopbackServer server;
    start(server.port());
    ASSERT_TRUE(server.accept());
    const auto empty = frameBytes(600, {});
    // The limit counts the header too: 262143 less 18 leaves a body of 262125.
    const auto longest = frameBytes(601, filled(kMaxFrameLength - kProtoHeadLength, 3));
    ASSERT_EQ(longest.size(), 262143u);
    server.send(joined({empty, longest}));

    ASSERT_TRUE(pumpUntilEvents(3));
    EXPECT_THAT(host.events, ElementsAre("connected", "frame 600 body 0", "frame 601 body 262125"));
    EXPECT_EQ(host.frames[0], empty);
    EXPECT_EQ(host.frames[1], longest);
    EXPECT_TRUE(manager->isOnlineConnected());
}

TEST_F(Connection, CutsFramesSplitAtAnyByteOrJoinedInOneWrite) {
    LoopbackServer server;
    start(server.port());
    ASSERT_TRUE(server.accept());
    const auto first = frameBytes(501, filled(5, 1));
    const auto second = frameBytes(502, {});
    const auto pair = joined({first, second});
    std::vector<std::string> expected{"connected"};
    // The pair is 23 + 18 = 41 bytes long, so the split runs from 1 to 40 and passes through both
    // headers, the body and the border between the frames.
    for (size_t split = 1; split < pair.size(); ++split) {
        server.send(std::span(pair).first(split));
        // Without the pause the two writes could reach the receiver as one piece, and the split
        // would not be tested.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        server.send(std::span(pair).subspan(split));
        expected.insert(expected.end(), {"frame 501 body 5", "frame 502 body 0"});
    }
    server.send(joined({second, first, second}));
    expected.insert(expected.end(), {"frame 502 body 0", "frame 501 body 5", "frame 502 body 0"});

    ASSERT_TRUE(pumpUntilEvents(expected.size()));
    EXPECT_EQ(host.events, expected);
    // 83 frames arrive, 80 from the splits and 3 from the last write. The bound stops after index
    // 79, because the last three come in a different order.
    for (size_t i = 0; i + 3 < host.frames.size(); i += 2) {
        ASSERT_EQ(host.frames[i], first) << "frame " << i;
        ASSERT_EQ(host.frames[i + 1], second) << "frame " << i + 1;
    }
}

TEST_F(Connection, LengthsOutsideTheAcceptedRangeCloseTheConnection) {
    LoopbackServer server;
    // One below the header's 18 bytes, one above the longest frame, and a value that is negative
    // as a signed 32-bit number although its low bits say 18.
    for (const uint32_t length : {17u, 262144u, 0x80000012u}) {
        SCOPED_TRACE(length);
        // The three rounds share one fixture. Events, reason or log lines left from the round
        // before would spoil the checks or satisfy them wrongly.
        host.events.clear();
        host.stopReason = 0;
        log.clear();
        start(server.port());
        ASSERT_TRUE(server.accept());
        // The good frame ahead of the bad header is still delivered; the one behind it is not,
        // since nothing after a bad length can be cut reliably.
        server.send(joined({frameBytes(540, {}), headerClaiming(length, 541), frameBytes(542, {})}));

        ASSERT_TRUE(pumpUntilEvents(3));
        EXPECT_THAT(host.events, ElementsAre("connected", "frame 540 body 0", "closed"));
        EXPECT_TRUE(log.contains("接受数据出错，请检查协议长度"));
        EXPECT_EQ(host.stopReason, NetworkHost::kStopSocketClosed);
        EXPECT_TRUE(server.clientClosed());
        EXPECT_FALSE(manager->isOnlineConnected());
    }
}

TEST_F(Connection, SilentServerKeepsTheConnectionUntilTheGameClosesIt) {
    LoopbackServer server;
    start(server.port());
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(pumpUntilEvents(1));
    // 120 on the game clock without a byte from the server: silence alone does not end a
    // connection.
    clock.advance(120);
    pumpFor(0.5);
    EXPECT_THAT(host.events, ElementsAre("connected"));
    EXPECT_TRUE(manager->isOnlineConnected());

    // As a reply time-out does: the reason is recorded first, and the thread's own reason does not replace it.
    host.recordStopReason(5);
    // The flag drops at once, but the closed event comes later, through the pump.
    manager->closeConnect();
    EXPECT_FALSE(manager->isOnlineConnected());
    ASSERT_TRUE(pumpUntilEvents(2, 2));
    EXPECT_THAT(host.events, ElementsAre("connected", "closed"));
    EXPECT_EQ(host.stopReason, 5);
    EXPECT_TRUE(server.clientClosed());
}

TEST_F(Connection, DroppedLinkDeliversTheWholeFramesThenReportsTheClosing) {
    LoopbackServer server;
    start(server.port());
    ASSERT_TRUE(server.accept());
    const auto whole = frameBytes(505, filled(4, 9));
    const auto cut = frameBytes(506, filled(30, 2));
    // The cut frame is 48 bytes long and 20 are sent: the whole header and two bytes of the body.
    // Its length is known, but it never becomes complete and is not delivered.
    server.send(joined({whole, std::vector(cut.begin(), cut.begin() + 20)}));
    server.dropClient();

    ASSERT_TRUE(pumpUntilEvents(3));
    EXPECT_THAT(host.events, ElementsAre("connected", "frame 505 body 4", "closed"));
    EXPECT_TRUE(log.contains("server socket close!"));
    EXPECT_EQ(host.stopReason, NetworkHost::kStopSocketClosed);
    EXPECT_FALSE(manager->isOnlineConnected());
    // Sending on a lost connection fails and logs; before a first connection it fails without that
    // line, as the send test shows.
    EXPECT_EQ(manager->sendDataToOnline(10001, 505, nullptr, 0), -1);
    EXPECT_TRUE(log.contains("连接online失败！..."));
}

TEST_F(Connection, KickIsRecordedBeforeItsFrameReachesTheMainThread) {
    LoopbackServer server;
    start(server.port());
    ASSERT_TRUE(server.accept());
    int reasonAtKick = 0;
    // Reads the reason at the moment the frame is handled, which a check after pumping could not
    // tell apart from a later change.
    onFrame = [&](const uint8_t*) { reasonAtKick = host.stopReason; };
    server.send(frameBytes(499, {}));
    server.dropClient();

    ASSERT_TRUE(pumpUntilEvents(3));
    EXPECT_THAT(host.events, ElementsAre("connected", "frame 499 body 0", "closed"));
    EXPECT_EQ(reasonAtKick, NetworkHost::kStopKicked);
    // The server's closing comes after the kick and does not replace its reason.
    EXPECT_EQ(host.stopReason, NetworkHost::kStopKicked);
}

TEST_F(Connection, SendWritesTheHeaderFieldsLittleEndianThenTheBody) {
    manager->setOnlineIpAndPort("127.0.0.1", 0);
    const RawBody body({1, 2, 3});
    EXPECT_EQ(manager->sendDataToOnline(10001, 506, &body, 0), -1);
    EXPECT_FALSE(log.contains("连接online失败！..."));

    LoopbackServer server;
    start(server.port());
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(pumpUntilEvents(1));
    EXPECT_EQ(manager->sendDataToOnline(10001, 506, &body, 0), 21);
    RawBody misstated({4, 5});
    // The body holds two bytes but claims three. The send is refused, and nothing of it may reach
    // the server.
    misstated.claimed = 3;
    EXPECT_EQ(manager->sendDataToOnline(10001, 507, &misstated, 0), -1);
    // A null body sends the bare header, 18 bytes.
    EXPECT_EQ(manager->sendDataToOnline(10001, 505, nullptr, 0x01020304), 18);

    // Length 0x15 is 21 and command 0x01FA is 506. The next four bytes are the user id: with 0 as
    // last argument they hold 4242, which the call does not name, while 0x01020304 in the second
    // message goes out as given. Then come 10001 and a zero field.
    const std::vector<uint8_t> expected{0x15, 0x00, 0x00, 0x00, 0xFA, 0x01, 0x92, 0x10, 0x00, 0x00, 0x11,
                                        0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, //
                                        0x12, 0x00, 0x00, 0x00, 0xF9, 0x01, 0x04, 0x03, 0x02, 0x01, 0x11,
                                        0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(server.receive(expected.size()), expected);
    // Nothing follows the two good messages, which shows that the refused one left no bytes
    // behind.
    EXPECT_TRUE(server.receive(1, 0.1).empty());
    EXPECT_TRUE(manager->isOnlineConnected());
}

TEST_F(Connection, StartingWhileConnectedKeepsTheOneConnection) {
    LoopbackServer server;
    start(server.port());
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(pumpUntilEvents(1));

    manager->startThread();
    // A second client would show up here as waiting; the frame sent next proves that the first
    // connection still works.
    EXPECT_FALSE(server.clientWaiting(0.3));
    server.send(frameBytes(505, {}));
    ASSERT_TRUE(pumpUntilEvents(2));
    EXPECT_THAT(host.events, ElementsAre("connected", "frame 505 body 0"));
    EXPECT_TRUE(manager->isOnlineConnected());
}

TEST_F(Connection, TheStoredAddressIsCutToTheLongestDottedForm) {
    // Four groups of three digits and three dots make 15 characters; the rest of the text is
    // dropped.
    manager->setOnlineIpAndPort("127.000.000.001:8000 and more", 8000);
    EXPECT_EQ(manager->onlineIp(), "127.000.000.001");
    EXPECT_EQ(manager->onlinePort(), 8000);
}

TEST_F(Connection, WithoutAServerTheThreadReportsTheClosingAtOnce) {
    // Nothing can be reached at port 0, so closed comes without a connected before it.
    start(0);
    ASSERT_TRUE(pumpUntilEvents(1));
    EXPECT_THAT(host.events, ElementsAre("closed"));
    EXPECT_EQ(host.stopReason, NetworkHost::kStopSocketClosed);
}

TEST_F(Connection, AnAttemptEndsOnlyWhenTheGameClockPassesItsTimeOut) {
    // The full backlog leaves the attempt hanging, neither accepted nor refused.
    FullBacklogListener listener;
    ASSERT_TRUE(listener.full());
    start(listener.port());
    pumpFor(0.3);
    manager->closeConnect();
    // An advance of 14.5 leaves the attempt running even after closeConnect(), and 15.5 in all
    // ends it.
    clock.advance(14.5);
    pumpFor(0.3);
    EXPECT_THAT(host.events, IsEmpty());

    clock.advance(1);
    ASSERT_TRUE(pumpUntilEvents(1));
    EXPECT_THAT(host.events, ElementsAre("closed"));
}

TEST_F(Connection, ReconnectingWhileAnAttemptRunsLeavesTheNewConnectionAlone) {
    FullBacklogListener listener;
    ASSERT_TRUE(listener.full());
    start(listener.port());
    pumpFor(0.2);
    manager->closeConnect();

    LoopbackServer server;
    start(server.port());
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(pumpUntilEvents(1));

    // The old attempt times out now and its thread ends, saying nothing to the new session.
    const auto threadEnds = [&] {
        return std::ranges::count(log.lines(), "---------------close recv-----------------");
    };
    // Counted before the clock moves, so that an ending logged earlier is not taken for the old
    // thread's.
    const auto endedBefore = threadEnds();
    clock.advance(16);
    ASSERT_TRUE(pumpUntil([&] { return threadEnds() > endedBefore; }));
    server.send(frameBytes(505, {}));
    ASSERT_TRUE(pumpUntilEvents(2));
    // Gives a stray closed event from the old thread time to appear before the list is checked.
    pumpFor(0.3);
    EXPECT_THAT(host.events, ElementsAre("connected", "frame 505 body 0"));
    EXPECT_EQ(host.stopReason, 0);
    EXPECT_TRUE(manager->isOnlineConnected());
}

TEST_F(Connection, StartingWithAnotherServerEndsTheLiveConnectionFirst) {
    LoopbackServer first;
    start(first.port());
    ASSERT_TRUE(first.accept());
    ASSERT_TRUE(pumpUntilEvents(1));

    LoopbackServer second;
    // The old connection has to be given up first, since starting while connected keeps the
    // existing one.
    manager->closeConnect();
    start(second.port());
    ASSERT_TRUE(second.accept());
    EXPECT_TRUE(first.clientClosed());
    ASSERT_TRUE(pumpUntilEvents(2));
    pumpFor(0.3);
    // No closed stands between the two: the first connection's end is not reported to the new
    // session.
    EXPECT_THAT(host.events, ElementsAre("connected", "connected"));
    EXPECT_EQ(host.stopReason, 0);
    EXPECT_TRUE(manager->isOnlineConnected());
}

TEST_F(Connection, AWriteThatWouldBlockMarksTheConnectionLost) {
    LoopbackServer server;
    start(server.port());
    ASSERT_TRUE(server.accept());
    // The server reads nothing in this test, and a small buffer makes the unread data back up
    // sooner.
    server.shrinkReceiveBuffer();
    ASSERT_TRUE(pumpUntilEvents(1));

    const RawBody body(std::vector<uint8_t>(200000, 0x5A));
    int result = 1;
    // Stops at the first send that does not succeed. The 500 attempts keep the loop from running
    // forever if none fails.
    for (int attempt = 0; attempt < 500 && result > 0; ++attempt) {
        result = manager->sendDataToOnline(10001, 630, &body, 0);
    }
    EXPECT_LT(result, 1);
    EXPECT_FALSE(manager->isOnlineConnected());
    ASSERT_TRUE(pumpUntilEvents(2));
    EXPECT_THAT(host.events, ElementsAre("connected", "closed"));
}

TEST_F(Connection, DisconnectingReturnsOnceTheThreadHasClosedTheSocket) {
    LoopbackServer server;
    start(server.port());
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(pumpUntilEvents(1));

    manager->disConnectOnline();
    EXPECT_FALSE(manager->isOnlineConnected());
    // The short wait is enough because the disconnect call returns after the socket is closed. The
    // event itself still has to be pumped.
    EXPECT_TRUE(server.clientClosed(0.05));
    ASSERT_TRUE(pumpUntilEvents(2));
    EXPECT_THAT(host.events, ElementsAre("connected", "closed"));
}
