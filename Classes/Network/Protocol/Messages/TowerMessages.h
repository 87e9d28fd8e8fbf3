#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the climbing tower and its automatic battle.

/// 667: the tower.
struct cli_user_tower_out : Message<cli_user_tower_out> {
    /// The floor to challenge next.
    uint32_t floor = 0;
    uint32_t highest_floor = 0;
    uint32_t resets_used = 0;

    void fields(auto& wire) { wire(floor, highest_floor, resets_used); }
};

/// 668: climb the tower automatically.
struct cli_user_auto_towerbattle_out : Message<cli_user_auto_towerbattle_out> {
    ListU32<auto_battle_t> rounds;

    void fields(auto& wire) { wire(rounds); }
};
