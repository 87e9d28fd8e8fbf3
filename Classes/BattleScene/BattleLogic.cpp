/*
 * Holds the action state machine as one bit mask per action being left, plus a separate switch for
 * what follows when an action simply runs out. The two functions keep no state and do not call
 * each other, so a caller uses the table to vet a requested change and the switch to find the
 * natural successor.
 */
#include "BattleScene/BattleLogic.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace {

constexpr int kLastAction = kRoleActionRoll;

// Bit n stands for action n, so numbers must stay below 32. For example, bits({1, 22}) sets bits 1
// and 22.
constexpr uint32_t bits(std::initializer_list<int> actions) {
    uint32_t mask = 0;
    for (int action : actions) {
        mask |= 1U << action;
    }
    return mask;
}

// Every action a unit may enter from each action, by the action it leaves.
constexpr std::array<uint32_t, kLastAction + 1> kAllowed{
    0,
    bits({2, 3, 10, 13, 16, 17, 20, 22}),
    bits({1, 3, 4, 10, 13, 16, 17, 20, 22}),
    bits({4, 16, 17, 20}),
    bits({5, 7, 16, 17, 20}),
    bits({1, 10, 16, 17, 20, 22}),
    bits({5}),
    bits({8, 16, 17, 20}),
    bits({9, 16, 17, 20}),
    bits({5, 16, 17, 20}),
    bits({11, 16, 17, 20}),
    bits({12, 13, 16, 17, 20}),
    bits({1, 6, 10, 13, 16, 17, 20, 22}),
    bits({14, 16, 17, 20}),
    bits({15, 16, 17, 20}),
    bits({1, 6, 13, 16, 17, 20, 22}),
    bits({1, 13, 16, 17, 20}),
    bits({16, 18, 20}),
    bits({19, 20}),
    bits({1, 22}),
    0,
    0,
    bits({1}),
};

} // namespace

// Both range tests come before the table is read, since a bad index or shift would be undefined. A
// target of 0 passes them but is in no mask, so it is refused.
bool BattleLogic::canChangeUnitAction(int from, int to) {
    if (from < kRoleActionStandby || from > kLastAction) {
        return false;
    }
    if (to < 0 || to > kLastAction) {
        return false;
    }
    // The shift binds tighter than the mask. From 6 the entry is bits({5}), or 32: shifted by 5 it
    // leaves 1, allowed; by 1 it leaves 16, whose lowest bit is 0, refused.
    return (kAllowed[static_cast<size_t>(from)] >> to & 1U) != 0;
}

// Gives one step per call; a ground attack goes from begin to valid to end, then to standing
// through the default.
kRoleActionType BattleLogic::autoChangeUnitAction(int action) {
    switch (action) {
    case kRoleActionJumpUp:
        return kRoleActionFall;
    case kRoleActionFall:
        return kRoleActionLand;
    case kRoleActionJumpAttackBegin:
        return kRoleActionJumpAttackValid;
    case kRoleActionJumpAttackValid:
        return kRoleActionJumpAttackEnd;
    case kRoleActionJumpAttackEnd:
        return kRoleActionFall;
    case kRoleActionAttackBegin:
        return kRoleActionAttackValid;
    case kRoleActionAttackValid:
        return kRoleActionAttackEnd;
    case kRoleActionSkillBegin:
        return kRoleActionSkillValid;
    case kRoleActionSkillValid:
        return kRoleActionSkillEnd;
    case kRoleActionKnockDown:
        return kRoleActionLieDown;
    case kRoleActionLieDown:
        return kRoleActionGetUp;
    default:
        // 5, 6, 12, 15, 16 and every other value end in standing.
        return kRoleActionStandby;
    }
}
