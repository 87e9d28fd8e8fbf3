/*
 * Builds a town figure from its unit's resources and moves it over the ground one step per update.
 * runing only stores a target and perhaps an NPC; updateHero does the walking, switches between
 * the run and stand loops through playrun and playstand, and posts CHAT_NPC_MSG on arrival. A tap
 * on the figure is posted with the node's tag, which whoever creates the figure has to set.
 * initTownFigure and townFigureLoop are free functions, so other kinds of figure can share the
 * same build.
 */
#include "Community/CmtHero.h"

#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Notifications.h"
#include "ResourcesManager/ResourcesManager.h"

#include <cmath>

namespace {

constexpr const char* kShadowImage = "public/public_role_shade.png";
constexpr const char* kVipImage = "public/header_vip.png";
constexpr const char* kTouchImage = "public/onePixels.png";
constexpr const char* kNickFont = "Arial-BoldMT";
constexpr float kNickSize = 20;
constexpr engine::Color kOwnNick{0, 255, 0};
constexpr engine::Color kOtherNick{152, 245, 255};
constexpr engine::Color kVipColour{255, 250, 0};
constexpr engine::Color kStroke{0, 0, 0};
constexpr float kStrokeWidth = 1;
constexpr float kNameAboveHead = 35;
constexpr engine::Size kTouchSize{100, 170};
/// After the map's own claim, so that a tap on a figure also walks.
constexpr int32_t kFigureTouchPriority = 1;
/// Figures lower on the screen are drawn in front.
constexpr float kDepthBase = 1000;

} // namespace

