/*
 * Repeats the begin handler while the button is held: touchBegin calls it and schedules touchDown,
 * which calls it again and reschedules itself. Sliding off, lifting or cancelling ends the chain.
 */
#include "Controlls/KvDownButton.h"

#include <algorithm>

KvDownButton* KvDownButton::create(const char* normal, const char* pressed, int priority) {
    auto* button = engine::make<KvDownButton>();
    return button->initWithFile(normal, pressed, nullptr, priority) ? button : nullptr;
}

void KvDownButton::touchBegin() {
    if (!getBeginCallback()) {
        return;
    }
    KvBaseTouchSprite::touchBegin();
    showPressed();
    schedule({this, &KvDownButton::touchDown}, m_interval);
}

void KvDownButton::touchDown(float /*dt*/) {
    // The running schedule keeps its old interval, so it is dropped and set up anew. The waits go
    // 0.5, 0.35, 0.245, 0.1715, 0.12 and then stay at 0.1.
    unscheduleAllSelectors();
    KvBaseTouchSprite::touchBegin();
    m_interval = std::max(m_interval * kSpeedUp, kFastestInterval);
    schedule({this, &KvDownButton::touchDown}, m_interval);
}

void KvDownButton::stopRepeating() {
    unscheduleAllSelectors();
}

void KvDownButton::ccTouchMoved(engine::Touch* touch) {
    KvBaseButton::ccTouchMoved(touch);
    if (getEnable() && !isInOwnRect(touch)) {
        showNormal();
        stopRepeating();
    }
}

// The base class is not called, so no end handler runs and the moved flag has to be cleared here.
void KvDownButton::ccTouchEnded(engine::Touch* /*touch*/) {
    if (getEnable()) {
        showNormal();
    }
    stopRepeating();
    clearMoved();
}

void KvDownButton::ccTouchCancelled(engine::Touch* /*touch*/) {
    if (getEnable()) {
        showNormal();
    }
    stopRepeating();
}
