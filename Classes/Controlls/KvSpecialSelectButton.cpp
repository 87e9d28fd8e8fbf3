#include "Controlls/KvSpecialSelectButton.h"

KvSpecialSelectButton* KvSpecialSelectButton::create(const char* normal, const char* selected, int priority,
                                                     bool swapFrame) {
    auto* button = engine::make<KvSpecialSelectButton>();
    return button->initWithFile(normal, selected, nullptr, priority, swapFrame) ? button : nullptr;
}

void KvSpecialSelectButton::touchEnd() {
    selet();
    KvBaseTouchSprite::touchEnd();
}
