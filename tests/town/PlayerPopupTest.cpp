/*
 * Opens the popup that shows another player, taps its buttons by name and reads the outcome from
 * what the game sent or showed. The transport writes each command into a list, so a test compares
 * commands instead of waiting for a server. Time comes from a clock the test moves by hand. The
 * popup hangs on the hub layer, while tips are looked for on the top layer, which the fixture adds
 * to the scene.
 */
#include "Community/CmtHeroInfo.h"
#include "Community/CmtMap.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/NotificationCenter.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Notifications.h"
#include "tests/support/CommandLine.h"
#include "tests/support/Screen.h"
#include "tests/town/TownFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

class PlayerPopup : public TownTest {
protected:
    PlayerPopup() {
        engine::Clock::install(&m_clock);
        OnlineManager::sharedManager()->setTransport(&m_line);
        // The pause between invitations is reset by a static call, so it is not tied to one popup;
        // left over from an earlier test it could refuse the first tap here.
        CmtHeroInfo::resetFriendPause();
        m_stage.scene->addChild(KvTopLayer::getInstance(), 128);
        m_popup = CmtHeroInfo::open();
        m_popup->setUser_id(7);
        m_popup->setName("甲");
        m_town->addChild(m_popup, CmtMap::kPlayerPopupZOrder, CmtMap::kPlayerPopupTag);
        Stage::frames(1);
    }
    ~PlayerPopup() override {
        // The manager and the clock were given addresses of members, so both are let go before
        // those members are destroyed.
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
    // The popup swallows what its buttons leave, so only a button asked before it answers a tap.
    ASSERT_TRUE(screen::tapNamed("m_lookFriend", m_popup));
    EXPECT_THAT(m_line.commands, testing::ElementsAre(cmd::GET_OTHER_USER));
    // The details open over everything; closing them gives the popup back.
    ASSERT_TRUE(screen::tapNamed("btnClose"));
    ASSERT_TRUE(screen::tapNamed("m_addFriend", m_popup));
    EXPECT_EQ(invitations(), 1u);
    // Closing takes the popup off its parent, which may hold the last reference, so it is retained
    // for the question that follows.
    engine::Retained<CmtHeroInfo> held(m_popup);
    ASSERT_TRUE(screen::tapNamed("m_close", m_popup));
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(PlayerPopup, AFriendInvitationWaitsTenSecondsAfterTheLastOneSent) {
    screen::tapNamed("m_addFriend", m_popup);
    EXPECT_EQ(invitations(), 1u);
    m_clock.advance(5);
    screen::tapNamed("m_addFriend", m_popup);
    EXPECT_EQ(invitations(), 1u);
    EXPECT_TRUE(screen::shows("请您休息一下!", KvTopLayer::getInstance()));
    // Ten seconds after the invitation that was sent, but only five after the refused tap. A
    // refusal that restarted the wait would leave the count at 1.
    m_clock.advance(5);
    screen::tapNamed("m_addFriend", m_popup);
    EXPECT_EQ(invitations(), 2u);
}

TEST_F(PlayerPopup, AnAcceptedInvitationIsToldWhoeverSentIt) {
    engine::postNotification(note::ADD_FRIEND_NOTE);
    EXPECT_TRUE(screen::shows("已成功向好友发送邀请！", KvTopLayer::getInstance()));
}

TEST_F(PlayerPopup, TheDuelButtonAsksTheMapsDuelAndCloseTakesThePopupAway) {
    ASSERT_NE(openTown(), nullptr);
    // The fixture opened the popup without a map, so the duel button gets one before it is tapped.
    m_popup->setMap(m_map);
    ASSERT_TRUE(screen::tapNamed("m_chat", m_popup));
    EXPECT_THAT(m_line.commands, testing::Contains(cmd::START_ARENA_BATTLE));
    ASSERT_TRUE(screen::tapNamed("m_close", m_popup));
    EXPECT_EQ(m_town->getChildByTag(CmtMap::kPlayerPopupTag), nullptr);
}
