#pragma once

#include "Engine/Core/Callback.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Delivers named notifications at once, to their observers in the order of registration.
///
/// Posts may nest. An observer added or removed during a post is not called by it, and an observer ends with its
/// target.
class NotificationCenter {
public:
    using Observer = Callback<Object*>;

    static NotificationCenter* sharedInstance();

    /// Adding the same observer of a name twice changes nothing.
    void addObserver(std::string_view name, const Observer& observer);
    void removeObserver(const Object* target, std::string_view name);
    void removeAllObservers(const Object* target);

    void post(std::string_view name, Object* payload = nullptr);

private:
    struct Channel {
        std::vector<Observer> observers;
        int postsUnderWay = 0;

        void remove(const Object* target);
        void compact();
    };

    std::map<std::string, Channel, std::less<>> m_channels;
};

inline void postNotification(std::string_view name, Object* payload = nullptr) {
    NotificationCenter::sharedInstance()->post(name, payload);
}

} // namespace engine
