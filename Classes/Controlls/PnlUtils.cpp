/*
 * Exchanges scene-file placeholders for widgets and searches a node tree by tag. A create method
 * first has the placeholder checked, then builds its widget from the placeholder's picture or
 * size, and last hands both to the shared exchange step. A null result means that no exchange took
 * place.
 */
#include "Controlls/PnlUtils.h"

#include "Controlls/KvDownButton.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvScrollView.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace {

bool placed(const Node* placeholder, const char* widget) {
    if (placeholder && placeholder->getParent()) {
        return true;
    }
    logAssertion("%s: the placeholder is missing or has no parent", widget);
    return false;
}

/// Puts the widget where the placeholder was, and takes the placeholder away.
template <class Widget>
Widget* replace(Node* placeholder, Widget* widget) {
    // A widget that could not be made leaves the placeholder where it is.
    if (!widget) {
        return nullptr;
    }
    // Removal drops the parent's reference, so this one keeps the placeholder alive until the
    // exchange is over. The parent is read first because removal clears that link.
    const Retained<Node> held = placeholder;
    Node* parent = placeholder->getParent();
    widget->setPosition(placeholder->getPosition());
    placeholder->removeFromParentAndCleanup(true);
    // Position is all that carries over: the placeholder's tag, anchor and draw order are not
    // copied.
    parent->addChild(widget, 0);
    return widget;
}

} // namespace

ProgressTimer* PnlUtils::createProcess(Sprite* sprite) {
    if (!placed(sprite, "createProcess")) {
        return nullptr;
    }
    ProgressTimer* bar = ProgressTimer::create(sprite);
    bar->setType(ProgressTimer::Type::Bar);
    // With the midpoint at x 0 and change along x only, 30 percent shows the left 30 percent of
    // the picture at full height.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setAnchorPoint(kAnchorBottomLeft);
    return replace(sprite, bar);
}

KvDownButton* PnlUtils::createDownButton(const char* normal, const char* pressed, int priority, Node* node) {
    if (!placed(node, "createDownButton")) {
        return nullptr;
    }
    return replace(node, KvDownButton::create(normal, pressed, priority));
}

KvListView* PnlUtils::createListView(int priority, Node* node) {
    if (!placed(node, "createListView")) {
        return nullptr;
    }
    return replace(node, KvListView::createWith(priority, node->getContentSize(), nullptr));
}

KvScrollView* PnlUtils::createScrollView(int priority, Node* node) {
    if (!placed(node, "createScrollView")) {
        return nullptr;
    }
    return replace(node, KvScrollView::create(priority, node->getContentSize(), nullptr));
}

KvListScrollView* PnlUtils::createListScrollView(int priority, Node* node) {
    if (!placed(node, "createListScrollView")) {
        return nullptr;
    }
    const Size size = node->getContentSize();
    return replace(node, KvListScrollView::create(0, 1, size.width, priority, size, nullptr));
}

engine::Node* PnlUtils::findTagged(engine::Node* root, int tag) {
    if (!root) {
        return nullptr;
    }
    for (const engine::Retained<engine::Node>& child : root->getChildren()) {
        // A child is tested before its own subtree, and that subtree before the next sibling, so a
        // match deep under the first child beats the second child itself. The root's own tag is
        // not tested.
        if (child->getTag() == tag) {
            return child.get();
        }
        if (engine::Node* found = findTagged(child.get(), tag)) {
            return found;
        }
    }
    return nullptr;
}
