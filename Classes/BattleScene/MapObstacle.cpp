/*
 * Builds a map obstacle from a config row: an optional picture, a clear outline and the collision
 * box that setCollideRect applies to the node and the outline together.
 */
#include "BattleScene/MapObstacle.h"

#include "Config/BattleMissionConf.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "ResourcesManager/ResourcesManager.h"

namespace {

constexpr int32_t kTagOutline = 1;

} // namespace

MapObstacle* MapObstacle::create() {
    return create(nullptr);
}

MapObstacle* MapObstacle::create(const Obstacle_t* row) {
    auto* obstacle = engine::make<MapObstacle>();
    return obstacle->init(row) ? obstacle : nullptr;
}

bool MapObstacle::init(const Obstacle_t* row) {
    // The row is kept by pointer, not copied, so it must outlive the obstacle. Without a row the
    // obstacle has an empty box until setCollideRect is called.
    m_row = row;
    if (row && row->resID != 0) {
        if (engine::Sprite* picture = ResourcesManager::sharedInstance()->createUISpriteWithID(row->resID)) {
            picture->setAnchorPoint(engine::kAnchorBottomLeft);
            addChild(picture);
        }
    }
    // The outline is only for looking at the map by hand; it stays clear.
    engine::LayerColor* outline = engine::LayerColor::create({255, 0, 0, 0});
    outline->setPosition(0, 0);
    addChild(outline, 1, kTagOutline);
    // This follows the adding of the outline, which setCollideRect looks up by tag to resize.
    if (row) {
        setCollideRect({row->pos[0], row->pos[1], row->width, row->height});
    }
    return true;
}

void MapObstacle::setCollideRect(engine::Rect rect) {
    // The box is stored apart from the node's position, so moving the node in another way leaves
    // the collision box behind.
    m_collideRect = rect;
    setAnchorPoint(engine::kAnchorBottomLeft);
    setPosition(rect.origin);
    setContentSize(rect.size);
    if (engine::Node* outline = getChildByTag(kTagOutline)) {
        outline->setContentSize(rect.size);
    }
}
