#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Sprite.h"

class CmtHero;
namespace engine {
class Action;
class LabelTTF;
} // namespace engine

/// One floor of the tower's view: its number plate and the hero, who runs in, across and out of it. The owner hears
/// when the hero has left the floor or stopped in its middle.
class FloorNode : public engine::Sprite {
public:
    /// Floors stand this far apart.
    static constexpr float kHeight = 321;

    using Owner = engine::Callback<engine::Node*>;

    static FloorNode* create(const Owner& owner);
    bool init(const Owner& owner);

    void setFloorNum(int floor);
    int getFloorNum() const { return m_floor; }
    CmtHero* getHero() const { return m_hero.get(); }
    /// Puts this hero on the floor in place of the one it had.
    void setHero(CmtHero* hero);
    float getParam() const { return m_speed; }
    void setParam(float seconds) { m_speed = seconds; }

    /// The hero comes in from the right: he stops in the middle when `stop`, else runs on through the floor.
    void heroEnterFloor(bool stop);
    /// The hero leaves from the middle by the stairs on the left.
    void heroRun();
    /// The same run, by its other names.
    void heroExitFloor() { heroRun(); }
    void heroRunToExit() { heroRun(); }
    /// The hero stands unseen at the floor's right edge.
    void reset();

private:
    void heroRunToCenter();
    void heroRunNoStop();
    void heroStopInCenter(engine::Node* sender);
    void noticeToTower(engine::Node* sender);
    float seconds(float fraction) const { return fraction * m_speed; }
    /// Sends the hero on his way while he grows or shrinks; his stride is his own and goes on.
    static void walk(CmtHero& hero, engine::Action* way, engine::Action* growth);

    int m_floor = 0;
    engine::Weak<engine::LabelTTF> m_number;
    engine::Weak<CmtHero> m_hero;
    Owner m_owner;
    float m_speed = 1.0f;
};
