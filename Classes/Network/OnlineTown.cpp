// The town: the hero's position and the other players on the same map.

#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/PositionMessages.h"
#include "Network/SessionEvents.h"
#include "Player/UserData.h"

// Reports the hero's action and position on a town map, and places the other players of that map
// from the reply. A reply is used only if it can be read and its map is still the one in the
// player's data, since the hero may have moved on in the meantime. The players then go one by one
// to the session events, which keep them for one map at a time.
int OnlineManager::userActionToOnline(float x, float y, int action, int mapId) {
    cli_user_action_in request;
    request.action = static_cast<uint32_t>(action);
    request.town_map_id = static_cast<uint32_t>(mapId);
    request.x = x;
    request.y = y;
    return send(cmd::TOWN_ACTION, &request);
}

void OnlineManager::userActionToOnlineCbk(byte_array_t& reader) {
    cli_user_action_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    const int townMap = user->communityId;
    // Players of another map than the one the hero stands on are of no use.
    if (static_cast<int>(reply.town_map_id) != townMap) {
        return;
    }
    SessionEvents& game = events();
    // The reset comes before the first player is placed, so players of the previous map do not mix
    // with the new ones.
    if (game.townPlayersMap() != townMap) {
        game.resetTownPlayers(townMap);
    }
    for (const user_pos_info_t& player : reply.players) {
        // The hero himself can be in the list and must not be placed a second time as another
        // player.
        if (player.user_id == user->roleId) {
            continue;
        }
        const std::string nick = player.nick.str();
        const char* outcome = player.unit_id == 0 ? "error" : "success";
        engine::log("%s------------:userid:%d, nick:%s, unit_id:%d, actiontype:%d, posx:%f, posy:%f", outcome,
                    static_cast<int>(player.user_id), nick.c_str(), static_cast<int>(player.unit_id),
                    static_cast<int>(reply.action), static_cast<double>(player.x), static_cast<double>(player.y));
        // A player with unit id 0 is logged as an error but not placed.
        if (player.unit_id == 0) {
            continue;
        }
        // Positions lose their fraction: 120.9 becomes 120. The action is that of the whole reply,
        // the same for each player in it.
        game.setplayer(static_cast<int>(player.user_id), nick, static_cast<int>(player.unit_id),
                       static_cast<int>(player.vip_level), static_cast<int>(reply.action), static_cast<int>(player.x),
                       static_cast<int>(player.y));
    }
}
