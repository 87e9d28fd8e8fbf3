#pragma once

#include "Engine/Core/Retained.h"

#include <cstdint>

namespace engine {

class Node;

/// Something that changes a node over time. Subclasses override `update` (a fraction from 0 to 1 for timed actions)
/// or `step`, and `clone`, so that a retained action can be copied and run again.
///
/// An action's end call may stop every action of its node and start others, which survive. Zero duration and zero
/// repeats end at once.
class Action : public Object {
public:
    static constexpr int32_t kNoTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    /// Seconds of a frame.
    virtual void step(float dt);
    /// The fraction of a timed action, from 0 to 1.
    virtual void update([[maybe_unused]] float fraction) {}
    virtual bool isDone() const { return true; }
    /// A fresh copy that has not started.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return m_target; }
    /// The node that was asked to run the action; differs from the target for actions that drive another node.
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTag(int32_t tag) { m_tag = tag; }
    int32_t getTag() const { return m_tag; }

protected:
    /// Whether the run that began with `starts` is still the current one: game code called from inside an update
    /// may stop the action, or start it again.
    bool stillRunning(const Node* target, uint32_t starts) const { return m_target == target && m_starts == starts; }

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int32_t m_tag = kNoTag;
    uint32_t m_starts = 0;
};

/// An action with a duration: `update` gets the fraction of the time that has passed.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    /// The action backwards in time, where that means something.
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float m_duration = 0;
};

/// A timed action whose progress `step` advances; the base of move, scale, fade and the rest.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_elapsed >= m_duration && m_started; }
    float getElapsed() const { return m_elapsed; }
    ActionInterval* clone() const override = 0;

protected:
    float m_elapsed = 0;
    bool m_firstTick = true;
    bool m_started = false;
};

/// An action that does its work at once.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    ActionInstant* clone() const override = 0;

private:
    bool m_done = false;
};

} // namespace engine
