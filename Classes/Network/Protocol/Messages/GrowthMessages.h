#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>

// Bodies of the hero's growth: training, skills, inner force, meridians, cool-downs and the daily counters.

/// 518: train a role's attributes at a tier.
struct cli_user_train_base_attr_in : Message<cli_user_train_base_attr_in> {
    uint32_t role_id = 0;
    /// 1 silver, 2 to 5 the gold tiers.
    uint32_t tier = 0;

    void fields(auto& wire) { wire(role_id, tier); }
};

/// 518 and 519: the offered or kept changes; a lost point is negative.
struct cli_user_train_base_attr_out : Message<cli_user_train_base_attr_out> {
    uint32_t role_id = 0;
    int32_t hp = 0;
    int32_t outer_attack = 0;
    int32_t outer_defence = 0;
    int32_t inner_attack = 0;
    int32_t inner_defence = 0;
    int32_t force = 0;

    void fields(auto& wire) { wire(role_id, hp, outer_attack, outer_defence, inner_attack, inner_defence, force); }
};

/// 520: the hero's learned skills.
struct cli_user_get_skill_in : Message<cli_user_get_skill_in> {
    uint32_t role_id = 0;

    void fields(auto& wire) { wire(role_id); }
};

struct cli_user_get_skill_out : Message<cli_user_get_skill_out> {
    ListI32<user_skill_t> skills;

    void fields(auto& wire) { wire(skills); }
};

/// 521: raise a skill to a level.
struct cli_user_upgrade_skill_in : Message<cli_user_upgrade_skill_in> {
    uint32_t skill_id = 0;
    uint32_t level = 0;

    void fields(auto& wire) { wire(skill_id, level); }
};

struct cli_user_upgrade_skill_out : Message<cli_user_upgrade_skill_out> {
    uint32_t skill_id = 0;
    uint32_t level = 0;
    uint32_t silver_spent = 0;
    uint32_t power_spent = 0;

    void fields(auto& wire) { wire(skill_id, level, silver_spent, power_spent); }
};

/// 522: load a skill into a slot, or unload it with slot 0.
struct cli_user_change_skill_in : Message<cli_user_change_skill_in> {
    uint32_t skill_id = 0;
    uint32_t slot = 0;

    void fields(auto& wire) { wire(skill_id, slot); }
};

struct cli_user_change_skill_out : Message<cli_user_change_skill_out> {
    /// The three equipped slots, each skill id x 100 + level, or 0 for an empty one.
    std::array<uint32_t, 3> equipped_skills{};

    void fields(auto& wire) { wire(equipped_skills); }
};

/// 530: practise inner force with pills or gold.
struct cli_user_upgrade_force_in : Message<cli_user_upgrade_force_in> {
    static constexpr uint32_t kPills = 1;
    static constexpr uint32_t kGold = 2;

    uint32_t mode = 0;
    uint32_t count = 0;

    void fields(auto& wire) { wire(mode, count); }
};

struct cli_user_upgrade_force_out : Message<cli_user_upgrade_force_out> {
    /// 1 for a great success.
    uint32_t great_success = 0;
    uint32_t force_exp_gained = 0;
    /// cli_user_upgrade_force_in::kGold when paid with gold.
    uint32_t mode = 0;
    /// Pills or gold, by the mode.
    uint32_t spent = 0;
    uint32_t extra = 0;

    void fields(auto& wire) { wire(great_success, force_exp_gained, mode, spent, extra); }
};

/// 531: open the next meridian level; the level comes first on the wire.
struct cli_user_upgrade_nerve_in : Message<cli_user_upgrade_nerve_in> {
    static constexpr uint32_t kNormal = 1;
    static constexpr uint32_t kGold = 2;

    uint32_t target_level = 0;
    uint32_t mode = kNormal;

    void fields(auto& wire) { wire(target_level, mode); }
};

struct cli_user_upgrade_nerve_out : Message<cli_user_upgrade_nerve_out> {
    uint32_t success = 0;
    uint32_t nerve_points_spent = 0;
    uint32_t gold_spent = 0;
    uint32_t extra = 0;
    uint32_t cooldown_seconds = 0;
    uint32_t locked = 0;

    void fields(auto& wire) { wire(success, nerve_points_spent, gold_spent, extra, cooldown_seconds, locked); }
};

/// The cool-down kinds of 532 and 533.
namespace cooldown {
inline constexpr uint32_t kEquipmentStrengthen = 1000;
inline constexpr uint32_t kNerveUpgrade = 1001;
inline constexpr uint32_t kArena = 1011;
} // namespace cooldown

/// 532: a cool-down's state.
struct cli_user_get_cooldown_in : Message<cli_user_get_cooldown_in> {
    uint32_t kind = 0;

    void fields(auto& wire) { wire(kind); }
};

struct cli_user_get_cooldown_out : Message<cli_user_get_cooldown_out> {
    uint32_t kind = 0;
    uint32_t seconds = 0;
    /// Not 0 while the cool-down blocks its action.
    uint32_t locked = 0;

    void fields(auto& wire) { wire(kind, seconds, locked); }
};

/// 533: clear a cool-down with gold. The reply has the same two words, the gold then being what was spent.
struct cli_user_clear_cooldown_in : Message<cli_user_clear_cooldown_in> {
    uint32_t kind = 0;
    uint32_t gold = 0;

    void fields(auto& wire) { wire(kind, gold); }
};

/// 534 and 536: today's count of a daily event or of an activity.
struct cli_user_get_daily_event_in : Message<cli_user_get_daily_event_in> {
    uint32_t type = 0;

    void fields(auto& wire) { wire(type); }
};

struct cli_user_get_daily_event_out : Message<cli_user_get_daily_event_out> {
    uint32_t type = 0;
    uint32_t value = 0;

    void fields(auto& wire) { wire(type, value); }
};
