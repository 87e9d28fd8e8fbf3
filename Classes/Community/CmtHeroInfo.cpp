#include "Community/CmtHeroInfo.h"

#include "Community/Chat/ChatManager.h"
#include "Community/CmtMap.h"
#include "Community/CommunityLayer.h"
#include "Community/Friend/FriendInfoLayer.h"
#include "Controlls/KvTopLayer.h"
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

void CmtHeroInfo::bind(engine::Bindings& scene) {
    scene.member("m_addFriend", m_addFriend);
    scene.member("m_lookFriend", m_lookFriend);
    scene.member("m_chat", m_chat);
    scene.member("m_close", m_close);
    scene.member("m_talk", m_talk);
    scene.member("m_titleName", m_titleName);
    scene.callback("onFriendClick", &CmtHeroInfo::onFriendClick);
    scene.callback("onLookClick", &CmtHeroInfo::onLookClick);
    scene.callback("onChatClick", &CmtHeroInfo::onChatClick);
    scene.callback("onClose", &CmtHeroInfo::onClose);
    scene.callback("onTalkClick", &CmtHeroInfo::onTalkClick);
}

TouchLayer* CmtHeroInfo::loadLayer() {
    setPrority(kPopupPriority);
    for (engine::Button* button : {m_close.get(), m_chat.get(), m_addFriend.get(), m_lookFriend.get()}) {
        if (button) {
            button->setTouchPriority(kButtonPriority);
        }
    }
    return this;
}

void CmtHeroInfo::setTitle(const std::string& nick) {
    if (m_titleName) {
        m_titleName->setString(nick);
    }
}

void CmtHeroInfo::onTalkClick([[maybe_unused]] engine::Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kChatTag, kSubLayerNewRoot);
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
    if (FriendInfoLayer* details = FriendInfoLayer::open()) {
        KvTopLayer::getInstance()->addChild(details);
    }
    OnlineManager::sharedManager()->userGetOtherUser(m_userId);
}

void CmtHeroInfo::onClose([[maybe_unused]] engine::Node* sender) {
    removeFromParentAndCleanup(true);
}

void CmtHeroInfo::onAddFriend([[maybe_unused]] engine::Object* note) {
    KvTopLayer::getInstance()->ShowTip("已成功向好友发送邀请！");
}

void CmtHeroInfo::resetFriendPause() {
    g_lastFriendRequest = -std::numeric_limits<double>::infinity();
}
