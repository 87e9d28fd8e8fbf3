#pragma once

/// What the how-to-get window asks of the arena it opens through the town for its worship entry: the worship dialog
/// at once, with no prize box over it.
class ArenaWayIn {
public:
    virtual void openWorshipAtOnce() = 0;

protected:
    ~ArenaWayIn() = default;
};
