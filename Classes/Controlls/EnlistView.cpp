/*
 * Keeps a list of nodes and brings the scroll view's container in line with it. `resetarr`
 * replaces the list, then `createScroll` makes a container if there is none, sizes it, places the
 * nodes and removes children that are not listed. The list retains its nodes, so those listed
 * again outlive a dropped container.
 */
#include "Controlls/EnlistView.h"

#include "Controlls/EnlistScrollView.h"
#include "Controlls/KvContainLayer.h"

#include <algorithm>

using namespace engine;

EnlistView* EnlistView::createWith(int priority, Size viewSize, const std::vector<Node*>* items) {
    auto* view = make<EnlistView>();
    return view->initWith(priority, viewSize, items) ? view : nullptr;
}

EnlistView::~EnlistView() = default;

bool EnlistView::initWith(int priority, Size viewSize, const std::vector<Node*>* items) {
    if (!LayerColor::init({0, 0, 0, 0})) {
        return false;
    }
    // Size and priority have to be stored before `resetarr`, whose layout reads both.
    m_viewSize = viewSize;
    m_priority = priority;
    setContentSize(viewSize);
    m_scrollView = EnlistScrollView::create(priority, viewSize, nullptr);
    if (!m_scrollView) {
        return false;
    }
    addChild(m_scrollView);
    // Gaps and margins are still 0 in this first layout; values set afterwards show from the next
    // layout on.
    resetarr(items, true, true);
    return true;
}

void EnlistView::resetarr(const std::vector<Node*>* items, bool vertical, bool dropContainer) {
    if (!items) {
        return;
    }
    if (dropContainer && m_container) {
        m_container->removeFromParentAndCleanup(true);
        m_container = nullptr;
    }
    m_items.assign(items->begin(), items->end());
    createScroll(vertical);
}

bool EnlistView::isInViewArr(const Node* node) const {
    return std::ranges::any_of(m_items, [node](const auto& item) { return item.get() == node; });
}

void EnlistView::createScroll(bool vertical) {
    const bool fresh = !m_container;
    if (fresh) {
        m_container = KvContainLayer::create(m_priority);
        m_scrollView->setContainer(m_container);
        // Only a new container sets the direction, so changing between row and column needs
        // `dropContainer`.
        m_scrollView->setDirection(vertical ? ScrollView::Direction::Vertical : ScrollView::Direction::Horizontal);
    }
    // Three nodes 100 high with gap 10 and top margin 20 give 3 * 110 + 20 - 10 = 340: the last
    // gap is taken back and the margin added.
    float sum = 0;
    for (const auto& item : m_items) {
        const Size size = item->getContentSize();
        sum += (vertical ? size.height : size.width) + distence;
    }
    if (!m_items.empty()) {
        sum += (vertical ? topDistence : 0) - distence;
    }
    Size content = m_viewSize;
    if (vertical && sum >= m_viewSize.height) {
        content = {m_viewSize.width, sum};
    } else if (!vertical && sum >= m_viewSize.width) {
        content = {sum, m_viewSize.height};
    }
    // The view keeps its window; only what it scrolls over grows.
    m_container->setContentSize(content);

    float running = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        Node* item = m_items[i];
        item->setAnchorPoint(kAnchorBottomLeft);
        const Size size = item->getContentSize();
        if (vertical) {
            running += size.height + (i == 0 ? topDistence : distence);
            // Positions count from the bottom, so the running height is taken from the top: with
            // content 340 high, those three nodes stand at 220, 110 and 0.
            item->setPosition(leftDistence, content.height - running);
        } else {
            item->setPosition((size.width + distence) * static_cast<float>(i), 0);
        }
        // A node of a dropped container comes over to the new one, or it would be lost from the strip.
        if (item->getParent() != m_container.get()) {
            if (item->getParent()) {
                item->removeFromParentAndCleanup(false);
            }
            m_container->addChild(item);
        }
    }
    // Strangers are collected first, because removing a child inside the loop would change the
    // list being walked.
    std::vector<Node*> strangers;
    for (const auto& child : m_container->getChildren()) {
        if (!isInViewArr(child)) {
            strangers.push_back(child);
        }
    }
    for (Node* stranger : strangers) {
        m_container->removeChild(stranger, true);
    }
    // A container that was kept holds its scroll position; only a new one is moved to the start.
    if (fresh) {
        if (vertical) {
            m_scrollView->setContentOffset(m_scrollView->minContainerOffset());
        } else {
            m_container->setPosition(0, 0);
        }
    }
}
