/*
 * Keeps the list of traps on a battle map, runs their step each update and answers collision
 * questions about them. update() lets each trap act and then settles who strikes whom by its kind,
 * while isInterSect() and getOverlappingSpr() look only at traps that pass stands(). The list
 * holds its own reference to each trap, apart from the one the scene has, so leaving the list and
 * leaving the map are separate steps.
 */
#include "BattleScene/TrapContainer.h"

#include "BattleScene/ObstacleCollision.h"
#include "BattleScene/TrapSprite.h"
#include "Config/BattleMissionConf.h"

#include <algorithm>

namespace {

constexpr int32_t kZTrap = 4;
/// How far short of a trap's edge a blocked move stops.
constexpr float kStopShort = 0.0001f;

// A trap obstructs only while it has HP and a body with some area; a smashed one can be walked
// through even if it is still in the list.
bool stands(const TrapSprite& trap) {
    const engine::Rect box = trap.getUnitRect();
    return trap.blocksMovement() && trap.getHp() > 0 && box.size.width > 0 && box.size.height > 0;
}

} // namespace

void TrapContainer::reset(engine::Node* parent, const std::vector<TrapUnit>& rows) {
    clearAllTrap();
    for (const TrapUnit& row : rows) {
        if (TrapSprite* trap = TrapSprite::create(&row)) {
            if (parent) {
                parent->addChild(trap, kZTrap);
            }
            m_traps.emplace_back(trap);
        }
    }
}

void TrapContainer::add(TrapSprite* trap) {
    if (trap) {
        m_traps.emplace_back(trap);
    }
}

void TrapContainer::update(BattleUnitSprite* hero) {
    if (!hero) {
        return;
    }
    // A step or a strike may take traps out of m_traps, which would break a loop over it. The copy
    // keeps the traps alive meanwhile, and contains() skips those removed earlier in the same
    // pass.
    const std::vector<engine::Retained<TrapSprite>> walk = m_traps;
    for (const engine::Retained<TrapSprite>& trap : walk) {
        if (!contains(trap)) {
            continue;
        }
        trap->update();
        if (trap->getKind() == kUnitTrapAttack) {
            trap->attack(hero, trap->getCurrentAttack());
        } else if (trap->getKind() == kUnitTrapObject) {
            hero->attack(trap, hero->getCurrentAttack());
        }
    }
}

bool TrapContainer::isInterSect(const engine::Rect& box, float dx, float dy, float* x, float* y) const {
    const engine::Rect moved{box.origin + engine::Point(dx, dy), box.size};
    for (const engine::Retained<TrapSprite>& trap : m_traps) {
        const engine::Rect body = trap->getUnitRect();
        // A body equal to `box` is passed over, so a trap that asks about its own rectangle does
        // not block itself.
        if (!stands(*trap) || body == box || !ObstacleCollision::overlaps(moved, body)) {
            continue;
        }
        // The result is the trap's near edge, less a small gap, for the leading side of the mover:
        // going right into a trap that begins at x 200 gives 199.9999. The first hit in list order
        // decides, not the nearest.
        if (x && dx > 0) {
            *x = body.minX() - kStopShort;
        } else if (x && dx < 0) {
            *x = body.maxX() + kStopShort;
        }
        if (y && dy > 0) {
            *y = body.minY() - kStopShort;
        } else if (y && dy < 0) {
            *y = body.maxY() + kStopShort;
        }
        return true;
    }
    return false;
}

BattleUnitSprite* TrapContainer::getOverlappingSpr(float x, const engine::Rect& box) const {
    const float half = box.size.width / 2;
    for (const engine::Retained<TrapSprite>& trap : m_traps) {
        if (!stands(*trap)) {
            continue;
        }
        const float trapHalf = trap->getUnitRect().size.width / 2;
        const float trapX = trap->getPositionX();
        // Heights play no part, and touching is not overlapping: a box 40 wide at x 100 ends at
        // 120, so a trap that starts at 120 is not reported.
        if (trapX - trapHalf < x + half && x - half < trapX + trapHalf) {
            return trap;
        }
    }
    return nullptr;
}

void TrapContainer::clearAllTrap() {
    // The list is emptied before any node is taken down, so code that runs during the removal
    // finds no traps here, while `gone` keeps them alive until the loop ends.
    const std::vector<engine::Retained<TrapSprite>> gone = std::move(m_traps);
    m_traps.clear();
    for (const engine::Retained<TrapSprite>& trap : gone) {
        trap->removeAllChildrenWithCleanup(true);
        trap->removeFromParentAndCleanup(true);
    }
}

bool TrapContainer::remove(BattleUnitSprite* unit) {
    const auto found = std::find(m_traps.begin(), m_traps.end(), unit);
    if (!unit || found == m_traps.end()) {
        return false;
    }
    // Drops the list's reference only; the node stays on its parent until someone removes it
    // there.
    m_traps.erase(found);
    return true;
}

bool TrapContainer::contains(const BattleUnitSprite* unit) const {
    return std::find(m_traps.begin(), m_traps.end(), unit) != m_traps.end();
}
