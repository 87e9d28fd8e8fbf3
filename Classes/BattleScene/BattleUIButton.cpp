/*
 * Swaps a button's picture and calls a handler when it is pressed and again when it is released.
 * Both create overloads end in init, and a button whose init fails is not handed out.
 */
#include "BattleScene/BattleUIButton.h"

#include "Engine/Scene/Sprite.h"

BattleUIButton* BattleUIButton::create(const std::string& normal, const std::string& pressed, const Handler& began,
                                       const Handler& ended) {
    auto* button = engine::make<BattleUIButton>();
    return button->init(normal, pressed, began, ended) ? button : nullptr;
}

BattleUIButton* BattleUIButton::create(uint32_t normalId, uint32_t pressedId, const Handler& began,
                                       const Handler& ended) {
    return create(fileOf(normalId), fileOf(pressedId), began, ended);
}

bool BattleUIButton::init(const std::string& normal, const std::string& pressed, const Handler& began,
                          const Handler& ended) {
    if (!initWithImage(normal, pressed, "BattleUIButton::initWithFile: file should not null!")) {
        return false;
    }
    // Names are stored, not frames, because changeButtonSprite builds a new sprite from them at
    // each change.
    m_normal = normal;
    m_pressed = pressed;
    m_began = began;
    m_ended = ended;
    return true;
}

void BattleUIButton::changeButtonSprite(bool pressed) {
    if (engine::Sprite* image = getImage()) {
        image->setDisplayFrame(engine::Sprite::create(pressed ? m_pressed : m_normal)->displayFrame());
    }
}

void BattleUIButton::pressed() {
    // The picture changes before the handler runs, so the handler already sees the button in its
    // new state.
    changeButtonSprite(true);
    m_began(this);
}

void BattleUIButton::released() {
    changeButtonSprite(false);
    m_ended(this);
}
