// Other players, rankings, friends and mail.

#include "Engine/Core/Utf8.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "Network/Protocol/Messages/PlayerMessages.h"
#include "Network/Protocol/Messages/RankMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"

namespace {

/// A nick keeps a terminator in its field.
constexpr size_t kNickKept = cli_user_add_friend_in::kNickBytes - 1;

} // namespace

int OnlineManager::userGetOtherUser(uint32_t roleId) {
    cli_user_get_other_user_in request;
    request.role_id = roleId;
    return send(cmd::GET_OTHER_USER, &request);
}

int OnlineManager::userGetRankInfo(int kind) {
    cli_user_rank_info_in request;
    request.kind = static_cast<uint32_t>(kind);
    return send(cmd::GET_RANK_INFO, &request);
}

// Also called by the chat reply handler when a friend notice arrives, so a list reply can come
// without the player having asked for one.
int OnlineManager::userGetFriendListToOnline(int kind) {
    cli_user_get_friend_list_in request;
    request.kind = static_cast<uint32_t>(kind);
    return send(cmd::GET_FRIEND_LIST, &request);
}

// The nick is limited in bytes to leave room for its terminator, so a nick in Chinese characters
// reaches the limit with fewer characters than an ASCII one.
int OnlineManager::userAddFriendToOnline(std::string_view nick) {
    cli_user_add_friend_in request;
    request.nick = engine::utf8::cutToBytes(nick, kNickKept);
    return send(cmd::ADD_FRIEND, &request);
}

// Answers a single request as a list of one id. The decision is cast unchecked, so it must be a
// FriendDecision value.
int OnlineManager::userDealFriendRequestToOnline(int roleId, int decision) {
    cli_user_deal_friend_reqeust_in request;
    request.decision = static_cast<FriendDecision>(decision);
    request.requester_ids = {static_cast<uint32_t>(roleId)};
    return send(cmd::DEAL_FRIEND_REQUEST, &request);
}

// Refuses several requests in one message, using the same command as the single answer; the
// replies to both therefore end in userDealFriendRequestToOnlineCbk. An empty vector is still
// sent, with no ids in it.
int OnlineManager::userRefuseFriendRequest(const std::vector<int>& roleIds) {
    cli_user_deal_friend_reqeust_in request;
    request.decision = FriendDecision::Refuse;
    for (const int roleId : roleIds) {
        request.requester_ids.push_back(static_cast<uint32_t>(roleId));
    }
    return send(cmd::DEAL_FRIEND_REQUEST, &request);
}

int OnlineManager::userDelFriendToOnline(int roleId) {
    cli_user_del_friend_in request;
    request.friend_id = static_cast<uint32_t>(roleId);
    return send(cmd::DEL_FRIEND, &request);
}

// Uses the message type of userAddFriendToOnline; only the command makes it a search instead of a
// friend request.
int OnlineManager::userFindUserFromNickToOnline(std::string_view nick) {
    cli_user_add_friend_in request;
    request.nick = engine::utf8::cutToBytes(nick, kNickKept);
    return send(cmd::FIND_USER_FROM_NICK, &request);
}

int OnlineManager::userReceiveMail(uint32_t box) {
    cli_user_mail_in request;
    request.box = box;
    return send(cmd::RECEIVE_MAIL, &request);
}

// The operation is cast to MailOperation unchecked. The local mailbox stays as it is when this is
// sent.
int OnlineManager::userUpdateMail(uint32_t mailId, uint32_t operation) {
    cli_user_update_mail_in request;
    request.mail_id = mailId;
    request.operation = static_cast<MailOperation>(operation);
    return send(cmd::UPDATE_MAIL, &request);
}

// The note is posted whatever readReply returns, as with the rankings below, so a listener waiting
// for an answer hears of each reply.
void OnlineManager::userGetOtherUserCbk(byte_array_t& reader) {
    cli_user_get_other_user_out reply;
    readReply(reader, reply, false);
    postReply(note::GET_OTHER_USER_NOTE, reply);
}

void OnlineManager::userGetRankInfoCbk(byte_array_t& reader) {
    cli_user_rank_info_out reply;
    readReply(reader, reply, false);
    postReply(note::GET_USER_RANK_NOTE, reply);
}

// Posts only when the reply was read successfully. The list travels with the note and is not
// stored in the player's data here.
void OnlineManager::userGetFriendListToOnlineCbk(byte_array_t& reader) {
    cli_user_get_friend_list_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::GET_FRIEND_LIST_NOTE, reply);
    }
}

// The body is not read: the note tells listeners that an answer came, without any details. The
// handlers for answering a request and deleting a friend work the same way, and none of them asks
// for the friend list again.
void OnlineManager::userAddFriendToOnlineCbk([[maybe_unused]] byte_array_t& reader) {
    post(note::ADD_FRIEND_NOTE);
}

void OnlineManager::userDealFriendRequestToOnlineCbk([[maybe_unused]] byte_array_t& reader) {
    post(note::DEAL_FRIEND_REQUEST_NOTE);
}

void OnlineManager::userDelFriendToOnlineCbk([[maybe_unused]] byte_array_t& reader) {
    post(note::DEL_FRIEND_NOTE);
}

// The player found is handed on in the note alone; a reply that fails to read posts nothing.
void OnlineManager::userFindUserFromNickToOnlineCbk(byte_array_t& reader) {
    cli_user_find_user_from_nick_out reply;
    if (readReply(reader, reply, true)) {
        postReply(note::FIND_USER_FROM_NICK_NOTE, reply);
    }
}

void OnlineManager::userReceiveMailCbk(byte_array_t& reader) {
    cli_user_mail_out reply;
    readReply(reader, reply, false);
    // The list replaces the mailbox: what the server no longer sends is gone.
    std::map<int, mail_info_t>& mails = UserData::sharedInstance()->mails;
    mails.clear();
    for (const mail_info_t& mail : reply.mails) {
        // Keyed by mail id, so the map runs in ascending id order, whatever the order in the
        // reply. If an id came twice, the later entry would win; an empty reply leaves an empty
        // mailbox.
        mails[static_cast<int>(mail.mail_id)] = mail;
    }
    // Posted after the map is filled, so listeners can use either the reply or the stored mailbox.
    postReply(note::USER_RECEIVE_MAIL, reply);
}

// Leaves the stored mails untouched; they change when the next userReceiveMail reply rebuilds the
// map.
void OnlineManager::userUpdateMailCbk([[maybe_unused]] byte_array_t& reader) {
    post(note::USER_UPDATE_MAIL);
}
