/*
 * Removes the layer when a touch begins and claims that touch.
 */
#include "Controlls/EquipDetailLayer.h"

bool EquipDetailLayer::ccTouchBegan(engine::Touch* /*touch*/) {
    removeFromParent();
    return true;
}
