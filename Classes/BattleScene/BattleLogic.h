#pragma once

#include "BattleScene/BattleTypes.h"

/// The fixed rules of the unit action state machine: which action may follow which.
class BattleLogic {
public:
    /// True exactly for the allowed pairs; any `from` outside 1 to 22 allows nothing.
    static bool canChangeUnitAction(int from, int to);
    /// The action that naturally follows `action` when it ends; standing for the rest.
    static kRoleActionType autoChangeUnitAction(int action);
    /// From the jump's rise to the end of an air attack.
    static bool isInAir(int action) { return action >= kRoleActionJumpUp && action <= kRoleActionJumpAttackEnd; }
    static bool isSkill(int action) { return action >= kRoleActionSkillBegin && action <= kRoleActionSkillEnd; }
};
