/*
 * Builds an elite boss's picture as a tree: a pedestal under the button carries the lock, the
 * glow, the floor and the fought mark, and the floor carries the portrait, stars, plate and texts.
 * `initWithFile` creates the parts; later calls show, hide, recolour or move them, and
 * `createStar` swaps in a new row. The setters use the parts directly, so they need a cell whose
 * init succeeded.
 */
#include "Community/Elite/BossCell.h"

#include "Config/BattleMissionConf.h"
#include "Config/CommunitymapConf.h"
#include "Config/GameData.h"
#include "Config/MonsterConf.h"
#include "Controlls/DxUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrame.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kPedestal = "Pot/pot_bottom.png";
constexpr const char* kLock = "public/public_lock.png";
constexpr const char* kGlow = "public/boss_light.png";
constexpr const char* kFloor = "PnlHeroResource/hero_floor.png";
constexpr const char* kFoughtMark = "public/challenged.png";
constexpr const char* kCountBg = "Shop/num_bg.png";
constexpr const char* kStar = "public/star.png";
// Stands on the floor until `loadData` names the boss, and stays when the stage names no boss.
constexpr const char* kUnknownBoss = "standby/sprite_10.png";
constexpr const char* kFont = "Arial-BoldMT";
constexpr float kFontSize = 24;
constexpr float kPortraitRise = 50;
constexpr float kPortraitScale = 0.8f;
constexpr float kCountBgRise = 13;
constexpr float kStarsDrop = 5;
constexpr float kPlateMargin = 12;
constexpr Color kWhiteText{255, 255, 255};
constexpr Color kYellowText{255, 255, 0};
constexpr Color kGreenText{0, 255, 0};

// Swaps the picture of a sprite that already stands in the tree. When no frame is found, the
// sprite keeps the one it shows, so a missing grey variant leaves the coloured picture.
void showFrame(Sprite* sprite, const char* image, bool grey) {
    if (!sprite) {
        return;
    }
    if (SpriteFrame* frame = grey ? DxUtils::getgaySpriteFrame(image) : DxUtils::initSpriteFrameWithName(image)) {
        sprite->setDisplayFrame(frame);
    }
}

} // namespace

BossCell* BossCell::create(const char* image, int priority) {
    auto* cell = engine::make<BossCell>();
    return cell->initWithFile(image, priority) ? cell : nullptr;
}

bool BossCell::initWithFile(const char* image, int priority) {
    if (!KvButton::initWithFile(image, priority)) {
        return false;
    }
    Node* holder = Node::create();
    addChild(holder);
    Sprite* pedestal = Sprite::create(kPedestal);
    holder->addChild(pedestal);
    m_pedestal = pedestal;
    const Size pedestalSize = pedestal->getContentSize();
    const Point middle(pedestalSize.width / 2, pedestalSize.height / 2);
    // A locked cell hides the floor and an unlocked one hides the lock, so these parts can share
    // the same middle.
    for (auto [slot, picture] : {std::pair{&m_lock, kLock}, std::pair{&m_glow, kGlow}, std::pair{&m_floor, kFloor}}) {
        Sprite* part = Sprite::create(picture);
        part->setPosition(middle);
        pedestal->addChild(part);
        *slot = part;
    }
    m_glow->setVisible(false);
    const Size floorSize = m_floor->getContentSize();
    Sprite* portrait = Sprite::create(kUnknownBoss);
    portrait->setAnchorPoint({0.5f, 0.5f});
    portrait->setPosition(floorSize.width / 2, kPortraitRise);
    m_floor->addChild(portrait);
    m_portrait = portrait;
    Sprite* mark = Sprite::create(kFoughtMark);
    mark->setPosition(middle);
    mark->setVisible(false);
    pedestal->addChild(mark, 1);
    m_foughtMark = mark;
    Node* stars = Node::create();
    m_floor->addChild(stars);
    m_stars = stars;
    Sprite* countBg = Sprite::create(kCountBg);
    countBg->setAnchorPoint({0.5f, 1});
    countBg->setPosition(floorSize.width / 2, kCountBgRise);
    m_floor->addChild(countBg);
    m_countBg = countBg;
    LabelTTF* name = LabelTTF::create("", kFont, kFontSize);
    name->setColor(kYellowText);
    // The name grows right from the floor's middle and the level, anchored at its right end, grows
    // left from it; `plateUnder` relies on the two meeting there.
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(floorSize.width / 2, 0);
    m_floor->addChild(name, 1);
    m_name = name;
    LabelTTF* level = LabelTTF::create("", kFont, kFontSize);
    level->setColor(kGreenText);
    level->setAnchorPoint({1, 0.5f});
    level->setPosition(floorSize.width / 2, 0);
    m_floor->addChild(level, 1);
    m_level = level;
    // Comes last because it touches the portrait, floor, plate and texts, which must exist by now.
    setLock(true);
    return true;
}

