#pragma once

#include "Engine/Core/Object.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// An owning reference to a counted object. `T` may be incomplete where only the member is declared.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(std::nullptr_t) {}
    Retained(T* object) : m_object(object) { hold(); }
    Retained(const Retained& other) : m_object(other.m_object) { hold(); }
    Retained(Retained&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~Retained() { reset(); }

    Retained& operator=(const Retained& other) { return *this = Retained(other); }
    Retained& operator=(T* object) { return *this = Retained(object); }
    Retained& operator=(Retained&& other) noexcept {
        // The old object goes last: its destructor may look at this reference.
        Retained old;
        old.m_object = std::exchange(m_object, std::exchange(other.m_object, nullptr));
        return *this;
    }

    void reset() {
        if (Object* object = std::exchange(m_object, nullptr)) {
            object->release();
        }
    }

    T* get() const { return static_cast<T*>(m_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    void hold() {
        if (m_object) {
            m_object->retain();
        }
    }

    Object* m_object = nullptr;
};

/// A reference that reads as null once its object is gone. `T` may also be an interface that the object implements.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_object(object), m_lifeline(detail::Lifeline::hold(lifelineOf(object))) {}
    Weak(const Weak& other) : m_object(other.m_object), m_lifeline(detail::Lifeline::hold(other.m_lifeline)) {}
    Weak(Weak&& other) noexcept { swap(other); }
    ~Weak() { detail::Lifeline::drop(m_lifeline); }

    Weak& operator=(const Weak& other) { return *this = Weak(other); }
    Weak& operator=(T* object) { return *this = Weak(object); }
    Weak& operator=(Weak&& other) noexcept {
        swap(other);
        return *this;
    }

    void reset() { *this = Weak(); }

    T* get() const { return m_lifeline && m_lifeline->alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    static detail::Lifeline* lifelineOf(T* object) {
        const auto* counted = dynamic_cast<const Object*>(object);
        return counted ? counted->lifeline() : nullptr;
    }

    void swap(Weak& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_lifeline, other.m_lifeline);
    }

    T* m_object = nullptr;
    detail::Lifeline* m_lifeline = nullptr;
};

} // namespace engine
