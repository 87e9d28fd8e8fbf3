#include "Controlls/KvRollButton.h"

KvRollButton* KvRollButton::createWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                                      int priority) {
    auto* button = engine::make<KvRollButton>();
    return button->initWithFile(normal, pressed, disabled, priority) ? button : nullptr;
}

void KvRollButton::touchBegin() {
    if (isLocked()) {
        return;
    }
    KvBaseTouchSprite::touchBegin();
}

bool KvRollButton::ccTouchBegan(engine::Touch* touch) {
    if (!isVisibleOnScreen()) {
        return false;
    }
    setStartPoint(touch->getLocation());
    if (!isInTouchRect(touch)) {
        return false;
    }
    touchBegin();
    startPressScale();
    return true;
}

void KvRollButton::ccTouchMoved(engine::Touch* /*touch*/) {}

void KvRollButton::ccTouchEnded(engine::Touch* /*touch*/) {
    stopActionByTag(kPressActionTag);
    setScale(1);
}

void KvRollButton::ccTouchCancelled(engine::Touch* touch) {
    ccTouchEnded(touch);
}
