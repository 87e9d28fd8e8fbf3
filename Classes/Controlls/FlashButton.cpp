#include "Controlls/FlashButton.h"

#include "Controlls/FlashSprite.h"

FlashButton* FlashButton::create(const char* image, const char* flashA, const char* flashB, float period, float pause,
                                 int priority) {
    auto* button = engine::make<FlashButton>();
    if (!button->initWithFile(image, priority)) {
        return nullptr;
    }
    // The blinking pair, centred on the button, on an empty picture of its own.
    FlashSprite* flashes = FlashSprite::create(flashA, flashB, period, pause);
    const engine::Size size = button->getContentSize();
    flashes->setPosition(size.width / 2, size.height / 2);
    button->addChild(flashes);
    return button;
}
