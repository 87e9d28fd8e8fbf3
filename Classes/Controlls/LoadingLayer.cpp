/*
 * Drives the loading bar from the frame update. Time adds up to steps, steps move the bar, and the
 * bar's value decides when to wait and when to close and call the owner.
 */
#include "Controlls/LoadingLayer.h"

#include "Controlls/LoadingProgress.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Global.h"

namespace {

constexpr float kFull = 100;
constexpr float kBarY = 70;
constexpr float kHintY = 30;

} // namespace

LoadingLayer* LoadingLayer::create(const Done& done) {
    LoadingLayer* layer = create();
    if (layer != nullptr) {
        layer->setTargetFunction(done);
    }
    return layer;
}

bool LoadingLayer::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    createBkg();
    scheduleUpdate();
    return true;
}

void LoadingLayer::createBkg() {
    addChild(engine::LayerColor::create({0, 0, 0, 255}));
    m_bar = LoadingProgress::addBar(this, {Global::_ui_middle.x, kBarY});
    LoadingProgress::addHint(this, {Global::_ui_middle.x, kHintY}, engine::nextRandom());
}

void LoadingLayer::runOffsetPercent(float offset) {
    m_percent += offset;
    // After the hold the bar goes 85, 90, 95 and then 100, which is cut to 99.9. That is past the
    // done mark, so update stops stepping.
    if (m_percent >= kFull) {
        m_percent = kTopPercent;
    }
    m_bar->setPercentage(m_percent);
}

void LoadingLayer::close() {
    removeAllChildrenWithCleanup(true);
    engine::Node::removeFromParent();
}

void LoadingLayer::update(float dt) {
    // Without an owner to call, the full bar stays on screen and this test ends every later
    // update.
    if ((m_percent >= kHoldPercent && !m_finished) || m_percent >= kDonePercent) {
        return;
    }
    m_elapsed += dt;
    if (m_elapsed <= kStepSeconds) {
        return;
    }
    m_elapsed = 0;
    runOffsetPercent(kStep);
    if (m_percent >= kDonePercent && m_done) {
        // Held for the call: closing drops the last reference the scene had.
        engine::Retained<LoadingLayer> self(this);
        // Copied so that the call does not depend on the member; the layer is off the scene before
        // the owner runs.
        const Done done = m_done;
        close();
        done();
    }
}
