#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>

// Bodies of the session: login, login extension, keep-alive, the attribute refresh and the developer grant.

/// 500: log in with the account that the login web server gave.
struct cli_user_login_in : Message<cli_user_login_in> {
    /// Always 0.
    uint32_t reserved = 0;
    uint32_t account_id = 0;
    /// Opaque session block; nothing fills it, so it goes out as zero bytes.
    FixedText<20> session;

    void fields(auto& wire) { wire(reserved, account_id, session); }
};

/// 500: the role as the server holds it.
struct cli_user_login_out : Message<cli_user_login_out> {
    // Not used by the client.
    uint32_t extra = 0;
    FixedText<32> role_name;
    uint32_t hero_id = 0;
    uint32_t gold = 0;
    /// Gold recharged in all; the VIP level follows from it.
    uint32_t recharge_gold = 0;
    uint64_t exp = 0;
    // Not used by the client.
    uint32_t extra_b = 0;
    uint32_t silver = 0;
    uint32_t town_map_id = 0;
    uint32_t energy = 0;
    uint32_t energy_recover_time = 0;
    uint32_t force_exp = 0;
    uint32_t nerve_level = 0;
    uint32_t nerve_points = 0;
    uint32_t power = 0;
    uint32_t prestige = 0;
    uint32_t bag_used = 0;
    uint32_t bag_capacity = 0;
    // The hero's trained attributes. A sender may write them unsigned: the bytes are the same.
    int32_t hp = 0;
    int32_t outer_attack = 0;
    int32_t outer_defence = 0;
    int32_t inner_attack = 0;
    int32_t inner_defence = 0;
    int32_t force = 0;
    /// Skill ids of the three equipped skill slots.
    std::array<uint32_t, 3> equipped_skills{};
    /// 1 while an automatic battle runs on the server.
    uint32_t auto_battle = 0;
    /// The hero's worn pieces.
    ListI32<package_equipment_t> equipment;
    ListI32<item_used_t> items_used;
    /// Battle and reserve partners.
    ListI32<partner_info_t> partners;

    void fields(auto& wire) {
        wire(extra, role_name, hero_id, gold, recharge_gold, exp, extra_b, silver, town_map_id, energy,
             energy_recover_time, force_exp, nerve_level, nerve_points, power, prestige, bag_used, bag_capacity);
        wire(hp, outer_attack, outer_defence, inner_attack, inner_defence, force, equipped_skills, auto_battle,
             equipment, items_used, partners);
    }
};

/// 505: the server's clock.
struct cli_user_keep_alive_out : Message<cli_user_keep_alive_out> {
    /// Unix seconds.
    uint32_t server_time = 0;

    void fields(auto& wire) { wire(server_time); }
};

/// 600: the player's attributes and currencies as they stand.
struct cli_user_get_attr_item_out : Message<cli_user_get_attr_item_out> {
    uint32_t silver = 0;
    /// The low word of the hero's experience.
    uint32_t exp = 0;
    uint32_t gold = 0;
    uint32_t power = 0;
    uint32_t nerve_points = 0;
    uint32_t energy = 0;
    uint32_t energy_recover_time = 0;
    uint32_t bag_used = 0;
    uint32_t bag_capacity = 0;

    void fields(auto& wire) {
        wire(silver, exp, gold, power, nerve_points, energy, energy_recover_time, bag_used, bag_capacity);
    }
};

/// 601: tasks, wanted tasks and the bonus and event words that the player's task state keeps word for word.
struct cli_user_login_ex_out : Message<cli_user_login_ex_out> {
    static constexpr size_t kWantedTasks = 4;

    ListI32<task_info_t> tasks;
    /// Seconds to the next free refresh of the wanted tasks.
    uint32_t wanted_refresh_seconds = 0;
    std::array<award_task_info_t, kWantedTasks> wanted_tasks{};
    /// Online bonus, lucky dial, weekly login, sign-in and level bonus words, in the task state's order.
    std::array<uint32_t, 8> bonus_words{};
    ListI32<uint32_t> word_list;
    ListI32<item_unit_t> reward_list;
    /// Daily welfare, VIP daily gift, offline experience and compensation words, in the task state's order.
    std::array<uint32_t, 11> daily_words{};
    /// When it holds two values: the wanted-task claims left and the hammer count.
    ListI32<uint32_t> bonus_values;
    /// Money tree, server-opening event, sealed login and ranking reward words, in the task state's order.
    std::array<uint32_t, 8> event_words{};

    void fields(auto& wire) {
        wire(tasks, wanted_refresh_seconds, wanted_tasks, bonus_words, word_list, reward_list, daily_words,
             bonus_values, event_words);
    }
};

/// 1000: grants an item or a currency, for development.
struct cli_user_cheat_item_in : Message<cli_user_cheat_item_in> {
    /// An item id, or a reward type below 10.
    uint32_t item_id = 0;
    int32_t count = 0;

    void fields(auto& wire) { wire(item_id, count); }
};
