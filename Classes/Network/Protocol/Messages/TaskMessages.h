#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>

// Bodies of the main-line tasks and the wanted (bounty) tasks.

/// 585 and 588: the task list.
struct cli_user_get_task_list_out : Message<cli_user_get_task_list_out> {
    ListI32<task_info_t> tasks;

    void fields(auto& wire) { wire(tasks); }
};

/// 587: accept a task.
struct cli_user_accept_task_in : Message<cli_user_accept_task_in> {
    uint32_t task_id = 0;

    void fields(auto& wire) { wire(task_id); }
};

/// 588: set a task.
struct cli_user_set_task_in : Message<cli_user_set_task_in> {
    uint32_t task_id = 0;
    uint32_t value = 0;

    void fields(auto& wire) { wire(task_id, value); }
};

/// 589: hand in a task.
struct cli_user_finish_task_in : Message<cli_user_finish_task_in> {
    uint32_t task_id = 0;
    uint32_t value = 0;

    void fields(auto& wire) { wire(task_id, value); }
};

struct cli_user_finish_task_out : Message<cli_user_finish_task_out> {
    uint32_t task_id = 0;
    uint32_t extra = 0;
    ListI32<item_unit_t> rewards;

    void fields(auto& wire) { wire(task_id, extra, rewards); }
};

/// 590: drop a task.
struct cli_user_drop_task_in : Message<cli_user_drop_task_in> {
    uint32_t task_id = 0;

    void fields(auto& wire) { wire(task_id); }
};

/// The server always offers this many wanted tasks, with no count before them.
inline constexpr size_t kWantedTasks = 4;

/// 591: the wanted tasks.
struct cli_user_get_award_task_out : Message<cli_user_get_award_task_out> {
    uint32_t claims_left = 0;
    std::array<uint32_t, 4> card_counts{};
    uint32_t refresh_seconds = 0;
    std::array<award_task_info_t, kWantedTasks> tasks{};

    void fields(auto& wire) { wire(claims_left, card_counts, refresh_seconds, tasks); }
};

/// 592: accept a wanted task.
struct cli_user_accept_award_task_in : Message<cli_user_accept_award_task_in> {
    uint32_t task_id = 0;

    void fields(auto& wire) { wire(task_id); }
};

/// 593: raise a wanted task's quality.
struct cli_user_upgrade_award_task_in : Message<cli_user_upgrade_award_task_in> {
    uint32_t task_id = 0;

    void fields(auto& wire) { wire(task_id); }
};

/// 593 and 594: the task and the gold paid.
struct cli_user_upgrade_award_task_out : Message<cli_user_upgrade_award_task_out> {
    uint32_t task_id = 0;
    uint32_t gold_spent = 0;

    void fields(auto& wire) { wire(task_id, gold_spent); }
};

/// 594: complete a wanted task at once.
struct cli_user_set_award_task_finish_in : Message<cli_user_set_award_task_finish_in> {
    uint32_t task_id = 0;

    void fields(auto& wire) { wire(task_id); }
};

/// 595: hand in a wanted task.
struct cli_user_finish_award_task_in : Message<cli_user_finish_award_task_in> {
    uint32_t task_id = 0;
    /// 0 for the free card.
    uint32_t card_item_id = 0;

    void fields(auto& wire) { wire(task_id, card_item_id); }
};

struct cli_user_finish_award_task_out : Message<cli_user_finish_award_task_out> {
    uint32_t task_id = 0;
    ListI32<item_unit_t> rewards;

    void fields(auto& wire) { wire(task_id, rewards); }
};

/// 596: new wanted tasks for silver.
struct cli_user_refresh_award_task_out : Message<cli_user_refresh_award_task_out> {
    uint32_t silver_spent = 0;
    uint32_t refresh_seconds = 0;
    std::array<award_task_info_t, kWantedTasks> tasks{};

    void fields(auto& wire) { wire(silver_spent, refresh_seconds, tasks); }
};
