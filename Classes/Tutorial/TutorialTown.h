#pragma once

#include <cstdint>

namespace engine {
class Node;
}

class TutorialUIDelegate;

/// What the tutorial driver and the town's effect queue need of the town hub. The hub implements it beside
/// `TownHub`; without a town, or with a town that lacks it, both go on without it.
class TutorialTown {
public:
    virtual ~TutorialTown() = default;

    /// The town's own tutorial screen, which takes part whenever no panel does.
    virtual TutorialUIDelegate* tutorialDelegate() = 0;
    /// Where the driver parks its statuses while a panel takes part.
    virtual int32_t parkedTutorialStatus() const = 0;
    virtual void parkTutorialStatus(int32_t status) = 0;
    virtual int32_t parkedNextTutorialStatus() const = 0;
    virtual void parkNextTutorialStatus(int32_t status) = 0;
    /// The player's hero on the town map; may be null.
    virtual engine::Node* townHero() = 0;

    /// The running town, when there is one and it offers this.
    static TutorialTown* running();
};
