/*
 * Moves a container node behind a clipping window as one finger drags it. ccTouchBegan claims the
 * finger, ccTouchMoved shifts the container, and lifting the finger starts either a frame-by-frame
 * glide in deaccelerate or a spring back through relocateContainer. The container's own position
 * is the scroll offset, and no second copy of it is kept. m_scrollDistance hands the last step of
 * the drag over to the glide.
 */
#include "Engine/Controls/ScrollView.h"

#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A glide loses this share of its speed each frame, and ends below the slowest step.
constexpr float kDeceleration = 0.95f;
// In points per frame. A step of 10 falls below it after 45 frames, as 10 * 0.95^45 is about 0.99.
constexpr float kSlowestStep = 1;
constexpr float kBounceSeconds = 0.15f;
// How far a finger moves before a tap counts as a drag.
constexpr float kDragThreshold = 7;
constexpr int32_t kOffsetActionTag = 0x5c20;

} // namespace

ScrollView::~ScrollView() = default;

bool ScrollView::init(Size viewSize, Node* container) {
    Layer::init();
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setViewSize(viewSize);
    setContainer(container ? container : Layer::create());
    return true;
}

// Null leaves the present container in place, so once init has run m_container is never null, and
// the other methods use it without a check.
void ScrollView::setContainer(Node* container) {
    if (!container) {
        return;
    }
    if (m_container) {
        m_container->removeFromParentAndCleanup(true);
    }
    m_container = container;
    // With the anchor in the bottom left corner the position equals the scroll offset. The limits
    // in minContainerOffset and maxContainerOffset count on that.
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint({});
    addChild(container);
}

Node* ScrollView::getContainer() const {
    return m_container;
}

void ScrollView::setViewSize(Size size) {
    m_viewSize = size;
    setContentSize(size);
}

Point ScrollView::getContentOffset() const {
    return m_container->getPosition();
}

// The offset at which the far edges of content and view meet. A view 200 wide over content 500
// wide gives -300, and -800 when the container is scaled by 2. Content narrower than the view
// gives a positive number.
Point ScrollView::minContainerOffset() const {
    const Size content = m_container->getContentSize();
    return {m_viewSize.width - content.width * m_container->getScaleX(),
            m_viewSize.height - content.height * m_container->getScaleY()};
}

Point ScrollView::clamped(Point offset) const {
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    // std::clamp needs its lower bound not to exceed the upper. Content 150 wide in a view of 200
    // has low 50 and high 0, so the smaller of the two makes the range 0 to 0 and pins the content
    // to the corner.
    return {std::clamp(offset.x, std::min(low.x, high.x), high.x),
            std::clamp(offset.y, std::min(low.y, high.y), high.y)};
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceSeconds);
        return;
    }
    if (!m_bounceable) {
        offset = clamped(offset);
    }
    // A glide still running would overwrite the new position on its next step.
    m_container->stopActionByTag(kOffsetActionTag);
    m_container->setPosition(offset);
    didScroll();
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    m_container->stopActionByTag(kOffsetActionTag);
    Action* glide =
        Sequence::create(MoveTo::create(seconds, offset), CallFunc::create({this, [this] { didScroll(); }}));
    // The tag sits on the whole sequence, so stopping it drops the closing didScroll along with
    // the movement.
    glide->setTag(kOffsetActionTag);
    m_container->runAction(glide);
    didScroll();
}

void ScrollView::didScroll() {
    if (ScrollViewDelegate* delegate = m_delegate.get()) {
        // The delegate may remove this view while it handles the call, so the view is kept alive
        // until the call returns.
        const Retained<Node> self = this;
        delegate->scrollViewDidScroll(this);
    }
}

Rect ScrollView::viewRect() const {
    return nodeToWorldTransform().apply(Rect{Point{}, m_viewSize});
}

