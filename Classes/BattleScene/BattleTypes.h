#pragma once

#include <cstdint>

// The words that every part of the battle shares: battle types, unit kinds, actions, movement intents and the bits
// of a blocked move.

/// What kind of battle runs; it decides the count-down, the time display, the damage rules and the result panels.
enum kBattleType : int32_t {
    kBattleStage = 1,
    kBattleArena = 2,
    kBattleEliteBoss = 3,
    kBattleTower = 4,
    kBattleSkillMission = 5,
};

/// The unit-kind word of a stat block.
enum kUnitKind : int32_t {
    kUnitHero = 0,
    kUnitTrash = 1,
    kUnitNormal = 2,
    /// May come back after dying while the stage lets it.
    kUnitFollower = 3,
    kUnitBoss = 4,
    /// Smashed by the hero; drops items.
    kUnitTrapObject = 5,
    /// Attacks the hero on a timer and cannot be hurt.
    kUnitTrapAttack = 6,
    kUnitPartner = 7,
    /// The arena's opponent.
    kUnitEnemyHero = 8,
    kUnitThief = 9,
};

/// The one action a fighting unit is in; `BattleLogic::canChangeUnitAction` says which changes are allowed.
enum kRoleActionType : int32_t {
    kRoleActionStandby = 1,
    kRoleActionRun = 2,
    kRoleActionJumpUp = 3,
    kRoleActionFall = 4,
    kRoleActionLand = 5,
    /// Falling after an attack that ended in the air.
    kRoleActionAirFall = 6,
    kRoleActionJumpAttackBegin = 7,
    kRoleActionJumpAttackValid = 8,
    kRoleActionJumpAttackEnd = 9,
    kRoleActionAttackBegin = 10,
    kRoleActionAttackValid = 11,
    kRoleActionAttackEnd = 12,
    kRoleActionSkillBegin = 13,
    kRoleActionSkillValid = 14,
    kRoleActionSkillEnd = 15,
    kRoleActionHurt = 16,
    kRoleActionKnockDown = 17,
    kRoleActionLieDown = 18,
    kRoleActionGetUp = 19,
    /// Only stops the animations; nothing asks for it in play.
    kRoleActionFreeze = 20,
    kRoleActionRoll = 22,
};

/// Where a unit means to go.
enum kRoleDirectionType : int32_t {
    kRoleDirectionStop = 1,
    /// To the left.
    kRoleDirectionBack = 2,
    /// To the right.
    kRoleDirectionForward = 3,
};

/// Bits of a blocked move: which way an obstacle stopped it.
enum kObstacleDirection : int32_t {
    /// Free, or blocked by a solid block before the bits are worked out.
    kObstacleNone = 0,
    kObstacleUp = 0x1,
    /// Standing on something.
    kObstacleDown = 0x10,
    kObstacleLeft = 0x100,
    kObstacleRight = 0x1000,
};

/// The world's state: fighting, won or lost.
enum kBattleWorldState : int32_t {
    kWorldFighting = 1,
    kWorldWon = 2,
    kWorldLost = 3,
};
