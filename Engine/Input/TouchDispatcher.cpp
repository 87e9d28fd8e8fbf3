/*
 * Passes each touch event first to the targeted delegates, touch by touch, and then hands the
 * touches nobody swallowed to the standard delegates as one list. While an event is under way the
 * handler list is neither reordered nor resized: new handlers wait in m_pending, dropped ones are
 * only marked, and a changed priority only sets m_unsorted. When the outermost event ends,
 * applyPending carries all of this out.
 */
#include "Engine/Core/Immortal.h"
#include "Engine/Input/Touch.h"

#include <algorithm>

namespace engine {

// One registration. The add methods set either targeted or standard, and the other stays null,
// which is how dispatch tells the two kinds apart.
struct TouchDispatcher::Handler {
    Weak<TargetedTouchDelegate> targeted;
    Weak<StandardTouchDelegate> standard;
    /// The whole object, and the interface it registered through; either names it.
    const void* object = nullptr;
    const void* delegate = nullptr;
    int32_t priority = 0;
    // Grows with each registration and survives setPriority, so it still decides between equals
    // after a re-sort.
    uint64_t registration = 0;
    bool swallows = false;
    /// No longer registered; it leaves the list when no event is under way.
    bool dropped = false;
    /// Dropped during an event: it is still asked for the rest of that event.
    bool lingering = false;
    // The touches this delegate accepted in ccTouchBegan and has not yet seen end. They are
    // compared by address and never followed.
    std::vector<const Touch*> claims;

    bool names(const void* something) const { return something == object || something == delegate; }
    bool asked() const { return !dropped || lingering; }
    bool claimed(const Touch* touch) const { return std::ranges::find(claims, touch) != claims.end(); }
};

TouchDispatcher* TouchDispatcher::sharedDispatcher() {
    return &immortal<TouchDispatcher>();
}

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int32_t priority, bool swallows) {
    if (!delegate) {
        return;
    }
    auto handler = std::make_unique<Handler>();
    handler->targeted = delegate;
    // A dynamic_cast to void gives the address of the complete object. A node that implements both
    // interfaces thus has one identity, though its interface pointers may differ.
    handler->object = dynamic_cast<const void*>(delegate);
    handler->delegate = delegate;
    handler->priority = priority;
    handler->swallows = swallows;
    // An object has one registration at a time, so this also replaces one made through the other
    // interface. The new handler starts without claims; touches claimed through the old one do not
    // carry over.
    removeDelegate(handler->object);
    add(std::move(handler));
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int32_t priority) {
    if (!delegate) {
        return;
    }
    auto handler = std::make_unique<Handler>();
    handler->standard = delegate;
    handler->object = dynamic_cast<const void*>(delegate);
    handler->delegate = delegate;
    handler->priority = priority;
    removeDelegate(handler->object);
    add(std::move(handler));
}

void TouchDispatcher::add(std::unique_ptr<Handler> handler) {
    handler->registration = ++m_registrations;
    // Appending now could let the running event reach the new handler, as its loops read the
    // list's size at every step.
    if (m_eventsUnderWay > 0) {
        m_pending.push_back(std::move(handler));
        return;
    }
    m_handlers.push_back(std::move(handler));
    m_unsorted = true;
    sort();
}

TouchDispatcher::Handler* TouchDispatcher::find(const void* delegate) const {
    for (const auto* list : {&m_handlers, &m_pending}) {
        for (const auto& handler : *list) {
            // Dropped handlers are passed over, so a delegate registered again during an event is
            // found by its new entry in m_pending.
            if (!handler->dropped && handler->names(delegate)) {
                return handler.get();
            }
        }
    }
    return nullptr;
}

void TouchDispatcher::removeDelegate(const void* delegate) {
    // Null means everything to drop, so it must not get through from here.
    if (delegate) {
        drop(delegate);
    }
}

void TouchDispatcher::removeAllDelegates() {
    drop(nullptr);
}

void TouchDispatcher::drop(const void* delegate) {
    const auto matches = [delegate](const Handler& handler) { return !delegate || handler.names(delegate); };
    for (auto& handler : m_handlers) {
        if (!handler->dropped && matches(*handler)) {
            handler->dropped = true;
            // Set only for handlers that were active when the event dropped them; outside an event
            // the handler is erased below.
            handler->lingering = m_eventsUnderWay > 0;
        }
    }
    // What was registered during this event and dropped again never takes part.
    for (auto& handler : m_pending) {
        if (matches(*handler)) {
            handler->dropped = true;
        }
    }
    if (m_eventsUnderWay == 0) {
        applyPending();
    }
}

void TouchDispatcher::setPriority(int32_t priority, const void* delegate) {
    if (Handler* handler = find(delegate)) {
        handler->priority = priority;
        // During an event the flag stays set, and the sort in applyPending picks it up. Sorting at
        // once would shift handlers under the loop's index, so that some could be skipped or asked
        // twice.
        m_unsorted = true;
        if (m_eventsUnderWay == 0) {
            sort();
        }
    }
}

