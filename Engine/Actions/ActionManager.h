#pragma once

#include "Engine/Core/Retained.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

/// Steps the running actions of every node once a frame, for the director.
///
/// Actions may stop each other, stop all actions of their node, start new ones or remove their node while they run:
/// what is stopped is skipped from then on, and what is started begins with the next frame.
class ActionManager {
public:
    static ActionManager* sharedManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int32_t tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    /// For a node's destructor: stops its actions and never looks at the node again.
    void forgetTarget(Node* target);
    Action* getActionByTag(int32_t tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    struct Element {
        Node* target = nullptr;
        /// A stopped action leaves a null slot until the step that runs over it ends.
        std::vector<Retained<Action>> actions;
        bool paused = false;
    };

    /// While one lives, stopped slots and empty nodes stay where they are; the next frame's end tidies up.
    struct Busy {
        explicit Busy(ActionManager& owner) : m_owner(owner) { ++owner.m_updating; }
        ~Busy() { --m_owner.m_updating; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        ActionManager& m_owner;
    };

    Element* find(const Node* target) const;
    void step(float dt);
    void stopSlot(Retained<Action>& slot);
    void compact();

    std::vector<std::unique_ptr<Element>> m_elements;
    std::unordered_map<const Node*, Element*> m_index;
    int m_updating = 0;
};

} // namespace engine
