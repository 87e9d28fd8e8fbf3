/*
 * Turns tree decisions into actions of a battle unit and takes the snapshots that the trees read.
 * The stand and move states ask `BattleLogic` whether the action may change, and record the hold
 * and the acceptance only when it may. The views copy the unit's and world's values, so a walk
 * does not touch live sprites.
 */
#include "BattleScene/AiMemory.h"

#include "BattleScene/BattleLogic.h"
#include "BattleScene/BattleTypes.h"
#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/BattleWorld.h"
#include "Global.h"
#include "ResourcesManager/UnitResource.h"

#include <algorithm>
#include <limits>

namespace {

/// How far ahead a unit looks for an obstacle in its way.
constexpr float kObstacleLookAhead = 10;

} // namespace

// A refused change leaves the hold and `actionAccepted` as they were. A unit already in standby
// just gets a new hold.
void AiMemory::stand(BattleUnitSprite& unit, int frames) {
    const kRoleActionType action = unit.getAction();
    if (action != kRoleActionStandby && !BattleLogic::canChangeUnitAction(action, kRoleActionStandby)) {
        return;
    }
    if (action != kRoleActionStandby) {
        unit.changeAction(kRoleActionStandby);
    }
    holdFrames = frames;
    actionAccepted = true;
}

void AiMemory::move(BattleUnitSprite& unit, const BattleUnitSprite* target, bool away, int frames) {
    if (!target) {
        return;
    }
    const kRoleActionType action = unit.getAction();
    const bool canRun = BattleLogic::canChangeUnitAction(action, kRoleActionRun);
    // Running on toward the target needs no change of action.
    if (!canRun && (away || action != kRoleActionRun)) {
        return;
    }
    // At equal x both comparisons are false, so the unit goes back whether it approaches or flees.
    const bool right =
        away ? unit.getPositionX() > target->getPositionX() : target->getPositionX() > unit.getPositionX();
    right ? unit.goForward() : unit.goBack();
    holdFrames = frames;
    actionAccepted = true;
}

// The result points into the caller's `view`, which must outlive its use.
const AIUnitView* AiMemory::viewOf(const BattleUnitSprite* unit, AIUnitView& view) {
    if (!unit) {
        return nullptr;
    }
    view = viewOf(*unit);
    return &view;
}

AIUnitView AiMemory::viewOf(const BattleUnitSprite& unit) {
    AIUnitView view;
    view.position = unit.getPosition();
    view.centreX = unit.getCenterPosition().x;
    view.screenX = unit.getScreenPosition().x;
    view.box = unit.getUnitRect();
    view.hp = unit.getHp();
    view.maxHp = unit.getStats().maxHp;
    view.action = unit.getAction();
    view.mirrored = unit.isFlipX();
    view.standing = unit.isStanding();
    float x = 0;
    float y = 0;
    // Looks ahead to each side in turn and keeps only the bit of that side. The x and y outputs
    // are needed by the call but not used.
    view.blockedRight = (unit.getObstacleDirection(kObstacleLookAhead, 0, x, y) & kObstacleRight) != 0;
    view.blockedLeft = (unit.getObstacleDirection(-kObstacleLookAhead, 0, x, y) & kObstacleLeft) != 0;
    return view;
}

AIWorldView AiMemory::worldView() {
    AIWorldView view;
    view.screenWidth = Global::_screen_width;
    view.trees = treeSource;
    // The map width stays 0 while no world runs.
    if (const BattleWorld* world = BattleWorld::current()) {
        view.mapWidth = world->getMapWidth();
    }
    return view;
}

// Attack boxes ending at 80.5 and 120 give 80, as the cast drops the fraction. The early return
// also keeps the starting maximum from being cast to an int that cannot hold it.
int AiMemory::reachOf(const UnitResource_t* resource) {
    if (!resource || resource->attacks.empty()) {
        return 0;
    }
    float reach = std::numeric_limits<float>::max();
    for (const AttackInfo_t& attack : resource->attacks) {
        reach = std::min(reach, attack.attackRect.minX() + attack.attackRect.size.width);
    }
    return static_cast<int>(reach);
}
