#pragma once

#include "Network/Protocol/Records.h"
#include "tests/protocol/Bytes.h"
#include "tests/road/RoadFixture.h"

#include <cstdint>
#include <vector>

/// The road's running scene, recorded connection and town, with replies written byte by byte; the player starts with
/// a bag of 60 places.
class ShopTest : public RoadTest {
protected:
    ShopTest();

    /// A reply of the server to the command, handed to the dispatcher as a received frame.
    static void reply(uint16_t command, const Bytes& body, uint32_t result = 0);
    /// A reply that the server writes as the message says.
    static void reply(uint16_t command, const Cmessage& body);
    /// The bag reply: its places, items, materials and pieces.
    static void bagReply(uint32_t used, uint32_t capacity, const std::vector<package_item_t>& items,
                         const std::vector<package_item_t>& materials = {},
                         const std::vector<package_equipment_t>& pieces = {});
};
