/*
 * Counts ticks up to a limit; the call that finds the count full resets it and unschedules: limit
 * 3 ends on the fourth call.
 */
#include "BattleScene/ScheduleEngine.h"

void ScheduleEngine::startWork(float interval) {
    tick(0);
    schedule({this, &ScheduleEngine::tick}, interval);
}

bool ScheduleEngine::scheduleUpdate(float dt) {
    (void)dt;
    if (m_tickCount < m_tickLimit) {
        ++m_tickCount;
        return true;
    }
    m_tickCount = 0;
    unschedule({this, &ScheduleEngine::tick});
    return false;
}

void ScheduleEngine::tick(float dt) {
    scheduleUpdate(dt);
}
