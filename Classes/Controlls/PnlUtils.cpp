#include "Controlls/PnlUtils.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

ProgressTimer* PnlUtils::createProcess(Sprite* sprite) {
    if (!sprite || !sprite->getParent()) {
        logAssertion("createProcess: the placeholder is missing or has no parent");
        return nullptr;
    }
    const Retained<Sprite> placeholder = sprite;
    Node* parent = sprite->getParent();
    ProgressTimer* bar = ProgressTimer::create(sprite);
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setAnchorPoint(kAnchorBottomLeft);
    bar->setPosition(sprite->getPosition());
    sprite->removeFromParentAndCleanup(true);
    parent->addChild(bar, 0);
    return bar;
}