void ScrollView::registerWithTouchDispatcher() {
    // It does not swallow, so that the cells inside may still take the tap.
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool ScrollView::ccTouchBegan(Touch* touch) {
    // While one finger is held, a second one is refused.
    if (m_touch || !isRunning() || !isVisibleOnScreen() || !viewRect().contains(touch->getLocation())) {
        return false;
    }
    // Both kinds of movement must stop here, or they would go on moving the container against the
    // finger.
    unschedule({this, &ScrollView::deaccelerate});
    m_container->stopActionByTag(kOffsetActionTag);
    m_touch = touch;
    m_dragging = true;
    // ccTouchEnded leaves this flag as it is, so isTouchMoved still answers for the last drag
    // after the finger has lifted.
    m_touchMoved = false;
    m_scrollDistance = {};
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch) {
    if (touch != m_touch || !m_dragging || m_direction == Direction::None) {
        return;
    }
    Point step = touch->getLocation() - touch->getPreviousLocation();
    // A finger that lands at x 100 and goes to 105 moves nothing; at 110 the drag begins with a
    // step of 10. The distance counts both axes, so a sideways drag on a vertical view also sets
    // m_touchMoved, though its step comes to zero.
    if (!m_touchMoved && (touch->getLocation() - touch->getStartLocation()).length() < kDragThreshold) {
        return;
    }
    if (!m_touchMoved) {
        // The first step of a drag covers what the threshold held back.
        step = touch->getLocation() - touch->getStartLocation();
        m_touchMoved = true;
    }
    if (m_direction == Direction::Horizontal) {
        step.y = 0;
    } else if (m_direction == Direction::Vertical) {
        step.x = 0;
    }
    Point next = m_container->getPosition() + step;
    if (!m_bounceable) {
        next = clamped(next);
    }
    // Taken after clamping, so a drag against the end of a view that does not bounce leaves a zero
    // step and starts no glide.
    m_scrollDistance = next - m_container->getPosition();
    m_container->setPosition(next);
    didScroll();
}

void ScrollView::ccTouchEnded(Touch* touch) {
    if (touch != m_touch) {
        return;
    }
    m_touch = nullptr;
    m_dragging = false;
    if (m_touchMoved && m_scrollDistance.length() >= kSlowestStep) {
        schedule({this, &ScrollView::deaccelerate});
    } else {
        // A plain tap comes here too. It may have caught the container in the middle of springing
        // back, which has to be started again.
        relocateContainer(true);
    }
}

void ScrollView::releaseTouch(const Touch* touch) {
    if (touch != m_touch) {
        return;
    }
    m_touch = nullptr;
    m_dragging = false;
    m_touchMoved = false;
}

// Treated like a lift, so that a cancelled drag does not leave the container past an end.
void ScrollView::ccTouchCancelled(Touch* touch) {
    ccTouchEnded(touch);
}

// ccTouchBegan refuses touches while m_touch is set, so a finger kept across an exit could block
// the view when it is shown again.
void ScrollView::onExit() {
    m_touch = nullptr;
    m_dragging = false;
    Layer::onExit();
}

void ScrollView::deaccelerate([[maybe_unused]] float dt) {
    Point next = m_container->getPosition() + m_scrollDistance;
    const Point inside = clamped(next);
    if (!m_bounceable) {
        next = inside;
    }
    // Past an end it slows down harder, and stops.
    const bool outside = inside != next;
    m_scrollDistance = m_scrollDistance * (outside ? kDeceleration / 2 : kDeceleration);
    m_container->setPosition(next);
    didScroll();
    // Past an end the step is multiplied by 0.475 each frame and the limit is 4 points: a step of
    // 20 shrinks to 9.5, 4.5 and 2.1, and then the container springs back.
    if (m_scrollDistance.length() < kSlowestStep || (outside && m_scrollDistance.length() < kSlowestStep * 4)) {
        unschedule({this, &ScrollView::deaccelerate});
        relocateContainer(true);
    }
}

void ScrollView::relocateContainer(bool animated) {
    const Point now = m_container->getPosition();
    const Point inside = clamped(now);
    // clamped returns a coordinate within the limits unchanged, so this exact comparison is true
    // only past an end.
    if (inside != now) {
        setContentOffset(inside, animated);
    }
}

void ScrollView::visitChildren(DrawList& list, const Transform& toWorld, bool dirty) {
    if (!m_clipping) {
        Node::visitChildren(list, toWorld, dirty);
        return;
    }
    list.pushScissor(toWorld.apply(Rect{Point{}, m_viewSize}));
    Node::visitChildren(list, toWorld, dirty);
    // Has to match the push above, or whatever is drawn after this view would be clipped to it as
    // well.
    list.popScissor();
}

} // namespace engine
