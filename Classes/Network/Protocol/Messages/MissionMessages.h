#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the stage list, energy and the automatic (sweep) battles.

/// 540: the stages of one town. The elite bosses (656) and their reset (657) ask with it too.
struct cli_user_get_mission_in : Message<cli_user_get_mission_in> {
    uint32_t town_id = 0;

    void fields(auto& wire) { wire(town_id); }
};

/// 540 and 656.
struct cli_user_get_mission_out : Message<cli_user_get_mission_out> {
    /// Whether the elite bosses of the town were reset today; the stage list leaves it unread.
    uint32_t reset_flag = 0;
    ListI32<user_mission_t> missions;

    void fields(auto& wire) { wire(reset_flag, missions); }
};

/// 541: buy energy.
struct cli_user_buy_enery_in : Message<cli_user_buy_enery_in> {
    /// The price in gold that the client showed.
    uint32_t gold_price = 0;

    void fields(auto& wire) { wire(gold_price); }
};

struct cli_user_buy_enery_out : Message<cli_user_buy_enery_out> {
    uint32_t gold_spent = 0;
    uint32_t energy = 0;
    uint32_t extra = 0;
    uint32_t extra_b = 0;

    void fields(auto& wire) { wire(gold_spent, energy, extra, extra_b); }
};

/// 542: the energy and its recovery time.
struct cli_user_recover_enery_out : Message<cli_user_recover_enery_out> {
    uint32_t energy = 0;
    uint32_t energy_recovery_time = 0;

    void fields(auto& wire) { wire(energy, energy_recovery_time); }
};

/// 543: start sweeping a stage.
struct cli_user_start_auto_battle_in : Message<cli_user_start_auto_battle_in> {
    uint32_t stage_id = 0;
    uint32_t rounds = 0;

    void fields(auto& wire) { wire(stage_id, rounds); }
};

struct cli_user_start_auto_battle_out : Message<cli_user_start_auto_battle_out> {
    uint32_t round_seconds_left = 0;
    uint32_t rounds_left = 0;

    void fields(auto& wire) { wire(round_seconds_left, rounds_left); }
};

/// 545: the sweep so far, one prize record per finished round.
struct cli_user_get_rounds_battle_out : Message<cli_user_get_rounds_battle_out> {
    uint32_t stage_id = 0;
    uint32_t round_seconds_left = 0;
    uint32_t rounds_left = 0;
    uint32_t rounds_finished = 0;
    ListI32<one_round_battle_prize_t> rounds;

    void fields(auto& wire) { wire(stage_id, round_seconds_left, rounds_left, rounds_finished, rounds); }
};

/// 546: the sweep finished at once for gold.
struct cli_user_speed_auto_battle_out : Message<cli_user_speed_auto_battle_out> {
    uint32_t extra = 0;
    uint32_t gold_spent = 0;
    uint32_t extra_b = 0;
    uint32_t round_seconds_left = 0;
    uint32_t rounds_left = 0;
    uint32_t rounds_finished = 0;
    ListI32<one_round_battle_prize_t> rounds;

    void fields(auto& wire) {
        wire(extra, gold_spent, extra_b, round_seconds_left, rounds_left, rounds_finished, rounds);
    }
};
