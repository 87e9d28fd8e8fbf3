#pragma once

#include "Network/OnlineTransport.h"
#include "Network/Protocol/Records.h"
#include "tests/engine/Stage.h"
#include "tests/protocol/Bytes.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/town/RecordingTown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

/// A running scene with the shipped tables and art, the top overlay, a recorded connection and a town that notes
/// what it is asked to open; the player starts with a bag of 60 places.
class ShopTest : public testing::Test {
protected:
    ShopTest();
    ~ShopTest() override;

    /// A reply of the server to the command, handed to the dispatcher as a received frame.
    static void reply(uint16_t command, const Bytes& body, uint32_t result = 0);
    /// A reply that the server writes as the message says.
    static void reply(uint16_t command, const Cmessage& body);
    /// The bag reply: its places, items, materials and pieces.
    static void bagReply(uint32_t used, uint32_t capacity, const std::vector<package_item_t>& items,
                         const std::vector<package_item_t>& materials = {},
                         const std::vector<package_equipment_t>& pieces = {});

    CapturedLog m_log;
    Stage m_stage;
    RoadLine m_line;
    RecordingTown* m_town = nullptr;
};
