#include "Controlls/KvSelectButton.h"

#include "Controlls/Pictures.h"
#include "Engine/Scene/SpriteFrame.h"

KvSelectButton* KvSelectButton::create(const char* normal, const char* selected, int priority, bool swapFrame) {
    return create(normal, selected, nullptr, priority, swapFrame);
}

KvSelectButton* KvSelectButton::create(const char* normal, const char* selected, const char* disabled, int priority,
                                       bool swapFrame) {
    auto* button = engine::make<KvSelectButton>();
    return button->initWithFile(normal, selected, disabled, priority, swapFrame) ? button : nullptr;
}

bool KvSelectButton::initWithFile(const char* normal, const char* selected, const char* disabled, int priority,
                                  bool swapFrame) {
    if (!KvBaseButton::initWithFile(normal, selected, disabled, priority)) {
        return false;
    }
    m_swapFrame = swapFrame;
    m_overlayPosition = getContentSize().center();
    return true;
}

void KvSelectButton::selet() {
    m_on = true;
    if (m_swapFrame) {
        if (getPressedFrame()) {
            setDisplayFrame(getPressedFrame());
        }
    } else if (getChildByTag(kOverlayTag) == nullptr) {
        engine::Sprite* overlay = centredSprite(getPressedFrame());
        overlay->setPosition(m_overlayPosition);
        addChild(overlay, kOverlayZ, kOverlayTag);
    }
}

void KvSelectButton::unselet() {
    m_on = false;
    if (m_swapFrame) {
        showNormal();
    } else {
        removeChildByTag(kOverlayTag);
    }
}

void KvSelectButton::touchEnd() {
    if (!m_on) {
        m_on = true;
        KvBaseTouchSprite::touchEnd();
    }
    selet();
}
