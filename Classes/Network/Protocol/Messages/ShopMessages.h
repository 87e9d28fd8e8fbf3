#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the secret shop: its goods, a purchase, and replacing the goods for gold.

/// 610: the secret shop's goods.
struct cli_user_get_magic_store_out : Message<cli_user_get_magic_store_out> {
    uint32_t refresh_seconds = 0;
    ListI32<sell_item_t> goods;

    void fields(auto& wire) { wire(refresh_seconds, goods); }
};

/// 611: buy in the secret shop.
struct cli_user_buy_magic_item_in : Message<cli_user_buy_magic_item_in> {
    /// The 1-based position of the good in the last list.
    uint32_t slot = 0;
    uint32_t price = 0;

    void fields(auto& wire) { wire(slot, price); }
};

struct cli_user_buy_magic_item_out : Message<cli_user_buy_magic_item_out> {
    uint32_t extra = 0;
    uint32_t extra_b = 0;
    uint32_t silver_spent = 0;

    void fields(auto& wire) { wire(extra, extra_b, silver_spent); }
};

/// 612: new goods for gold.
struct cli_user_flush_magic_store_out : Message<cli_user_flush_magic_store_out> {
    uint32_t gold_spent = 0;
    uint32_t refresh_seconds = 0;
    ListI32<sell_item_t> goods;

    void fields(auto& wire) { wire(gold_spent, refresh_seconds, goods); }
};
