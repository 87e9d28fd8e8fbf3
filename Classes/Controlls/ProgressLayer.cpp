/*
 * Loads sprite sheets in a loop of scheduled steps: load reads one sheet and animates the bar, and
 * runProgressOver, called when that animation ends, schedules the next load. Once the loaded count
 * equals the total, it starts the hold that leads to destroySelf. The layer's origin is treated as
 * the middle of the window, so heights are measured from minus half the window height.
 */
#include "Controlls/ProgressLayer.h"

#include "Controlls/LoadingProgress.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Global.h"

#include <algorithm>

namespace {

constexpr float kFull = 100;
constexpr float kBarLift = 100;
constexpr float kHintLift = 50;

} // namespace

ProgressLayer* ProgressLayer::create(const char* background, const std::vector<std::string>& sheets, bool /*flag*/,
                                     const Done& done) {
    auto* layer = engine::make<ProgressLayer>();
    return layer->initWithConf(background, sheets, done) ? layer : nullptr;
}

bool ProgressLayer::initWithConf(const char* background, const std::vector<std::string>& sheets, const Done& done) {
    if (!TouchLayer::init()) {
        return false;
    }
    setTouchPriority(priority::kBox);
    m_done = done;
    m_sheets = sheets;
    m_count = static_cast<int>(m_sheets.size());

    engine::Sprite* picture = engine::Sprite::create(background ? background : "");
    const engine::Size size = picture->getContentSize();
    if (size.width > 0 && size.height > 0) {
        // The larger ratio makes the picture cover the window, with any excess running over the
        // edges: 400 by 300 in a window of 800 by 900 gives max(2, 3) = 3. The size check above
        // avoids a division by zero.
        picture->setScale(std::max(Global::_ui_width / size.width, Global::_ui_heigth / size.height));
    }
    addChild(picture);
    m_bar = LoadingProgress::addBar(this, {0, kBarLift - Global::_ui_heigth / 2});
    m_bar->setTag(kBarTag);
    // The hint draws from the cosmetic stream: the battle that this screen preloads keeps the fight of its seed.
    LoadingProgress::addHint(this, {0, kHintLift - Global::_ui_heigth / 2}, engine::nextCosmeticRandom());
    scheduleOnce({this, &ProgressLayer::load}, 0);
    return true;
}

void ProgressLayer::load(float /*dt*/) {
    // An empty list has nothing to wait for: the bar fills and the owner is called as after the last sheet.
    if (m_count == 0) {
        m_bar->setPercentage(kFull);
        runProgressOver(this);
        return;
    }
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        m_sheets[static_cast<size_t>(m_loaded)]);
    // Counted before the percentage is worked out, so the bar moves to the share including this
    // sheet: the first of four takes it to 25 in 0.025 seconds.
    ++m_loaded;
    const float count = static_cast<float>(m_count);
    m_bar->runAction(engine::Sequence::create(
        engine::ProgressTo::create(kFillSeconds / count, static_cast<float>(m_loaded) * kFull / count),
        engine::CallFunc::create({this, &ProgressLayer::runProgressOver})));
}

void ProgressLayer::runProgressOver(engine::Node* /*sender*/) {
    if (m_loaded == m_count) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kHoldSeconds),
                                           engine::CallFunc::create({this, &ProgressLayer::destroySelf})));
    } else {
        scheduleOnce({this, &ProgressLayer::load}, 0);
    }
}

void ProgressLayer::destroySelf(engine::Node* /*sender*/) {
    if (m_done) {
        m_done(this);
    }
    // The owner is called while the layer is still in place and may have removed it already, hence
    // the parent check.
    if (getParent() != nullptr) {
        engine::Node::removeFromParent();
    }
}
