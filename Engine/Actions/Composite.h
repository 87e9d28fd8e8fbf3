#pragma once

#include "Engine/Actions/Action.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Actions made of others. A clone copies the parts; an action with no time to run ends in its first frame.

/// Runs its actions one after another. Nulls are left out.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return engine::create<Sequence>(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... Actions>
    static Sequence* create(Actions*... actions) {
        return create({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create({first, second});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

private:
    std::vector<Retained<FiniteTimeAction>> m_actions;
    size_t m_current = 0;
    float m_currentBegins = 0;
    bool m_currentStarted = false;
};

/// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        return engine::create<Spawn>(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... Actions>
    static Spawn* create(Actions*... actions) {
        return create({static_cast<FiniteTimeAction*>(actions)...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    void stop() override;
    Spawn* clone() const override;

private:
    struct Part {
        Retained<FiniteTimeAction> action;
        bool finished = false;
    };
    std::vector<Part> m_parts;
};

/// Runs an action `times` times in a row; zero times ends at once.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, uint32_t times) { return engine::create<Repeat>(action, times); }
    bool init(FiniteTimeAction* action, uint32_t times);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    void stop() override;
    Repeat* clone() const override;

private:
    Retained<FiniteTimeAction> m_inner;
    uint32_t m_times = 0;
    uint32_t m_finished = 0;
};

/// Runs an action again and again, at most once a frame, until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action) { return engine::create<RepeatForever>(action); }
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    Retained<ActionInterval> m_inner;
};

} // namespace engine
