#pragma once

#include "Network/Protocol/Message.h"

#include <cstdint>

// Bodies of the dice event.

/// 666: a bet on the dice.
struct cli_user_activity_dice_in : Message<cli_user_activity_dice_in> {
    /// 0 a silver bet, 1 a gold bet.
    uint32_t gold_bet = 0;

    void fields(auto& wire) { wire(gold_bet); }
};

struct cli_user_activity_dice_out : Message<cli_user_activity_dice_out> {
    uint32_t energy_gained = 0;
    uint32_t gold_spent = 0;
    uint32_t silver_spent = 0;

    void fields(auto& wire) { wire(energy_gained, gold_spent, silver_spent); }
};
