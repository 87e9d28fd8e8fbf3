#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Core/Geometry.h"

/// Shakes its target up and down, as the battle shakes its map when a heavy blow lands.
class ShakeAction : public engine::ActionInterval {
public:
    static ShakeAction* create(float duration, engine::Point point, int frequency, float strength, bool damped);
    bool initWithDuration(float duration, engine::Point point, int frequency, float strength, bool damped);
    bool init(float duration, engine::Point point, int frequency, float strength, bool damped) {
        return initWithDuration(duration, point, frequency, strength, damped);
    }

    void startWithTarget(engine::Node* target) override;
    void update(float fraction) override;
    ShakeAction* clone() const override;

    /// The vertical offset from the start at normalised time t.
    static float offsetAt(float t, int frequency, float strength, bool damped);

private:
    engine::Point m_point;
    int m_frequency = 0;
    float m_strength = 0;
    bool m_damped = false;
    engine::Point m_start;
};
