/*
 * Reports a release through touchEnd from moves off the button, from the end of the touch and from
 * its cancelling, without the tap test of the base class.
 */
#include "Controlls/KvBattleButton.h"

KvBattleButton* KvBattleButton::create(const char* image, int priority) {
    auto* button = engine::make<KvBattleButton>();
    return button->initWithFile(image, image, nullptr, priority) ? button : nullptr;
}

KvBattleButton* KvBattleButton::createWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                                          int priority) {
    auto* button = engine::make<KvBattleButton>();
    return button->initWithFile(normal, pressed, disabled, priority) ? button : nullptr;
}

void KvBattleButton::ccTouchMoved(engine::Touch* touch) {
    if (!getEnable() || isInOwnRect(touch)) {
        return;
    }
    if (getNormalFrame()) {
        restoreLook();
    }
    // Nothing remembers that a release was reported: three moves outside and then lifting the
    // finger run touchEnd four times.
    touchEnd();
    unscheduleAllSelectors();
}

void KvBattleButton::ccTouchEnded(engine::Touch* /*touch*/) {
    // Being enabled matters only for the look; the release below is reported either way.
    if (getEnable() && getNormalFrame()) {
        restoreLook();
    }
    unscheduleAllSelectors();
    clearMoved();
    touchEnd();
}

void KvBattleButton::ccTouchCancelled(engine::Touch* touch) {
    KvScaleButton::ccTouchCancelled(touch);
    setScale(1);
    touchEnd();
}
