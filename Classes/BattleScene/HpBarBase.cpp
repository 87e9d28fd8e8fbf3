/*
 * Ties a bar to one unit at a time and shows its portrait, name and level, while the HP goes from
 * resetHpBar to the subclass's setBar. The subclass must make m_level and m_name and set
 * m_portraitAt before a unit is shown. Dead units' bars hide through a timer on hideSelf, and each
 * bind cancels it, so the timer of an earlier unit cannot hide the bar of the next.
 */
#include "BattleScene/HpBarBase.h"

#include "BattleScene/BattleTypes.h"
#include "BattleScene/BattleUnitSprite.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/TextureCache.h"
#include "ResourcesManager/UnitResource.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPortraitScale = 0.7f;
constexpr float kDeadBarHide = 2.0f;
constexpr float kFallenBarHide = 3.0f;

} // namespace

bool HpBarBase::initWithFrame(std::string_view picture) {
    init();
    // A missing picture is logged by the engine; the bar goes on without it.
    setTexture(engine::TextureCache::sharedTextureCache()->addImage(picture));
    setAnchorPoint(engine::kAnchorTopLeft);
    return true;
}

engine::ProgressTimer* HpBarBase::makeBar(std::string_view picture, bool fromRight) {
    auto* bar = engine::ProgressTimer::create(engine::Sprite::create(picture));
    bar->setType(engine::ProgressTimer::Type::Bar);
    // A rate of {1, 0} lets only the width change. The midpoint is the end that stays fixed, so x
    // = 1 makes the bar fill from the right.
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint(fromRight ? engine::Point(1, 0) : engine::Point(0, 0));
    bar->setPercentage(kStartPercent);
    return bar;
}

void HpBarBase::moveBar(engine::ProgressTimer* bar, float percent, float secondsPerPercent) {
    // An earlier move is stopped first, or both would drive the percentage at once. The time
    // follows the distance: 99.9 to 49.9 at 0.01 s per percent takes 0.5 s.
    bar->stopAllActions();
    bar->runAction(engine::ProgressTo::create(std::abs(bar->getPercentage() - percent) * secondsPerPercent, percent));
}

void HpBarBase::setBar(int hp, int maxHp) {
    (void)hp;
    (void)maxHp;
}

void HpBarBase::cancelHide() {
    unschedule({this, &HpBarBase::hideSelf});
}

void HpBarBase::bind(BattleUnitSprite* unit) {
    cancelHide();
    m_unit = unit;
}

void HpBarBase::showPortrait(std::string_view picture) {
    if (m_portrait) {
        m_portrait->removeFromParentAndCleanup(true);
    }
    m_portrait = engine::Sprite::create(picture);
    m_portrait->setScale(kPortraitScale);
    m_portrait->setPosition(m_portraitAt);
    addChild(m_portrait);
    // The level stands at the portrait's rim; the portrait, added later, would hide it.
    constexpr int32_t kTextsZ = 1;
    // Labels that are not made yet or that hang under another node are skipped, since a node can
    // reorder only its own children.
    for (engine::Node* text : {static_cast<engine::Node*>(m_level), static_cast<engine::Node*>(m_name)}) {
        if (text && text->getParent() == this) {
            reorderChild(text, kTextsZ);
        }
    }
}

bool HpBarBase::bindAndShow(BattleUnitSprite* unit) {
    bind(unit);
    if (!unit) {
        return false;
    }
    if (const UnitResource_t* look = unit->getResource()) {
        showPortrait(look->headImage);
    }
    m_name->setString(unit->getStats().name);
    m_level->setString(engine::format("%d", unit->getStats().level));
    setVisible(true);
    return true;
}

void HpBarBase::attachUnit(BattleUnitSprite* unit) {
    // The timer is started after binding, because binding cancels a pending hide.
    if (bindAndShow(unit) && unit->getHp() == 0) {
        scheduleOnce({this, &HpBarBase::hideSelf}, kDeadBarHide);
    }
}

void HpBarBase::resetHpBar() {
    BattleUnitSprite* unit = m_unit;
    if (!unit || unit->getStats().maxHp == 0) {
        return;
    }
    const int maxHp = unit->getStats().maxHp;
    // HP outside the range is shown at its nearest end, so -20 of 100 shows as 0. The inner max
    // keeps the upper bound from falling below 0, which std::clamp requires.
    const int shown = std::clamp(unit->getHp(), 0, std::max(maxHp, 0));
    setBar(shown, maxHp);
    // Letting go of the unit makes later calls return early, so the timer is not set again. Heroes
    // of both sides stay bound at 0 HP.
    if (shown == 0 && unit->getKind() != kUnitHero && unit->getKind() != kUnitEnemyHero) {
        m_unit = nullptr;
        scheduleOnce({this, &HpBarBase::hideSelf}, kFallenBarHide);
    }
}

void HpBarBase::detachUnit() {
    m_unit = nullptr;
    setVisible(false);
}

void HpBarBase::hideSelf(float dt) {
    (void)dt;
    setVisible(false);
}
