/*
 * Implements the scene tree: ownership of children, entering and leaving the stage, cached
 * transforms and drawing in z order. Children are held by counted references while m_parent is a
 * plain pointer, so the code that drops a child also clears its m_parent. Calls such as onEnter,
 * onExit and cleanup can change the tree, so those walks run over a copy and check each child
 * again before using it. Setters only mark the transform or the child order as stale; the work is
 * done when a transform is asked for or the node is visited. Actions and timers live in shared
 * managers, keyed by the node.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Actions/Action.h"
#include "Engine/Actions/ActionManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// Copies of the children, for walks whose calls may add or remove children.
std::vector<Retained<Node>> snapshot(const std::vector<Retained<Node>>& children) {
    return children;
}

} // namespace

Node::~Node() {
    ActionManager::sharedManager()->forgetTarget(this);
    Scheduler::sharedInstance()->unscheduleAllForTarget(this);
    // The children go first, and may still remove each other as they go.
    std::vector<Retained<Node>> children = std::move(m_children);
    m_children.clear();
    for (const Retained<Node>& child : children) {
        // A child that someone else still holds outlives this node, and must not keep a pointer to
        // it.
        child->m_parent = nullptr;
    }
    while (!children.empty()) {
        children.pop_back();
    }
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int32_t zOrder) {
    addChild(child, zOrder, child ? child->m_tag : kNoTag);
}

void Node::addChild(Node* child, int32_t zOrder, int32_t tag) {
    if (!child) {
        logAssertion("addChild: no child");
        return;
    }
    // A node has at most one parent, so it must be removed from the old one first. The same check
    // turns away adding a node to itself.
    if (child->m_parent || child == this) {
        logAssertion("addChild: the child already has a parent");
        return;
    }
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_arrival = m_nextArrival++;
    child->m_parent = this;
    // The child's place on screen now depends on a new parent, and the mark makes its next visit
    // report a change to its own children.
    child->m_transformDirty = true;
    m_children.emplace_back(child);
    m_childrenUnsorted = true;
    if (m_running) {
        // onEnter may remove the child again, and this reference keeps it alive for the check that
        // follows.
        const Retained<Node> held = child;
        child->onEnter();
        if (child->m_running) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) {
        m_parent->detachChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->m_parent == this) {
        detachChild(child, cleanup);
    }
}

void Node::removeChildByTag(int32_t tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        detachChild(child, cleanup);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    for (const Retained<Node>& child : snapshot(m_children)) {
        // An earlier child's onExit or cleanup may already have removed this one.
        if (child->m_parent == this) {
            detachChild(child, cleanup);
        }
    }
}

// Every removal ends here. The child leaves the list, then the stage, then loses its actions and
// timers if asked. m_parent stays set during onExit and cleanup, so they can still reach the
// parent, but addChild refuses the child until it is cleared.
void Node::detachChild(Node* child, bool cleanup) {
    const auto found = std::ranges::find_if(m_children, [child](const auto& held) { return held.get() == child; });
    if (found == m_children.end()) {
        return;
    }
    // Out of the list first, so that an onExit that removes it again finds nothing to do; it dies at the end.
    const Retained<Node> held = std::move(*found);
    m_children.erase(found);
    if (child->m_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    if (child->m_parent == this) {
        child->m_parent = nullptr;
    }
}

void Node::reorderChild(Node* child, int32_t zOrder) {
    if (!child || child->m_parent != this) {
        return;
    }
    child->m_zOrder = zOrder;
    // A fresh arrival number puts the child after its equals. With A and B both at z 0 and
    // arrivals 0 and 1, reordering A to 0 gives it 2, so it now draws over B.
    child->m_arrival = m_nextArrival++;
    m_childrenUnsorted = true;
}

Node* Node::getChildByTag(int32_t tag) const {
    for (const Retained<Node>& child : m_children) {
        if (child->m_tag == tag) {
            return child.get();
        }
    }
    return nullptr;
}

// Runs at the next visit, so many additions or reorderings in one frame cost a single sort. Until
// then getChildren shows the old order.
void Node::sortChildren() {
    if (!m_childrenUnsorted) {
        return;
    }
    // Arrivals are unique, so a plain sort keeps equal z in insertion order without a buffer.
    std::sort(m_children.begin(), m_children.end(), [](const Retained<Node>& left, const Retained<Node>& right) {
        return left->m_zOrder != right->m_zOrder ? left->m_zOrder < right->m_zOrder
                                                 : left->m_arrival < right->m_arrival;
    });
    m_childrenUnsorted = false;
}

void Node::setPosition(Point position) {
    m_position = position;
    m_transformDirty = true;
}

void Node::setAnchorPoint(Point anchor) {
    m_anchor = anchor;
    m_transformDirty = true;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    m_transformDirty = true;
}

void Node::setContentSize(Size size) {
    m_size = size;
    m_transformDirty = true;
}

void Node::setScale(float scale) {
    m_scaleX = scale;
    m_scaleY = scale;
    m_transformDirty = true;
}

void Node::setScaleX(float scale) {
    m_scaleX = scale;
    m_transformDirty = true;
}

void Node::setScaleY(float scale) {
    m_scaleY = scale;
    m_transformDirty = true;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformDirty = true;
}

void Node::setOrbitAngle(float degrees) {
    m_orbitAngle = degrees;
    m_transformDirty = true;
}

void Node::setSkewX(float degrees) {
    m_skewX = degrees;
    m_transformDirty = true;
}

void Node::setZOrder(int32_t zOrder) {
    // Through the parent, which has to learn that its list needs sorting.
    if (m_parent) {
        m_parent->reorderChild(this, zOrder);
    } else {
        m_zOrder = zOrder;
    }
}

bool Node::isVisibleOnScreen() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (!node->m_visible) {
            return false;
        }
    }
    return true;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{Point{}, m_size});
}

// Rebuilds the matrix only after a setter has marked it stale. The returned reference is to the
// cached member, so its contents change when the transform is next rebuilt.
const Transform& Node::nodeToParentTransform() const {
    if (m_transformDirty) {
        const float radians = m_rotation * kRadiansPerDegree;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Turning about the vertical axis, seen head-on, narrows the node.
        const float scaleX = m_scaleX * std::cos(m_orbitAngle * kRadiansPerDegree);
        const float skew = std::tan(m_skewX * kRadiansPerDegree);
        Transform t;
        // The signs make positive degrees turn clockwise with y pointing up: at 90 the cosine is 0
        // and the sine 1, so the point (1, 0) maps to (0, -1).
        t.a = cosine * scaleX;
        t.b = -sine * scaleX;
        t.c = (cosine * skew + sine) * m_scaleY;
        t.d = (cosine - sine * skew) * m_scaleY;
        const Point anchor = m_ignoreAnchor ? Point{} : getAnchorPointInPoints();
        // Shifts the node so that its anchor lands on its position. Unrotated at scale 1, a 100 by
        // 50 node with a centred anchor at (200, 100) gets tx = 200 - 50 = 150 and ty = 100 - 25 =
        // 75.
        t.tx = m_position.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = m_position.y - (t.b * anchor.x + t.d * anchor.y);
        m_toParent = t;
        m_transformDirty = false;
    }
    return m_toParent;
}

Transform Node::nodeToWorldTransform() const {
    Transform toWorld = nodeToParentTransform();
    for (const Node* node = m_parent; node; node = node->m_parent) {
        // Each ancestor goes on the left, as its transform applies after those of the nodes below
        // it.
        toWorld = node->nodeToParentTransform() * toWorld;
    }
    return toWorld;
}

Point Node::convertToNodeSpace(Point worldPoint) const {
    return nodeToWorldTransform().inverse().apply(worldPoint);
}

Point Node::convertToWorldSpace(Point nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(Point worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(Point nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Action* Node::runAction(Action* action) {
    if (!action) {
        logAssertion("runAction: no action");
        return nullptr;
    }
    // The last argument adds the action paused when the node is off stage; onEnter resumes it.
    ActionManager::sharedManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    ActionManager::sharedManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The node is not passed on, so this is not limited to actions running on this node, unlike
    // stopActionByTag.
    ActionManager::sharedManager()->removeAction(action);
}

void Node::stopActionByTag(int32_t tag) {
    ActionManager::sharedManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int32_t tag) const {
    return ActionManager::sharedManager()->getActionByTag(tag, this);
}

size_t Node::numberOfRunningActions() const {
    return ActionManager::sharedManager()->numberOfRunningActionsInTarget(this);
}

void Node::schedule(const Tick& tick, float interval, uint32_t repeat, float delay) {
    Scheduler::sharedInstance()->schedule(tick, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(const Tick& tick, float delay) {
    // Interval 0 and repeat 0 leave a single firing once the delay is over.
    schedule(tick, 0, 0, delay);
}

void Node::unschedule(const Tick& tick) {
    Scheduler::sharedInstance()->unschedule(tick);
}

void Node::unscheduleAllSelectors() {
    Scheduler::sharedInstance()->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    // The member pointer is to a virtual method, so a subclass's update is the one called.
    // unscheduleUpdate builds an equal Tick to find the timer again.
    schedule(Tick(this, &Node::update));
}

void Node::unscheduleUpdate() {
    unschedule(Tick(this, &Node::update));
}

void Node::pauseSchedulerAndActions() {
    Scheduler::sharedInstance()->pauseTarget(this);
    ActionManager::sharedManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Scheduler::sharedInstance()->resumeTarget(this);
    ActionManager::sharedManager()->resumeTarget(this);
}

void Node::onEnter() {
    // Set before the children are walked, so that a child added during the walk is entered by
    // addChild itself.
    m_running = true;
    resumeSchedulerAndActions();
    // A child's onEnter may remove this node, which must survive until the loop has ended.
    const Retained<Node> self = this;
    for (const Retained<Node>& child : snapshot(m_children)) {
        // Skips children that were removed meanwhile or have already entered, and stops entering
        // more once this node has itself left the stage.
        if (child->m_parent == this && m_running && !child->m_running) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    // Cleared first, so that a child added during the walk does not enter a stage that is being
    // left.
    m_running = false;
    pauseSchedulerAndActions();
    const Retained<Node> self = this;
    for (const Retained<Node>& child : snapshot(m_children)) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (const Retained<Node>& child : snapshot(m_children)) {
        if (child->m_parent == this) {
            child->cleanup();
        }
    }
}

void Node::visit(DrawList& list, const Transform& parentToWorld, bool parentDirty) {
    if (!m_visible) {
        return;
    }
    // Read before nodeToParentTransform, which clears the flag; the other way round the children
    // would never hear of this node's own change.
    const bool dirty = parentDirty || m_transformDirty;
    const Transform toWorld = parentToWorld * nodeToParentTransform();
    // visitChildren relies on sorted children to split them at z 0.
    sortChildren();
    visitChildren(list, toWorld, dirty);
}

void Node::visitChildren(DrawList& list, const Transform& toWorld, bool dirty) {
    // Negative z draws behind the parent. By index: drawing must not allocate.
    size_t i = 0;
    // With children at z -1, 0 and 2, this loop draws the first, then comes the node's own
    // picture, and the second loop draws the other two.
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) {
        m_children[i]->visit(list, toWorld, dirty);
    }
    draw(list, toWorld);
    for (; i < m_children.size(); ++i) {
        m_children[i]->visit(list, toWorld, dirty);
    }
}

} // namespace engine
