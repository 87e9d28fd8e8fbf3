#pragma once

#include <cstdint>
#include <utility>

namespace engine {

namespace detail {

/// Outlives an object for as long as a weak reference asks after it.
struct Lifeline {
    uint32_t holders = 1;
    bool alive = true;

    static Lifeline* hold(Lifeline* lifeline);
    static void drop(Lifeline* lifeline);
};

} // namespace detail

/// Base of everything that is shared by counting. Main thread only.
///
/// Game code never counts by hand: objects come from `make` or `create`, owners hold `Retained`, others `Weak`.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++m_references; }
    void release();
    /// Gives up one reference when the pool is next drained, at the end of the frame.
    void autorelease();
    uint32_t referenceCount() const { return m_references; }

    detail::Lifeline* lifeline() const;

private:
    uint32_t m_references = 1;
    mutable detail::Lifeline* m_lifeline = nullptr;
};

/// Releases every object that was handed to the pool since the last call.
void drainAutoreleasePool();

/// Constructs an object that lives to the end of the frame unless someone keeps it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Constructs an object and runs its `init` with the arguments; null when that fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace engine
