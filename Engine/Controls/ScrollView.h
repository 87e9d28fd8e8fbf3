#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {

class ScrollView;

/// Told whenever the container of a scroll view moved.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom([[maybe_unused]] ScrollView* view) {}
};

/// A window onto a larger container that the finger drags along either axis, both or neither. Let go, it glides on
/// and slows down; dragged past an end, it gives and springs back when released.
///
/// Code may place and size the container directly: the view does not snap it back until the finger next moves it.
class ScrollView : public Layer {
public:
    enum class Direction { None, Horizontal, Vertical, Both };

    static ScrollView* create(Size viewSize, Node* container = nullptr) {
        return engine::create<ScrollView>(viewSize, container);
    }
    bool init(Size viewSize, Node* container);
    bool init() { return init({200, 200}, nullptr); }
    ~ScrollView() override;

    void setContainer(Node* container);
    Node* getContainer() const;
    void setViewSize(Size size);
    Size getViewSize() const { return m_viewSize; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    /// The container's position; animated moves glide there.
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }
    /// Whether the finger has dragged since it came down, so that what lies inside need not take a tap.
    bool isTouchMoved() const { return m_touchMoved; }
    bool isDragging() const { return m_dragging; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    void visitChildren(DrawList& list, const Transform& toWorld, bool dirty) override;
    /// The view's rectangle in window points.
    Rect viewRect() const;
    void didScroll();
    /// Whether this is the finger the view follows.
    bool holdsTouch(const Touch* touch) const { return touch != nullptr && touch == m_touch; }
    /// Lets go of the finger without gliding on or springing back, for views that place the container themselves.
    void releaseTouch(const Touch* touch);
    /// How far the last step of the drag moved the container, for views that turn pages by a swipe.
    Point lastDragStep() const { return m_scrollDistance; }

private:
    void deaccelerate(float dt);
    void relocateContainer(bool animated);
    Point clamped(Point offset) const;

    Retained<Node> m_container;
    Weak<ScrollViewDelegate> m_delegate;
    Size m_viewSize;
    Point m_scrollDistance;
    Direction m_direction = Direction::Both;
    bool m_bounceable = true;
    bool m_clipping = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    const Touch* m_touch = nullptr;
};

} // namespace engine
