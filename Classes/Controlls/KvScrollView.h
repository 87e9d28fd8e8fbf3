#pragma once

#include "Engine/Controls/ScrollView.h"

/// The engine's scroll view at a touch priority of the screen's choosing.
class KvScrollView : public engine::ScrollView {
public:
    static KvScrollView* create(int priority, engine::Size viewSize, engine::Node* container);
    using ScrollView::init;

    /// The view's own rectangle, in its space.
    engine::Rect getVisableRect() const;
    /// Where the container stands; the origin without one.
    engine::Point getContainLayerPoi() const;
};
