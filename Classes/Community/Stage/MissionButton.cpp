/*
 * Builds a stage button with its row of stars and can stretch its touch area over the caption.
 * coverCaption is a separate step for after the caption is set, as it does nothing without one.
 */
#include "Community/Stage/MissionButton.h"

#include "Community/Stage/StageMap.h"
#include "Engine/Scene/LabelTTF.h"

#include <algorithm>

MissionButton* MissionButton::create(const char* normal, const char* selected, int stars, int priority) {
    auto* button = engine::create<MissionButton>();
    if (!button || !button->initWithFile(normal, selected, nullptr, priority, false)) {
        return nullptr;
    }
    // The stars are laid out around half the button's width, which is known only after
    // initWithFile has succeeded.
    for (const float x : StageMap::starXs(stars, button->getContentSize().width * 0.5f)) {
        engine::Sprite* star = engine::Sprite::create(kStar);
        star->setPosition(x, kStarHeight);
        // Over the picture that marks the stage as chosen, which would hide them.
        button->addChild(star, kOverlayZ + 1);
    }
    return button;
}

void MissionButton::coverCaption() {
    const engine::LabelTTF* caption = getLbl();
    if (!caption) {
        return;
    }
    // The new area is the smallest rectangle around both. A seal over x 0 to 100, y 0 to 100 and a
    // text over x -10 to 90, y -30 to -5 give origin (-10, -30) and size 110 by 130.
    const engine::Rect own = getTouchRect();
    const engine::Rect text = caption->boundingBox();
    const float left = std::min(own.minX(), text.minX());
    const float bottom = std::min(own.minY(), text.minY());
    setTouchRect({left, bottom, std::max(own.maxX(), text.maxX()) - left, std::max(own.maxY(), text.maxY()) - bottom});
}
