/*
 * Resets a walk target to unset, which makes `isSet()` false.
 */
#include "Player/FindTarget.h"

void FindTarget::clear() {
    community = kNone;
    npc = kNone;
    mission = kNone;
}
