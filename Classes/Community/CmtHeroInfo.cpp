/*
 * Handles the buttons of the popup for one town player: private chat, a friend request, a look at
 * his details, and closing. The handlers work on the stored user id and nick, so these must be set
 * before a button is pressed. The friend request is the only one held back by a pause, and its
 * success tip waits for ADD_FRIEND_NOTE instead of showing at the press.
 */
#include "Community/CmtHeroInfo.h"

#include "Community/Chat/ChatManager.h"
#include "Community/Chat/PnlChatLayer.h"
#include "Community/CmtMap.h"
#include "Community/CommunityLayer.h"
#include "Community/Friend/FriendInfoLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Clock.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"

#include <limits>

namespace {

constexpr unsigned kChatTag = 301;
/// When the last friend request went out; the pause counts from it for every popup of the run.
double g_lastFriendRequest = -std::numeric_limits<double>::infinity();

} // namespace

CmtHeroInfo::CmtHeroInfo() {
    observe(note::ADD_FRIEND_NOTE, &CmtHeroInfo::onAddFriend);
}

TouchLayer* CmtHeroInfo::loadLayer() {
    setPrority(priority::kPlayerPopup);
    return this;
}

void CmtHeroInfo::setTitle(const std::string& nick) {
    m_titleName->setString(nick);
}

void CmtHeroInfo::onTalkClick([[maybe_unused]] engine::Node* sender) {
    // The cast gives null when no layer opens or it is not the chat, and the talk is then skipped.
    if (auto* chat = dynamic_cast<PnlChatLayer*>(
            GameManager::sharedInstance()->showLayerWithMenuType(kChatTag, kSubLayerNewRoot))) {
        chat->talkTo(static_cast<int>(m_userId), m_nick);
    }
}

void CmtHeroInfo::onChatClick([[maybe_unused]] engine::Node* sender) {
    if (CmtMap* map = m_map.get()) {
        map->test(static_cast<int>(m_userId));
    }
}

void CmtHeroInfo::onFriendClick([[maybe_unused]] engine::Node* sender) {
    CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer();
    auto* limits = town ? town->getChildByTag<ChatManager>(CommunityLayer::kChatManagerTag) : nullptr;
    bool allowed = false;
    if (limits) {
        // The flag is read before the pause's first tick, so the first invitation goes at once.
        allowed = limits->getCanAddFriend();
        limits->startAddFriendTimer();
    } else {
        // Without the town's limits the pause is kept here, counted from the last invitation sent.
        const double now = engine::Clock::current().seconds();
        // The stored time starts at minus infinity, so the first difference is infinite and passes
        // any finite pause. A refused press leaves the time alone, so pressing again does not
        // lengthen the wait.
        allowed = now - g_lastFriendRequest >= kFriendPause;
        if (allowed) {
            g_lastFriendRequest = now;
        }
    }
    if (!allowed) {
        KvTopLayer::getInstance()->ShowTip("请您休息一下!");
        return;
    }
    OnlineManager::sharedManager()->userAddFriendToOnline(m_nick);
}

void CmtHeroInfo::onLookClick([[maybe_unused]] engine::Node* sender) {
    FriendInfoLayer::showPlayer(static_cast<int>(m_userId));
}

void CmtHeroInfo::onClose([[maybe_unused]] engine::Node* sender) {
    removeFromParentAndCleanup(true);
}

void CmtHeroInfo::onAddFriend([[maybe_unused]] engine::Object* note) {
    KvTopLayer::getInstance()->ShowTip("已成功向好友发送邀请！");
}

// Affects only the pause kept in this process; the limits held by ChatManager are not touched.
void CmtHeroInfo::resetFriendPause() {
    g_lastFriendRequest = -std::numeric_limits<double>::infinity();
}
