/*
 * Picks at most one drop from a weighted list and charges it to the item's quota. chooseDrop()
 * finds the entry and its count, then getDropItemCount() cuts that count and lowers the caller's
 * quota in place.
 */
#include "BattleScene/DropRules.h"

#include "Config/TableRow.h"
#include "Engine/Core/Random.h"
#include "Network/Protocol/Records.h"

#include <algorithm>

namespace {

constexpr int kNothing = -1;
constexpr int kPercent = 100;

} // namespace

int DropRules::getDropItemCount(std::vector<item_unit_t>& quotas, int itemId, int wanted) {
    const auto quota = std::find_if(quotas.begin(), quotas.end(),
                                    [itemId](const item_unit_t& q) { return static_cast<int>(q.item_id) == itemId; });
    if (quota == quotas.end()) {
        return wanted;
    }
    // With 3 left and 5 wanted, 3 are granted and the quota falls to 0.
    const int granted = std::clamp(wanted, 0, static_cast<int>(quota->count));
    quota->count -= static_cast<uint32_t>(granted);
    return granted;
}

std::optional<DropRules::Drop> DropRules::chooseDrop(const std::vector<itemDrop_t>& list, bool forced,
                                                     std::vector<item_unit_t>& quotas) {
    if (list.empty()) {
        return std::nullopt;
    }
    float roll = static_cast<float>(engine::nextRandom() % kPercent);
    for (const itemDrop_t& entry : list) {
        // Rates are percentages laid end to end: with rates 30 and 50, a roll of 60 passes the
        // first, becomes 30 and hits the second. A roll beyond their sum drops nothing.
        if (!(entry.rate > roll) && !forced) {
            roll -= entry.rate;
            continue;
        }
        if (entry.itemId == kNothing) {
            return std::nullopt;
        }
        // An entry of no items rolls nothing: there is no count to draw from.
        const int wanted = entry.count > 0 ? engine::nextRandom() % entry.count + 1 : 0;
        const int count = getDropItemCount(quotas, entry.itemId, wanted);
        // The quota is charged but does not cut a forced drop.
        if (forced) {
            return Drop{entry.itemId, entry.count};
        }
        if (count > 0) {
            return Drop{entry.itemId, count};
        }
        return std::nullopt;
    }
    return std::nullopt;
}
