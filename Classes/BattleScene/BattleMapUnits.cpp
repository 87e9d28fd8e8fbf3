/*
 * Builds the battle map from a mission row and answers the spatial questions asked of it. The
 * backdrop is made first, because the map's width, the obstacles, labels and traps all hang on it.
 * Movement queries pass the obstacle boxes and a trap test to the shared collision rules. In a
 * frame the hero moves first, the camera then places the map and the hero, and the parallax layers
 * follow from the map's new x.
 */
#include "BattleScene/BattleMapUnits.h"

#include "BattleScene/BattleSubBGNode.h"
#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/MapCoord.h"
#include "BattleScene/MapObstacle.h"
#include "BattleScene/MonsterContainer.h"
#include "BattleScene/ThiefContainer.h"
#include "BattleScene/ThrowSprite.h"
#include "BattleScene/TrapContainer.h"
#include "Config/BattleMissionConf.h"
#include "Config/BattleSceneConf.h"
#include "Config/GameData.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Services/AudioEngine.h"
#include "Global.h"
#include "ResourcesManager/ShakeAction.h"

#include <algorithm>
#include <string>

namespace {

// Tags of the backdrop's layers: two far ones, the main one whose width is the map's, and a near one.
constexpr int32_t kTagFar1 = 1;
constexpr int32_t kTagFar2 = 2;
constexpr int32_t kTagMain = 3;
constexpr int32_t kTagNear = 4;
constexpr int32_t kZFar1 = 0;
constexpr int32_t kZFar2 = 1;
constexpr int32_t kZMain = 2;
// The near layer is drawn over units, projectiles (12) and drops (13), but still under kZTop (15).
constexpr int32_t kZNear = 14;
constexpr int kSkillLabels = 8;
constexpr float kShakeTime = 0.5f;
constexpr float kCountTipsSize = 30;
constexpr int kShakeFrequency = 10;
constexpr float kShakeStrength = 2;

} // namespace

BattleMapUnits* BattleMapUnits::create(const MissionConf_t* mission) {
    auto* map = engine::make<BattleMapUnits>();
    return map->init(mission) ? map : nullptr;
}

BattleMapUnits* BattleMapUnits::currentMap() {
    return dynamic_cast<BattleMapUnits*>(BattleWorld::current());
}

// The story box hangs on another layer and keeps this map as its listener, so it is taken down
// here. The coordinate layer is cleared only while it is still this map, so that a newer map's
// registration survives.
BattleMapUnits::~BattleMapUnits() {
    if (engine::Node* clip = m_clip.get()) {
        clip->removeFromParent();
    }
    if (MapCoord::getMainLayer() == this) {
        MapCoord::setMainLayer(nullptr);
    }
}

// Keeps a pointer to the mission row and no copy, so the row must outlive the map. The order
// matters: createBg sets m_background and m_mapWidth, which createObstacle uses, and the traps are
// reset onto the same backdrop. A null mission or one without stages fails before anything is
// built.
bool BattleMapUnits::init(const MissionConf_t* mission) {
    if (!Layer::init() || !mission || mission->stages.empty()) {
        engine::log("BattleMapUnits parent init error!");
        return false;
    }
    m_mission = mission;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::kAnchorBottomLeft);
    setPosition(0, 0);
    m_monsters = std::make_unique<MonsterContainer>();
    m_monsters->init();
    m_traps = std::make_unique<TrapContainer>();
    m_thieves = std::make_unique<ThiefContainer>();
    m_thieves->init();

    createBg();
    createObstacle();
    for (int i = 0; i < kSkillLabels; ++i) {
        engine::LabelTTF* label = engine::LabelTTF::create("", "Arial", 20);
        label->setVisible(false);
        m_background->addChild(label, kZDrop);
    }
    MapCoord::setMainLayer(this);
    m_traps->reset(m_background, mission->traps);
    m_progress = {};
    return true;
}

void BattleMapUnits::onExit() {
    stopAllActions();
    removeAllChildren();
    Layer::onExit();
}

// The world layout.

