// Clearing a cool-down for gold: the arena clears its own; every other kind is kept in the cool-downs table.

#include "Network/Protocol/Messages/GrowthMessages.h"
#include "StandIn/Arena.h"
#include "StandIn/GameCommands.h"

namespace {

constexpr uint32_t kArenaCoolDown = 1011;

} // namespace

namespace cooldowns {

GameReply cancel(GameRequest& request) {
    cli_user_clear_cooldown_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    switch (in.kind) {
    case kArenaCoolDown:
        return arena::clearCoolDown(request, in.gold);
    default:
        return nerve::clearCoolDown(request, in);
    }
}

} // namespace cooldowns
