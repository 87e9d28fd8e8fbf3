#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Scene/Director.h"

/// Touches through the real dispatcher, one finger at a time, with a frame after each so that what they changed
/// takes effect.
struct Fingers {
    static void tap(engine::Point at) {
        engine::Retained<engine::Touch> touch = engine::make<engine::Touch>(1, at);
        const std::vector<engine::Touch*> touches{touch.get()};
        engine::TouchDispatcher::sharedDispatcher()->touchesBegan(touches);
        engine::TouchDispatcher::sharedDispatcher()->touchesEnded(touches);
        engine::Director::sharedDirector()->drawScene();
    }
};
