#pragma once

#include "Engine/Scene/Director.h"
#include "GameApplication.h"
#include "Global.h"

/// The game laid out on a phone's screen as its start-up lays it out: wider screens keep the design's height,
/// taller ones its width, and the interface takes the visible size.
namespace phone {

inline engine::Size design() {
    return {GameApplication::kDesignWidth, GameApplication::kDesignHeight};
}

/// Lays the game out for a screen of that size in pixels; the visible size in design points.
inline engine::Size use(engine::Size frame) {
    engine::Director* director = engine::Director::sharedDirector();
    director->setFrameSize(frame);
    GameApplication::applyDesignResolution();
    Global::initGlobalParams(GameApplication::kDesignWidth, GameApplication::kDesignHeight);
    return director->getWinSize();
}

/// Back on the design screen, where the other tests play.
inline void restore() {
    use(design());
}

} // namespace phone
