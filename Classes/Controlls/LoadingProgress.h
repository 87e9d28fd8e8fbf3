#pragma once

#include "Engine/Scene/Node.h"

#include <cstdint>

namespace engine {
class LabelTTF;
class ProgressTimer;
} // namespace engine

/// The bar slot, the bar and a random loading hint that both loading screens show.
namespace LoadingProgress {

/// The slot and a bar filling from the left, both at `at`, added to `parent`.
engine::ProgressTimer* addBar(engine::Node* parent, engine::Point at);
/// One of the loading hints, chosen by the random `draw` (any value from 0 up), in white at `at`.
engine::LabelTTF* addHint(engine::Node* parent, engine::Point at, int32_t draw);

} // namespace LoadingProgress
