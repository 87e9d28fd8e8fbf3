#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the town position report, which also brings the other players on the same map.

/// 504: where the hero stands, or a change of town.
struct cli_user_action_in : Message<cli_user_action_in> {
    /// Sent by the town map's move-over step, with position 0, 0.
    static constexpr uint32_t kChangeTown = 3;
    /// The periodic position upload.
    static constexpr uint32_t kMove = 5;

    uint32_t action = 0;
    uint32_t town_map_id = 0;
    float x = 0;
    float y = 0;

    void fields(auto& wire) { wire(action, town_map_id, x, y); }
};

struct cli_user_action_out : Message<cli_user_action_out> {
    uint32_t town_map_id = 0;
    /// Passed on with each player.
    uint32_t action = 0;
    ListI32<user_pos_info_t> players;

    void fields(auto& wire) { wire(town_map_id, action, players); }
};
