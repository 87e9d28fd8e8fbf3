/*
 * Prepares typed chat text for sending and resets the unread counts; outgoing returns no text when
 * the line must not go out, and has then already shown the tip.
 */
#include "Community/Chat/ChatLines.h"

#include "Community/CommunityLayer.h"
#include "Controlls/KvTopLayer.h"
#include "GameManager.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "Util/CommonUtility.h"
#include "Util/DirtyWordManager.h"

namespace chat_lines {

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // A text of spaces alone ends here, as substr would throw on npos.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<std::string> outgoing(const std::string& typed) {
    std::string text = trimmed(typed);
    // The cut comes before the word check, so a sensitive word wholly past character 50 does not
    // stop the line.
    if (CommonUtility::getUTF8Length(text.c_str()) > kMessageCharacters) {
        text = CommonUtility::getStringByLength(text, kMessageCharacters);
    }
    if (DirtyWordManager::sharedManager()->isDirtyWord(text.c_str())) {
        KvTopLayer::getInstance()->ShowTip("待发送消息中含有敏感词语，发送失败！");
        return std::nullopt;
    }
    return text;
}

void clearUnread() {
    if (CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer()) {
        town->resetChatNum();
        return;
    }
    UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    extra->unreadFriendMessages = 0;
    extra->friendNotices = 0;
    extra->unreadTalks = 0;
}

} // namespace chat_lines
