#pragma once

#include "Controlls/ThirdLayer.h"

/// A detail popup of a piece of equipment that any touch closes.
class EquipDetailLayer : public ThirdLayer {
public:
    static EquipDetailLayer* create() { return engine::create<EquipDetailLayer>(); }
    bool ccTouchBegan(engine::Touch* touch) override;
};
