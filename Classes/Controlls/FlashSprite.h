#pragma once

#include "Engine/Scene/Sprite.h"

namespace engine {
class Action;
}

/// Two pictures that blink in turn over a third: each fades in and out over a period and rests for a pause.
class FlashSprite : public engine::Sprite {
public:
    static FlashSprite* create(const char* imageA, const char* imageB, float period, float pause) {
        return engine::create<FlashSprite>(imageA, imageB, period, pause);
    }
    bool init(const char* imageA, const char* imageB, float period, float pause);

    /// Fade in over half the period, out over the other half, then rest, for ever.
    engine::Action* createRepeatAction() const;
    void runSprite2Action();

    /// When the second picture starts, after the first.
    static float secondStart(float period, float pause) { return (period - pause) / 2 + pause; }

private:
    engine::Sprite* m_first = nullptr;
    engine::Sprite* m_second = nullptr;
    float m_period = 0;
    float m_pause = 0;
};
