/*
 * Builds the partner's health bar out of a frame, level and name labels and a progress timer, and
 * leaves it hidden. Attaching a unit fills in portrait and level, while setBar turns hit points
 * into a percentage and passes it to moveBar.
 */
#include "BattleScene/PartnerHpBarLayer.h"

#include "BattleScene/BattleUnitSprite.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"

#include <algorithm>

namespace {

constexpr float kFontSize = 20;
constexpr engine::Color kGold{255, 250, 0};
constexpr float kHpSecondsPerPercent = 0.01f;

} // namespace

PartnerHpBarLayer* PartnerHpBarLayer::create() {
    auto* bar = engine::make<PartnerHpBarLayer>();
    bar->initWithFrame("BattleUI/ui_hp_frame_partner.png");
    bar->m_level = engine::LabelTTF::create("", "Arial", kFontSize);
    bar->m_level->setColor(kGold);
    bar->m_level->setAnchorPoint(engine::kAnchorBottomLeft);
    bar->m_level->setPosition({85, 45});
    bar->addChild(bar->m_level);
    bar->m_name = engine::LabelTTF::create("", "Arial", kFontSize);
    bar->m_name->setAnchorPoint(engine::kAnchorBottomLeft);
    bar->m_name->setPosition({140, 45});
    bar->addChild(bar->m_name);
    bar->m_portraitAt = {44, 34};
    bar->m_hp = makeBar("BattleUI/ui_hp_partner.png");
    bar->m_hp->setAnchorPoint(engine::kAnchorBottomLeft);
    bar->m_hp->setPosition({82, 27});
    bar->addChild(bar->m_hp);
    bar->setVisible(false);
    return bar;
}

void PartnerHpBarLayer::attachUnit(BattleUnitSprite* unit) {
    HpBarBase::attachUnit(unit);
    // Null reaches only the base call; the portrait and level set here stay as they were.
    if (unit) {
        showPortrait(engine::format("headicon/headicon_%u.png", unit->getStats().id));
        m_level->setString(engine::format("LV.%d", unit->getStats().level));
    }
}

void PartnerHpBarLayer::setBar(int hp, int maxHp) {
    // A maximum of zero or less leaves the bar alone and keeps the division below from dividing by
    // zero.
    if (maxHp <= 0) {
        return;
    }
    // The cast comes before the multiplication, so the fraction survives: 30 of 120 gives 25. Hit
    // points above the maximum are capped at kStartPercent.
    const float percent = std::min(static_cast<float>(hp) * 100 / static_cast<float>(maxHp), kStartPercent);
    moveBar(m_hp, percent, kHpSecondsPerPercent);
}
