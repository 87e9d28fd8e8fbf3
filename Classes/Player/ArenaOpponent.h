#pragma once

#include "Config/UnitBaseConf.h"
#include "Engine/Core/Object.h"

#include <cstdint>

/// What an arena battle's start reply tells the screen that asked for it: the opponent's stat block (his profession
/// as its id; the kind is the battle's to give), his two skills and his user id.
class ArenaOpponent : public engine::Object {
public:
    UnitBaseConf unit;
    /// Skill codes: skill id x 100 + level.
    int skill1 = 0;
    int skill2 = 0;
    uint32_t userId = 0;
};
