#pragma once

#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

struct Saves;

/// What the login and the battles ask of a role's bounty board.
namespace bounty {

/// The board as the login offers it: the claims left today and the four tasks.
struct Offer {
    uint32_t claimsLeft = 0;
    std::array<award_task_info_t, 4> tasks{};
};

/// The day's board, dealt on its first look of the day; nothing when the saves fail.
std::optional<Offer> offer(Saves& saves, uint32_t roleId, uint32_t vipLevel);
/// Advances the accepted kill tasks by the monsters killed, and the stage tasks of the won stage.
void advance(Saves& saves, uint32_t roleId, uint32_t missionId, const std::map<uint32_t, uint32_t>& kills);

} // namespace bounty
