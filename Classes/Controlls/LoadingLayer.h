#pragma once

#include "Controlls/TouchLayer.h"
#include "Engine/Core/Callback.h"

namespace engine {
class ProgressTimer;
}

/// The loading screen of a scene switch: a bar on black that grows by itself to 80 percent and waits there until the
/// loading is declared finished, then runs on to 99.9 and calls its owner, if it has one.
class LoadingLayer : public TouchLayer {
public:
    /// The bar grows by a step whenever more than this has passed.
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kStep = 5;
    /// Where the bar waits for the loading to finish.
    static constexpr float kHoldPercent = 80;
    static constexpr float kDonePercent = 99;
    static constexpr float kTopPercent = 99.9f;

    using Done = engine::Callback<>;

    static LoadingLayer* create() { return engine::create<LoadingLayer>(); }
    static LoadingLayer* create(const Done& done);
    bool init();

    void setTargetFunction(const Done& done) { m_done = done; }
    void createBkg();
    void setLoadingFinished() { m_finished = true; }
    void runOffsetPercent(float offset);
    void close();

    float getPercent() const { return m_percent; }
    engine::ProgressTimer* getBar() const { return m_bar; }

    void update(float dt) override;

private:
    engine::ProgressTimer* m_bar = nullptr;
    float m_percent = 0;
    bool m_finished = false;
    Done m_done;
    float m_elapsed = 0;
};
