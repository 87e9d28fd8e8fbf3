#pragma once

#include "Engine/Core/Callback.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

/// The checks before a paid request, as every screen makes them: too little gold leads to the recharge screen,
/// and a gold spend is confirmed in a reminder box of its kind.
namespace SpendCheck {

/// True when the player has the gold; otherwise the gold guide box tells `shortfall` and the answer is false.
bool requireGold(uint32_t price, const char* shortfall);
/// Asks `question` in a reminder box of the kind, or confirms at once when the player ticked the kind off for this
/// login; `confirm` runs on OK, with the pressed button or null.
void confirmGoldSpend(int reminderKind, const std::string& question, const engine::Callback<engine::Node*>& confirm);
/// What clearing a cool-down costs: one gold per started minute.
uint32_t coolDownPrice(int seconds);

} // namespace SpendCheck
