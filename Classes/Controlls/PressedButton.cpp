/*
 * Keeps a two-state button whose touch can only select it. A finished touch goes through
 * setSelected, which has setBg change the picture and then records the state; returning to normal
 * takes a setSelected(false) call.
 */
#include "Controlls/PressedButton.h"

#include "Engine/Render/Texture.h"
#include "Engine/Scene/TextureCache.h"

PressedButton* PressedButton::create(const char* normalImage, const char* selectedImage, int priority, bool swap) {
    auto* button = engine::make<PressedButton>();
    return button->initWithFile(normalImage, selectedImage, priority, swap) ? button : nullptr;
}

bool PressedButton::initWithFile(const char* normal, const char* selected, int priority, bool swap) {
    if (!KvBaseTouchSprite::initWithFile(normal, priority)) {
        return false;
    }
    m_normalImage = normal;
    m_selectedImage = selected ? selected : "";
    m_swap = swap;
    return true;
}

void PressedButton::setBg(const char* image) {
    const std::string name = image ? image : "";
    if (m_swap) {
        if (engine::Texture* texture = engine::TextureCache::sharedTextureCache()->addImage(name)) {
            setTexture(texture);
            const engine::Size size = texture->getContentSize();
            // The rectangle is set anew because the two pictures may differ in size. An image that
            // fails to load leaves the current picture standing.
            setTextureRect({0, 0, size.width, size.height});
        }
        return;
    }
    auto* overlay = getChildByTag<engine::Sprite>(kSelectedTag);
    // The overlay is made on the first change of state and afterwards only shown or hidden.
    if (overlay == nullptr) {
        overlay = engine::Sprite::create(m_selectedImage);
        const engine::Size size = getContentSize();
        overlay->setPosition(size.width / 2, size.height / 2);
        addChild(overlay, 0, kSelectedTag);
    }
    overlay->setVisible(name == m_selectedImage);
}

void PressedButton::setSelected(bool selected) {
    if (selected != m_selected) {
        setBg(selected ? m_selectedImage.c_str() : m_normalImage.c_str());
        m_selected = selected;
    }
}

void PressedButton::touchEnd() {
    if (m_selected) {
        return;
    }
    // Selecting comes first, so code run by the base handler already sees getSelected() as true.
    setSelected(true);
    KvBaseTouchSprite::touchEnd();
}
