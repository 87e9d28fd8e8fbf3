/*
 * Turns the end of a drag into a page change made of two slides. `moveOut` slides the container
 * off, then its closing callback `setPageContent` refills it through the page delegate and slides
 * it in from the other side. The sign of the container's x carries the direction from one step to
 * the other, and the delegate can update the end flags that the next swipe is checked against.
 */
#include "Controlls/EnlistScrollView.h"

#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"

using namespace engine;

namespace {

// A last drag step longer than this, either way, turns the page.
constexpr float kSwipeStep = 1;

} // namespace

EnlistScrollView* EnlistScrollView::create(int priority, Size viewSize, Node* container) {
    auto* view = make<EnlistScrollView>();
    if (!view->init(viewSize, container)) {
        return nullptr;
    }
    view->setTouchPriority(priority);
    return view;
}

void EnlistScrollView::ccTouchEnded(Touch* touch) {
    const bool paging = isVisibleOnScreen() && holdsTouch(touch) && isDragging() && m_pageDelegate.get();
    // A last step of -5 asks for the next page and 5 for the previous one; 0.5, or a swipe past an
    // end page, is left to the base class.
    const float dx = lastDragStep().x;
    const bool toNext = dx < -kSwipeStep && !m_lastPage;
    const bool toPrevious = dx > kSwipeStep && !m_firstPage;
    if (!paging || (!toNext && !toPrevious)) {
        KvScrollView::ccTouchEnded(touch);
        return;
    }
    releaseTouch(touch);
    moveOut(toNext);
}

void EnlistScrollView::moveOut(bool toNext) {
    Node* container = getContainer();
    const float x = container->getPositionX();
    const float target = toNext ? -kPageWidth : kPageWidth;
    // The time shrinks with the distance left: dragged to -435, the next page needs 435 / 870 *
    // 0.5 = 0.25 s. Past the target it turns negative and is cut to 0 below.
    const float seconds = (toNext ? (x + kPageWidth) : (kPageWidth - x)) / kPageWidth * kSlideSeconds;
    container->stopAllActions();
    container->runAction(Sequence::create(MoveTo::create(seconds > 0 ? seconds : 0, {target, 0}),
                                          CallFunc::create({this, &EnlistScrollView::setPageContent})));
}

void EnlistScrollView::setPageContent() {
    Node* container = getContainer();
    EnlistScrollViewDelegate* delegate = m_pageDelegate.get();
    if (!delegate) {
        return;
    }
    const float x = container->getPositionX();
    container->removeAllChildrenWithCleanup(true);
    const std::vector<Node*> page = delegate->onEnlistScrollViewGetPageContent(x > 0, &m_firstPage, &m_lastPage);
    for (size_t i = 0; i < page.size(); ++i) {
        Node* item = page[i];
        item->setAnchorPoint(kAnchorBottomLeft);
        // Each place is reckoned from the item's own width, so the row is even only for items of
        // equal width.
        item->setPosition((item->getContentSize().width + kItemGap) * static_cast<float>(i), 0);
        if (item->getParent()) {
            item->removeFromParentAndCleanup(false);
        }
        container->addChild(item);
    }
    // The new page comes in from the side that the old one did not leave by.
    container->setPosition(x > 0 ? -kPageWidth : kPageWidth, 0);
    container->runAction(MoveTo::create(kSlideSeconds, {0, 0}));
}
