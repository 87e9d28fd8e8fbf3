/*
 * Adds up one item's counts in unsigned 32-bit arithmetic, so that an oversized sum wraps instead
 * of overflowing; null `prizes` gives 0, and repeated entries of the item all count.
 */
#include "Player/Formulas/BattlePrize.h"

#include "Network/Protocol/Records.h"

int getItemCount(const std::vector<one_round_battle_prize_t>* prizes, int itemId) {
    if (prizes == nullptr) {
        return 0;
    }
    const auto wanted = static_cast<uint32_t>(itemId);
    uint32_t total = 0;
    for (const one_round_battle_prize_t& round : *prizes) {
        for (const auto* list : {&round.clear_rewards, &round.battle_gains}) {
            for (const item_unit_t& unit : *list) {
                total += unit.item_id == wanted ? unit.count : 0;
            }
        }
    }
    return static_cast<int>(total);
}
