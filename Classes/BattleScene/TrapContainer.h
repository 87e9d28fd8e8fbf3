#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Retained.h"

#include <vector>

struct TrapUnit;
class BattleUnitSprite;
class TrapSprite;

namespace engine {
class Node;
}

/// The traps of the battle map: attacking traps strike the hero on their own rhythm, breakable ones are smashed by
/// him, and blocking ones stop what moves into them.
class TrapContainer {
public:
    /// The traps of the rows, added to `parent` at z 4; a row whose trap cannot be made is left out.
    void reset(engine::Node* parent, const std::vector<TrapUnit>& rows);
    /// Each trap's step; attacking traps strike the hero, the hero's swing strikes breakable ones.
    void update(BattleUnitSprite* hero);
    /// Whether `box` moved by (dx, dy) runs into a living blocking trap; writes the stop coordinates of the axes
    /// that move.
    bool isInterSect(const engine::Rect& box, float dx, float dy, float* x, float* y) const;
    /// The first living blocking trap whose span overlaps a box of `box`'s width centred on x; null when none.
    BattleUnitSprite* getOverlappingSpr(float x, const engine::Rect& box) const;
    void clearAllTrap();
    bool remove(BattleUnitSprite* unit);
    /// Adds a trap made elsewhere.
    void add(TrapSprite* trap);
    const std::vector<engine::Retained<TrapSprite>>& traps() const { return m_traps; }

private:
    bool contains(const BattleUnitSprite* unit) const;

    std::vector<engine::Retained<TrapSprite>> m_traps;
};
