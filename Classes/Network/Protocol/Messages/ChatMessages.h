#pragma once

#include "Network/Protocol/Message.h"

#include <cstdint>

// Bodies of chat: a line the player sends, and a line or friend notice that the server pushes to every client.

/// Who a chat line is for: the world, a friend, or a private talk.
enum class ChatChannel : uint32_t { World = 1, Friend = 2, Talk = 6 };
/// Channels 21 to 23 are friend notices that carry no chat line; 21 is a new friend request.
inline constexpr uint32_t kFriendRequestNotice = 21;
inline constexpr uint32_t kLastFriendNotice = 23;

/// The longest chat text in bytes; a longer one that arrives fails the read, and one sent is cut to fit.
inline constexpr size_t kChatTextBytes = 255;
inline constexpr size_t kNickBytes = 32;

/// 630: a chat line the player sends.
struct cli_user_chat_in : Message<cli_user_chat_in> {
    ChatChannel channel = ChatChannel{};
    /// 0 for the world channel.
    uint32_t target_id = 0;
    CountedText<kChatTextBytes> text;

    void fields(auto& wire) { wire(channel, target_id, text); }
};

/// 630: a chat line or friend notice, pushed to every client, the sender included.
struct cli_user_chat_out : Message<cli_user_chat_out> {
    uint32_t sender_id = 0;
    FixedText<kNickBytes> nick;
    uint32_t level = 0;
    uint32_t unit_id = 0;
    uint32_t time = 0;
    uint32_t vip_level = 0;
    ChatChannel channel = ChatChannel{};
    uint32_t target_id = 0;
    CountedText<kChatTextBytes> text;

    void fields(auto& wire) { wire(sender_id, nick, level, unit_id, time, vip_level, channel, target_id, text); }
};
