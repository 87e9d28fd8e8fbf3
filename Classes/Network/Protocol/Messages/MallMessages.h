#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the mall: one page of a tab's goods, and a purchase.

/// 650: one page of a mall tab.
struct cli_user_shop_info_in : Message<cli_user_shop_info_in> {
    uint32_t tab = 0;
    uint32_t page = 0;

    void fields(auto& wire) { wire(tab, page); }
};

struct cli_user_shop_info_out : Message<cli_user_shop_info_out> {
    uint32_t tab = 0;
    uint32_t page = 0;
    /// All goods of the tab, on every page.
    uint32_t total_goods = 0;
    ListU32<shop_item_info_t> goods;

    void fields(auto& wire) { wire(tab, page, total_goods, goods); }
};

/// 651: buy in the mall.
struct cli_user_shop_buy_in : Message<cli_user_shop_buy_in> {
    uint32_t good_id = 0;
    uint32_t count = 0;

    void fields(auto& wire) { wire(good_id, count); }
};

struct cli_user_shop_buy_out : Message<cli_user_shop_buy_out> {
    uint32_t good_id = 0;
    /// How many were bought: every amount of `goods` is that of one purchase.
    uint32_t count = 0;
    uint32_t gold_spent = 0;
    uint32_t bag_full = 0;
    ListU32<item_unit_t> goods;

    void fields(auto& wire) { wire(good_id, count, gold_spent, bag_full, goods); }
};