bool initTownFigure(engine::Sprite& figure, int unitId, float& footLine) {
    const UnitResource_t* unit = ResourcesManager::sharedInstance()->getUnitResConf(static_cast<uint32_t>(unitId));
    if (!unit) {
        engine::log("town figure: no unit %d", unitId);
        return false;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The town loads a unit's sheets when it first shows him, as other players arrive at any time.
    if (!frames->hasSpriteFrame(unit->roleFile)) {
        for (const std::string& sheet : unit->sources) {
            frames->addSpriteFramesWithFile(sheet);
        }
    }
    // Asked again after loading, since a sheet may fail to load or not hold this frame. footLine
    // stays as the caller gave it on this way out.
    if (!frames->hasSpriteFrame(unit->roleFile)) {
        engine::log("town figure: no first frame %s", unit->roleFile.c_str());
        return false;
    }
    figure.setDisplayFrame(frames->spriteFrameByName(unit->roleFile));
    const engine::Size size = figure.getContentSize();
    // The foot line is measured from the bottom of the frame. With a frame 200 high, an offset of
    // 10 and a unit 120 high it is 100 + 10 - 60 = 50, so the anchor below becomes 0.25 and
    // setPosition places the feet, not the middle of the picture. A frame without height gets
    // anchor 0 instead of a division by zero.
    footLine = size.height * 0.5f + unit->offPos.y - unit->contentSize.height * 0.5f;
    figure.setAnchorPoint({0.5f, size.height > 0 ? footLine / size.height : 0});
    engine::Sprite* shadow = engine::Sprite::create(kShadowImage);
    shadow->setPosition(size.width * 0.5f, footLine);
    figure.addChild(shadow, -1);
    return true;
}

engine::Action* townFigureLoop(int unitId, int32_t kind) {
    engine::Animate* animate = ResourcesManager::sharedInstance()->createAnimate(static_cast<uint32_t>(unitId), kind);
    return animate ? engine::RepeatForever::create(animate) : nullptr;
}

CmtHero* CmtHero::create(int unitId, const char* nick, engine::Point position, bool own, int vip) {
    auto* hero = engine::make<CmtHero>();
    return hero->init(unitId, nick, position, own, vip) ? hero : nullptr;
}

// Defined here because the header only forward-declares Action, while releasing the retained
// actions can need the full type.
CmtHero::~CmtHero() = default;

bool CmtHero::init(int unitId, const char* nick, engine::Point position, bool own, int vip) {
    Sprite::init();
    float footLine = 0;
    if (!initTownFigure(*this, unitId, footLine)) {
        return false;
    }
    // Both loops are retained for the figure's whole life, since stopAction makes the node let go
    // of an action that will be run again later. Either may be null, so each use tests it.
    m_standAction = townFigureLoop(unitId, kAnimationStand);
    m_runAction = townFigureLoop(unitId, kAnimationRun);
    if (m_standAction) {
        runAction(m_standAction);
    }
    setPosition(position);
    // With the target on the spot, the first update finds a distance of 0 and the figure does not
    // walk off.
    m_target = position;

    // This needs no null test: initTownFigure has already failed for a unit without a row.
    const UnitResource_t* unit = ResourcesManager::sharedInstance()->getUnitResConf(static_cast<uint32_t>(unitId));
    const engine::Size size = getContentSize();
    m_nameHolder = engine::Node::create();
    m_nameHolder->setAnchorPoint(engine::kAnchorCenter);
    m_nameHolder->setContentSize({50, 1});
    // With a foot line of 50 and a unit 120 high, the name sits at 50 + 120 + 35 = 205 in the
    // figure's own coordinates.
    m_nameHolder->setPosition(size.width * 0.5f, footLine + unit->contentSize.height + kNameAboveHead);
    addChild(m_nameHolder, 1);
    if (vip > 0) {
        engine::Sprite* badge = engine::Sprite::create(kVipImage);
        badge->setPosition(0, 30);
        m_nameHolder->addChild(badge);
        engine::LabelTTF* level = engine::LabelTTF::create(engine::format("VIP%d ", vip), kNickFont, kNickSize);
        level->setFontFillColor(kVipColour);
        level->enableStroke(kStroke, kStrokeWidth);
        level->setAnchorPoint({0, 0.5f});
        level->setPosition(28, 27);
        m_nameHolder->addChild(level);
    }
    m_nickLabel = engine::LabelTTF::create(nick ? nick : "", kNickFont, kNickSize);
    m_nickLabel->setFontFillColor(own ? kOwnNick : kOtherNick);
    m_nickLabel->enableStroke(kStroke, kStrokeWidth);
    m_nickLabel->setAnchorPoint(engine::kAnchorCenter);
    // Half of the holder's width of 50, so nicks of any length stay centred over the figure.
    m_nickLabel->setPosition(25, 0);
    m_nameHolder->addChild(m_nickLabel);

    engine::Scale9Sprite* touchArea = engine::Scale9Sprite::create(kTouchImage);
    // The picture only gives the button an area to touch, so it is made fully transparent.
    touchArea->setOpacity(0);
    m_touchButton = engine::Button::create(touchArea);
    m_touchButton->setPreferredSize(kTouchSize);
    m_touchButton->setZoomOnTouchDown(false);
    m_touchButton->setTouchPriority(kFigureTouchPriority);
    m_touchButton->setAnchorPoint(engine::kAnchorCenter);
    m_touchButton->setPosition(size.width * 0.5f, footLine + unit->contentSize.height * 0.5f);
    m_touchButton->addTargetWithActionForControlEvents({this, &CmtHero::onHeroClick}, engine::Button::TouchUpInside);
    addChild(m_touchButton);
    return true;
}

bool CmtHero::runing(engine::Point target, engine::Object* npc) {
    // A target at the same x counts as left, so a walk straight up or down also flips the figure.
    setFlipX(!(target.x > getPositionX()));
    m_npc = npc;
    const bool limited = target.y > kTopOfGround;
    // A tap at (500, 420) becomes the target (500, 300) and returns true; x is not limited.
    m_target = {target.x, limited ? kTopOfGround : target.y};
    return limited;
}

void CmtHero::playrun() {
    // updateHero calls this on every walking step; without the early return the run loop would
    // start over each time.
    if (m_state == kStateRun) {
        return;
    }
    m_state = kStateRun;
    if (m_standAction) {
        stopAction(m_standAction);
    }
    if (m_runAction) {
        runAction(m_runAction);
    }
}

void CmtHero::playstand() {
    if (m_state == kStateStand) {
        return;
    }
    m_state = kStateStand;
    // The target moves to the present position, or the next update would take up the old walk
    // again.
    m_target = getPosition();
    m_npc = nullptr;
    if (m_runAction) {
        stopAction(m_runAction);
    }
    if (m_standAction) {
        runAction(m_standAction);
    }
}

// The step is 8 pixels per call whatever dt is, so the walking speed follows the update rate. With
// 30 and 40 left to go the distance is 50, and the figure moves by 4.8 and 6.4.
void CmtHero::updateHero([[maybe_unused]] float dt) {
    const engine::Point position = getPosition();
    // A figure at y 120 gets order 880 and one at y 300 gets 700, so the lower one covers the
    // higher.
    setZOrder(static_cast<int32_t>(kDepthBase - position.y));
    const float dx = m_target.x - position.x;
    const float dy = m_target.y - position.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Within one step the figure snaps to the target, which prevents overshooting and keeps a zero
    // distance out of the division below.
    if (distance <= kSpeed) {
        setPosition(m_target);
        if (const engine::Retained<engine::Object> npc = m_npc.get()) {
            // Cleared here because playstand returns early for a figure that already stands, and
            // the greeting would then repeat on every update. The local reference keeps the NPC
            // alive while the note is handled.
            m_npc = nullptr;
            engine::postNotification(note::CHAT_NPC_MSG, npc.get());
        }
        playstand();
        return;
    }
    playrun();
    setPosition(position.x + dx * kSpeed / distance, position.y + dy * kSpeed / distance);
}

void CmtHero::onHeroClick([[maybe_unused]] engine::Node* sender, [[maybe_unused]] uint32_t event) {
    engine::postNotification(note::oncmtmapheroclick, engine::Integer::create(getTag()));
}
