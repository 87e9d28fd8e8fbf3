#pragma once

#include "Network/Protocol/Records.h"

#include <vector>

namespace engine {
class Node;
}

/// The lines of one swept battle in a sweep panel's list: its title, what the battle gained, "通关奖励:" and the
/// clearance rewards. Experience and silver share the first line of a block and each item has a line of its own;
/// the lowest line stands on the row's base, and a later battle is parted from the one above by a rule.
class RaidLines {
public:
    static constexpr float kWidth = 460;

    /// Lays the lines out in `row` and sizes it. With `freeSlots`, items are listed only while the bag has room,
    /// each taking one, and what is left stays in it.
    static void layOut(engine::Node& row, engine::Node* title, const std::vector<item_unit_t>& gains,
                       const std::vector<item_unit_t>& clearRewards, bool afterAnother, int* freeSlots = nullptr);

private:
    explicit RaidLines(engine::Node& row, int* freeSlots) : m_row(row), m_freeSlots(freeSlots) {}

    void add(engine::Node* line, float x, float y);
    void add(const char* text, float x, float y);
    /// The block's lines below `top`; gives the last one's y.
    float addGains(const std::vector<item_unit_t>& units, float top);
    bool bagHasRoom() const { return !m_freeSlots || *m_freeSlots > 0; }

    engine::Node& m_row;
    int* m_freeSlots;
    std::vector<engine::Node*> m_lines;
    float m_lowest = 0;
};
