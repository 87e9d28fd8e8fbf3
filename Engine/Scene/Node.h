#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Transform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class DrawList;

/// The tag of a node or action that was given none.
inline constexpr int32_t kNoTag = -1;

/// A timer's interval of 0 fires every frame; `kRepeatForever` never stops by itself.
inline constexpr uint32_t kRepeatForever = UINT32_MAX;

/// Everything that is placed on the screen: a position in its parent, children drawn in z order, actions and timers.
///
/// A parent owns its children. A node enters the stage when it, or an ancestor, is added to the running scene, and
/// leaves it when removed. What a node starts off stage waits for the stage. Removal with clean-up stops its actions
/// and timers, recursively; removal without only pauses them.
class Node : public Object {
public:
    static Node* create() { return engine::create<Node>(); }
    bool init() { return true; }
    ~Node() override;

    // Tree.
    void addChild(Node* child);
    void addChild(Node* child, int32_t zOrder);
    void addChild(Node* child, int32_t zOrder, int32_t tag);
    /// Virtual, so that a screen can hand itself back to a manager when it is closed.
    virtual void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int32_t tag, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int32_t zOrder);
    /// The first direct child with the tag.
    Node* getChildByTag(int32_t tag) const;
    /// The first direct child with the tag and of the type, or null.
    template <class T>
    T* getChildByTag(int32_t tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    const std::vector<Retained<Node>>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    /// The engine's own flag: true from entering the stage to leaving it.
    bool isRunning() const { return m_running; }

    // Geometry. Positions are in the parent's space, from its lower left corner.
    void setPosition(Point position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    Point getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    /// Fractions of the content size; (0, 0) is the lower left corner.
    void setAnchorPoint(Point anchor);
    Point getAnchorPoint() const { return m_anchor; }
    Point getAnchorPointInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    /// Layers and scenes place their lower left corner at their position, whatever the anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_size; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    /// The x scale, for callers that keep both equal.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    /// Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    /// Turns about the vertical axis, in degrees, for the orbit action; 90 shows the node edge-on.
    void setOrbitAngle(float degrees);
    float getOrbitAngle() const { return m_orbitAngle; }
    void setSkewX(float degrees);
    float getSkewX() const { return m_skewX; }
    void setZOrder(int32_t zOrder);
    int32_t getZOrder() const { return m_zOrder; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// False when this node or an ancestor is hidden.
    bool isVisibleOnScreen() const;
    void setTag(int32_t tag) { m_tag = tag; }
    int32_t getTag() const { return m_tag; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }

    /// The content rectangle in the parent's space.
    Rect boundingBox() const;
    /// From this node's space to its parent's, and to the window's (in design points).
    const Transform& nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Point convertToNodeSpace(Point worldPoint) const;
    Point convertToWorldSpace(Point nodePoint) const;
    /// As above, relative to the anchor point.
    Point convertToNodeSpaceAR(Point worldPoint) const;
    Point convertToWorldSpaceAR(Point nodePoint) const;

    // Look: colour and opacity belong to the node alone and do not reach its children.
    virtual void setColor(Color color) { m_color = color; }
    Color getColor() const { return m_color; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }

    // Actions.
    /// Runs the action on this node; returns it. A retained action that ran before runs again from its start.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int32_t tag);
    Action* getActionByTag(int32_t tag) const;
    size_t numberOfRunningActions() const;

    // Timers, keyed by this node and the callback. Scheduling again changes only the interval.
    using Tick = Callback<float>;
    /// First fires one whole interval after `delay`; runs `repeat` + 1 times, or for ever.
    void schedule(const Tick& tick, float interval = 0, uint32_t repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const Tick& tick, float delay);
    void unschedule(const Tick& tick);
    void unscheduleAllSelectors();
    /// Calls `update(dt)` once a frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update([[maybe_unused]] float dt) {}
    /// Pauses or resumes this node's actions and timers, as leaving or entering the stage does.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Life on stage. Overrides call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    /// Stops actions and timers, recursively.
    virtual void cleanup();

    /// Adds this node and its visible children to the frame, in z order. Called by the director.
    void visit(DrawList& list, const Transform& parentToWorld, bool parentDirty);

    /// The text that a player reads on this node (a label's, a button's title, an edit box's), for the driver.
    virtual std::string_view getDisplayedText() const { return {}; }

    /// Anything the game wants to hang on a node; held for as long as the node.
    void setUserObject(Object* object) { m_userObject = object; }
    Object* getUserObject() const { return m_userObject; }

protected:
    /// Adds this node's own picture; `toWorld` maps its content space to the window's.
    virtual void draw([[maybe_unused]] DrawList& list, [[maybe_unused]] const Transform& toWorld) {}
    /// Lets clipping nodes wrap their children's drawing.
    virtual void visitChildren(DrawList& list, const Transform& toWorld, bool dirty);
    void markTransformDirty() { m_transformDirty = true; }

private:
    void detachChild(Node* child, bool cleanup);
    void sortChildren();

    std::vector<Retained<Node>> m_children;
    Node* m_parent = nullptr;
    Retained<Object> m_userObject;
    std::string m_name;

    Point m_position;
    Point m_anchor;
    Size m_size;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    float m_orbitAngle = 0;
    float m_skewX = 0;
    int32_t m_zOrder = 0;
    int32_t m_tag = kNoTag;
    /// Keeps equal z in the order of insertion.
    uint32_t m_arrival = 0;
    uint32_t m_nextArrival = 0;
    Color m_color = kWhite;
    uint8_t m_opacity = 255;

    bool m_visible = true;
    bool m_running = false;
    bool m_ignoreAnchor = false;
    bool m_childrenUnsorted = false;
    mutable bool m_transformDirty = true;
    mutable Transform m_toParent;
};

} // namespace engine
