#pragma once

#include "Engine/Core/Clock.h"
#include "Network/CMDProcessor.h"
#include "Network/NetworkHost.h"
#include "Network/NetworkManager.h"
#include "Network/Protocol/Message.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

/// The session above the network as the tests see it: one list of what reached the main thread, in order.
class RecordingHost : public NetworkHost {
public:
    void recordStopReason(int reason) override {
        int none = 0;
        stopReason.compare_exchange_strong(none, reason);
    }
    void connectOnlineSuccess() override { events.push_back("connected"); }
    void onOnlineClosed() override { events.push_back("closed"); }
    uint32_t roleId() const override { return kRoleId; }

    static constexpr uint32_t kRoleId = 4242;
    std::atomic<int> stopReason = 0;
    std::vector<std::string> events;
    std::vector<std::vector<uint8_t>> frames;
};

/// A request body of given bytes; `claimed` makes its stated length disagree with what it writes.
struct RawBody : Cmessage {
    std::vector<uint8_t> bytes;
    int claimed = -1;

    explicit RawBody(std::vector<uint8_t> body) : bytes(std::move(body)) {}
    int write_to_buf(byte_array_t& writer) const override {
        return writer.write_buf(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
    }
    int get_msg_len() const override { return claimed >= 0 ? claimed : static_cast<int>(bytes.size()); }
};

/// A manager on a stepped clock, with a main-thread loop that drains the frame queue.
class Session : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void start(uint16_t port);
    /// Drains the queue, as the frame loop does, until the condition holds or a few real seconds pass.
    bool pumpUntil(const std::function<bool()>& condition, double seconds = 5);
    void pumpFor(double seconds);
    bool pumpUntilEvents(size_t count, double seconds = 5);

    engine::SteppedClock clock{1'700'000'000};
    CapturedLog log;
    RecordingHost host;
    NetworkManager* manager = nullptr;
    CMDProcessor* queue = nullptr;
    /// Runs inside the frame handler, before the frame is recorded.
    std::function<void(const uint8_t* frame)> onFrame;
};
