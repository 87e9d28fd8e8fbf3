#pragma once

#include "Engine/Core/Object.h"

/// Where the hero walks on his own: a town map, an NPC on it, and the mission the walk is about.
class FindTarget : public engine::Object {
public:
    static constexpr int kNone = -1;

    /// Forgets all three values.
    void clear();
    /// The town's id counts: a target without a town is no target.
    bool isSet() const { return community != kNone; }

    /// The town map to walk to.
    int community = kNone;
    /// The NPC to walk to; for a mission target the town's id x 100.
    int npc = kNone;
    /// The mission the target is about.
    int mission = kNone;
};
