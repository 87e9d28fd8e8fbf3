/*
 * Lays out the hero's frame, labels, HP bar and two stacked anger bars, and turns HP and anger
 * values into bar movements. initLayout builds everything the other methods use, so it must run
 * first, and both ways of creating the bar do this. For the opponent, setBarFlipX then rearranges
 * the finished layout. The portrait comes later, when a unit is attached, at the point kept in
 * m_portraitAt.
 */
#include "BattleScene/HpBarLayer.h"

#include "BattleScene/BattleUnitSprite.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"

#include <algorithm>

namespace {

constexpr float kFontSize = 20;
constexpr engine::Color kGold{255, 250, 0};
// Losing 40 percent of HP takes 0.4 s at this rate, while gaining 40 percent of anger takes 2 s at
// the next one.
constexpr float kHpSecondsPerPercent = 0.01f;
constexpr float kMpSecondsPerPercent = 0.05f;
constexpr float kMpDrop = 0.2f;

} // namespace

HpBarLayer* HpBarLayer::create() {
    auto* bar = engine::make<HpBarLayer>();
    bar->initLayout(false, 0);
    return bar;
}

HpBarLayer* HpBarLayer::createArena(int value) {
    auto* bar = engine::make<HpBarLayer>();
    bar->initLayout(true, value);
    return bar;
}

bool HpBarLayer::initLayout(bool arena, int value) {
    initWithFrame(arena ? "BattleUI/ui_hp_frame3.png" : "BattleUI/ui_hp_frame.png");
    if (arena && value == 0) {
        auto* frame = engine::Sprite::create("BattleUI/ui_mp_frame.png");
        frame->setPosition({136, 16});
        addChild(frame);
    }
    m_level = engine::LabelTTF::create("", "Arial-BoldMT", kFontSize);
    m_level->setColor(kGold);
    m_level->setPosition({73, 68});
    addChild(m_level);
    m_name = engine::LabelTTF::create("", "Arial-BoldMT", kFontSize);
    m_name->setAnchorPoint(engine::kAnchorLeft);
    m_name->setPosition({93, 70});
    addChild(m_name);
    m_portraitAt = {38, 40};

    m_hp = makeBar(arena ? "BattleUI/ui_arenahp.png" : "BattleUI/ui_hp.png");
    m_hp->setAnchorPoint(engine::kAnchorRight);
    m_hp->setPosition(arena ? engine::Point(370, 43) : engine::Point(238, 49));
    addChild(m_hp);
    const engine::Point angerAt = arena ? engine::Point(194, 15) : engine::Point(189, 26);
    m_redMp = makeBar("BattleUI/ui_mp_red.png");
    m_mp = makeBar("BattleUI/ui_mp.png");
    // m_mp is added second at the same place, so it covers m_redMp, and the red one shows only
    // where m_mp does not reach.
    for (engine::ProgressTimer* anger : {m_redMp, m_mp}) {
        anger->setAnchorPoint(engine::kAnchorRight);
        anger->setPosition(angerAt);
        addChild(anger);
    }
    return true;
}

void HpBarLayer::attachUnit(BattleUnitSprite* unit) {
    // Leaves out the base's timer for a dead unit, so the bar stays on screen at 0 HP.
    bindAndShow(unit);
}

void HpBarLayer::setBar(int hp, int maxHp) {
    if (maxHp <= 0) {
        return;
    }
    // 45 of 60 gives 75 percent; full HP is capped at 99.9, the value the bar starts with.
    const float percent = std::min(static_cast<float>(hp) * 100 / static_cast<float>(maxHp), kStartPercent);
    moveBar(m_hp, percent, kHpSecondsPerPercent);
}

void HpBarLayer::setMp(float anger, float maxAnger) {
    if (maxAnger <= 0) {
        return;
    }
    const float percent = anger / maxAnger * 100;
    m_mp->stopAllActions();
    // A gain creeps up at a fixed rate, while a drop of whatever size takes 0.2 s. An equal value
    // takes the drop branch and changes nothing to the eye.
    if (percent > m_mp->getPercentage()) {
        moveBar(m_mp, percent, kMpSecondsPerPercent);
    } else {
        m_mp->runAction(engine::ProgressTo::create(kMpDrop, percent));
    }
    // The red bar jumps at once. After a gain it marks the new value while m_mp climbs to it;
    // during a drop m_mp still covers it.
    m_redMp->setPercentage(percent);
}

void HpBarLayer::setBarFlipX(bool flip) {
    setFlipX(flip);
    m_level->setPosition({307, 68});
    m_name->setAnchorPoint(engine::kAnchorRight);
    m_name->setPosition({284, 68});
    m_portraitAt = {338, 39};
    // A portrait already shown has to be moved here; one made later reads m_portraitAt by itself.
    if (m_portrait) {
        m_portrait->setPosition(m_portraitAt);
    }
    m_hp->setPosition({305, 43});
    m_redMp->setPosition({getContentSize().width - 83, 9});
    m_mp->setPosition({189, 26});
    for (engine::ProgressTimer* bar : {m_hp, m_redMp, m_mp}) {
        bar->setAnchorPoint(engine::kAnchorRight);
        // Fixes the right end, so the bars empty towards the right, the reverse of what makeBar
        // set up.
        bar->setMidpoint({1, 0});
    }
    m_redMp->setVisible(false);
    m_mp->setVisible(false);
}