void BossCell::loadData(const CmtBossMission& boss) {
    // Goes from mission to stage to monster. If either row is missing, the placeholder portrait,
    // the empty name and the unfitted plate stay.
    const MissionConf_t* stage = GameData::getBattleMission(static_cast<unsigned>(boss.bossMissionId));
    const MonsterUnitConf* monster = stage ? GameData::getMonsterConf(static_cast<unsigned>(stage->bossID)) : nullptr;
    if (!monster) {
        engine::log("The elite stage %d has no boss.", boss.bossMissionId);
        return;
    }
    showFrame(m_portrait.get(), engine::format("standby/sprite_%d.png", monster->resourceID).c_str(), false);
    m_portrait->setScale(kPortraitScale);
    m_name->setString(monster->name);
    fitPlate();
}

void BossCell::setLblBossLevel(int level) {
    // The two trailing spaces keep the level apart from the name, which starts where this text
    // ends.
    m_level->setString(engine::format("LV: %d  ", level));
    fitPlate();
}

// Measured from the floor's middle, the texts run from -levelWidth to +nameWidth, so their centre
// lies at half the difference. A level 60 wide and a name 100 wide on a picture of 400 give a
// shift of 20 and a scale of (60 + 100 + 24) / 400 = 0.46. A picture without width gets the
// default plate, which avoids a division by zero.
BossCell::Plate BossCell::plateUnder(float levelWidth, float nameWidth, float pictureWidth) {
    if (pictureWidth <= 0) {
        return {};
    }
    const float span = levelWidth + nameWidth + 2 * kPlateMargin;
    return {(nameWidth - levelWidth) / 2, std::min(1.0f, span / pictureWidth)};
}

// The full plate is wider than a cell's share of the page, so that it ran into its neighbour and past the list's
// edge; it is narrowed to the texts it holds.
void BossCell::fitPlate() {
    const Plate plate =
        plateUnder(m_level->getContentSize().width, m_name->getContentSize().width, m_countBg->getContentSize().width);
    m_countBg->setScaleX(plate.scaleX);
    m_countBg->setPositionX(m_floor->getContentSize().width / 2 + plate.shift);
}

void BossCell::setLock(bool locked) {
    m_locked = locked;
    m_lock->setVisible(locked);
    // The stars are not listed, being children of the floor.
    for (Node* part :
         {static_cast<Node*>(m_portrait.get()), static_cast<Node*>(m_floor.get()), static_cast<Node*>(m_countBg.get()),
          static_cast<Node*>(m_name.get()), static_cast<Node*>(m_level.get())}) {
        part->setVisible(!locked);
    }
}

// A value other than 0 greys the cell and whitens the name, so `kEarlierFirst` looks grey as well;
// the mark is kept for `kFoughtToday`.
void BossCell::setHasFighted(int state) {
    m_fought = state;
    m_name->setColor(state == 0 ? kYellowText : kWhiteText);
    setLook(state != 0);
    m_foughtMark->setVisible(state == kFoughtToday);
}

void BossCell::setLook(bool grey) {
    showFrame(m_countBg.get(), kCountBg, grey);
    showFrame(m_pedestal.get(), kPedestal, grey);
    showFrame(m_floor.get(), kFloor, grey);
}

void BossCell::setGlow(bool shown) {
    m_glow->setVisible(shown);
}

void BossCell::createStar(int count, bool grey) {
    if (Node* old = m_stars.get()) {
        old->removeFromParent();
    }
    Node* row = Node::create();
    float width = 0;
    float height = 0;
    for (int i = 0; i < count; ++i) {
        Sprite* star = Sprite::create(kStar);
        showFrame(star, kStar, grey);
        width = star->getContentSize().width;
        height = star->getContentSize().height;
        star->setPosition(static_cast<float>(i) * width, 0);
        row->addChild(star);
    }
    // The width runs from the first star's position to the last one's: three stars 20 wide stand
    // at 0, 20 and 40, the row is 40 wide, and its anchor at one half centres it on the floor. A
    // count of 0 leaves an empty row of no size.
    row->setContentSize(count > 0 ? Size(static_cast<float>(count - 1) * width, height) : Size());
    row->setAnchorPoint({0.5f, 0});
    const Size floorSize = m_floor->getContentSize();
    row->setPosition(floorSize.width / 2, floorSize.height / 2 - kStarsDrop);
    m_floor->addChild(row);
    m_stars = row;
}
