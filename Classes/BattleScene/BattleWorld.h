#pragma once

#include "Engine/Core/Geometry.h"

struct AttackInfo_t;
struct BattleUnitConf;
struct MissionConf_t;
struct ThrowAttackConfig_t;
class BattleUnitSprite;
class ThrowSprite;
class TrapContainer;

namespace engine {
class Node;
}

/// What the units, projectiles and decision trees ask of the running battle world. The battle map implements it
/// and installs itself while it lives, so that units reach the world without knowing its class.
class BattleWorld {
public:
    virtual ~BattleWorld();

    /// The world of the running battle, or null.
    static BattleWorld* current() { return s_current; }

    /// The bits (`kObstacleDirection`) that block `box` moving by (dx, dy), with the fixed coordinates.
    virtual int checkDirection(const engine::Rect& box, float dx, float dy, float& x, float& y) const = 0;
    /// Seconds of battle time, the sum of the frames' times.
    virtual double getGameTime() const = 0;
    /// World state 1.
    virtual bool isFighting() const = 0;
    virtual const MissionConf_t* getMission() const = 0;
    virtual float getMapWidth() const = 0;
    /// The node that holds the units: the map layer.
    virtual engine::Node* getWorldNode() = 0;
    /// The traps, or null before the map has them.
    virtual TrapContainer* getTraps() = 0;

    /// A unit's HP reached 0 while fighting.
    virtual void checkWin(BattleUnitSprite* unit) = 0;
    /// Takes a dead unit out of the world.
    virtual void removeBattleUnit(BattleUnitSprite* unit) = 0;
    /// Counts a kill and its experience.
    virtual void addSelfExp(int monsterId, int experience) = 0;
    virtual void addThrowSprite(const AttackInfo_t* attack, int skillCode, const BattleUnitConf& stats,
                                const ThrowAttackConfig_t* row, BattleUnitSprite* thrower, int direction) = 0;
    virtual void removeThrowSprite(ThrowSprite* projectile) = 0;
    /// Shakes the map.
    virtual void mapShark() = 0;

protected:
    BattleWorld();
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

private:
    static inline BattleWorld* s_current = nullptr;
};
