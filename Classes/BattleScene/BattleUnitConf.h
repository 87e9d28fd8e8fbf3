#pragma once

#include "Config/UnitBaseConf.h"

#include <cstdint>

struct MonsterUnitConf;
struct TrapUnit;
class RoleData;

/// The stat block a fighting unit carries into the battle, with the two words that pick its look and its mind: the
/// unit's animation set and its decision tree.
struct BattleUnitConf : UnitBaseConf {
    /// The unit's record in the unit resource table.
    uint32_t resourceID = 0;
    /// The decision tree, for units that think.
    uint16_t aiID = 1;

    BattleUnitConf() = default;
    BattleUnitConf(const UnitBaseConf& stats, uint32_t resource, uint16_t tree)
        : UnitBaseConf(stats), resourceID(resource), aiID(tree) {}

    static BattleUnitConf fromMonster(const MonsterUnitConf& monster);
    /// A trap row names its animation set by its id.
    static BattleUnitConf fromTrap(const TrapUnit& trap);
    /// The hero or a partner, from its stat block as last refreshed.
    static BattleUnitConf fromRole(const RoleData& role);
};
