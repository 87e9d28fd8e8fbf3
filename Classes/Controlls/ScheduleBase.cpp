/*
 * Runs one round straight away and the rest from a timer; the round past the limit resets the
 * count.
 */
#include "Controlls/ScheduleBase.h"

void ScheduleBase::startWork(float interval) {
    scheduleUpdate(0);
    schedule({this, &ScheduleBase::tick}, interval);
}

bool ScheduleBase::scheduleUpdate(float /*dt*/) {
    if (m_count < m_limit) {
        ++m_count;
        return true;
    }
    m_count = 0;
    unschedule({this, &ScheduleBase::tick});
    return false;
}
