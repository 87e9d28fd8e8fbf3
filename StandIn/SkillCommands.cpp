// The hero's learned skills.

#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

namespace skills {

GameReply learned(GameRequest& request) {
    // The request names a role, but only the player's own hero has skills here.
    cli_user_get_skill_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    cli_user_get_skill_out out;
    for (const Roles::Skill& skill : request.saves.roles.skills(request.connection.roleId)) {
        out.skills.push_back({skill.skillId, skill.level, 0});
    }
    return replyWith(out);
}

} // namespace skills
