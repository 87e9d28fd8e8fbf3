#pragma once

#include "Controlls/ThirdLayer.h"

/// A detail popup of a tip that any touch closes.
class TipsDetailLayer : public ThirdLayer {
public:
    static TipsDetailLayer* create() { return engine::create<TipsDetailLayer>(); }
    bool ccTouchBegan(engine::Touch* touch) override;
};
