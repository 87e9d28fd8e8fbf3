#include "BattleScene/DropItem.h"

#include "BattleScene/BattleTypes.h"
#include "BattleScene/BattleWorld.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Global.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kSpinTime = 0.35f;
constexpr float kFullTurn = 360;
// The part the hero must touch sits this far above the picture's bottom.
constexpr float kFootInset = 20;
constexpr float kHalfWidth = 10;
constexpr float kTouchWidth = 5;
// A picture that did not load still lies on the map at this size.
constexpr engine::Size kStandInSize{40, 40};

} // namespace

DropItem* DropItem::create(int itemId, int count, bool forced) {
    auto* item = engine::make<DropItem>();
    return item->init(itemId, count, forced) ? item : nullptr;
}

bool DropItem::init(int itemId, int count, bool forced) {
    if (!engine::Sprite::init()) {
        return false;
    }
    m_itemId = itemId;
    m_count = count;
    m_forced = forced;
    const std::string frame = engine::format("item_%d.png", itemId);
    if (engine::SpriteFrameCache::sharedSpriteFrameCache()->hasSpriteFrame(frame)) {
        setDisplayFrameWithName(frame);
    } else {
        engine::logBadAsset(frame, "missing frame");
        setContentSize(kStandInSize);
    }
    // The picture's bottom is the bottom of the part the hero touches, which is what lands on the ground line: so
    // the item lies where the figures stand, with its touch part across its middle.
    const float height = getContentSize().height;
    setAnchorPoint({0.5f, height > 0 ? 0.5f - kFootInset / height : 0.5f});
    engine::Action* spin = engine::RepeatForever::create(engine::RotateBy::create(kSpinTime, kFullTurn));
    spin->setTag(kTagSpin);
    runAction(spin);
    return true;
}

engine::Rect DropItem::getUnitRect() const {
    const engine::Point at = getPosition();
    const float height = getContentSize().height;
    return {at.x - kHalfWidth, at.y - height / 2 + kFootInset, kTouchWidth, std::max(height - kFootInset, 1.0f)};
}

void DropItem::land() {
    stopActionByTag(kTagSpin);
    setRotation(0);
    m_speedY = 0;
}

void DropItem::updatePos() {
    m_speedY += Global::_jump_accelerated_speed_y;
    const BattleWorld* world = BattleWorld::current();
    const engine::Rect box = getUnitRect();
    float x = box.minX();
    float y = box.minY();
    const int bits = world ? world->checkDirection(box, 0, m_speedY, x, y) : kObstacleNone;
    const float lift = getContentSize().height / 2 - kFootInset;
    if (bits == kObstacleNone) {
        setPositionY(getPositionY() + m_speedY);
    } else if (bits == kObstacleUp || bits == kObstacleDown) {
        land();
        setPositionY(y + lift);
    } else {
        land();
        setPosition(x + kHalfWidth, y + lift);
    }
}
