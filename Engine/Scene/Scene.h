#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// The root of what the director shows; as large as the window and placed at its lower left corner.
class Scene : public Node {
public:
    static Scene* create() { return engine::create<Scene>(); }
    bool init();
};

} // namespace engine
