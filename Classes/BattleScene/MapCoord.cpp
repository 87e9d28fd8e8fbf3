/*
 * Converts points between screen, main layer and map coordinates, using the layer's position and
 * scale at the time of the call.
 */
#include "BattleScene/MapCoord.h"

#include "Engine/Scene/Node.h"
#include "Global.h"

// With the layer at x -100 and scale 2, screen x 300 becomes 200. A scale of 0 cannot be divided
// by, so the point comes back unchanged.
engine::Point MapCoord::screenToLayer(engine::Point p) {
    if (!s_mainLayer || s_mainLayer->getScale() == 0) {
        return p;
    }
    return (p - s_mainLayer->getPosition()) / s_mainLayer->getScale();
}

engine::Point MapCoord::layerToScreen(engine::Point p) {
    if (!s_mainLayer) {
        return p;
    }
    return p * s_mainLayer->getScale() + s_mainLayer->getPosition();
}

engine::Point MapCoord::mapToLayer(engine::Point p) {
    return {p.x, Global::_screen_heigth - p.y};
}

engine::Point MapCoord::layerToMap(engine::Point p) {
    return {p.x, Global::_screen_heigth - p.y};
}
