#include "Controlls/KvScrollView.h"

KvScrollView* KvScrollView::create(int priority, engine::Size viewSize, engine::Node* container) {
    auto* view = engine::make<KvScrollView>();
    if (!view->init(viewSize, container)) {
        return nullptr;
    }
    view->setTouchPriority(priority);
    return view;
}

engine::Rect KvScrollView::getVisableRect() const {
    return {{}, getViewSize()};
}

engine::Point KvScrollView::getContainLayerPoi() const {
    const engine::Node* container = getContainer();
    return container != nullptr ? container->getPosition() : engine::Point{};
}
