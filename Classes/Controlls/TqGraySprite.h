#pragma once

#include "Engine/Scene/Sprite.h"

/// A picture drawn grey that pulses between black and full grey, |sin t| of the time it has been shown.
class TqGraySprite : public engine::Sprite {
public:
    static TqGraySprite* create(const char* file);
    bool initWithGrayFile(const char* file);

    void update(float dt) override;
    /// How bright the grey is now, 0 to 1.
    float getPulse() const { return m_pulse; }

private:
    float m_time = 0;
    float m_pulse = 0;
};
