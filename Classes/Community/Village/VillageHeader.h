#pragma once

#include <array>
#include <cstdint>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

/// The row of amounts over the village and the farm: gold, silver, nerve points and power.
namespace village {

using AmountLabels = std::array<engine::LabelTTF*, 4>;
using Amounts = std::array<uint32_t, 4>;

/// The four amount boxes, 160 points apart; `labels` receives their labels in that order.
engine::Node* createInfoPanel(AmountLabels& labels);
/// The player's gold, silver, nerve points and power now.
Amounts currentAmounts();
void showAmounts(const AmountLabels& labels, const Amounts& amounts);

} // namespace village
