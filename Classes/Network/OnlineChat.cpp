// Chat lines the player sends, and the lines and friend notices the server pushes.

#include "Engine/Core/Utf8.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Records.h"
#include "Notifications.h"
#include "Player/ChatHistory.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

namespace {

/// The chat text the server keeps holds this many bytes with its terminator.
constexpr size_t kChatTextKept = kChatTextBytes - 1;
/// The friend list kind that a friend notice asks for.
constexpr int kAllFriends = 0;

} // namespace

// The limit counts bytes, not characters: in UTF-8 a Chinese character usually takes three, so
// such a line holds about a third as many characters as plain ASCII. The channel number is cast
// unchecked, so callers must pass a ChatChannel value.
int OnlineManager::userChatToOnline(int channel, int targetId, std::string_view text) {
    cli_user_chat_in request;
    request.channel = static_cast<ChatChannel>(channel);
    request.target_id = static_cast<uint32_t>(targetId);
    request.text = engine::utf8::cutToBytes(text, kChatTextKept);
    return send(cmd::CHAT, &request);
}

void OnlineManager::userChatToOnlineCbk(byte_array_t& reader) {
    cli_user_chat_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    UserDataEx* taskSide = UserDataEx::shareInstance();
    const auto channel = static_cast<uint32_t>(reply.channel);
    // Friend notices arrive as chat replies whose channel number lies in this range, bounds
    // included. They are handled before the switch and return early, so they never enter a chat
    // history.
    if (channel >= kFriendRequestNotice && channel <= kLastFriendNotice) {
        if (channel == kFriendRequestNotice) {
            taskSide->friendNotices += 1;
            post(note::MESSAGE_NUMBER_UPDATE);
        }
        // Any notice in the range can mean the list has changed, so it is asked for again; the
        // answer comes through userGetFriendListToOnlineCbk. Only a friend request also raises the
        // notice count.
        userGetFriendListToOnline(kAllFriends);
        return;
    }
    messageBody line;
    line.sender_id = static_cast<int32_t>(reply.sender_id);
    line.time = static_cast<int32_t>(reply.time);
    line.sender_name = reply.nick.str();
    line.sender_level = static_cast<int32_t>(reply.level);
    line.sender_unit_id = static_cast<int32_t>(reply.unit_id);
    line.sender_vip_level = static_cast<int32_t>(reply.vip_level);
    line.channel_id = static_cast<int32_t>(channel);
    line.target_id = static_cast<int32_t>(reply.target_id);
    line.text = reply.text.str();
    const int owner = static_cast<int>(user->roleId);

    switch (reply.channel) {
    case ChatChannel::Friend:
        CommonUtility::insertMessage(user->friendHistory, "Friend", owner, line, CommonUtility::kChatHistorySlots);
        // A line the player sent is stored but not counted as unread. For others, the count per
        // sender and the total rise together: two lines from role 7 and one from role 9 add 2, 1
        // and a total of 3.
        if (reply.sender_id != user->roleId) {
            user->unreadFriendMessages[line.sender_id] += 1;
            taskSide->unreadFriendMessages += 1;
            post(note::MESSAGE_NUMBER_UPDATE);
        }
        post(note::FRIEND_MESSAGE_UPDATE);
        break;
    case ChatChannel::Talk:
        taskSide->unreadTalks += 1;
        CommonUtility::insertMessage(user->talkHistory, "Talk", owner, line, CommonUtility::kChatHistorySlots);
        post(note::TALK_NUMBER_UPDATE);
        // Talk lines also post the friend message note, so its listeners hear of both channels.
        post(note::FRIEND_MESSAGE_UPDATE);
        break;
    // World lines have no unread count; they are stored and announced only.
    case ChatChannel::World:
        CommonUtility::insertMessage(user->worldHistory, "Global", owner, line, CommonUtility::kChatHistorySlots);
        post(note::GLOBAL_MESSAGE_UPDATE);
        break;
    // Other channel values change no history and post no note.
    default:
        break;
    }
}
