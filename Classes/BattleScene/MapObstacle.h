#pragma once

#include "BattleScene/BattleTypes.h"
#include "Engine/Scene/Node.h"

struct Obstacle_t;

/// The base of world objects that are not units: obstacles and projectiles.
class MapObject : public engine::Node {
public:
    bool init() { return true; }

    int32_t getValue() const { return m_value; }
    void setValue(int32_t value) { m_value = value; }

private:
    int32_t m_value = 0;
};

/// A block of the battle map that stops what moves into it: the ground, a wall or a platform.
class MapObstacle : public MapObject {
public:
    static MapObstacle* create();
    /// With a picture from the row's resource id when it has one, and the row's box.
    static MapObstacle* create(const Obstacle_t* row);
    virtual bool init(const Obstacle_t* row);

    /// Anchors the obstacle at its corner, moves it to the box and sizes it to it.
    void setCollideRect(engine::Rect rect);
    engine::Rect getCollideRect() const { return m_collideRect; }
    int getDirection() const { return m_direction; }
    void setDirection(int direction) { m_direction = direction; }
    const Obstacle_t* getRow() const { return m_row; }

private:
    const Obstacle_t* m_row = nullptr;
    engine::Rect m_collideRect;
    int m_direction = kObstacleNone;
};
