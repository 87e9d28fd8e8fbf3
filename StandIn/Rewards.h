#pragma once

#include "StandIn/Roles.h"

#include <cstdint>
#include <vector>

struct ItemUnit_t;
struct Saves;
struct item_unit_t;

/// The reward types below 10 that name a currency or counter of the role rather than an item.
namespace rewards {

inline constexpr uint32_t kSilver = 0;
inline constexpr uint32_t kExp = 1;
inline constexpr uint32_t kGold = 2;
inline constexpr uint32_t kPower = 3;
inline constexpr uint32_t kNerve = 4;
inline constexpr uint32_t kEnergy = 5;
inline constexpr uint32_t kPrestige = 6;
inline constexpr uint32_t kForceExp = 7;
/// Above this a reward is an item id.
inline constexpr uint32_t kLast = 9;

/// The 32-bit counter of the role that a type names, or null (experience is 64-bit; items have none).
uint32_t* counterOf(Roles::Role& role, uint32_t type);
/// Adds a currency or counter reward; false, changing nothing, for an item or a sum that would not fit.
bool grant(Roles::Role& role, uint32_t type, uint32_t amount);
/// Adds a reward of any type: a currency or counter to the role, an item to its bag; false when it does not fit.
bool give(Saves& saves, Roles::Role& role, uint32_t type, uint32_t count);
/// Gives each gain of an exchange that has a count, adding what was given to `given` when asked. False at the first
/// that does not fit: the caller's transaction then undoes the rest, and the role is not saved.
bool giveGains(Saves& saves, Roles::Role& role, const std::vector<ItemUnit_t>& gains,
               std::vector<item_unit_t>* given = nullptr);
/// Takes an exchange's costs off the role's counters; false when one has too few, and the role is then not saved.
bool payCosts(Roles::Role& role, const std::vector<ItemUnit_t>& costs);

} // namespace rewards
