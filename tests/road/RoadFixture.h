#pragma once

#include "Engine/Scene/Layer.h"
#include "Network/OnlineTransport.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/town/RecordingTown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

/// The connection, as the commands written to it and each one's body words.
class RoadLine : public OnlineTransport {
public:
    struct Sent {
        uint16_t cmd = 0;
        std::vector<uint32_t> words;
    };
    bool isOnlineConnected() const override { return connected; }
    int sendDataToOnline(int sequence, uint16_t cmd, const Cmessage* message, uint32_t userId) override;
    void disConnectOnline() override {}

    std::vector<uint16_t> commands() const;

    std::vector<Sent> sent;
    /// Without a connection nothing is written and every request fails at once.
    bool connected = true;
};

/// A running scene with the shipped tables and art, a recorded connection, and a town registered with the flow.
class RoadTest : public testing::Test {
protected:
    RoadTest();
    ~RoadTest() override;

    /// The server's reply, handed to the dispatcher as a received frame: its handler writes the player's state and
    /// posts, as in play. Without a message the body is empty.
    static void replied(uint16_t cmd, const Cmessage* message = nullptr);

    CapturedLog m_log;
    Stage m_stage;
    RoadLine m_line;
    RecordingTown* m_town = nullptr;
};
