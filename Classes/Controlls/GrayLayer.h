#pragma once

#include "Controlls/TouchLayer.h"

/// A modal screen that dims everything behind it: a black backdrop of alpha 200 under its content.
class GrayLayer : public TouchLayer {
public:
    /// The backdrop's tag.
    static constexpr int32_t kDimmerTag = 301;

    /// Adds the backdrop, 500 points larger than the screen on every side, so that it still covers the screen when
    /// the panel moves its own origin. The touch priority is the derived screen's to set.
    bool init();
};
