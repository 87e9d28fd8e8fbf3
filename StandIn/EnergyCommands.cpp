// Energy coming back by itself, and the client's question of how much there is now and when the next point comes.

#include "Network/Protocol/Messages/MissionMessages.h"
#include "StandIn/Energy.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>

namespace energy {

void recover(Roles::Role& role, int64_t now) {
    if (role.energy >= kFull) {
        role.energyDue = 0;
        return;
    }
    if (role.energyDue == 0) {
        role.energyDue = now + kSecondsPerPoint;
        return;
    }
    if (now < role.energyDue) {
        return;
    }
    const int64_t points = (now - role.energyDue) / kSecondsPerPoint + 1;
    if (points >= kFull - role.energy) {
        role.energy = kFull;
        role.energyDue = 0;
        return;
    }
    role.energy += static_cast<uint32_t>(points);
    role.energyDue += points * kSecondsPerPoint;
}

int64_t dueToKeep(const Roles::Role& role, int64_t now) {
    if (role.energy >= kFull) {
        return 0;
    }
    return role.energyDue != 0 ? role.energyDue : now + kSecondsPerPoint;
}

uint32_t secondsLeft(const Roles::Role& role, int64_t now) {
    if (role.energy >= kFull || role.energyDue == 0) {
        return static_cast<uint32_t>(kSecondsPerPoint);
    }
    // At least one, so that the client's timer, which stops at 0, always runs again.
    return static_cast<uint32_t>(std::clamp<int64_t>(role.energyDue - now, 1, kSecondsPerPoint));
}

GameReply refresh(GameRequest& request) {
    std::optional<Roles::Role> role = request.saves.roles.load(request.connection.roleId);
    // The load has brought the energy up to now; saving it keeps the points and the count it started.
    if (!role || !request.saves.roles.save(*role)) {
        return refuse(code::kBadData);
    }
    cli_user_recover_enery_out out;
    out.energy = role->energy;
    out.energy_recovery_time = secondsLeft(*role, request.saves.now());
    return replyWith(out);
}

} // namespace energy
