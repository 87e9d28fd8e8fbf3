/*
 * Calls the observers of a name directly from post, one list per name. Removal only empties a
 * slot; compact erases empty slots once no post of that name is running, so the indexes used by
 * running posts keep their meaning.
 */
#include "Engine/Core/NotificationCenter.h"

#include "Engine/Core/Immortal.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::sharedInstance() {
    return &immortal<NotificationCenter>();
}

void NotificationCenter::addObserver(std::string_view name, const Observer& observer) {
    Channel& channel = m_channels[std::string(name)];
    channel.compact();
    if (std::ranges::find(channel.observers, observer) == channel.observers.end()) {
        channel.observers.push_back(observer);
    }
}

void NotificationCenter::removeObserver(const Object* target, std::string_view name) {
    if (const auto found = m_channels.find(name); found != m_channels.end()) {
        found->second.remove(target);
    }
}

void NotificationCenter::removeAllObservers(const Object* target) {
    for (auto& [name, channel] : m_channels) {
        channel.remove(target);
    }
}

void NotificationCenter::post(std::string_view name, Object* payload) {
    const auto found = m_channels.find(name);
    if (found == m_channels.end()) {
        return;
    }
    // The reference outlasts the callbacks, since map nodes do not move and channels are not
    // erased.
    Channel& channel = found->second;
    const Retained<Object> heldPayload = payload;
    // Counted before the first call, so an observer appended by a callback lies beyond the loop's
    // end.
    const size_t registered = channel.observers.size();
    ++channel.postsUnderWay;
    for (size_t i = 0; i < registered; ++i) {
        // Indexed anew each time, because addObserver may reallocate the vector during a call.
        channel.observers[i](payload);
    }
    --channel.postsUnderWay;
    // After a nested post the count is still above 0, so the outermost post does the erasing.
    channel.compact();
}

void NotificationCenter::Channel::remove(const Object* target) {
    // Emptied in place, so that a post under way keeps its positions.
    for (Observer& observer : observers) {
        if (observer.target() == target) {
            observer = nullptr;
        }
    }
}

void NotificationCenter::Channel::compact() {
    if (postsUnderWay == 0) {
        std::erase_if(observers, [](const Observer& observer) { return !observer; });
    }
}

} // namespace engine
