#include "Controlls/KvListView.h"

#include "Controlls/KvContainLayer.h"
#include "Controlls/KvScrollView.h"

#include <algorithm>

KvListView* KvListView::createWith(int priority, engine::Size size, const std::vector<engine::Node*>* items) {
    auto* list = engine::make<KvListView>();
    return list->initWith(priority, size, items) ? list : nullptr;
}

KvListView::~KvListView() = default;

bool KvListView::initWith(int priority, engine::Size size, const std::vector<engine::Node*>* items) {
    if (!LayerColor::init({0, 0, 0, 0})) {
        return false;
    }
    m_viewSize = size;
    m_priority = priority;
    setContentSize(size);
    m_scrollView = KvScrollView::create(priority, size, nullptr);
    addChild(m_scrollView);
    if (items != nullptr) {
        resetarr(*items, Axis::Vertical, Container::Drop);
    }
    schedule({this, &KvListView::updateVisable}, kVisibilityInterval);
    return true;
}

KvScrollView* KvListView::getScrollView() const {
    return m_scrollView;
}

KvContainLayer* KvListView::getContainer() const {
    return m_container;
}

void KvListView::resetarr(const std::vector<engine::Node*>& items, Axis axis, Container container) {
    if (container == Container::Drop && m_container) {
        m_container->removeFromParentAndCleanup(true);
        m_container = nullptr;
    }
    m_items.assign(items.begin(), items.end());
    createScroll(axis);
}

bool KvListView::isInViewArr(const engine::Node* node) const {
    return std::ranges::any_of(m_items, [node](const auto& item) { return item.get() == node; });
}

void KvListView::createScroll(Axis axis) {
    const bool vertical = axis == Axis::Vertical;
    const bool fresh = !m_container;
    if (fresh) {
        m_container = KvContainLayer::create(m_priority);
        m_scrollView->setContainer(m_container);
    }
    m_scrollView->setDirection(vertical ? engine::ScrollView::Direction::Vertical
                                        : engine::ScrollView::Direction::Horizontal);

    float extent = 0;
    for (const auto& item : m_items) {
        const engine::Size size = item->getContentSize();
        extent += (vertical ? size.height * item->getScaleY() : size.width * item->getScaleX()) + distence;
    }
    if (!m_items.empty()) {
        extent += 2 * topDistence - distence;
    }
    const float viewLength = vertical ? m_viewSize.height : m_viewSize.width;
    engine::Size content = m_viewSize;
    if (viewLength <= extent) {
        content = vertical ? engine::Size{m_viewSize.width, extent} : engine::Size{extent, m_viewSize.height};
    }
    m_container->setContentSize(content);

    float running = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        engine::Node* item = m_items[i];
        item->setAnchorPoint(engine::kAnchorBottomLeft);
        const engine::Size size = item->getContentSize();
        if (vertical) {
            running += size.height * item->getScaleY() + (i == 0 ? topDistence : distence);
            item->setPosition(leftDistence, content.height - running);
        } else {
            // Items of a horizontal list are taken to share one width.
            item->setPosition((size.width * item->getScaleX() + distence) * static_cast<float>(i) + topDistence,
                              leftDistence);
        }
        // An item of a dropped container comes over to the new one, or it would go from the list.
        if (item->getParent() != m_container.get()) {
            if (item->getParent()) {
                item->removeFromParentAndCleanup(false);
            }
            m_container->addChild(item);
        }
    }
    std::vector<engine::Node*> strangers;
    for (const auto& child : m_container->getChildren()) {
        if (!isInViewArr(child)) {
            strangers.push_back(child);
        }
    }
    for (engine::Node* stranger : strangers) {
        m_container->removeChild(stranger, true);
    }
    if (fresh) {
        m_scrollView->setContentOffset(vertical ? m_scrollView->minContainerOffset()
                                                : m_scrollView->maxContainerOffset());
    }
}

void KvListView::updateVisable(float /*dt*/) {
    const engine::Rect window{{}, m_viewSize};
    for (const auto& item : m_items) {
        const engine::Node* parent = item->getParent();
        if (parent == nullptr) {
            continue;
        }
        const engine::Point corner = m_scrollView->convertToNodeSpace(parent->convertToWorldSpace(item->getPosition()));
        item->setVisible(engine::Rect{corner, item->getContentSize()}.intersects(window));
    }
}
