#pragma once

#include "Engine/Scene/Node.h"

/// A node that runs a counted job on the scheduler: a tick at once, then one every interval, until the limit.
class ScheduleEngine : public engine::Node {
public:
    /// Ticks once at once, then every `interval` seconds.
    virtual void startWork(float interval);
    using engine::Node::scheduleUpdate;
    /// True while ticks remain, counting this one; at the limit the count starts again, the job stops and false.
    virtual bool scheduleUpdate(float dt);

    int getTickCount() const { return m_tickCount; }
    int getTickLimit() const { return m_tickLimit; }
    void setTickLimit(int limit) { m_tickLimit = limit; }

protected:
    /// The scheduler's call; the base only counts.
    virtual void tick(float dt);

private:
    int m_tickCount = 0;
    int m_tickLimit = 0;
};
