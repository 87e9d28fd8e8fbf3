#pragma once

#include "Network/Protocol/Message.h"

#include <array>
#include <cstdint>

// Bodies of the jar lottery: the board of jars, upgrading and breaking them, and buying hammers.

/// 564 and 565: the board, one byte per cell in cell order: 0 an empty cell, 1 to 10 a jar of that level.
struct cli_user_get_jar_list_out : Message<cli_user_get_jar_list_out> {
    static constexpr size_t kCells = 16;

    std::array<uint8_t, kCells> cells{};

    void fields(auto& wire) { wire(cells); }
};

/// 565: upgrade the jars.
struct cli_user_upgrade_jar_in : Message<cli_user_upgrade_jar_in> {
    /// 0 for silver, 1 small gold, 2 large gold.
    uint32_t option = 0;

    void fields(auto& wire) { wire(option); }
};

/// 566: break a jar.
struct cli_user_break_jar_in : Message<cli_user_break_jar_in> {
    /// (cell + 1) x 256 + the jar's level.
    uint32_t jar = 0;

    void fields(auto& wire) { wire(jar); }
};

struct cli_user_break_jar_out : Message<cli_user_break_jar_out> {
    uint32_t prize_item_id = 0;
    uint32_t prize_count = 0;

    void fields(auto& wire) { wire(prize_item_id, prize_count); }
};

/// 567: buy a hammer.
struct cli_user_buy_hammer_in : Message<cli_user_buy_hammer_in> {
    uint32_t price = 0;

    void fields(auto& wire) { wire(price); }
};

struct cli_user_buy_hammer_out : Message<cli_user_buy_hammer_out> {
    uint32_t gold_spent = 0;

    void fields(auto& wire) { wire(gold_spent); }
};
