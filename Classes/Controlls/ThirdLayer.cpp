/*
 * Claims each touch that begins and registers at the stored priority, which setPrority() saves
 * before switching touches on.
 */
#include "Controlls/ThirdLayer.h"

using namespace engine;

void ThirdLayer::setPrority(int priority) {
    m_prority = priority;
    setTouchEnabled(true);
    setTouchPriority(priority);
}

bool ThirdLayer::ccTouchBegan([[maybe_unused]] Touch* touch) {
    return true;
}

void ThirdLayer::registerWithTouchDispatcher() {
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, m_prority, true);
}
