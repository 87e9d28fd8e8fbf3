#include "Engine/Actions/ActionManager.h"

#include "Engine/Actions/Action.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager* ActionManager::sharedManager() {
    return &immortal<ActionManager>();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    const auto found = m_index.find(target);
    return found == m_index.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logAssertion("an action needs an action and a node");
        return;
    }
    const Retained<Action> held = action;
    // One action object runs in one place; running it again restarts it.
    removeAction(action);
    Element* element = find(target);
    if (!element) {
        auto fresh = std::make_unique<Element>();
        fresh->target = target;
        fresh->paused = paused;
        element = fresh.get();
        m_elements.push_back(std::move(fresh));
        m_index.emplace(target, element);
    }
    element->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::stopSlot(Retained<Action>& slot) {
    // Out of its slot first: stop() may run game code that looks at the manager.
    const Retained<Action> action = std::move(slot);
    slot = nullptr;
    if (action) {
        action->stop();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    // A running action's target is the node it runs on, so only that node's actions need looking at: with many
    // units each starting actions all the time, looking through every node's made the frame grow with their square.
    Element* element = find(action->getTarget());
    if (!element) {
        return;
    }
    for (Retained<Action>& slot : element->actions) {
        if (slot.get() == action) {
            const Busy busy(*this);
            stopSlot(slot);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int32_t tag, Node* target) {
    if (Element* element = find(target)) {
        for (Retained<Action>& slot : element->actions) {
            if (slot && slot->getTag() == tag) {
                const Busy busy(*this);
                stopSlot(slot);
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) {
        return;
    }
    // By index: a stopped action may start another on the same node, which survives.
    const Busy busy(*this);
    const size_t count = element->actions.size();
    for (size_t i = 0; i < count && i < element->actions.size(); ++i) {
        stopSlot(element->actions[i]);
    }
}

void ActionManager::forgetTarget(Node* target) {
    Element* element = find(target);
    if (!element) {
        return;
    }
    element->target = nullptr;
    m_index.erase(target);
    const Busy busy(*this);
    for (size_t i = 0; i < element->actions.size(); ++i) {
        stopSlot(element->actions[i]);
    }
}

Action* ActionManager::getActionByTag(int32_t tag, const Node* target) const {
    if (const Element* element = find(target)) {
        for (const Retained<Action>& slot : element->actions) {
            if (slot && slot->getTag() == tag) {
                return slot.get();
            }
        }
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    return element ? static_cast<size_t>(std::ranges::count_if(element->actions, [](const auto& a) { return a; })) : 0;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

void ActionManager::update(float dt) {
    step(dt);
    // Tidied once a frame rather than at each stop, which cost a pass over every node each time.
    compact();
}

void ActionManager::step(float dt) {
    const Busy busy(*this);
    // What is added while stepping begins with the next frame.
    const size_t elementCount = m_elements.size();
    for (size_t e = 0; e < elementCount; ++e) {
        Element* element = m_elements[e].get();
        if (element->paused || !element->target) {
            continue;
        }
        // The node lives to the end of its actions' step, even if one of them removes it.
        const Retained<Node> node = element->target;
        const size_t actionCount = element->actions.size();
        for (size_t i = 0; i < actionCount && !element->paused && element->target; ++i) {
            const Retained<Action> action = element->actions[i].get();
            if (!action) {
                continue;
            }
            action->step(dt);
            if (element->actions[i].get() == action.get() && action->isDone()) {
                stopSlot(element->actions[i]);
            }
        }
    }
}

void ActionManager::compact() {
    if (m_updating > 0) {
        return;
    }
    std::erase_if(m_elements, [this](const std::unique_ptr<Element>& element) {
        std::erase_if(element->actions, [](const Retained<Action>& slot) { return !slot; });
        if (!element->target) {
            return true;
        }
        if (element->actions.empty()) {
            m_index.erase(element->target);
            return true;
        }
        return false;
    });
}

} // namespace engine
