#include "Engine/Actions/Instant.h"

#include "Engine/Scene/Node.h"

namespace engine {

void Show::update([[maybe_unused]] float fraction) {
    m_target->setVisible(true);
}

void Hide::update([[maybe_unused]] float fraction) {
    m_target->setVisible(false);
}

void CallFunc::update([[maybe_unused]] float fraction) {
    // A copy: the call may end this action, and with it the callback.
    const Call call = m_call;
    call(m_target);
}

void RemoveSelf::update([[maybe_unused]] float fraction) {
    m_target->removeFromParentAndCleanup(true);
}

void Place::update([[maybe_unused]] float fraction) {
    m_target->setPosition(m_position);
}

} // namespace engine
