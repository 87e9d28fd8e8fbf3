/*
 * Sets the position type on a node's direct children that are particle systems; deeper descendants
 * keep theirs, and null is ignored.
 */
#include "Controlls/PnlNode.h"

void PnlNode::setParticleSystemType(engine::Node* node, engine::ParticleSystem::PositionType positionType) {
    if (!node) {
        return;
    }
    for (const engine::Retained<engine::Node>& child : node->getChildren()) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child.get())) {
            particles->setPositionType(positionType);
        }
    }
}
