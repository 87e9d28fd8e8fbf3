#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Geometry.h"

namespace engine {

// Actions that do their work at once, alone or as a step of a sequence.

/// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create() { return make<Show>(); }
    void update(float fraction) override;
    Show* clone() const override { return create(); }
};

/// Makes the node invisible.
class Hide : public ActionInstant {
public:
    static Hide* create() { return make<Hide>(); }
    void update(float fraction) override;
    Hide* clone() const override { return create(); }
};

/// Calls back with the node that runs it; the call may stop every action of the node and start others.
class CallFunc : public ActionInstant {
public:
    using Call = Callback<Node*>;

    static CallFunc* create(const Call& call) { return engine::create<CallFunc>(call); }
    bool init(const Call& call) {
        m_call = call;
        return true;
    }
    void update(float fraction) override;
    CallFunc* clone() const override { return create(m_call); }

private:
    Call m_call;
};

/// Removes the node from its parent, with clean-up.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create() { return make<RemoveSelf>(); }
    void update(float fraction) override;
    RemoveSelf* clone() const override { return create(); }
};

/// Puts the node at a position.
class Place : public ActionInstant {
public:
    static Place* create(Point position) { return engine::create<Place>(position); }
    bool init(Point position) {
        m_position = position;
        return true;
    }
    void update(float fraction) override;
    Place* clone() const override { return create(m_position); }

private:
    Point m_position;
};

} // namespace engine
