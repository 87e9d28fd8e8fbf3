/*
 * Adds the pressed look to the tap logic of the base class, which still decides whether the end
 * handler runs.
 */
#include "Controlls/KvButton.h"

KvButton* KvButton::create(const char* image, int priority) {
    auto* button = engine::make<KvButton>();
    return button->initWithFile(image, priority) ? button : nullptr;
}

KvButton* KvButton::createWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                              int priority) {
    auto* button = engine::make<KvButton>();
    return button->initWithFile(normal, pressed, disabled, priority) ? button : nullptr;
}

void KvButton::touchBegin() {
    // Without an owner the touch is still claimed, but the look does not change.
    if (!hasTarget()) {
        return;
    }
    KvBaseTouchSprite::touchBegin();
    showPressed();
}

void KvButton::ccTouchMoved(engine::Touch* touch) {
    KvBaseButton::ccTouchMoved(touch);
    // Coming back onto the button does not bring the pressed look back.
    if (getEnable() && !isInOwnRect(touch)) {
        showNormal();
    }
}

void KvButton::ccTouchEnded(engine::Touch* touch) {
    if (getEnable()) {
        showNormal();
    }
    // Comes after the normal look is back, so that whatever the owner's handler does to the
    // pictures is not painted over.
    KvBaseButton::ccTouchEnded(touch);
}

void KvButton::ccTouchCancelled(engine::Touch* /*touch*/) {
    if (getEnable()) {
        showNormal();
    }
}
