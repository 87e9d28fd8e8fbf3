/*
 * Tests the panel that asks the server for items and currency, beginning with how a menu tag is
 * decoded into a kind and an amount. A tapped entry sends its request through the transport and
 * leaves it remembered in the panel. The reply is a notification without content, so the panel
 * applies what it remembered to UserData; a test therefore has to tap before it posts the reply.
 * The transport can be told to fail, which shows what survives a send that did not go out.
 */
#include "Community/CheatLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/NotificationCenter.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "tests/controlls/Touches.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

constexpr int kCheatTag = 302;

/// The connection, as the commands and debug grants written to it.
class GrantLine : public OnlineTransport {
public:
    bool isOnlineConnected() const override { return true; }
    int sendDataToOnline(int, uint16_t cmd, const Cmessage* message, uint32_t) override {
        commands.push_back(cmd);
        // Other commands, such as the request for the bag, leave only their number in the list
        // above.
        if (const auto* grant = dynamic_cast<const cli_user_cheat_item_in*>(message)) {
            grants.push_back({grant->item_id, grant->count});
        }
        // While no result is set the send answers 1, which the panel takes as sent; a test sets 0
        // to make it fail.
        return result.value_or(1);
    }
    void disConnectOnline() override {}

    std::vector<uint16_t> commands;
    std::vector<CheatLayer::Request> grants;
    std::optional<int> result;
};

class Cheats : public testing::Test {
protected:
    Cheats() {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        Global::_ui_width = 960;
        Global::_ui_heigth = 640;
        OnlineManager::sharedManager()->setTransport(&m_line);
        m_stage.scene->addChild(KvTopLayer::getInstance(), 128);
        m_panel = CheatLayer::create();
        m_panel->setTag(kCheatTag);
        m_stage.scene->addChild(m_panel);
        Stage::frames(1);
    }
    ~Cheats() override {
        // The nodes leave the scene first, then the manager is purged while m_line still exists,
        // and the pool is drained last.
        m_stage.scene->removeAllChildren();
        OnlineManager::purgeManager();
        engine::drainAutoreleasePool();
    }

    /// Taps the entry with the tag, where the player sees it.
    void tapEntry(int tag) const {
        engine::Node* entry = m_panel->getMenu()->getChildByTag(tag);
        // A failed ASSERT leaves only this helper, not the test that called it, so the tag is
        // printed to show which entry was missing.
        ASSERT_NE(entry, nullptr) << tag;
        screen::tap(entry);
    }

    CapturedLog m_log;
    GrantLine m_line;
    Stage m_stage;
    // Held here so that the panel can still be asked for its parent after it has closed itself.
    engine::Retained<CheatLayer> m_panel;
};

} // namespace

TEST(CheatTags, EachEntryAsksForTheAmountItsLabelNames) {
    using Request = CheatLayer::Request;
    struct Case {
        int tag;
        Request request;
    };
    // In the long item tags the last two digits follow the id: 3000210 splits into 30002 and 10.
    // An ending of 00 gives 500, as in 1001300, yet 1002000 gives 5, and 10020001 and 10020002
    // belong to kind 1. A change to the decoding has to keep these exceptions.
    for (const Case& entry : {Case{1, {0, 50000}},
                              Case{2, {0, -500}},
                              Case{11, {1, 500}},
                              Case{12, {1, -500}},
                              Case{10020001, {1, 50000}},
                              Case{10020002, {1, 5000}},
                              Case{81, {8, 50000}},
                              Case{82, {8, -500}},
                              Case{21, {2, 50000}},
                              Case{22, {2, -500}},
                              Case{31, {3, 50000}},
                              Case{41, {4, 50000}},
                              Case{51, {5, 50000}},
                              Case{10000300, {100003, 500}},
                              Case{10000700, {100007, 500}},
                              Case{1001300, {10013, 500}},
                              Case{1002000, {10020, 5}},
                              Case{1000105, {10001, 5}},
                              Case{3000210, {30002, 10}},
                              Case{4000101, {40001, 1}}}) {
        EXPECT_EQ(CheatLayer::decode(entry.tag), entry.request) << entry.tag;
    }
}

TEST_F(Cheats, TheEntriesAndTheCloseAnswerTouchesOverThePanelThatSwallowsThem) {
    tapEntry(1);
    tapEntry(2);
    EXPECT_THAT(m_line.commands, testing::ElementsAre(cmd::DEVELOPER_GRANT, cmd::DEVELOPER_GRANT));
    ASSERT_EQ(m_line.grants.size(), 2u);
    EXPECT_EQ(m_line.grants[0], (CheatLayer::Request{0, 50000}));
    EXPECT_EQ(m_line.grants[1], (CheatLayer::Request{0, -500}));

    // Nothing below the panel hears a touch that the panel's empty part took.
    screen::tap({700, 300});
    EXPECT_EQ(m_line.commands.size(), 2u);

    // The close button is reached 40 points in from the right and upper edges, at (920, 600) on
    // this screen.
    screen::tap({Global::_ui_width - 40, Global::_ui_heigth - 40});
    Stage::frames(1);
    EXPECT_EQ(m_panel->getParent(), nullptr);
}

TEST_F(Cheats, AGrantIsAppliedByTheRememberedRequest) {
    UserData* user = UserData::sharedInstance();
    user->setyxb(100);
    tapEntry(1);
    engine::postNotification(note::CHEAT_ITEM_NOTE);
    // The 100 already there plus the 50000 that tag 1 asks for.
    EXPECT_EQ(user->getyxb(), 50100u);
    // The reply uses the request up: what is pending equals an empty request again.
    EXPECT_EQ(m_panel->pending(), (CheatLayer::Request{}));

    // Energy at 200 is not raised here; the server's own count arrives with the attributes.
    user->setEnery(200);
    tapEntry(51);
    engine::postNotification(note::CHEAT_ITEM_NOTE);
    EXPECT_EQ(user->getEnery(), 200u);

    // Recharge gold is the server's to apply: the panel only asks for the bag again.
    m_line.commands.clear();
    tapEntry(81);
    engine::postNotification(note::CHEAT_ITEM_NOTE);
    EXPECT_THAT(m_line.commands, testing::ElementsAre(cmd::DEVELOPER_GRANT, cmd::GET_PACKAGE));
}

TEST_F(Cheats, AFailedSendStillRemembersTheRequestForTheReply) {
    // The transport now reports failure for each send in this test.
    m_line.result = 0;
    UserData* user = UserData::sharedInstance();
    user->setGold(10);
    tapEntry(21);
    EXPECT_TRUE(showsText(KvTopLayer::getInstance(), "发送失败"));
    // The failure is told to the player, but the request is not dropped.
    EXPECT_EQ(m_panel->pending(), (CheatLayer::Request{2, 50000}));
    engine::postNotification(note::CHEAT_ITEM_NOTE);
    // A reply that comes after all is still applied, adding 50000 to the 10 the player had.
    EXPECT_EQ(user->getGold(), 50010u);
}
