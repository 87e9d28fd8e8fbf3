// Friends: the list with its requests and the lines kept while the player was away, asking a player by name, answering
// requests, ending a friendship and finding a player by name. Each change is told to both sides by a friend notice.

#include "Config/GameData.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

namespace {

/// The friend notices of the chat push: a new request, an answered request, an ended friendship.
constexpr uint32_t kRequestNotice = 21;
constexpr uint32_t kAnsweredNotice = 22;
constexpr uint32_t kEndedNotice = 23;
/// The client's texts for a name nobody has and for a friend or request that is there already.
constexpr uint32_t kNoSuchName = 1101;
constexpr uint32_t kLinkedAlready = 1224;

uint32_t levelOf(const Roles::Role& role) {
    return static_cast<uint32_t>(GameData::getLV(role.exp));
}

std::optional<Roles::Role> roleNamed(GameRequest& request, std::string_view nick) {
    const std::optional<Roles::Role> self = request.saves.roles.load(request.connection.roleId);
    if (!self) {
        return std::nullopt;
    }
    const std::optional<uint32_t> id = request.saves.friends.roleNamed(self->zoneId, nick);
    return id ? request.saves.roles.load(*id) : std::nullopt;
}

} // namespace

namespace friends {

GameReply list(GameRequest& request) {
    cli_user_get_friend_list_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t self = request.connection.roleId;
    cli_user_get_friend_list_out out;
    for (const Friends::Link& link : request.saves.friends.links(self)) {
        const std::optional<Roles::Role> other = request.saves.roles.load(link.otherId);
        if (!other) {
            continue;
        }
        friend_info_t entry;
        entry.status = static_cast<uint32_t>(link.status);
        entry.user_id = other->id;
        entry.role_type = other->profession;
        entry.name = other->nick;
        entry.level = levelOf(*other);
        if (link.status == Friends::Status::kFriend) {
            for (const Friends::Line& line : request.saves.friends.takeLines(self, other->id)) {
                offline_msg_t kept;
                kept.time = line.time;
                kept.text = line.text;
                entry.offline_messages.push_back(kept);
            }
        }
        out.friends.push_back(std::move(entry));
    }
    return replyWith(out);
}

GameReply add(GameRequest& request) {
    cli_user_add_friend_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const std::optional<Roles::Role> other = roleNamed(request, in.nick.view());
    if (!other) {
        return refuse(kNoSuchName);
    }
    const uint32_t self = request.connection.roleId;
    if (other->id == self) {
        return refuse(code::kBadRequest);
    }
    if (!request.saves.friends.request(other->id, self)) {
        return refuse(kLinkedAlready);
    }
    chat::notify(request, other->id, kRequestNotice);
    return {};
}

GameReply deal(GameRequest& request) {
    cli_user_deal_friend_reqeust_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t self = request.connection.roleId;
    // Ids that are not waiting (a row answered before the dialog was closed) are passed over.
    for (const uint32_t requester : in.requester_ids) {
        if (in.decision == FriendDecision::Accept) {
            if (request.saves.friends.accept(self, requester)) {
                chat::notify(request, self, kAnsweredNotice);
                chat::notify(request, requester, kAnsweredNotice);
            }
        } else {
            request.saves.friends.refuse(self, requester);
        }
    }
    return {};
}

GameReply remove(GameRequest& request) {
    cli_user_del_friend_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t self = request.connection.roleId;
    if (!request.saves.friends.remove(self, in.friend_id)) {
        return refuse(code::kBadData);
    }
    chat::notify(request, self, kEndedNotice);
    chat::notify(request, in.friend_id, kEndedNotice);
    return {};
}

GameReply find(GameRequest& request) {
    cli_user_add_friend_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    cli_user_find_user_from_nick_out out;
    if (const std::optional<Roles::Role> other = roleNamed(request, in.nick.view())) {
        out.user_id = other->id;
        out.role_kind = other->profession;
        out.nick = other->nick;
        out.level = levelOf(*other);
    }
    return replyWith(out);
}

} // namespace friends
