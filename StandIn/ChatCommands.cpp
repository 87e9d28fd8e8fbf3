// Chat lines: the world channel reaches every player of the zone, a private or friend line only its reader; every line
// goes back to its writer too, as the reply. A friend line to a friend who is away waits for the friend's next list.

#include "Config/GameData.h"
#include "Engine/Core/Utf8.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

namespace {

/// The server keeps a chat text with its terminator in the field.
constexpr size_t kTextKept = kChatTextBytes - 1;

/// A line as it is pushed, written by the connection's own role: the frame names no writer that the server believes.
cli_user_chat_out lineBy(const GameRequest& request, const Roles::Role& writer) {
    cli_user_chat_out line;
    line.sender_id = writer.id;
    line.nick = writer.nick;
    line.level = static_cast<uint32_t>(GameData::getLV(writer.exp));
    line.unit_id = writer.profession;
    line.time = static_cast<uint32_t>(request.saves.now());
    line.vip_level = request.connection.vipLevel;
    return line;
}

std::shared_ptr<GameConnection> onlineRole(const GameRequest& request, uint32_t roleId) {
    for (const std::shared_ptr<GameConnection>& player : request.server.players()) {
        if (player->roleId == roleId) {
            return player;
        }
    }
    return nullptr;
}

} // namespace

namespace chat {

GameReply say(GameRequest& request) {
    cli_user_chat_in in;
    if (!request.read(in) || in.text.empty()) {
        return refuse(code::kBadRequest);
    }
    const std::optional<Roles::Role> writer = request.saves.roles.load(request.connection.roleId);
    if (!writer) {
        return refuse(code::kBadData);
    }
    cli_user_chat_out line = lineBy(request, *writer);
    line.channel = in.channel;
    line.text = engine::utf8::cutToBytes(in.text.view(), kTextKept);
    const uint32_t readerId = in.target_id;

    switch (in.channel) {
    case ChatChannel::World: {
        line.target_id = 0;
        const std::vector<char> body = bodyOf(line);
        for (const std::shared_ptr<GameConnection>& player : request.server.players()) {
            if (player.get() == &request.connection) {
                continue;
            }
            const std::optional<Roles::Role> reader = request.saves.roles.load(player->roleId);
            if (reader && reader->zoneId == writer->zoneId) {
                player->send(cmd::CHAT, 0, player->roleId, request.head.seq_num, body);
            }
        }
        break;
    }
    case ChatChannel::Talk:
    case ChatChannel::Friend: {
        const std::optional<Roles::Role> reader =
            readerId != writer->id ? request.saves.roles.load(readerId) : std::nullopt;
        if (!reader || reader->zoneId != writer->zoneId) {
            return refuse(code::kBadData);
        }
        const bool friends = request.saves.friends.link(writer->id, readerId) == Friends::Status::kFriend;
        if (in.channel == ChatChannel::Friend && !friends) {
            return refuse(code::kBadData);
        }
        line.target_id = readerId;
        if (const std::shared_ptr<GameConnection> player = onlineRole(request, readerId)) {
            player->send(cmd::CHAT, 0, readerId, request.head.seq_num, bodyOf(line));
        } else if (in.channel == ChatChannel::Friend) {
            request.saves.friends.keepLine(readerId, {writer->id, line.time, line.text.str()});
        }
        break;
    }
    default:
        // The notices are the server's own.
        return refuse(code::kBadRequest);
    }
    return replyWith(line);
}

void notify(GameRequest& request, uint32_t roleId, uint32_t notice) {
    const std::shared_ptr<GameConnection> player = onlineRole(request, roleId);
    if (!player) {
        return;
    }
    cli_user_chat_out line;
    line.sender_id = request.connection.roleId;
    line.nick = request.connection.nick;
    line.time = static_cast<uint32_t>(request.saves.now());
    line.channel = static_cast<ChatChannel>(notice);
    line.target_id = roleId;
    player->send(cmd::CHAT, 0, roleId, request.head.seq_num, bodyOf(line));
}

} // namespace chat
