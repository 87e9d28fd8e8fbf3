#pragma once

#include "Network/Protocol/Message.h"

#include <cstdint>

// Bodies of shaking the money tree.

/// 665: shake the money tree.
struct cli_user_shake_money_in : Message<cli_user_shake_money_in> {
    /// The price in gold as the client computed it.
    uint32_t price = 0;

    void fields(auto& wire) { wire(price); }
};

struct cli_user_shake_money_out : Message<cli_user_shake_money_out> {
    uint32_t gold_spent = 0;
    uint32_t silver_gained = 0;
    uint32_t extra = 0;

    void fields(auto& wire) { wire(gold_spent, silver_gained, extra); }
};
