#pragma once

#include "Engine/Core/Geometry.h"

namespace engine {
class Node;
}

/// Converts points between the screen and the battle's scrolling main layer.
class MapCoord {
public:
    /// The battle sets its map; the layer is not held.
    static void setMainLayer(engine::Node* layer) { s_mainLayer = layer; }
    static engine::Node* getMainLayer() { return s_mainLayer; }

    /// (p - layer position) / layer scale; p itself without a layer.
    static engine::Point screenToLayer(engine::Point p);
    /// layer scale x p + layer position.
    static engine::Point layerToScreen(engine::Point p);
    /// The y axis turned upside down.
    static engine::Point mapToLayer(engine::Point p);
    static engine::Point layerToMap(engine::Point p);
    static engine::Point screenToMap(engine::Point p) { return layerToMap(screenToLayer(p)); }

private:
    static inline engine::Node* s_mainLayer = nullptr;
};
