#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the prestige titles, their daily gift and the prestige dice.

/// 579: the prestige title.
struct cli_user_get_prestige_title_out : Message<cli_user_get_prestige_title_out> {
    uint32_t title = 0;
    /// 1 when today's gift was taken.
    uint32_t gift_taken = 0;

    void fields(auto& wire) { wire(title, gift_taken); }
};

/// 580: today's prestige gift.
struct cli_user_get_prestige_prize_out : Message<cli_user_get_prestige_prize_out> {
    ListI32<item_unit_t> items;

    void fields(auto& wire) { wire(items); }
};

/// 581: the prestige dice.
struct cli_user_prestige_lottery_in : Message<cli_user_prestige_lottery_in> {
    /// The player's stake minus 1: 0, 1 or 2.
    uint32_t stake = 0;
    /// 1 when the stake is paid in gold.
    uint32_t use_gold = 0;

    void fields(auto& wire) { wire(stake, use_gold); }
};

struct cli_user_prestige_lottery_out : Message<cli_user_prestige_lottery_out> {
    /// 1 for the big outcome.
    uint32_t outcome = 0;
    uint32_t silver_spent = 0;
    uint32_t gold_spent = 0;
    uint32_t prestige_gained = 0;

    void fields(auto& wire) { wire(outcome, silver_spent, gold_spent, prestige_gained); }
};
