#pragma once

#include "Controlls/TouchLayer.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Retained.h"

#include <vector>

class FloorNode;

/// The tower's five floors seen from outside, the floor to challenge second from the bottom. It climbs to a goal
/// floor: the hero leaves his floor, the tower moves down one floor at a time while he runs through each, and he
/// stops in the middle of the floor above the goal. It takes no touches.
class FloorLayer : public TouchLayer {
public:
    static constexpr int kFloors = 5;

    using Owner = engine::Callback<engine::Node*>;

    static FloorLayer* create() { return engine::create<FloorLayer>(); }
    bool init();

    /// The owner hears each floor left and the stop; then the end of the climb.
    void setOwner(const Owner& floorLeft, const Owner& climbOver);
    /// Numbers the floors from one below `floor` up, the nodes keeping their places.
    void resetFloorLayer(int floor);
    void runToFloor(int goal);

    int getGoToFloorNum() const { return m_goal; }
    void setGoToFloorNum(int goal) { m_goal = goal; }
    int getCurFloorNum() const { return m_current; }
    void setCurFloorNum(int floor) { m_current = floor; }
    float getParam() const { return m_speed; }
    void setParam(float seconds) { m_speed = seconds; }
    /// The node of the floor to challenge: the second lowest.
    FloorNode* currentNode() const;

private:
    void setFloorsPos();
    void noticeFromFloor(engine::Node* sender);
    void runCameraMoveUpAni();
    void resetFloorArrQueue(engine::Node* sender);
    void playerRun();

    std::vector<engine::Retained<FloorNode>> m_nodes;
    int m_goal = 10;
    int m_current = 1;
    float m_speed = 1.0f;
    Owner m_floorLeft;
    Owner m_climbOver;
};
