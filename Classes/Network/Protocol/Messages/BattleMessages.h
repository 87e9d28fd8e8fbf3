#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>

// Bodies of a fought battle: its start, its report, the first-clear card and the divination after a skill mission.

/// 547: start a battle.
struct cli_user_battle_start_in : Message<cli_user_battle_start_in> {
    uint32_t mission_id = 0;

    void fields(auto& wire) { wire(mission_id); }
};

/// The server's drop quotas for the battle world, which the client carries into the battle unread.
struct cli_user_battle_start_out : Message<cli_user_battle_start_out> {
    uint32_t value_a = 0;
    uint32_t value_b = 0;
    /// How many medicines the hero may drink in this battle.
    uint32_t medicines = 0;
    ListI32<item_unit_t> drop_quotas;
    uint32_t extra = 0;
    uint32_t extra_b = 0;
    ListI32<item_unit_t> second_drops;

    void fields(auto& wire) { wire(value_a, value_b, medicines, drop_quotas, extra, extra_b, second_drops); }
};

enum class BattleReportResult : uint32_t { Lost = 0, Won = 1, Quit = 2 };

/// 548: the client's report of a finished battle; the reply handler grants the gains reported here.
struct cli_user_battle_over_in : Message<cli_user_battle_over_in> {
    static constexpr size_t kKillCounts = 4;
    static constexpr size_t kMedicineSlots = 3;
    /// A used medicine fills its slot with this item id.
    static constexpr uint32_t kMedicineItemId = 10001;

    uint32_t mission_id = 0;
    BattleReportResult result = BattleReportResult::Lost;
    std::array<uint32_t, kKillCounts> kill_counts{};
    uint32_t silver = 0;
    uint32_t exp = 0;
    uint32_t gold = 0;
    uint32_t highest_combo = 0;
    uint32_t hits_taken = 0;
    uint32_t hp_percent = 0;
    std::array<uint32_t, kMedicineSlots> medicine_slots{};
    ListI32<kill_monster_info_t> kills;
    /// The server expects a second list of kills that the client never fills.
    ListI32<kill_monster_info_t> unused_kills;
    ListI32<item_unit_t> items;
    ListI32<item_unit_t> thief_items;

    void fields(auto& wire) {
        wire(mission_id, result, kill_counts, silver, exp, gold, highest_combo, hits_taken, hp_percent, medicine_slots,
             kills, unused_kills, items, thief_items);
    }
};

/// The battle kinds of the battle-over reply; they are not the client's own numbering of battle types.
enum class BattleOverKind : uint32_t { Stage = 1, EliteBoss = 2, SkillMission = 3, Tower = 4 };
enum class BattleOverResult : uint32_t { Lost = 0, FirstWin = 1, Won = 2 };

struct cli_user_battle_over_out : Message<cli_user_battle_over_out> {
    BattleOverKind kind = BattleOverKind{};
    BattleOverResult result = BattleOverResult::Lost;
    uint32_t grade = 0;
    ListI32<item_unit_t> bonuses;
    ListI32<item_unit_t> first_clear_cards;
    ListI32<item_unit_t> rewards;

    void fields(auto& wire) { wire(kind, result, grade, bonuses, first_clear_cards, rewards); }
};

/// 549: draw the first-clear card.
struct cli_user_get_battle_prize_in : Message<cli_user_get_battle_prize_in> {
    uint32_t mission_id = 0;
    uint32_t gold = 0;
    /// The cards the player took away before drawing, one bit each.
    uint32_t removed_mask = 0;

    void fields(auto& wire) { wire(mission_id, gold, removed_mask); }
};

struct cli_user_get_battle_prize_out : Message<cli_user_get_battle_prize_out> {
    item_unit_t card;

    void fields(auto& wire) { wire(card); }
};

/// 550: the divination after a skill mission.
struct cli_user_ballot_in : Message<cli_user_ballot_in> {
    /// 0 the plain divination, 1 twice the gain for silver, 2 and 3 three and five times for gold.
    uint32_t tier = 0;

    void fields(auto& wire) { wire(tier); }
};

struct cli_user_ballot_out : Message<cli_user_ballot_out> {
    float multiplier = 0;
    uint32_t silver_spent = 0;
    uint32_t gold_spent = 0;
    ListI32<item_unit_t> items;

    void fields(auto& wire) { wire(multiplier, silver_spent, gold_spent, items); }
};
