// Where players stand in the towns; each move is passed on to the others in the same town.

#include "Config/GameData.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/PositionMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

namespace {

// Handles a player's move or change of town and shares it with the others there. action first
// updates the mover's connection, then answers with the records of the other players in that town,
// while broadcastPosition pushes the mover's own record to them. Positions live on the
// connections; the town is also written to the saved role.
user_pos_info_t positionOf(const GameConnection& player) {
    user_pos_info_t record;
    record.user_id = player.roleId;
    record.unit_id = player.profession;
    record.vip_level = player.vipLevel;
    record.nick = player.nick;
    record.x = player.x;
    record.y = player.y;
    return record;
}

} // namespace

namespace town {

GameReply action(GameRequest& request) {
    cli_user_action_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    GameConnection& player = request.connection;
    // Both checks come before the first change, so a refused request leaves the old town and
    // position. Naming the current town skips the load and save and just moves the player.
    if (in.action == cli_user_action_in::kChangeTown && in.town_map_id != player.town) {
        if (!GameData::getCmdMapConf(in.town_map_id)) {
            return refuse(code::kBadData);
        }
        std::optional<Roles::Role> role = request.saves.roles.load(player.roleId);
        if (!role) {
            return refuse(code::kBadData);
        }
        role->town = in.town_map_id;
        request.saves.roles.save(*role);
        player.town = in.town_map_id;
    }
    player.x = in.x;
    player.y = in.y;

    // The position upload names no town, so the reply names the one the player is in.
    cli_user_action_out out;
    out.town_map_id = player.town;
    out.action = in.action;
    for (const std::shared_ptr<GameConnection>& other : request.server.players()) {
        if (other.get() != &player && other->town == player.town) {
            out.players.push_back(positionOf(*other));
        }
    }
    // Has to follow the updates above, because it reads the town and position from the connection.
    broadcastPosition(request, in.action);
    return replyWith(out);
}

void broadcastPosition(GameRequest& request, uint32_t action) {
    const GameConnection& player = request.connection;
    cli_user_action_out push;
    push.town_map_id = player.town;
    push.action = action;
    push.players.push_back(positionOf(player));
    // Encoded once, as the body is the same for all receivers; the role id passed with each send
    // is the receiver's own.
    const std::vector<char> body = bodyOf(push);
    for (const std::shared_ptr<GameConnection>& other : request.server.players()) {
        if (other.get() != &player && other->town == player.town) {
            other->send(cmd::TOWN_ACTION, 0, other->roleId, request.head.seq_num, body);
        }
    }
}

} // namespace town