void BattleMapUnits::createBg() {
    m_background = BattleSubBGNode::load(m_mission->strSceneFile.c_str(), this);
    if (!m_background) {
        // A missing backdrop still leaves a map to fight on.
        m_background = BattleSubBGNode::create();
    }
    addChild(m_background);
    if (const SceneConf_t* scene = GameData::getSceneConf(m_mission->scenesResourceID);
        scene && !scene->music.empty()) {
        engine::AudioEngine::sharedEngine()->playBackgroundMusic("music/" + scene->music);
    }
    // Gives null for a tag the backdrop lacks, so users of the four layer pointers must check
    // them.
    auto layer = [this](int32_t tag, int32_t z) {
        engine::Node* node = m_background->getChildByTag(tag);
        if (node) {
            m_background->reorderChild(node, z);
        }
        return node;
    };
    m_farLayer1 = layer(kTagFar1, kZFar1);
    m_farLayer2 = layer(kTagFar2, kZFar2);
    m_mainLayer = layer(kTagMain, kZMain);
    m_nearLayer = layer(kTagNear, kZNear);
    m_mapWidth = m_mainLayer ? m_mainLayer->getContentSize().width : 0;
    if (m_mapWidth <= 0) {
        // Without a main layer the stages say how far the map reaches.
        for (const MissionStage_t& stage : m_mission->stages) {
            m_mapWidth = std::max(m_mapWidth, stage.clipScreenX + stage.clipScreenLen);
        }
        m_mapWidth = std::max(m_mapWidth, Global::_screen_width);
    }
}

void BattleMapUnits::createObstacle() {
    const float width = Global::_screen_width;
    MapObstacle* ground = MapObstacle::create();
    // The ground runs three screens past both ends of the map. With a screen of 960 and a map of
    // 3000 it starts at -2880, is 8760 wide and ends at 5880. Its top is the horizon height, from
    // which the camera measures the hero's feet.
    ground->setCollideRect({-3 * width, 0, 6 * width + m_mapWidth, m_mission->horizonHeight});
    ground->setDirection(kObstacleDown);
    m_background->addChild(ground, kZObstacle);
    m_obstacles.emplace_back(ground);
    for (const Obstacle_t& row : m_mission->obstacles) {
        if (MapObstacle* obstacle = MapObstacle::create(&row)) {
            m_background->addChild(obstacle, kZObstacle);
            m_obstacles.emplace_back(obstacle);
        }
    }
}

// The list is rebuilt for each query, so it reflects the obstacles' current rectangles and
// directions.
std::vector<ObstacleBox> BattleMapUnits::obstacleBoxes() const {
    std::vector<ObstacleBox> boxes;
    boxes.reserve(m_obstacles.size());
    for (const auto& obstacle : m_obstacles) {
        boxes.push_back({obstacle->getCollideRect(), obstacle->getDirection()});
    }
    return boxes;
}

bool BattleMapUnits::isInterSect(const engine::Rect& box, float dx, float dy, float& x, float& y,
                                 int& direction) const {
    const TrapContainer* traps = m_traps.get();
    return ObstacleCollision::isInterSect(
        obstacleBoxes(),
        [traps](const engine::Rect& moving, float mx, float my, float& fx, float& fy) {
            return traps && traps->isInterSect(moving, mx, my, &fx, &fy);
        },
        box, dx, dy, x, y, direction);
}

int BattleMapUnits::checkDirection(const engine::Rect& box, float dx, float dy, float& x, float& y) const {
    const TrapContainer* traps = m_traps.get();
    return ObstacleCollision::checkDirection(
        obstacleBoxes(),
        [traps](const engine::Rect& moving, float mx, float my, float& fx, float& fy) {
            return traps && traps->isInterSect(moving, mx, my, &fx, &fy);
        },
        box, dx, dy, x, y);
}

// The rectangle is emptied first, so a false result leaves no old values in it. Obstacles are
// tried in the order they were added, which means the ground wins when the projectile overlaps
// several. Traps are not tested.
bool BattleMapUnits::isThrowSpriteCollideObstacle(ThrowSprite* projectile, engine::Rect& rect) const {
    rect = {};
    if (!projectile) {
        return false;
    }
    const engine::Rect box = projectile->getAttackRect();
    for (const auto& obstacle : m_obstacles) {
        if (ObstacleCollision::overlaps(box, obstacle->getCollideRect())) {
            rect = ObstacleCollision::intersection(box, obstacle->getCollideRect());
            return true;
        }
    }
    return false;
}

