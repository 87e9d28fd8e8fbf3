/*
 * Scrolls sideways in whole pages. A touch is followed from ccTouchBegan on, its last horizontal
 * step is kept, and when a drag ends adjust picks a page from that step or from the offset.
 * setListIndex then stores the page, moves the content and updates the indicator. The base class's
 * hooks for relocating and slowing down lead to adjust too, so they also end on a page.
 */
#include "Controlls/KvListScrollView.h"

#include "Controlls/KvListScrollViewPage.h"
#include "Controlls/KvScrollDelegate.h"

#include <cmath>

KvListScrollView* KvListScrollView::create(int startPage, int pageCount, float pageWidth, int priority,
                                           engine::Size viewSize, engine::Node* container) {
    auto* view = engine::make<KvListScrollView>();
    if (!view->init(viewSize, container)) {
        return nullptr;
    }
    // The page width must be set before setListIndex, which multiplies by it.
    view->m_pageWidth = pageWidth;
    view->m_priority = priority;
    view->m_pageCount = pageCount;
    view->setTouchPriority(priority);
    view->setListIndex(startPage, true);
    view->setDirection(Direction::Horizontal);
    return view;
}

KvListScrollView::~KvListScrollView() = default;

void KvListScrollView::setDelegate(KvScrollDelegate* delegate) {
    m_delegate = delegate;
}

KvListScrollViewPage* KvListScrollView::getScrollPage() const {
    return m_indicator;
}

void KvListScrollView::registerWithTouchDispatcher() {
    // Registered without swallowing, so controls further down the order can still get the same
    // touch.
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, m_priority, false);
}

void KvListScrollView::setListIndex(int index, bool animated) {
    m_currentPage = index;
    // Later pages lie to the right, so the content moves left: page 2 at a width of 300 gives
    // -600. The index is not limited here.
    setContentOffset({-static_cast<float>(index) * m_pageWidth, 0}, animated);
    if (m_indicator) {
        m_indicator->setCurPageIndex(index);
    }
}

void KvListScrollView::setPageNum(int count) {
    m_pageCount = count;
    if (m_indicator) {
        m_indicator->setPageNum(count);
    }
}

void KvListScrollView::setScrollPage(engine::Point point, KvListScrollViewPage* indicator) {
    if (m_indicator) {
        m_indicator->removeFromParentAndCleanup(true);
    }
    m_indicator = indicator != nullptr ? indicator : KvListScrollViewPage::create(m_pageCount);
    m_indicator->setCurPageIndex(m_currentPage);
    m_indicator->setPosition(point);
    // The indicator goes beside the view, not into it, so that it does not scroll along. The view
    // therefore needs its parent before this call; without one the indicator is kept but not
    // added.
    if (engine::Node* parent = getParent()) {
        parent->addChild(m_indicator);
    }
}

void KvListScrollView::adjust() {
    int page = m_currentPage;
    const int last = m_pageCount - 1;
    KvScrollDelegate* delegate = m_delegate.get();
    // A quick last step to the left turns one page on, however far the content was dragged.
    if (m_lastStep < -kSwipe) {
        if (page < last) {
            ++page;
        }
        // Tested after the step, so both arriving at the last page and swiping on while there
        // report the end.
        if (page == last && delegate) {
            delegate->scrollToEnd();
        }
    } else if (m_lastStep > kSwipe) {
        if (page > 0) {
            --page;
        }
    } else if (m_pageWidth > 0) {
        // Rounds to the nearest page: at a width of 300, an offset of -400 gives 550 / 300, page
        // 1, and -460 gives 610 / 300, page 2.
        page = static_cast<int>((m_pageWidth / 2 - getContentOffset().x) / m_pageWidth);
        page = std::max(page, 0);
        if (page >= m_pageCount) {
            page = last;
            if (delegate) {
                delegate->scrollToEnd();
            }
        }
    }
    // The delegate hears only of a change, and before m_currentPage takes the new value.
    if (page != m_currentPage && m_delegate) {
        m_delegate->scrollViewIndex(page);
    }
    // Runs for an unchanged page too, which brings content left between pages back into place.
    setListIndex(page, true);
}

void KvListScrollView::relocateContainer(bool /*animated*/) {
    adjust();
}

void KvListScrollView::deaccelerateScrolling(float /*dt*/) {
    adjust();
}

bool KvListScrollView::ccTouchBegan(engine::Touch* touch) {
    if (!KvScrollView::ccTouchBegan(touch)) {
        return false;
    }
    m_startPoint = touch->getLocation();
    m_dragAllowed = true;
    m_firstMove = true;
    m_lastStep = 0;
    return true;
}

void KvListScrollView::ccTouchMoved(engine::Touch* touch) {
    if (m_firstMove) {
        const engine::Point step = touch->getLocation() - m_startPoint;
        // The first move settles the direction for the whole touch: a step of 4 across and 6 up
        // blocks dragging until the next touch, while equal parts count as sideways.
        if (std::fabs(step.y) > std::fabs(step.x)) {
            m_dragAllowed = false;
        }
        m_firstMove = false;
    }
    if (m_dragAllowed && holdsTouch(touch)) {
        m_lastStep = touch->getLocation().x - touch->getPreviousLocation().x;
        KvScrollView::ccTouchMoved(touch);
    }
}

void KvListScrollView::ccTouchEnded(engine::Touch* touch) {
    if (!holdsTouch(touch)) {
        return;
    }
    // The page snaps instead of gliding on.
    const bool snap = isVisibleOnScreen() && isDragging();
    releaseTouch(touch);
    if (snap) {
        adjust();
    }
}

void KvListScrollView::ccTouchCancelled(engine::Touch* touch) {
    ccTouchEnded(touch);
}