const int32_t* TouchDispatcher::priorityOf(const void* delegate) const {
    const Handler* handler = find(delegate);
    // Points into the handler, so it is good only until the handler is erased, and it shows later
    // changes by setPriority.
    return handler ? &handler->priority : nullptr;
}

void TouchDispatcher::sort() {
    if (!m_unsorted) {
        return;
    }
    // Lower priority first; at equal priority, the later registration first.
    std::ranges::sort(m_handlers, [](const auto& left, const auto& right) {
        // Registered in the order A with 0, B with 0, C with -5, the handlers are asked as C, B,
        // A.
        return left->priority != right->priority ? left->priority < right->priority
                                                 : left->registration > right->registration;
    });
    m_unsorted = false;
}

void TouchDispatcher::applyPending() {
    // Dropped handlers go before the pending ones arrive, so a delegate that registered again is
    // left with its new entry alone.
    std::erase_if(m_handlers, [](const auto& handler) { return handler->dropped; });
    for (auto& handler : m_pending) {
        if (!handler->dropped) {
            m_handlers.push_back(std::move(handler));
            m_unsorted = true;
        }
    }
    m_pending.clear();
    sort();
}

void TouchDispatcher::touchesBegan(const std::vector<Touch*>& touches) {
    dispatch(Phase::Began, touches);
}

void TouchDispatcher::touchesMoved(const std::vector<Touch*>& touches) {
    dispatch(Phase::Moved, touches);
}

void TouchDispatcher::touchesEnded(const std::vector<Touch*>& touches) {
    dispatch(Phase::Ended, touches);
}

void TouchDispatcher::touchesCancelled(const std::vector<Touch*>& touches) {
    dispatch(Phase::Cancelled, touches);
}

// Tells whether the delegate took the touch: for a new touch its own answer, later whether it
// holds the claim. A swallowing claimer therefore hides the touch from the others in every phase,
// not only the first.
bool TouchDispatcher::deliver(Handler& handler, Phase phase, Touch* touch) {
    TargetedTouchDelegate* delegate = handler.targeted.get();
    if (!delegate) {
        return false;
    }
    // The delegate lives to the end of its call, even if it removes its own scene.
    const Retained<Object> held = dynamic_cast<Object*>(delegate);
    if (phase == Phase::Began) {
        if (!delegate->ccTouchBegan(touch)) {
            return false;
        }
        handler.claims.push_back(touch);
        return true;
    }
    if (!handler.claimed(touch)) {
        return false;
    }
    if (phase != Phase::Moved) {
        // An end or a cancel closes the claim, and does so before the call, so the claim is
        // already gone when the delegate's code runs.
        std::erase(handler.claims, touch);
    }
    switch (phase) {
    case Phase::Moved:
        delegate->ccTouchMoved(touch);
        break;
    case Phase::Ended:
        delegate->ccTouchEnded(touch);
        break;
    default:
        delegate->ccTouchCancelled(touch);
        break;
    }
    return true;
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches) {
    if (!m_dispatching || touches.empty()) {
        return;
    }
    // A count rather than a flag, because a delegate's code may dispatch another event; the
    // changes wait until the outermost one is done.
    ++m_eventsUnderWay;
    // Registrations made during the event wait in m_pending, so the list keeps its shape until the end.
    std::vector<Touch*> unswallowed = touches;
    for (Touch* touch : touches) {
        const Retained<Touch> heldTouch = touch;
        for (size_t i = 0; i < m_handlers.size(); ++i) {
            Handler& handler = *m_handlers[i];
            // The weak reference reads as null both for a standard handler and for a delegate that
            // is gone.
            if (!handler.asked() || !handler.targeted) {
                continue;
            }
            // A claimer that does not swallow lets the search go on, so several delegates can
            // claim the same touch. With a swallowing one, later handlers are not asked and the
            // touch leaves the standard list.
            if (deliver(handler, phase, touch) && handler.swallows) {
                std::erase(unswallowed, touch);
                break;
            }
        }
    }
    if (!unswallowed.empty()) {
        for (size_t i = 0; i < m_handlers.size(); ++i) {
            Handler& handler = *m_handlers[i];
            // Looked up just before the call, since an earlier delegate may have ended this one.
            StandardTouchDelegate* delegate = handler.asked() ? handler.standard.get() : nullptr;
            if (!delegate) {
                continue;
            }
            const Retained<Object> held = dynamic_cast<Object*>(delegate);
            switch (phase) {
            case Phase::Began:
                delegate->ccTouchesBegan(unswallowed);
                break;
            case Phase::Moved:
                delegate->ccTouchesMoved(unswallowed);
                break;
            case Phase::Ended:
                delegate->ccTouchesEnded(unswallowed);
                break;
            case Phase::Cancelled:
                delegate->ccTouchesCancelled(unswallowed);
                break;
            }
        }
    }
    if (--m_eventsUnderWay == 0) {
        applyPending();
    }
}

} // namespace engine
