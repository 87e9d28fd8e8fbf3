#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {
class LabelTTF;
}

/// A developer's read-out of the memory in use and available, refreshed every frame.
class ShowMemoryLayer : public engine::Layer {
public:
    static ShowMemoryLayer* create() { return engine::create<ShowMemoryLayer>(); }
    bool init();
    void update(float dt) override;
    engine::LabelTTF* getLabel() const { return m_label; }

private:
    engine::LabelTTF* m_label = nullptr;
};
