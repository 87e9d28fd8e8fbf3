/*
 * Builds the boss's stacked HP bar and animates it towards a new HP value. create() puts the
 * layers on one spot, the lowest share of the HP first, and leaves the bar hidden. setBar() writes
 * the numbers at once, then walks the layers from last to first and gives each changed one a
 * delayed action, so the order of m_layers decides which layer drains first.
 */
#include "BattleScene/BossHpBarLayer.h"

#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFontSize = 20;
constexpr float kHpTextSize = 24;
constexpr engine::Color kGold{255, 250, 0};
constexpr float kSecondsPerPercent = 0.005f;
constexpr int kFullLayer = 99;

} // namespace

BossHpBarLayer* BossHpBarLayer::create(int layers) {
    auto* bar = engine::make<BossHpBarLayer>();
    bar->initWithFrame("BattleUI/ui_hp_frame1.png");
    bar->m_level = engine::LabelTTF::create("", "Arial-BoldMT", kFontSize);
    bar->m_level->setColor(kGold);
    bar->m_level->setPosition({73, 57});
    bar->addChild(bar->m_level);
    bar->m_name = engine::LabelTTF::create("", "Arial-BoldMT", kFontSize);
    bar->m_name->setAnchorPoint(engine::kAnchorLeft);
    bar->m_name->setPosition({94, 58});
    bar->addChild(bar->m_name);
    bar->m_portraitAt = {38, 37};
    // A request for 0 or fewer layers still builds one, so setBar() never divides by a count of 0.
    for (int i = 1; i <= std::max(layers, 1); ++i) {
        engine::ProgressTimer* layer = makeBar(engine::format("BattleUI/ui_hp_boss_%d.png", i));
        layer->setAnchorPoint(engine::kAnchorBottomLeft);
        layer->setPosition({79, 24});
        bar->addChild(layer);
        bar->m_layers.push_back(layer);
    }
    bar->m_hpText = engine::LabelTTF::create("", "Arial-BoldMT", kHpTextSize);
    bar->m_hpText->setAnchorPoint(engine::kAnchorBottomLeft);
    bar->m_hpText->setPosition({90, -10});
    bar->m_hpText->setVisible(false);
    bar->addChild(bar->m_hpText);
    bar->setVisible(false);
    return bar;
}

void BossHpBarLayer::setBar(int hp, int maxHp) {
    m_hpText->setString(engine::format("%d/%d", hp, maxHp));
    // Drains of an earlier hit stop where they are; new ones start from the percentage shown then.
    for (engine::ProgressTimer* layer : m_layers) {
        layer->stopAllActions();
    }
    if (maxHp <= 0) {
        return;
    }
    const auto count = static_cast<int>(m_layers.size());
    const float share = static_cast<float>(maxHp) / static_cast<float>(count);
    float wait = 0;
    for (int i = count - 1; i >= 0; --i) {
        engine::ProgressTimer* layer = m_layers[static_cast<size_t>(i)];
        // With 3 layers, maxHp 300 and hp 150 the share is 100: layer 2 gets -50, raised to 0,
        // layer 1 gets 50, and layer 0 gets 150, which counts as full.
        const int percent =
            std::max(static_cast<int>((static_cast<float>(hp) - share * static_cast<float>(i)) * 100 / share), 0);
        // A full layer keeps what it shows, so healing does not refill it.
        if (percent > kFullLayer || layer->getPercentage() == static_cast<float>(percent)) {
            continue;
        }
        // A whole layer takes 100 * 0.005 = 0.5 s; the next one waits that long before it moves.
        const float time = std::abs(layer->getPercentage() - static_cast<float>(percent)) * kSecondsPerPercent;
        layer->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                                  engine::ProgressTo::create(time, static_cast<float>(percent))));
        wait += time;
    }
}
