/*
 * Looks through the visible part of a node tree and describes nodes by class, screen rectangle or
 * picture. findVisible runs on walkVisible and compares one of those descriptions, the shown text
 * or the node's name with the wanted string.
 */
#include "Engine/Scene/NodeSearch.h"

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Sprite.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine::search {

std::string classNameOf(const Node& node) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    // Falls back to the raw type name if demangling fails.
    std::string name = status == 0 && demangled ? demangled : typeid(node).name();
    // The demangled text was allocated with malloc, and freeing null does nothing.
    std::free(demangled);
    if (const size_t colons = name.rfind("::"); colons != std::string::npos) {
        // Keeps what follows the last colons, so "engine::LayerColor" becomes "LayerColor".
        name.erase(0, colons + 2);
    }
    return name;
}

Rect worldBoxOf(const Node& node) {
    return node.nodeToWorldTransform().apply(Rect({0, 0}, node.getContentSize()));
}

std::string pictureOf(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    // A sprite that also shows text is known by its text, not its picture.
    if (!sprite || !node.getDisplayedText().empty() || !sprite->getTexture()) {
        return {};
    }
    return sprite->getTexture()->getName();
}

void walkVisible(Node* node, const std::function<bool(Node*, int)>& visit, int depth) {
    if (!node || !node->isVisible() || !visit(node, depth)) {
        return;
    }
    for (const auto& child : node->getChildren()) {
        walkVisible(child.get(), visit, depth + 1);
    }
}

Node* findVisible(Node* root, By by, std::string_view what) {
    Node* found = nullptr;
    walkVisible(root, [&](Node* node, int) {
        // Returning false skips only what lies below a node, so siblings are still visited after a
        // match; this keeps them from replacing it.
        if (found) {
            return false;
        }
        const bool matches = by == By::Text        ? node->getDisplayedText() == what
                             : by == By::ClassName ? classNameOf(*node) == what
                             : by == By::Picture   ? pictureOf(*node) == what
                                                   : node->getName() == what;
        if (matches) {
            found = node;
        }
        return !found;
    });
    return found;
}

} // namespace engine::search
