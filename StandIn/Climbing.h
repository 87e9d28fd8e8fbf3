#pragma once

#include "Network/Protocol/Records.h"
#include "StandIn/Roles.h"

#include <cstdint>
#include <optional>
#include <vector>

struct Saves;
struct MissionConf_t;

// What a fought battle asks of the elite bosses, the tower and the prestige ladder: whether it may start, and what
// its win changes.

namespace elite {
inline constexpr uint32_t kFirstStage = 10001;
inline constexpr uint32_t kLastStage = 10999;

bool isElite(uint32_t stage);
/// The boss is open (its required stage and the boss before it won) and was not fought today.
bool mayFight(Saves& saves, uint32_t roleId, uint32_t stage);
/// The boss counts as fought today.
bool markFought(Saves& saves, uint32_t roleId, uint32_t stage);
} // namespace elite

namespace tower {
inline constexpr uint32_t kFirstStage = 20001;
inline constexpr uint32_t kTopFloor = 26;

bool isTower(uint32_t stage);
/// Only the floor to challenge next may be fought, and never the top.
bool mayFight(Saves& saves, uint32_t roleId, uint32_t stage);
/// A floor won: the climb moves on and the record follows; the prizes are the floor's silver and one of its chance
/// prizes, granted to the role.
std::optional<std::vector<item_unit_t>> won(Saves& saves, Roles::Role& role, const MissionConf_t& floor);
} // namespace tower

namespace prestige {
/// The title battles are the ladder's stages.
bool isTitleBattle(uint32_t stage);
/// Only the next title is challenged, with the prestige, level and silver its row asks; 0, or the refusal's code.
uint32_t refusalOfChallenge(Saves& saves, const Roles::Role& role, uint32_t stage);
/// What every challenge costs, won or lost, beside the battle's energy.
inline constexpr uint32_t kChallengeSilver = 1000;
} // namespace prestige
