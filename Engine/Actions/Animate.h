#pragma once

#include "Engine/Actions/Action.h"

namespace engine {

class Animation;
class SpriteFrame;

/// Shows the frames of an animation on a sprite, and keeps the last one shown. On a node that is no sprite it does
/// nothing.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation) { return engine::create<Animate>(animation); }
    bool init(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    void stop() override;
    Animate* clone() const override { return create(getAnimation()); }
    Animation* getAnimation() const;

    ~Animate() override;

private:
    Retained<Animation> m_animation;
    Retained<SpriteFrame> m_original;
    size_t m_shown = SIZE_MAX;
};

/// Moves a progress timer's percentage from what it shows to a value, within 0 to 100.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent) { return engine::create<ProgressTo>(duration, percent); }
    bool init(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    ProgressTo* clone() const override { return create(m_duration, m_end); }

private:
    float m_end = 100;
    float m_start = 0;
};

/// Moves a progress timer's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to) {
        return engine::create<ProgressFromTo>(duration, from, to);
    }
    bool init(float duration, float from, float to);
    void update(float fraction) override;
    ProgressFromTo* clone() const override { return create(m_duration, m_from, m_to); }
    ProgressFromTo* reverse() const override { return create(m_duration, m_to, m_from); }

private:
    float m_from = 0;
    float m_to = 100;
};

} // namespace engine
