#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the rankings.

/// 653: a ranking.
struct cli_user_rank_info_in : Message<cli_user_rank_info_in> {
    /// 1 level and 2 power for the ranking screen; 101 level and 102 power for the bonus windows.
    uint32_t kind = 0;

    void fields(auto& wire) { wire(kind); }
};

struct cli_user_rank_info_out : Message<cli_user_rank_info_out> {
    uint32_t kind = 0;
    ListU32<rank_info_t> rows;

    void fields(auto& wire) { wire(kind, rows); }
};

/// Two rankings at once; no command of the game carries it.
struct cli_user_get_testing_rank_out : Message<cli_user_get_testing_rank_out> {
    ListI32<rank_info_t> first;
    ListI32<rank_info_t> second;

    void fields(auto& wire) { wire(first, second); }
};
