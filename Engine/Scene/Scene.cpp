/*
 * Gives a new scene the director's window size, read once when init runs.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Director.h"

namespace engine {

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(kAnchorCenter);
    setContentSize(Director::sharedDirector()->getWinSize());
    return true;
}

} // namespace engine
