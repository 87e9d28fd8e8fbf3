#pragma once

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine

/// Turns placeholder nodes of a scene file, which only mark a place and a size, into the toolkit's widgets: each
/// widget takes the placeholder's place in its parent, and the placeholder goes.
class PnlUtils {
public:
    /// A bar that fills from left to right, drawn with the placeholder's own picture; null without a placeholder.
    static engine::ProgressTimer* createProcess(engine::Sprite* sprite);
};
