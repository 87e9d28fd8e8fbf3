/*
 * Shows the combo count with a pop and hides it again after a pause. Each new count that is shown
 * restarts both the shrinking and the hide timer, while m_count remembers the last count even when
 * hidden.
 */
#include "BattleScene/ComboControl.h"

#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/Sprite.h"

namespace {

constexpr uint32_t kDigitWidth = 49;
constexpr uint32_t kDigitHeight = 84;
constexpr float kPopScale = 2;
constexpr float kShrinkTime = 0.5f;

} // namespace

ComboControl* ComboControl::create() {
    auto* combo = engine::make<ComboControl>();
    combo->init();
    return combo;
}

bool ComboControl::init() {
    engine::Layer::init();
    m_label = engine::LabelAtlas::create("0", "BattleUI/attack_count_num.png", kDigitWidth, kDigitHeight, '0');
    m_label->setAnchorPoint(engine::kAnchorCenter);
    m_label->setPosition({-73, 0});
    addChild(m_label);
    auto* word = engine::Sprite::create("BattleUI/combo.png");
    word->setPosition({0, 0});
    addChild(word);
    setVisible(false);
    return true;
}

void ComboControl::setCombo(int count) {
    // A count of 1 is stored but not shown, and an unchanged count does not prolong the display.
    if (count == 1 || count == m_count) {
        m_count = count;
        return;
    }
    if (isVisible()) {
        // Drops the running timer so that the full delay starts again.
        unschedule({this, &ComboControl::hide});
    } else {
        setVisible(true);
    }
    schedule({this, &ComboControl::hide}, kHideAfter);
    m_label->setString(engine::format("%d", count));
    m_label->setScale(kPopScale);
    // An earlier shrink would otherwise go on beside the new one.
    m_label->stopAllActions();
    m_label->runAction(engine::ScaleTo::create(kShrinkTime, 1));
    m_count = count;
}

void ComboControl::hide(float dt) {
    (void)dt;
    unschedule({this, &ComboControl::hide});
    setVisible(false);
}
