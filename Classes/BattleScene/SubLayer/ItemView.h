#pragma once

#include "Engine/Scene/ClippingNode.h"

/// The small window of the tower's prize roll: it shows its children only inside its own rectangle, so that icons
/// fall into it from above and out of it below.
class ItemView : public engine::ScissorNode {
public:
    static ItemView* create(engine::Size size) { return engine::create<ItemView>(size); }
};
