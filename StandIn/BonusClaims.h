#pragma once

#include "StandIn/GameServer.h"
#include "StandIn/Roles.h"

#include <cstdint>
#include <vector>

struct Saves;

/// What the bonus windows' claims share: each claim of a kind is kept with its argument, and paying one grants its
/// exchange, keeps the claim and answers with the kind and the exchange.
namespace bonusClaims {

/// The arguments of the role's claims of the kind, as they were kept.
std::vector<uint32_t> kept(Saves& saves, uint32_t roleId, uint32_t kind);
/// Bit A - 1 for each argument A from 1 to 32.
uint32_t maskOf(const std::vector<uint32_t>& arguments);
/// Grants the exchange's gains to the role and keeps the claim as `keptArgument`, all or nothing; refuses a missing
/// exchange and a full bag.
GameReply pay(GameRequest& request, Roles::Role& role, uint32_t kind, uint32_t keptArgument, uint32_t exchangeId);

} // namespace bonusClaims
