#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the elite bosses: their reset, their automatic battles and the highest stages won. The boss list and
// the reset ask with the stage list's request, and the list answers with its reply.

/// 657: an elite boss reset.
struct cli_user_reset_boss_mission_out : Message<cli_user_reset_boss_mission_out> {
    uint32_t gold_spent = 0;

    void fields(auto& wire) { wire(gold_spent); }
};

/// 658: fight a town's elite bosses automatically.
struct cli_user_auto_boss_battle_in : Message<cli_user_auto_boss_battle_in> {
    uint32_t town_id = 0;

    void fields(auto& wire) { wire(town_id); }
};

struct cli_user_auto_boss_battle_out : Message<cli_user_auto_boss_battle_out> {
    ListU32<auto_battle_t> rounds;

    void fields(auto& wire) { wire(rounds); }
};

/// 659: the highest stages won.
struct cli_user_get_max_mission_out : Message<cli_user_get_max_mission_out> {
    /// The highest ordinary stage won, then the highest elite stage won; 0 for none.
    ListU32<uint32_t> missions;

    void fields(auto& wire) { wire(missions); }
};

/// The elite boss stages; no command of the game carries it.
struct cli_user_get_boss_mission_out : Message<cli_user_get_boss_mission_out> {
    ListI32<user_boss_mission_t> missions;

    void fields(auto& wire) { wire(missions); }
};
