#include "Community/Stage/MissionButton.h"

#include "Community/Stage/StageMap.h"

MissionButton* MissionButton::create(const char* normal, const char* selected, int stars, int priority) {
    auto* button = engine::create<MissionButton>();
    if (!button || !button->initWithFile(normal, selected, nullptr, priority, false)) {
        return nullptr;
    }
    for (const float x : StageMap::starXs(stars, button->getContentSize().width * 0.5f)) {
        engine::Sprite* star = engine::Sprite::create(kStar);
        star->setPosition(x, kStarHeight);
        button->addChild(star);
    }
    return button;
}
