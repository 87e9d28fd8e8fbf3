/*
 * Keeps the opened town screens as an ordered stack and, when one closes, cuts the stack back to
 * below it and brings the new top back. An entry is either a tag string, whose screen GameManager
 * opens again, or a retained node, which goes back into the town's menu node as it stands. The
 * menu node is looked up at each use and may be null when there is no town.
 */
#include "Community/SubLayerManager.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Node.h"
#include "GameManager.h"

using namespace engine;

namespace {

constexpr const char* kSource = "Classes/Community/SubLayerManager";
constexpr int kNotInNavLine = 50;
constexpr int kDirtyNavLine = 81;
constexpr int kDirtyCheckLine = 149;
constexpr int kNotRecorded = -1;

Node* menuNode() {
    TownHub* town = GameManager::sharedInstance()->townHub();
    return town ? town->getMenuNode() : nullptr;
}

void assertNav(const char* message, const char* function, int line) {
    logAssertion("%s %s function:%s line:%d", message, kSource, function, line);
}

} // namespace

SubLayerManager* SubLayerManager::getInstance() {
    // Shared by every hub of the run; never released.
    Retained<SubLayerManager>& instance = immortal<Retained<SubLayerManager>>();
    if (!instance) {
        instance = make<SubLayerManager>();
    }
    return instance.get();
}

int SubLayerManager::tagOf(const Object* entry) {
    if (const auto* text = dynamic_cast<const String*>(entry)) {
        return text->intValue();
    }
    if (const auto* node = dynamic_cast<const Node*>(entry)) {
        return node->getTag();
    }
    return kNotRecorded;
}

void SubLayerManager::addCurSubTag(int tag, ShowSubLayerType how) {
    if (how == kSubLayerNewRoot) {
        cleanAllTag();
    }
    if (noInsertNav(tag)) {
        return;
    }
    // A retained kind is held as a node if it is already a child of the menu node; otherwise it is
    // recorded by tag and rebuilt later.
    Node* menu = menuNode();
    Node* screen = menu ? menu->getChildByTag(tag) : nullptr;
    if (isRetainLayer(tag) && screen) {
        m_nav.emplace_back(screen);
    } else {
        m_nav.emplace_back(String::fromInt(tag));
    }
}

bool SubLayerManager::removeSubLayer(int tag) {
    if (m_nav.empty()) {
        return false;
    }
    int found = kNotRecorded;
    if (!checkInNav(tag, &found)) {
        assertNav("This Sublayer not in Menu Navtigation, plz check.", "removeSubLayer", kNotInNavLine);
        // An unrecorded tag counts as index 0, so the cut below empties the whole stack and
        // nothing is shown in its place.
        found = 0;
    }
    Node* menu = menuNode();
    if (menu) {
        // A held screen leaves without clean-up, so that it comes back as it was.
        menu->removeChildByTag(tag, !isRetainLayer(tag));
    }
    // Drops the closed entry and those above it: with tags 10, 20, 30, closing 20 finds index 1
    // and leaves 10.
    m_nav.resize(static_cast<size_t>(found));
    if (m_nav.empty()) {
        return true;
    }
    // This extra reference keeps the entry alive after pop_back, as its tag is read afterwards.
    const Retained<Object> top = m_nav.back();
    if (dynamic_cast<String*>(top.get())) {
        m_nav.pop_back();
        GameManager::sharedInstance()->showLayerWithMenuType(static_cast<unsigned>(tagOf(top.get())), kSubLayerOnTop);
        return true;
    }
    if (auto* held = dynamic_cast<Node*>(top.get())) {
        if (menu) {
            // A held screen stays on the stack. The menu's children are detached without clean-up
            // first, then the screen returns with its own z-order and tag, so that a search by tag
            // finds it again.
            menu->removeAllChildrenWithCleanup(false);
            menu->addChild(held, held->getZOrder(), held->getTag());
        }
        return true;
    }
    assertNav("Has dirty data in Nav Menu", "removeSubLayer", kDirtyNavLine);
    return true;
}

void SubLayerManager::removeSubLayer(Node* screen) {
    if (!screen) {
        return;
    }
    const Retained<Node> keep = screen;
    if (!removeSubLayer(screen->getTag())) {
        if (Node* menu = menuNode(); menu && screen->getParent() == menu) {
            menu->removeChild(screen, true);
        } else {
            screen->removeFromParentAndCleanup(true);
        }
    }
}

// The search runs from the bottom, so with tags 10, 20, 10 closing 10 finds index 0 and empties
// the stack.
bool SubLayerManager::checkInNav(int tag, int* index) const {
    for (size_t i = 0; i < m_nav.size(); ++i) {
        const Object* entry = m_nav[i].get();
        if (!dynamic_cast<const String*>(entry) && !dynamic_cast<const Node*>(entry)) {
            assertNav("Has dirty data in Nav Menu", "checkInNav", kDirtyCheckLine);
            continue;
        }
        if (tagOf(entry) == tag) {
            if (index) {
                *index = static_cast<int>(i);
            }
            return true;
        }
    }
    return false;
}

void SubLayerManager::cleanAllTag() {
    m_nav.clear();
}

std::vector<int> SubLayerManager::tags() const {
    std::vector<int> out;
    out.reserve(m_nav.size());
    for (const Retained<Object>& entry : m_nav) {
        out.push_back(tagOf(entry.get()));
    }
    return out;
}

Node* SubLayerManager::heldNode(size_t index) const {
    return index < m_nav.size() ? dynamic_cast<Node*>(m_nav[index].get()) : nullptr;
}
