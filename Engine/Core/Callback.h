#pragma once

#include "Engine/Core/Retained.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace engine {

/// A weak target and something to call on it: `{this, &Shop::onBuy}`, or `{this, [this, id] { buy(id); }}`.
///
/// The target is held for the length of a call, so a handler may remove its own screen and go on running; once the
/// target is gone a call does nothing. A handler that has no use for the arguments may leave them all out. A callback
/// never allocates, so a lambda may capture only a few plain values.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Handler>
    Callback(Target* target, Handler handler)
        : m_target(target), m_invoke(&invoke<Target, Handler>), m_isMember(std::is_member_function_pointer_v<Handler>) {
        static_assert(std::is_trivially_copyable_v<Handler> && sizeof(Handler) <= sizeof(Storage),
                      "Capture less, and keep the rest in the target");
        if constexpr (!std::is_empty_v<Handler>) {
            std::memcpy(m_handler.bytes.data(), &handler, sizeof handler);
        }
    }

    void operator()(Args... args) const {
        if (const Retained<Object> target = m_target.get()) {
            // The handler may overwrite or destroy this callback.
            const Storage handler = m_handler;
            m_invoke(*target, handler, args...);
        }
    }

    /// False when nothing was set, and again when the target is gone.
    explicit operator bool() const { return target() != nullptr; }
    Object* target() const { return m_target.get(); }

    /// Same target and same member function. Lambdas have no dependable identity.
    bool operator==(const Callback& other) const {
        return target() == other.target() && m_handler.bytes == other.m_handler.bytes &&
               (m_invoke == other.m_invoke || (m_isMember && other.m_isMember));
    }

private:
    struct Storage {
        alignas(void*) std::array<unsigned char, 4 * sizeof(void*)> bytes{};
    };

    template <class Target, class Handler>
    static void invoke(Object& object, const Storage& storage, [[maybe_unused]] Args... args) {
        const Handler& handler = *reinterpret_cast<const Handler*>(storage.bytes.data());
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            auto& target = static_cast<Target&>(object);
            if constexpr (std::is_invocable_v<Handler, Target&, Args...>) {
                (target.*handler)(args...);
            } else {
                (target.*handler)();
            }
        } else if constexpr (std::is_invocable_v<const Handler&, Args...>) {
            handler(args...);
        } else {
            handler();
        }
    }

    Weak<Object> m_target;
    void (*m_invoke)(Object&, const Storage&, Args...) = nullptr;
    Storage m_handler;
    bool m_isMember = false;
};

} // namespace engine
