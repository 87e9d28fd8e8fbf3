#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>

// Bodies of the arena: its information, the top list, the reports, a fight, the rank prize and worship.

/// The ranking rows beside the player's own place on the arena screen; an empty row has role id 0.
inline constexpr size_t kArenaInfoRows = 6;
/// Rows on one page of the top list; a row with role id 0 ends the rows shown.
inline constexpr size_t kArenaTopPageRows = 20;
/// The top three players, whom the others may worship.
inline constexpr size_t kWorshipRows = 3;

/// 641: the arena screen.
struct cli_user_get_arena_info_out : Message<cli_user_get_arena_info_out> {
    uint32_t challenges_left = 0;
    uint32_t cooldown_seconds = 0;
    /// The rank whose prize waits to be taken, or 0.
    uint32_t prize_rank = 0;
    std::array<user_arena_rank_info_t, kArenaInfoRows> rows{};

    void fields(auto& wire) { wire(challenges_left, cooldown_seconds, prize_rank, rows); }
};

/// 642: one page of the arena's top list.
struct cli_user_get_arena_top_100_in : Message<cli_user_get_arena_top_100_in> {
    /// 1-based.
    uint32_t page = 0;

    void fields(auto& wire) { wire(page); }
};

struct cli_user_get_arena_top_100_out : Message<cli_user_get_arena_top_100_out> {
    uint32_t page = 0;
    std::array<user_arena_rank_info_t, kArenaTopPageRows> rows{};

    void fields(auto& wire) { wire(page, rows); }
};

/// 643: the arena reports.
struct cli_user_get_arena_file_out : Message<cli_user_get_arena_file_out> {
    ListI32<user_arena_file_info_t> reports;

    void fields(auto& wire) { wire(reports); }
};

/// 644: worship one of the top three.
struct cli_user_worship_top_user_in : Message<cli_user_worship_top_user_in> {
    /// Which of the top three: 1, 2 or 3.
    uint32_t kind = 0;

    void fields(auto& wire) { wire(kind); }
};

struct cli_user_worship_top_user_out : Message<cli_user_worship_top_user_out> {
    uint32_t silver_spent = 0;
    uint32_t gold_spent = 0;
    uint32_t power_gained = 0;

    void fields(auto& wire) { wire(silver_spent, gold_spent, power_gained); }
};

/// 645: start an arena fight.
struct cli_user_start_arena_battle_in : Message<cli_user_start_arena_battle_in> {
    uint32_t opponent_id = 0;

    void fields(auto& wire) { wire(opponent_id); }
};

/// The opponent, as the arena battle builds its enemy hero.
struct cli_user_start_arena_battle_out : Message<cli_user_start_arena_battle_out> {
    static constexpr size_t kNickBytes = 32;
    static constexpr size_t kClosingBlockBytes = 32;

    uint32_t opponent_id = 0;
    uint32_t role_type = 0;
    uint32_t extra = 0;
    FixedText<kNickBytes> nick;
    uint32_t level = 0;
    uint32_t max_hp = 0;
    float outer_attack = 0;
    float outer_defence = 0;
    float inner_attack = 0;
    float inner_defence = 0;
    float crit = 0;
    float toughness = 0;
    float hp_recovery = 0;
    float damage_reduction = 0;
    float damage_bonus = 0;
    float life_steal = 0;
    /// Skill codes: skill id x 100 + level.
    uint32_t skill1 = 0;
    uint32_t skill2 = 0;
    uint32_t extra_b = 0;
    FixedText<kClosingBlockBytes> closing_block;

    void fields(auto& wire) {
        wire(opponent_id, role_type, extra, nick, level, max_hp, outer_attack, outer_defence, inner_attack,
             inner_defence, crit, toughness, hp_recovery, damage_reduction, damage_bonus, life_steal, skill1, skill2,
             extra_b, closing_block);
    }
};

/// 646: the end of an arena fight.
struct cli_user_over_arena_battle_in : Message<cli_user_over_arena_battle_in> {
    static constexpr size_t kBlockBytes = 32;

    /// 1 a win, 0 a loss.
    uint32_t result = 0;
    uint32_t opponent_id = 0;
    /// Always sent as zero bytes.
    FixedText<kBlockBytes> block;

    void fields(auto& wire) { wire(result, opponent_id, block); }
};

struct cli_user_over_arena_battle_out : Message<cli_user_over_arena_battle_out> {
    uint32_t win = 0;
    ListI32<item_unit_t> rewards;

    void fields(auto& wire) { wire(win, rewards); }
};

/// 647: the arena rank's prize.
struct cli_user_get_arena_rank_prize_out : Message<cli_user_get_arena_rank_prize_out> {
    uint32_t silver_gained = 0;
    uint32_t power_gained = 0;

    void fields(auto& wire) { wire(silver_gained, power_gained); }
};

/// 648: the top three and who was worshipped today.
struct cli_user_get_worship_info_out : Message<cli_user_get_worship_info_out> {
    /// The kinds worshipped today, one bit each: bit 0 kind 1, bit 1 kind 2, bit 2 kind 3.
    uint32_t worship_mask = 0;
    std::array<user_arena_rank_info_t, kWorshipRows> top{};

    void fields(auto& wire) { wire(worship_mask, top); }
};
