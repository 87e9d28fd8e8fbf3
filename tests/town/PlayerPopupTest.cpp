#include "Community/CmtHeroInfo.h"
#include "Community/CmtMap.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/NotificationCenter.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Notifications.h"
#include "tests/controlls/Touches.h"
#include "tests/support/CommandLine.h"
#include "tests/town/TownFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

class PlayerPopup : public TownTest {
protected:
    PlayerPopup() {
        engine::Clock::install(&m_clock);
        OnlineManager::sharedManager()->setTransport(&m_line);
        CmtHeroInfo::resetFriendPause();
        m_stage.scene->addChild(KvTopLayer::getInstance(), 128);
        m_popup = CmtHeroInfo::load("PnlCommunityResource/CmtHeroInfo.ccbi");
        m_popup->setUser_id(7);
        m_popup->setName("甲");
        m_town->addChild(m_popup, CmtMap::kPlayerPopupZOrder, CmtMap::kPlayerPopupTag);
        Stage::frames(1);
    }
    ~PlayerPopup() override {
        OnlineManager::purgeManager();
        engine::Clock::install(nullptr);
    }

    size_t invitations() const {
        return static_cast<size_t>(std::count(m_line.commands.begin(), m_line.commands.end(), cmd::ADD_FRIEND));
    }

    engine::SteppedClock m_clock{1700000000};
    CommandLine m_line;
    CmtHeroInfo* m_popup = nullptr;
};

} // namespace

TEST_F(PlayerPopup, TheButtonsTakeTouchesBeforeThePopupAndTheMap) {
    ASSERT_NE(m_popup, nullptr);
    EXPECT_EQ(m_popup->getPrority(), CmtHeroInfo::kPopupPriority);
    for (engine::Button* button :
         {m_popup->m_close.get(), m_popup->m_chat.get(), m_popup->m_addFriend.get(), m_popup->m_lookFriend.get()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTouchPriority(), CmtHeroInfo::kButtonPriority);
    }
}

TEST_F(PlayerPopup, AFriendInvitationWaitsTenSecondsAfterTheLastOneSent) {
    m_popup->onFriendClick(nullptr);
    EXPECT_EQ(invitations(), 1u);
    m_clock.advance(5);
    m_popup->onFriendClick(nullptr);
    EXPECT_EQ(invitations(), 1u);
    EXPECT_TRUE(showsText(KvTopLayer::getInstance(), "请您休息一下!"));
    m_clock.advance(5);
    m_popup->onFriendClick(nullptr);
    EXPECT_EQ(invitations(), 2u);
}

TEST_F(PlayerPopup, AnAcceptedInvitationIsToldWhoeverSentIt) {
    engine::postNotification(note::ADD_FRIEND_NOTE);
    EXPECT_TRUE(showsText(KvTopLayer::getInstance(), "已成功向好友发送邀请！"));
}

TEST_F(PlayerPopup, TheDuelButtonAsksTheMapsDuelAndCloseTakesThePopupAway) {
    ASSERT_NE(openTown(), nullptr);
    m_popup->setMap(m_map);
    m_popup->onChatClick(nullptr);
    EXPECT_THAT(m_line.commands, testing::Contains(cmd::START_ARENA_BATTLE));
    m_popup->onClose(nullptr);
    EXPECT_EQ(m_town->getChildByTag(CmtMap::kPlayerPopupTag), nullptr);
}
