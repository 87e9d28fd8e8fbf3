/*
 * Holds the rows of a scroll view and guards the part of them outside its window. Nodes are first
 * collected with addContain and appear only when showAllChild stacks them. Both kinds of container
 * are built by one template and differ in their colour.
 */
#include "Controlls/KvContainLayer.h"

#include "Engine/Controls/ScrollView.h"

namespace {

template <class T>
T* makeContainer(engine::Rgba colour, int priority) {
    auto* layer = engine::make<T>();
    if (!layer->init(colour)) {
        return nullptr;
    }
    layer->setTouchEnabled(true);
    layer->setTouchPriority(priority);
    return layer;
}

} // namespace

KvContainLayer* KvContainLayer::create(int priority) {
    return makeContainer<KvContainLayer>({255, 255, 255, 0}, priority);
}

KvContainLayer::~KvContainLayer() = default;

void KvContainLayer::addContain(engine::Node* node) {
    if (node != nullptr) {
        m_contents.emplace_back(node);
    }
}

void KvContainLayer::showAllChild() {
    // The list holds its own references, so the nodes outlive this removal and can be added again.
    removeAllChildrenWithCleanup(true);
    float y = 0;
    float width = 0;
    for (const auto& node : m_contents) {
        node->setPosition(0, y);
        addChild(node);
        // Heights of 40 and 60 put the second node at 40 and make the content 100 high.
        y += node->getContentSize().height;
        width = node->getContentSize().width;
    }
    m_stackedHeight = y;
    setContentSize({width, m_stackedHeight});
}

void KvContainLayer::registerWithTouchDispatcher() {
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool KvContainLayer::ccTouchBegan(engine::Touch* touch) {
    auto* view = dynamic_cast<engine::ScrollView*>(getParent());
    // The cast also gives null when there is no parent, so one test covers both cases.
    if (view == nullptr || !engine::Rect{{}, getContentSize()}.contains(convertToNodeSpace(touch->getLocation()))) {
        return false;
    }
    // Only what lies outside the view's window is swallowed; inside, the cells take the touch.
    const engine::Point inView = view->convertToNodeSpace(touch->getLocation());
    // With a window 300 high and unscrolled content 500 high, a touch at height 400 is claimed and
    // one at 200 is let through.
    return !engine::Rect{{}, view->getViewSize()}.contains(inView);
}

KvListContainLayer* KvListContainLayer::create(int priority) {
    return makeContainer<KvListContainLayer>({0, 0, 0, 0}, priority);
}
