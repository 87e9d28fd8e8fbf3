#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the farm: its plots and warehouse, planting, speeding up, harvest, new plots and the farm's state.

/// 660: the farm.
struct cli_user_get_villa_info_in : Message<cli_user_get_villa_info_in> {
    uint32_t user_id = 0;

    void fields(auto& wire) { wire(user_id); }
};

struct cli_user_get_villa_info_out : Message<cli_user_get_villa_info_out> {
    uint32_t opened_plots = 0;
    /// The warehouse: seed item ids and counts.
    ListI32<item_unit_t> seeds;
    ListI32<villa_land_info_t> plots;

    void fields(auto& wire) { wire(opened_plots, seeds, plots); }
};

/// 661: plant a seed.
struct cli_user_plant_in : Message<cli_user_plant_in> {
    uint32_t seed_id = 0;
    uint32_t plot_id = 0;

    void fields(auto& wire) { wire(seed_id, plot_id); }
};

struct cli_user_plant_out : Message<cli_user_plant_out> {
    uint32_t plot_id = 0;
    uint32_t plant_id = 0;
    uint32_t seconds_left = 0;

    void fields(auto& wire) { wire(plot_id, plant_id, seconds_left); }
};

/// 662: speed up a plant. The request operation takes the plant before the plot; the server wants the
/// plot first.
struct cli_user_speed_plant_in : Message<cli_user_speed_plant_in> {
    uint32_t plot_id = 0;
    uint32_t plant_id = 0;
    uint32_t gold = 0;

    void fields(auto& wire) { wire(plot_id, plant_id, gold); }
};

struct cli_user_speed_plant_out : Message<cli_user_speed_plant_out> {
    uint32_t plot_id = 0;
    uint32_t gold_spent = 0;

    void fields(auto& wire) { wire(plot_id, gold_spent); }
};

/// 663: harvest. The request operation takes the plant before the plot; the server wants the plot
/// first.
struct cli_user_havest_plant_in : Message<cli_user_havest_plant_in> {
    uint32_t plot_id = 0;
    uint32_t plant_id = 0;

    void fields(auto& wire) { wire(plot_id, plant_id); }
};

struct cli_user_havest_plant_out : Message<cli_user_havest_plant_out> {
    uint32_t plot_id = 0;
    /// A reward type: only silver, gold, power and nerve points are granted.
    uint32_t reward_type = 0;
    uint32_t amount = 0;

    void fields(auto& wire) { wire(plot_id, reward_type, amount); }
};

/// 664: open a new plot.
struct cli_user_expand_land_in : Message<cli_user_expand_land_in> {
    uint32_t plot_id = 0;

    void fields(auto& wire) { wire(plot_id); }
};

struct cli_user_expand_land_out : Message<cli_user_expand_land_out> {
    uint32_t plot_id = 0;
    uint32_t silver_spent = 0;

    void fields(auto& wire) { wire(plot_id, silver_spent); }
};

/// 676: the farm's state.
struct cli_user_get_villa_state_out : Message<cli_user_get_villa_state_out> {
    uint32_t state = 0;

    void fields(auto& wire) { wire(state); }
};
