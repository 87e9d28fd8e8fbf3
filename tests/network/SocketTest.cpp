/*
 * Checks the socket wrapper against real loopback connections and the thread wrapper against a
 * small job that the test releases. Connection time-outs run on a stepped game clock, moved by
 * hand, while the tests' own waits use real time. Failed connects, reads and writes come back as
 * negative numbers.
 */
#include "Engine/Core/Clock.h"
#include "Network/CSocketUtil.h"
#include "Network/Thread.h"
#include "tests/network/Loopback.h"

#include <fcntl.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

bool blocking(int descriptor) {
    // A failed fcntl() returns -1, which has every bit set, so a bad descriptor counts as not
    // blocking.
    return (::fcntl(descriptor, F_GETFL, 0) & O_NONBLOCK) == 0;
}

uint16_t closedPort() {
    // The port is read before the destructor closes the listener, so the caller gets a number on
    // which nothing listens any more.
    const LoopbackServer gone;
    return gone.port();
}

} // namespace

TEST(Socket, ConnectAttemptsEndAsConnectedRefusedOrTimedOutOnTheGameClock) {
    engine::SteppedClock clock(0);
    LoopbackServer server;
    CSocketUtil connected;
    connected.CreateSocket();
    EXPECT_EQ(connected.ConnectTo("127.0.0.1", server.port(), 15), 0);
    EXPECT_TRUE(blocking(connected.getSocketID()));

    CSocketUtil refused;
    refused.CreateSocket();
    EXPECT_EQ(refused.ConnectTo("127.0.0.1", closedPort(), 15), -1);
    EXPECT_TRUE(blocking(refused.getSocketID()));

    FullBacklogListener listener;
    ASSERT_TRUE(listener.full());
    CSocketUtil hanging;
    hanging.CreateSocket();
    auto attempt = std::async(std::launch::async, [&] { return hanging.ConnectTo("127.0.0.1", listener.port(), 15); });
    // These 300 ms of real time let the attempt start while the clock reads 0. It must still hang
    // at 14 and end at 15, its limit, with -2; moving the clock first could put the start, and so
    // the end, later.
    EXPECT_EQ(attempt.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    clock.advance(14);
    EXPECT_EQ(attempt.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    clock.advance(1);
    ASSERT_EQ(attempt.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(attempt.get(), -2);
    EXPECT_TRUE(blocking(hanging.getSocketID()));

    CSocketUtil unparsable;
    unparsable.CreateSocket();
    EXPECT_EQ(unparsable.ConnectTo("127.0.0.1.5", server.port(), 15), -3);
    EXPECT_EQ(unparsable.getSocketID(), -1);
}

TEST(Socket, ListensAcceptsReadsAndDescribesBothEnds) {
    CSocketUtil listener;
    ASSERT_EQ(listener.ListenOn("127.0.0.1", 0, 4), 0);
    const std::string local = listener.GetSocketLocalIP();
    const auto port = static_cast<uint16_t>(std::stoi(local.substr(local.find(':') + 1)));

    CSocketUtil client;
    ASSERT_GE(client.ConnectTo("127.0.0.1", port), 0);
    const auto accepted = listener.AcceptSocket();
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(std::string(accepted->GetSocketLocalIP()), "127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(std::string(client.GetSocketPeerIP()), "127.0.0.1:" + std::to_string(port));

    // The 14-character text is cut to 10, then come a field of 10 that begins with 3 and the four
    // characters "42 #": 10 + 10 + 4 = 24.
    EXPECT_EQ(client.SendSocketError("ERRORLINE!tail", 42), 24);
    char line[24];
    EXPECT_EQ(accepted->ReadByNoTime(line, sizeof line), 24);
    EXPECT_EQ(std::string(line, sizeof line), "ERRORLINE!3         42 #");

    client.CancelSocket();
    EXPECT_EQ(accepted->ReadByNoTime(line, 1), -5);
    EXPECT_EQ(client.WriteByNoTime("x", 1), -1);
    EXPECT_EQ(client.GetSocketPeerIP(), nullptr);
}

TEST(Socket, BodySizeIsTheNumberInTheFirstTwentyCharacters) {
    EXPECT_EQ(CSocketUtil::GetMsgBodySize("00000000000000000123"), 123);
    // Eighteen zeros and 1234 make 22 characters; the cut after 20 leaves 12 as the number.
    EXPECT_EQ(CSocketUtil::GetMsgBodySize("0000000000000000001234"), 12);
    EXPECT_EQ(CSocketUtil::GetMsgBodySize("  77#"), 77);
}

namespace {

struct Work : Runnable {
    std::atomic<bool> release = false;
    std::atomic<int> runs = 0;
    void run() override {
        // The limit of 2000 steps ends the job after some seconds even if a failed assertion skips
        // the release, so joining it cannot hang.
        for (int i = 0; i < 2000 && !release; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ++runs;
    }
};

} // namespace

TEST(Thread, RunsItsTargetOnceAndFinishes) {
    Work work;
    Thread thread(&work);
    const Thread later;
    EXPECT_EQ(later.number(), thread.number() + 1);
    EXPECT_EQ(thread.getState(), Thread::kNew);

    ASSERT_TRUE(thread.start());
    EXPECT_FALSE(thread.start());
    EXPECT_FALSE(thread.join(3));
    work.release = true;
    thread.join();
    EXPECT_EQ(thread.getState(), Thread::kFinished);
    EXPECT_EQ(thread.getThreadID(), pthread_t{});
    EXPECT_EQ(work.runs, 1);
}

TEST(Thread, EndingARunningThreadWaitsForItInsteadOfSignallingIt) {
    Work work;
    {
        // The inner block ends the thread while work, declared outside, lives on. A count of 1
        // right after the block shows that the destructor waited for run() to finish.
        Thread thread(&work);
        ASSERT_TRUE(thread.start(false));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        work.release = true;
    }
    EXPECT_EQ(work.runs, 1);
}
