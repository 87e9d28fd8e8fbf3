#pragma once

#include "Config/TableRow.h"
#include "Engine/Controls/Button.h"

#include <cstdint>
#include <vector>

// What the windows of the server-opening event share: reward slots, the claimed look, the reward toast and the glow
// refresh after a claim.
namespace eventrewards {

inline constexpr int32_t kIconTag = 5000;
inline constexpr int32_t kCountTag = 5010;

/// The gains of the exchange, at most `slots` of them (none when the table lacks it).
std::vector<ItemUnit_t> gainsOf(int exchangeId, size_t slots);
/// Puts the reward's icon and "X" count on the slot, replacing what it showed.
void fillSlot(engine::Button* slot, const ItemUnit_t& reward);
/// Takes the reward's icon and count off the slot.
void clearSlot(engine::Button* slot);
/// The button shows "已领取" and takes no more presses.
void showClaimed(engine::Button* button);
/// One toast line "name X count" a gain of the exchange.
void toastGains(int exchangeId);
/// After a claim: the town's event glow, and the highlights of the event frame when it is open.
void refreshGlows(engine::Node* window);

} // namespace eventrewards
