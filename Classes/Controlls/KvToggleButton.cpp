/*
 * Keeps an on/off state and shows it through a mark sprite, made from the pressed frame on the
 * first setselect and afterwards only moved, shown or hidden.
 */
#include "Controlls/KvToggleButton.h"

#include "Controlls/Pictures.h"
#include "Engine/Scene/SpriteFrame.h"

KvToggleButton* KvToggleButton::create(const char* base, const char* mark, int priority) {
    auto* button = engine::make<KvToggleButton>();
    if (!button->initWithFile(base, mark, nullptr, priority)) {
        return nullptr;
    }
    button->m_markPosition = button->getContentSize().center();
    return button;
}

void KvToggleButton::setselect(bool on) {
    m_on = on;
    engine::Node* mark = getChildByTag(kMarkTag);
    if (mark == nullptr) {
        mark = centredSprite(getPressedFrame());
        addChild(mark, kMarkZ, kMarkTag);
    }
    mark->setPosition(m_markPosition);
    mark->setVisible(on);
}

void KvToggleButton::touchEnd() {
    // The state flips before the base handles the touch, so getTurnOn already gives the new value
    // there.
    setselect(!m_on);
    KvBaseTouchSprite::touchEnd();
}
