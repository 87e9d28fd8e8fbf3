#pragma once

#include <cstdint>
#include <string>

/// The combat stat block that every fighting unit carries; monster and trap rows of the tables are stat blocks.
struct UnitBaseConf {
    virtual ~UnitBaseConf() = default;

    /// The monster id, the partner id, or the hero's profession.
    uint32_t id = 0;
    /// The unit kind (`kUnitKind`).
    int32_t kind = 0;
    std::string name;
    int32_t level = 0;
    int32_t maxHp = 0;
    float outAttack = 0;
    float outDefence = 0;
    float inAttack = 0;
    float inDefence = 0;
    float crit = 0;
    float toughness = 0;
    float recoverHp = 0;
    float reduceHurt = 0;
    float addHurt = 0;
    float suckHp = 0;
};
