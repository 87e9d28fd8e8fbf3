#include "Community/Friend/FriendBase.h"
#include "Community/Friend/PnlFriendApply.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/NotificationCenter.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "tests/support/Screen.h"
#include "tests/town/TownFixture.h"

#include <string>

namespace {

/// The connection, keeping what the friend window writes to it.
class FriendLine : public OnlineTransport {
public:
    bool isOnlineConnected() const override { return true; }
    int sendDataToOnline(int, uint16_t cmd, const Cmessage* message, uint32_t) override {
        commands.push_back(cmd);
        if (const auto* line = dynamic_cast<const cli_user_chat_in*>(message)) {
            lines.push_back(*line);
        }
        if (const auto* name = dynamic_cast<const cli_user_add_friend_in*>(message)) {
            names.push_back(name->nick.str());
        }
        if (const auto* deal = dynamic_cast<const cli_user_deal_friend_reqeust_in*>(message)) {
            deals.push_back(*deal);
        }
        return 1;
    }
    void disConnectOnline() override {}

    size_t count(uint16_t cmd) const { return static_cast<size_t>(std::count(commands.begin(), commands.end(), cmd)); }

    std::vector<uint16_t> commands;
    std::vector<cli_user_chat_in> lines;
    std::vector<std::string> names;
    std::vector<cli_user_deal_friend_reqeust_in> deals;
};

constexpr uint32_t kFriendId = 600001;
constexpr uint32_t kRequestStatus = 2;
constexpr uint32_t kFriendStatus = 1;

friend_info_t entry(uint32_t status, uint32_t id, const std::string& name, std::vector<std::string> kept = {}) {
    friend_info_t info;
    info.status = status;
    info.user_id = id;
    info.role_type = 2;
    info.name = name;
    info.level = 12;
    for (size_t i = 0; i < kept.size(); ++i) {
        offline_msg_t line;
        line.time = static_cast<uint32_t>(1700000000 + i);
        line.text = kept[i];
        info.offline_messages.push_back(line);
    }
    return info;
}

class FriendWindow : public TownTest {
protected:
    FriendWindow() {
        OnlineManager::sharedManager()->setTransport(&m_line);
        UserData* user = UserData::sharedInstance();
        user->friendHistory.clear();
        user->unreadFriendMessages.clear();
        m_stage.scene->addChild(KvTopLayer::getInstance(), 128);
    }
    ~FriendWindow() override {
        UserData::sharedInstance()->friendHistory.clear();
        OnlineManager::purgeManager();
    }

    FriendBase* open() {
        FriendBase* window = FriendBase::open(m_town);
        EXPECT_NE(window, nullptr);
        if (window) {
            m_town->addChild(window, 129);
        }
        screen::frames(1);
        return window;
    }

    /// The friend-list reply, as the reply handler posts it.
    static void listArrives(std::vector<friend_info_t> friends) {
        cli_user_get_friend_list_out reply;
        for (friend_info_t& info : friends) {
            reply.friends.push_back(std::move(info));
        }
        engine::postNotification(note::GET_FRIEND_LIST_NOTE, NotificeObject::create(&reply));
        screen::frames(1);
    }

    FriendLine m_line;
};

} // namespace

TEST_F(FriendWindow, AFriendsRowOpensTheirConversationAndLinesGoToHimWithoutSpeakingLimits) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(m_line.count(cmd::GET_FRIEND_LIST), 1u);
    listArrives({entry(kFriendStatus, kFriendId, "乙")});
    EXPECT_FALSE(screen::named("Input")) << "the send bar waits for a conversation";
    ASSERT_TRUE(screen::tapText("乙"));
    screen::seconds(1);
    ASSERT_TRUE(screen::named("Input"));
    for (int i = 0; i < 10; ++i) {
        screen::tapNamed("Input");
        screen::type("第" + std::to_string(i) + "句");
        screen::tapNamed("BtnSend");
    }
    ASSERT_EQ(m_line.lines.size(), 10u);
    EXPECT_EQ(m_line.lines[9].channel, ChatChannel::Friend);
    EXPECT_EQ(m_line.lines[9].target_id, kFriendId);
    EXPECT_EQ(m_line.lines[9].text.str(), "第9句");
}

TEST_F(FriendWindow, ARequestIsAnsweredInItsDialogWhichGoesWhenNoRequestIsLeft) {
    ASSERT_NE(open(), nullptr);
    listArrives({entry(kRequestStatus, kFriendId, "乙"), entry(kRequestStatus, kFriendId + 1, "丙")});
    ASSERT_TRUE(screen::shows("好友申请"));
    EXPECT_TRUE(screen::shows("武道"));
    ASSERT_TRUE(screen::tapNamed("BtnAccept"));
    ASSERT_EQ(m_line.deals.size(), 1u);
    EXPECT_EQ(m_line.deals[0].decision, FriendDecision::Accept);
    EXPECT_EQ(m_line.deals[0].requester_ids, std::vector<uint32_t>{kFriendId});

    engine::postNotification(note::DEAL_FRIEND_REQUEST_NOTE);
    EXPECT_TRUE(screen::shows("操作成功!", KvTopLayer::getInstance()));
    EXPECT_EQ(m_line.count(cmd::GET_FRIEND_LIST), 2u);
    listArrives({entry(kFriendStatus, kFriendId, "乙"), entry(kRequestStatus, kFriendId + 1, "丙")});
    ASSERT_TRUE(screen::shows("好友申请"));
    EXPECT_FALSE(screen::shows("乙", screen::first<PnlFriendApply>()));

    listArrives({entry(kFriendStatus, kFriendId, "乙")});
    EXPECT_FALSE(screen::shows("好友申请"));
    // The window is the player's again.
    ASSERT_TRUE(screen::tapText("乙"));
    screen::seconds(1);
    EXPECT_TRUE(screen::named("Input"));
}
