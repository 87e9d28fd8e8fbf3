/*
 * Drives the real network manager and frame queue from a test, with a recording host in place of
 * the game. SetUp() must run before start(), which launches the network thread; the pump functions
 * then drain the queue on the test's own thread, and the handler notes each frame in host.
 */
#include "tests/network/Session.h"

#include "Network/Protocol/ProtoHead.h"

#include <chrono>
#include <thread>

void Session::SetUp() {
    manager = NetworkManager::shareNetworkManager();
    manager->setHost(&host);
    queue = CMDProcessor::sharedInstance();
    queue->setFrameHandler([this](const uint8_t* frame, int bodyLength) {
        if (onFrame) {
            onFrame(frame);
        }
        const cli_proto_head_t head = cli_proto_head_t::decode(frame);
        host.events.push_back("frame " + std::to_string(head.cmd) + " body " + std::to_string(bodyLength));
        // bodyLength leaves the header out, so its length is added to copy the whole frame.
        host.frames.emplace_back(frame, frame + kProtoHeadLength + bodyLength);
    });
}

void Session::TearDown() {
    manager->closeConnect();
    // Ends any connection attempt still waiting on the game's clock.
    clock.advance(60);
    NetworkManager::purgeNetworkManager();
    CMDProcessor::purgeInstance();
}

void Session::start(uint16_t port) {
    manager->setOnlineIpAndPort("127.0.0.1", port);
    manager->startThread();
}

bool Session::pumpUntil(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        queue->bufUpdate(0);
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One last drain after the deadline catches what arrived during the final sleep, and gives a
    // wait of 0 seconds one try.
    queue->bufUpdate(0);
    return condition();
}

void Session::pumpFor(double seconds) {
    pumpUntil([] { return false; }, seconds);
}

bool Session::pumpUntilEvents(size_t count, double seconds) {
    return pumpUntil([&] { return host.events.size() >= count; }, seconds);
}
