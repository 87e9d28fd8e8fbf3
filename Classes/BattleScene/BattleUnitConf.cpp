/*
 * Each converter copies the source's stat block into a new value and adds its animation set and
 * decision tree; traps always get tree 1.
 */
#include "BattleScene/BattleUnitConf.h"

#include "Config/BattleMissionConf.h"
#include "Config/MonsterConf.h"
#include "Player/RoleData.h"

BattleUnitConf BattleUnitConf::fromMonster(const MonsterUnitConf& monster) {
    return {monster, static_cast<uint32_t>(monster.resourceID), monster.aiID};
}

BattleUnitConf BattleUnitConf::fromTrap(const TrapUnit& trap) {
    return {trap, trap.id, 1};
}

BattleUnitConf BattleUnitConf::fromRole(const RoleData& role) {
    return {role.base, role.resourceId, role.aiId};
}
