#pragma once

#include "Engine/Core/Geometry.h"

namespace engine {
class ParticleSystem;
}

/// The farm's planting puff and the money tree's shower of coins. The caller gives the texture and the layer.
class ParticleResource {
public:
    static engine::ParticleSystem* createPlantEffect(engine::Point point);
    static engine::ParticleSystem* createDropMoneyEffect(engine::Point point);
};
