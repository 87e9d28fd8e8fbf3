#pragma once

#include "Engine/Scene/Node.h"

#include <cstdint>

/// A node that does one piece of work at once and then one every interval, as many times as its limit says, and then
/// stops its timer.
class ScheduleBase : public engine::Node {
public:
    bool init() { return true; }

    /// Works once now, then every `interval` seconds.
    virtual void startWork(float interval);
    /// One round: true while rounds remain; the round that finds the limit reached stops the timer and is false.
    virtual bool scheduleUpdate(float dt);

    int32_t getCount() const { return m_count; }
    int32_t getLimit() const { return m_limit; }

protected:
    void setLimit(int32_t limit) { m_limit = limit; }

private:
    void tick(float dt) { scheduleUpdate(dt); }

    int32_t m_count = 0;
    int32_t m_limit = 0;
};
