#pragma once

#include "Community/MenuTags.h"
#include "TownHub.h"

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

class CommunityLayer;

/// Where an opened screen stands in the hub's design space.
enum class MenuPlacement {
    /// Where the screen puts itself.
    kOwn,
    /// Its middle on the middle of the design space.
    kCentred,
    /// Centred across; upwards by half the real screen's height below the middle.
    kCentredOnScreenHeight,
    /// Anchored at its middle, which stands on the middle of the design space.
    kMiddleAnchored,
    /// Its lower left corner where a 960-point-wide screen is centred across.
    kRecharge,
};

/// One row of the town's menu table: the screen a tag opens, how it stands and which tutorial steps opening it
/// confirms. A screen's own set-up (a tab, a role, a stage) is its caller's, on the node that opening returns.
struct MenuScreen {
    using Build = engine::Node* (*)(CommunityLayer& hub);

    int tag = kMenuNone;
    Build build = nullptr;
    MenuPlacement placement = MenuPlacement::kOwn;
    /// The (step, sub-step) pairs of the guided tutorial that opening the screen confirms.
    std::vector<std::pair<int, int>> tutorial = {};
};

/// Opens the town's screens by menu tag in the hub's menu node, one at a time, and records them on the navigation
/// stack.
class PanelOpener {
public:
    static constexpr int kScreenZOrder = 129;

    /// The town's table: one row per tag whose screen the game has.
    static std::span<const MenuScreen> table();
    static const MenuScreen* find(std::span<const MenuScreen> rows, int tag);

    /// Opens `tag` in the hub as its table row says; null when the tag builds nothing.
    static engine::Node* open(CommunityLayer& hub, int tag, ShowSubLayerType how, std::span<const MenuScreen> rows);

    /// Whether one of the pairs is the tutorial's current step; it is then confirmed and its arrow taken away.
    static bool confirmTutorial(const std::vector<std::pair<int, int>>& pairs);
    /// Stands the screen where its placement says.
    static void place(engine::Node& screen, MenuPlacement placement);
};
