#pragma once

#include "Engine/Scene/Layer.h"

/// The base of small popups: modal like `TouchLayer`, but always removed plainly.
class ThirdLayer : public engine::Layer {
public:
    bool init() { return Layer::init(); }

    virtual void setPrority(int priority);
    virtual int getPrority() const { return m_prority; }
    virtual ThirdLayer* loadLayer() { return this; }

    bool ccTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

private:
    int m_prority = 0;
};
