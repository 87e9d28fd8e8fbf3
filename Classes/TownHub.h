#pragma once

#include <cstdint>

namespace engine {
class Node;
}

/// How a town panel opens: as a new root of the back-navigation stack, or on top of the panel already open.
enum ShowSubLayerType : int32_t {
    kSubLayerNewRoot = 1,
    kSubLayerOnTop = 2,
};

/// What the scene flow and the network life cycle ask of the town hub. The hub implements it and registers itself
/// with `GameManager::setCommunityLayer` as it is built.
class TownHub {
public:
    virtual ~TownHub() = default;

    /// Opens the panel of a menu tag, or returns it when it is open already; null when none opened.
    virtual engine::Node* showSubLayerByTag(unsigned tag, ShowSubLayerType how) = 0;
    /// The parent of every panel opened from the town menu.
    virtual engine::Node* getMenuNode() = 0;
    /// The task tip; may be null.
    virtual engine::Node* getTaskTips() = 0;
    /// Walks to the player's auto-walk target.
    virtual void findRoad() = 0;
    /// Makes the town hero stand still.
    virtual void standHero() = 0;
    /// A story clip whose end the town listens for; null when it cannot be made.
    virtual engine::Node* makeMovie(int clipId, int clipState) = 0;
    /// The menu tag of the panel to open once the town has been rebuilt after a battle; 0 for none.
    virtual void setPanelAfterBattle(int tag) = 0;
};