const MissionStage_t* BattleMapUnits::getCurrentStage() const {
    return StageRules::hasStage(*m_mission, m_progress) ? &m_mission->stages[m_progress.stage] : nullptr;
}

// The left border comes from the hero's start and not from the stage: a start at 700 on a 960
// screen gives 220, and one at 300 gives 0. The right border is the stage's end, cut at the map's
// width. Past the last stage both borders stay as they were.
void BattleMapUnits::resetClipStageBothSide(bool setLeft) {
    const MissionStage_t* stage = getCurrentStage();
    if (!stage) {
        return;
    }
    if (setLeft) {
        m_leftBorder = std::max(m_mission->rolePos[0] - Global::_screen_width / 2, 0.0f);
    }
    m_rightBorder = std::min(stage->clipScreenX + stage->clipScreenLen, m_mapWidth);
}

void BattleMapUnits::heroAndLandbgUndate(float dt) {
    (void)dt;
    if (!m_hero) {
        return;
    }
    // The hero steps before the frame is filled, so the camera works on this frame's position. It
    // may also correct the hero's x, which is written back last.
    m_hero->update();
    BattleCamera::Frame frame;
    frame.hero = m_hero->getPosition();
    frame.map = getPosition();
    frame.leftBorder = m_leftBorder;
    frame.rightBorder = m_rightBorder;
    frame.screenWidth = Global::_screen_width;
    frame.scale = getScale();
    frame.moveSpeed = m_hero->moveSpeed();
    frame.footHeight = m_hero->getUnitRect().minY() - m_mission->horizonHeight;
    frame.standing = m_hero->isStanding();
    frame.shaking = getActionByTag(kTagShake) != nullptr;
    const BattleCamera::Result result = m_camera.follow(frame, m_autoScroll);
    setPosition(result.map);
    m_hero->setPositionX(result.heroX);
}

// Must follow the camera step, since it reads the map's x. The main layer is left out because it
// scrolls with the map itself.
void BattleMapUnits::resetBackGroud() {
    const float mapX = getPositionX();
    for (engine::Node* layer : {m_farLayer1, m_farLayer2, m_nearLayer}) {
        if (layer) {
            layer->setPositionX(
                BattleCamera::parallaxX(mapX, m_mapWidth, layer->getContentSize().width, Global::_screen_width));
        }
    }
}

void BattleMapUnits::mapShark() {
    // A shake still running is stopped first, so that two never move the map at once. The tag also
    // lets the camera step see that a shake is on.
    stopActionByTag(kTagShake);
    engine::Action* shake = ShakeAction::create(kShakeTime, getPosition(), kShakeFrequency, kShakeStrength, false);
    shake->setTag(kTagShake);
    runAction(shake);
}

// Both lists are copied, so the caller may free its own afterwards.
void BattleMapUnits::setConfig(const std::vector<item_unit_t>* dropQuotas, const std::vector<item_unit_t>* secondList) {
    m_dropQuotas = dropQuotas ? *dropQuotas : std::vector<item_unit_t>{};
    m_secondList = secondList ? *secondList : std::vector<item_unit_t>{};
}

void BattleMapUnits::setMonsterCountTips() {
    std::string text;
    for (int kind : MonsterContainer::kKindOrder) {
        text += engine::format("%d:%d ", kind, m_monsters->getMonsterCountByType(kind));
    }
    if (!m_countTips) {
        m_countTips = engine::LabelTTF::create(text, "Arial", kCountTipsSize);
        m_countTips->setAnchorPoint(engine::kAnchorBottomLeft);
        m_background->addChild(m_countTips, kZTop);
    }
    m_countTips->setString(text);
    // The label is a child of the scrolling backdrop, so its place must be worked out anew on each
    // call to stay at (10, 10) on screen.
    m_countTips->setPosition(MapCoord::screenToLayer({10, 10}));
}

void BattleMapUnits::setAttacRectShow(bool show) {
    if (m_hero) {
        m_hero->setAttacRectShow(show);
    }
    for (const auto& partner : m_partners) {
        partner->setAttacRectShow(show);
    }
    m_monsters->setAttacRectShow(show);
}
