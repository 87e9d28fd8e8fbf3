/*
 * Sets up the touch layer, then lays a translucent black sheet below any child later added at z 0
 * or above.
 */
#include "Controlls/GrayLayer.h"

#include "Global.h"

using namespace engine;

namespace {

constexpr uint8_t kDimmerAlpha = 200;
constexpr float kDimmerMargin = 500;

} // namespace

bool GrayLayer::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    LayerColor* dimmer = LayerColor::create(withAlpha(kBlack, kDimmerAlpha));
    addChild(dimmer, -1, kDimmerTag);
    // A 640-wide screen gets a 1640-wide sheet running from -500 to 1140.
    dimmer->setPosition(-kDimmerMargin, -kDimmerMargin);
    dimmer->setContentSize({Global::_ui_width + 2 * kDimmerMargin, Global::_ui_heigth + 2 * kDimmerMargin});
    return true;
}
