/*
 * Judges each touch by its first move and hands the moves on to the base scroll view only if that
 * one was mainly vertical.
 */
#include "Controlls/KvVertScrollView.h"

#include <cmath>

KvVertScrollView* KvVertScrollView::create(int priority, engine::Size viewSize, engine::Node* container) {
    auto* view = engine::make<KvVertScrollView>();
    if (!view->init(viewSize, container)) {
        return nullptr;
    }
    view->setTouchPriority(priority);
    view->setDirection(Direction::Vertical);
    return view;
}

bool KvVertScrollView::ccTouchBegan(engine::Touch* touch) {
    if (!KvScrollView::ccTouchBegan(touch)) {
        return false;
    }
    m_startPoint = touch->getLocation();
    m_dragAllowed = true;
    m_firstMove = true;
    return true;
}

void KvVertScrollView::ccTouchMoved(engine::Touch* touch) {
    if (m_firstMove) {
        const engine::Point step = touch->getLocation() - m_startPoint;
        // A tie counts as sideways: a first step of (3, 5) scrolls, (4, 4) does not. The verdict
        // stands until the next touch begins.
        if (std::fabs(step.x) >= std::fabs(step.y)) {
            m_dragAllowed = false;
        }
        m_firstMove = false;
    }
    if (m_dragAllowed) {
        KvScrollView::ccTouchMoved(touch);
    }
}
