#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Retained.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// One finger on the glass, in design points. It keeps its id from down to up.
class Touch : public Object {
public:
    Touch(int32_t id, Point location) : m_id(id), m_location(location), m_start(location), m_previous(location) {}

    int32_t getID() const { return m_id; }
    Point getLocation() const { return m_location; }
    Point getPreviousLocation() const { return m_previous; }
    Point getStartLocation() const { return m_start; }
    void moveTo(Point location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int32_t m_id;
    Point m_location;
    Point m_start;
    Point m_previous;
};

/// One touch at a time, for the widget that claims it. `touchBegan` says whether it claims the touch; moves, ends and
/// cancels then reach only claimers.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool ccTouchBegan(Touch* touch) = 0;
    virtual void ccTouchMoved([[maybe_unused]] Touch* touch) {}
    virtual void ccTouchEnded([[maybe_unused]] Touch* touch) {}
    virtual void ccTouchCancelled(Touch* touch) { ccTouchEnded(touch); }
};

/// Every touch of an event at once, less those that a targeted delegate swallowed.
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void ccTouchesBegan([[maybe_unused]] const std::vector<Touch*>& touches) {}
    virtual void ccTouchesMoved([[maybe_unused]] const std::vector<Touch*>& touches) {}
    virtual void ccTouchesEnded([[maybe_unused]] const std::vector<Touch*>& touches) {}
    virtual void ccTouchesCancelled(const std::vector<Touch*>& touches) { ccTouchesEnded(touches); }
};

/// Hands touches to delegates by priority, lower first; at equal priority the later registration is asked first.
///
/// A delegate is an Object as well, held weakly. Registrations made or dropped during an event take effect after it,
/// so a popup does not get the touch that opened it. Visibility is the delegates' own concern.
class TouchDispatcher {
public:
    static TouchDispatcher* sharedDispatcher();
    TouchDispatcher();
    ~TouchDispatcher();

    void addTargetedDelegate(TargetedTouchDelegate* delegate, int32_t priority, bool swallows);
    void addStandardDelegate(StandardTouchDelegate* delegate, int32_t priority);
    /// `delegate` is the registered object, as `this` of the node or as either interface.
    void removeDelegate(const void* delegate);
    void removeAllDelegates();
    /// Re-sorts a delegate that is already registered.
    void setPriority(int32_t priority, const void* delegate);
    /// The registered priority, or null when not registered.
    const int32_t* priorityOf(const void* delegate) const;
    void setDispatchEvents(bool dispatch) { m_dispatching = dispatch; }

    // What the window sends, in design points.
    void touchesBegan(const std::vector<Touch*>& touches);
    void touchesMoved(const std::vector<Touch*>& touches);
    void touchesEnded(const std::vector<Touch*>& touches);
    void touchesCancelled(const std::vector<Touch*>& touches);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler;

    void add(std::unique_ptr<Handler> handler);
    Handler* find(const void* delegate) const;
    /// Drops the delegate's registrations, or all of them for null.
    void drop(const void* delegate);
    void dispatch(Phase phase, const std::vector<Touch*>& touches);
    bool deliver(Handler& handler, Phase phase, Touch* touch);
    void applyPending();
    void sort();

    std::vector<std::unique_ptr<Handler>> m_handlers;
    std::vector<std::unique_ptr<Handler>> m_pending;
    uint64_t m_registrations = 0;
    bool m_unsorted = false;
    bool m_dispatching = true;
    int m_eventsUnderWay = 0;
};

} // namespace engine
