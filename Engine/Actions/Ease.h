#pragma once

#include "Engine/Actions/Action.h"

namespace engine {

/// Runs another timed action on a curve of its time; subclasses give the curve.
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    /// From 0 to 1, where 0 stays 0 and 1 stays 1.
    virtual float ease(float fraction) const = 0;

    Retained<ActionInterval> m_inner;
};

/// Slow at both ends, by a power of `rate`.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate) { return engine::create<EaseInOut>(action, rate); }
    bool init(ActionInterval* action, float rate) {
        m_rate = rate;
        return ActionEase::init(action);
    }
    EaseInOut* clone() const override { return create(m_inner->clone(), m_rate); }

protected:
    float ease(float fraction) const override;

private:
    float m_rate = 2;
};

/// Slow at both ends, along a half wave.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action) { return engine::create<EaseSineInOut>(action); }
    EaseSineInOut* clone() const override { return create(m_inner->clone()); }

protected:
    float ease(float fraction) const override;
};

/// Starts slowly and speeds up.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action) { return engine::create<EaseExponentialIn>(action); }
    EaseExponentialIn* clone() const override { return create(m_inner->clone()); }

protected:
    float ease(float fraction) const override;
};

/// Overshoots the end a little and comes back.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action) { return engine::create<EaseBackOut>(action); }
    EaseBackOut* clone() const override { return create(m_inner->clone()); }

protected:
    float ease(float fraction) const override;
};

} // namespace engine
