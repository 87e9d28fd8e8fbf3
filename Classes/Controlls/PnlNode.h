#pragma once

#include "Engine/Scene/ParticleSystem.h"
#include "Engine/SceneFiles/Bindings.h"
#include "Engine/SceneFiles/NodeLoader.h"

/// A neutral root for scene files that bind nothing: a map, a decoration, a piece of art laid out by hand.
class PnlNode : public engine::Node, public engine::SceneOwner {
public:
    static PnlNode* create() { return engine::create<PnlNode>(); }
    bool init() { return true; }

    /// Gives the particle systems among the node's children the position type, so that their particles follow
    /// them or stay where they were emitted.
    static void setParticleSystemType(engine::Node* node, engine::ParticleSystem::PositionType positionType);
};

using PnlNodeLoader = engine::NodeLoaderOf<PnlNode>;
