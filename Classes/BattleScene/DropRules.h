#pragma once

#include <optional>
#include <vector>

struct item_unit_t;
struct itemDrop_t;

/// What a dead monster, a smashed trap or a caught thief leaves behind, under the server's quotas. Free of drawing;
/// draws from the game's random numbers.
class DropRules {
public:
    struct Drop {
        int itemId = 0;
        int count = 0;
    };

    /// The part of `wanted` that the first quota of the item allows, taken from it; the whole of it without a quota.
    static int getDropItemCount(std::vector<item_unit_t>& quotas, int itemId, int wanted);
    /// One roll for the whole list: at most one drop. `forced` takes the first entry whole.
    static std::optional<Drop> chooseDrop(const std::vector<itemDrop_t>& list, bool forced,
                                          std::vector<item_unit_t>& quotas);
};
