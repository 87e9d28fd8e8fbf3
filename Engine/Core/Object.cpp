#include "Engine/Core/Object.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Far from zero, so that a destructor may hold its own object for a moment without ending it twice.
constexpr uint32_t kDying = std::numeric_limits<uint32_t>::max() / 2;

std::vector<Object*>& pool() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

} // namespace

detail::Lifeline* detail::Lifeline::hold(Lifeline* lifeline) {
    if (lifeline) {
        ++lifeline->holders;
    }
    return lifeline;
}

void detail::Lifeline::drop(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) {
        delete lifeline;
    }
}

Object::~Object() {
    if (m_lifeline) {
        m_lifeline->alive = false;
        detail::Lifeline::drop(m_lifeline);
    }
}

void Object::release() {
    if (--m_references > 0) {
        return;
    }
    m_references = kDying;
    if (m_lifeline) {
        m_lifeline->alive = false;
    }
    delete this;
}

void Object::autorelease() {
    pool().push_back(this);
}

detail::Lifeline* Object::lifeline() const {
    if (!m_lifeline) {
        m_lifeline = new detail::Lifeline{.alive = m_references < kDying};
    }
    return m_lifeline;
}

void drainAutoreleasePool() {
    // By index, because destructors may add to the pool.
    std::vector<Object*>& objects = pool();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (Object* object = std::exchange(objects[i], nullptr)) {
            object->release();
        }
    }
    objects.clear();
}

} // namespace engine
