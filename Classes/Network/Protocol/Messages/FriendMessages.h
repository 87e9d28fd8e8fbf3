#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>
#include <vector>

// Bodies of the friends: the list, adding, answering friend requests, removing, and finding a player by name.

/// 670: the friends.
struct cli_user_get_friend_list_in : Message<cli_user_get_friend_list_in> {
    /// The friend screens always send 0.
    uint32_t kind = 0;

    void fields(auto& wire) { wire(kind); }
};

struct cli_user_get_friend_list_out : Message<cli_user_get_friend_list_out> {
    ListI32<friend_info_t> friends;

    void fields(auto& wire) { wire(friends); }
};

/// 671 and 675: a player's name, for adding a friend and for finding a player.
struct cli_user_add_friend_in : Message<cli_user_add_friend_in> {
    static constexpr size_t kNickBytes = 32;

    FixedText<kNickBytes> nick;

    void fields(auto& wire) { wire(nick); }
};

enum class FriendDecision : uint32_t { Refuse = 0, Accept = 1 };

/// 672: one decision for any number of requesters. The server wants the number of ids first, then
/// the decision, then the ids.
struct cli_user_deal_friend_reqeust_in : Message<cli_user_deal_friend_reqeust_in> {
    std::vector<uint32_t> requester_ids;
    FriendDecision decision = FriendDecision::Refuse;

    void fields(auto& wire) {
        uint32_t count = countOf(requester_ids);
        wire(count, decision, elementsOf(requester_ids, count));
    }
};

/// 673: remove a friend.
struct cli_user_del_friend_in : Message<cli_user_del_friend_in> {
    uint32_t friend_id = 0;

    void fields(auto& wire) { wire(friend_id); }
};

/// 675: the player found by name.
struct cli_user_find_user_from_nick_out : Message<cli_user_find_user_from_nick_out> {
    static constexpr size_t kNickBytes = 32;

    /// 0 when nobody has the name.
    uint32_t user_id = 0;
    uint32_t role_kind = 0;
    FixedText<kNickBytes> nick;
    uint32_t level = 0;

    void fields(auto& wire) { wire(user_id, role_kind, nick, level); }
};
