/*
 * Removes the layer as a touch begins and claims that touch.
 */
#include "Controlls/TipsDetailLayer.h"

bool TipsDetailLayer::ccTouchBegan(engine::Touch* /*touch*/) {
    removeFromParent();
    return true;
}
