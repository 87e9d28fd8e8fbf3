/*
 * Prepares a backdrop: after the scene loads, particle systems two levels down switch to grouped
 * positioning, and picture rows can be added as sprites.
 */
#include "BattleScene/BattleSubBGNode.h"

#include "Config/BattleMissionConf.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/Sprite.h"

void BattleSubBGNode::onSceneLoaded() {
    Panel::onSceneLoaded();
    // Looks at grandchildren only; a particle system directly below this node or nested deeper
    // keeps its position type.
    for (const auto& layer : getChildren()) {
        for (const auto& child : layer->getChildren()) {
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child.get())) {
                particles->setPositionType(engine::ParticleSystem::PositionType::Grouped);
            }
        }
    }
}

void BattleSubBGNode::initNearScene(const std::vector<MissionBG_t>& pictures, float value) {
    m_value = value;
    for (const MissionBG_t& row : pictures) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(row.pic);
        picture->setAnchorPoint(engine::kAnchorBottomLeft);
        picture->setPosition(row.fPosX, row.fPosY);
        picture->setFlipX(row.flipX);
        addChild(picture);
    }
}
