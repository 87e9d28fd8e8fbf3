#pragma once

#include "Community/MenuTags.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Retained.h"
#include "TownHub.h"

#include <utility>
#include <vector>

namespace engine {
class Node;
}

/// The town's back-navigation stack: which screens were opened on top of which, so that closing one brings back the
/// one below. Most screens are recorded by tag and rebuilt; the forging frame and the bounty tasks stay alive as
/// nodes and come back as they were.
class SubLayerManager : public engine::Object {
public:
    static SubLayerManager* getInstance();

    /// Records a screen just opened; a new root empties the stack first.
    void addCurSubTag(int tag, ShowSubLayerType how);
    /// Closes the screen of `tag` and shows the one below; false when the stack was empty.
    bool removeSubLayer(int tag);
    /// Closes a screen node; with an empty stack the node simply leaves the menu node.
    void removeSubLayer(engine::Node* screen);
    /// The index of the lowest entry with the tag; false, and `index` untouched, when none has it.
    bool checkInNav(int tag, int* index) const;
    void cleanAllTag();

    /// The stack itself, from the bottom: tag entries as engine strings, held screens as their nodes.
    const std::vector<engine::Retained<engine::Object>>& getMenuNav() const { return m_nav; }
    void setMenuNav(std::vector<engine::Retained<engine::Object>> nav) { m_nav = std::move(nav); }

    static bool noInsertNav(int tag) { return tag == kMenuOnlineBonus; }
    static bool isRetainLayer(int tag) { return tag == kMenuEquipment || tag == kMenuWanted; }

    /// The recorded tags from the bottom, for the tests and the developer panel.
    std::vector<int> tags() const;
    size_t size() const { return m_nav.size(); }
    /// The entry is the held screen node, or null for a tag entry.
    engine::Node* heldNode(size_t index) const;

private:
    static int tagOf(const engine::Object* entry);

    std::vector<engine::Retained<engine::Object>> m_nav;
};
