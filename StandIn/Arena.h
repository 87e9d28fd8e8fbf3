#pragma once

#include "StandIn/GameServer.h"
#include "StandIn/Roles.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct Saves;

/// What the battle commands ask of the arena: whether a challenged player is one of the ranked rows the challenger
/// sees, the day's challenge it takes, and the ranks and reports after the fight.
namespace arena {

/// A challenged player as the battle builds its copy: a rival or a role.
struct Foe {
    uint32_t id = 0;
    uint32_t profession = 0;
    std::string nick;
    uint32_t level = 0;
    std::array<int32_t, 6> trained{};
    std::array<uint32_t, 2> skills{};
};

/// The foe, when it stands in the rows that the arena shows the player; nothing otherwise (a duel in the street).
std::optional<Foe> rankedFoe(Saves& saves, const Roles::Role& self, uint32_t foeId);
/// Counts one of the day's challenges and charges a paid one's gold to `self` (not saved); 0, or the refusal.
uint32_t takeChallenge(Saves& saves, Roles::Role& self, uint32_t vipLevel);
/// After a ranked fight: the ranks swap on a win over a better-ranked foe, both sides get a report, and the
/// challenger's cool-down starts.
bool settle(Saves& saves, const Roles::Role& self, uint32_t foeId, bool won);
/// Clears the arena's cool-down for the gold the client shows for it; the cool-down command's arena kind.
GameReply clearCoolDown(GameRequest& request, uint32_t gold);

} // namespace arena
