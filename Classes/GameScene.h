#pragma once

namespace engine {
class Scene;
}

/// An empty scene of the game's own, for a state that builds its content itself.
class GameScene {
public:
    static engine::Scene* scene();
};
