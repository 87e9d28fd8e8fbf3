/*
 * Walks through the friend window: the list, a conversation, incoming requests and the search for
 * a player. Each test plays both ends: it taps and types for the player, checks what a recording
 * transport received, then posts the notification that a server reply would cause. The window asks
 * for the list as it opens but shows no friends until listArrives delivers one. Requests and
 * friends come in that same list, so a new list also decides whether the request dialog stays.
 */
#include "Community/Friend/FriendBase.h"
#include "Community/Friend/PnlFriendApply.h"
#include "Community/Friend/PnlFriendLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/NodeSearch.h"
#include "LogicManager.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "tests/support/Screen.h"
#include "tests/town/TownFixture.h"

#include <algorithm>
#include <string>

namespace {

/// The connection, keeping what the friend window writes to it.
class FriendLine : public OnlineTransport {
public:
    bool isOnlineConnected() const override { return true; }
    int sendDataToOnline(int, uint16_t cmd, const Cmessage* message, uint32_t) override {
        commands.push_back(cmd);
        // Three kinds of message are kept in full; others, such as the request for the list, are
        // known by their command number alone.
        if (const auto* line = dynamic_cast<const cli_user_chat_in*>(message)) {
            lines.push_back(*line);
        }
        // The search and the invitation from a found player's card both arrive as this type, so
        // names holds both in the order they were sent.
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
// Requests and friends are told apart only by this status in their list entry.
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
        // The kept lines are one second apart, so their order is clear from the times as well.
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
        // The manager still knows the address of m_line, so it is purged here, before the members
        // are destroyed.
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
            // The list was taken by value, so its entries can be moved out without changing
            // anything the caller holds.
            reply.friends.push_back(std::move(info));
        }
        engine::postNotification(note::GET_FRIEND_LIST_NOTE, NotificeObject::create(&reply));
        // The frame lets the rebuilt list be drawn before a test looks at the screen.
        screen::frames(1);
    }

    FriendLine m_line;
};

} // namespace

TEST_F(FriendWindow, AFriendsRowOpensTheirConversationAndLinesGoToHimWithoutSpeakingLimits) {
    ASSERT_NE(open(), nullptr);
    // Opening the window sends exactly one request for the list.
    EXPECT_EQ(m_line.count(cmd::GET_FRIEND_LIST), 1u);
    listArrives({entry(kFriendStatus, kFriendId, "乙")});
    EXPECT_FALSE(screen::named("Input")) << "the send bar waits for a conversation";
    ASSERT_TRUE(screen::tapText("乙"));
    screen::seconds(1);
    ASSERT_TRUE(screen::named("Input"));
    // Ten lines in a row, twice the five that shut ChatManager's minute gate and without the pause
    // between lines. Each of them must go out, since talk with a friend is not held to those
    // limits.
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
    // Accepting answers only the request on view; the second player's id is not sent along.
    EXPECT_EQ(m_line.deals[0].requester_ids, std::vector<uint32_t>{kFriendId});

    engine::postNotification(note::DEAL_FRIEND_REQUEST_NOTE);
    EXPECT_TRUE(screen::shows("操作成功!", KvTopLayer::getInstance()));
    // The first list request came from opening the window, and this second one from the answered
    // request.
    EXPECT_EQ(m_line.count(cmd::GET_FRIEND_LIST), 2u);
    listArrives({entry(kFriendStatus, kFriendId, "乙"), entry(kRequestStatus, kFriendId + 1, "丙")});
    ASSERT_TRUE(screen::shows("好友申请"));
    // Searched inside the dialog only, because 乙 now also stands in the friend list behind it.
    EXPECT_FALSE(screen::shows("乙", screen::first<PnlFriendApply>()));

    // With no request left in the list, the dialog closes by itself.
    listArrives({entry(kFriendStatus, kFriendId, "乙")});
    EXPECT_FALSE(screen::shows("好友申请"));
    // The window is the player's again.
    ASSERT_TRUE(screen::tapText("乙"));
    screen::seconds(1);
    EXPECT_TRUE(screen::named("Input"));
}

TEST_F(FriendWindow, FriendRowsFillFivePlacesAndAnArrowShowsOnlyWhileMoreRowsThanThatAreListed) {
    ASSERT_NE(open(), nullptr);
    const auto arrows = [] {
        int count = 0;
        engine::search::walkVisible(screen::runningScene(), [&count](engine::Node* node, int) {
            // The search looks through the node and what lies below it, so an ancestor would find
            // the arrow too. Comparing the result with the node itself counts each arrow once.
            count += screen::picturing("public/public_arrow.png", node) == node;
            // Returning true keeps the walk going into the rest of the tree.
            return true;
        });
        return count;
    };
    const auto friends = [](uint32_t count) {
        std::vector<friend_info_t> list;
        for (uint32_t i = 0; i < count; ++i) {
            // Ids and names count up from 0, so six friends run from 友0 to 友5.
            list.push_back(entry(kFriendStatus, kFriendId + i, "友" + std::to_string(i)));
        }
        return list;
    };
    listArrives({});
    EXPECT_EQ(screen::first<PnlFriendLayer>() != nullptr, true);
    int empty = 0;
    engine::search::walkVisible(screen::runningScene(), [&empty](engine::Node* node, int) {
        empty += screen::named("BtnAdd", node) == node;
        return true;
    });
    // Without friends, each of the five places offers its own add button.
    EXPECT_EQ(empty, 5);
    EXPECT_EQ(arrows(), 0);

    // Six rows are one more than the five places hold, so an arrow appears. A seventh row adds no
    // second arrow, and going back to five takes it away.
    listArrives(friends(6));
    EXPECT_EQ(arrows(), 1);
    const engine::Node* first = screen::showing("友0");
    const engine::Node* last = screen::showing("友5");
    ASSERT_TRUE(first && last);
    EXPECT_GT(engine::search::worldBoxOf(*first).origin.y, engine::search::worldBoxOf(*last).origin.y)
        << "the first friend on top";
    listArrives(friends(7));
    EXPECT_EQ(arrows(), 1);
    listArrives(friends(5));
    EXPECT_EQ(arrows(), 0);
}

TEST_F(FriendWindow, LinesKeptForThePlayerAreFiledOnceAndMarkTheirConversationUntilItIsDrawnAgain) {
    ASSERT_NE(open(), nullptr);
    // Three lines that waited for the player come inside his friend's list entry.
    listArrives({entry(kFriendStatus, kFriendId, "乙", {"一", "二", "三"})});
    UserData* user = UserData::sharedInstance();
    EXPECT_EQ(user->friendHistory.size(), 3u);
    // The counter is back at 0 because drawing the row has used it, while the mark itself stays on
    // the row.
    EXPECT_EQ(user->unreadFriendMessages[static_cast<int>(kFriendId)], 0) << "the row took the mark";
    // The row shows the last of the three lines.
    EXPECT_TRUE(screen::shows("三"));
    EXPECT_TRUE(screen::picturing("public/public_circle_tip.png"));

    // The same friend comes again with no kept lines. The history stays at three, and the redrawn
    // row has no mark.
    listArrives({entry(kFriendStatus, kFriendId, "乙")});
    EXPECT_EQ(user->friendHistory.size(), 3u);
    EXPECT_FALSE(screen::picturing("public/public_circle_tip.png"));
}

TEST_F(FriendWindow, TheSearchSendsTheNameAsTypedAndTheFoundPlayersCardAsksHim) {
    ASSERT_NE(open(), nullptr);
    listArrives({});
    ASSERT_TRUE(screen::tapText("添加好友"));
    // Blanks alone are refused with a toast and nothing is sent, which is why names holds a single
    // entry further down.
    screen::type("   ");
    screen::tapNamed("BtnSearch");
    EXPECT_TRUE(screen::shows("请输入你要查找好友的姓名！", KvTopLayer::getInstance()));
    ASSERT_TRUE(screen::tapText("添加好友"));
    // The three blanks of the refused try are still in the field, so the name goes out with four
    // blanks before it and one after it. Nothing is trimmed from a search.
    screen::type(" 乙 ");
    screen::tapNamed("BtnSearch");
    // The field keeps what was typed before.
    ASSERT_EQ(m_line.names, std::vector<std::string>{"    乙 "});

    // A reply left at its defaults, with no player filled in, is how "nobody found" arrives.
    cli_user_find_user_from_nick_out nobody;
    engine::postNotification(note::FIND_USER_FROM_NICK_NOTE, NotificeObject::create(&nobody));
    EXPECT_TRUE(screen::shows("未找到该玩家！", KvTopLayer::getInstance()));

    cli_user_find_user_from_nick_out found;
    found.user_id = kFriendId;
    found.role_kind = 3;
    found.nick = "乙";
    found.level = 9;
    engine::postNotification(note::FIND_USER_FROM_NICK_NOTE, NotificeObject::create(&found));
    screen::frames(1);
    ASSERT_TRUE(screen::shows("LV9"));
    ASSERT_TRUE(screen::tapText("加为好友"));
    // The card invites by the name in the reply, not by the text in the field, so the blanks are
    // gone.
    EXPECT_EQ(m_line.names.back(), "乙");
    // The card closes only on this answer, and the toast then confirms the invitation.
    engine::postNotification(note::ADD_FRIEND_NOTE);
    screen::frames(1);
    EXPECT_FALSE(screen::shows("LV9"));
    EXPECT_TRUE(screen::shows("已成功向好友发送邀请！", KvTopLayer::getInstance()));
}

TEST_F(FriendWindow, ClosingTheRequestsRefusesThemAllAtOnceAndTheDialogWaitsForTheAnswer) {
    ASSERT_NE(open(), nullptr);
    listArrives({entry(kRequestStatus, kFriendId, "乙"), entry(kRequestStatus, kFriendId + 1, "丙"),
                 entry(kRequestStatus, kFriendId + 2, "丁")});
    auto* dialog = screen::first<PnlFriendApply>();
    ASSERT_NE(dialog, nullptr);
    // Looked up inside the dialog, so that a button of the same name elsewhere in the window is
    // not taken instead.
    ASSERT_TRUE(screen::tapNamed("BtnClose", dialog));
    ASSERT_EQ(m_line.deals.size(), 1u);
    EXPECT_EQ(m_line.deals[0].decision, FriendDecision::Refuse);
    // One message refuses the three requests together instead of sending one for each.
    EXPECT_EQ(m_line.deals[0].requester_ids.size(), 3u);
    // Sending the refusal does not close the dialog; it stays until the answer comes.
    EXPECT_TRUE(screen::shows("好友申请"));
    engine::postNotification(note::DEAL_FRIEND_REQUEST_NOTE);
    screen::frames(1);
    EXPECT_FALSE(screen::shows("好友申请"));
    EXPECT_EQ(m_line.count(cmd::GET_FRIEND_LIST), 1u) << "the close asks for no list";
}

TEST_F(FriendWindow, TheRequestsGoAtOnceWhenTheSessionStopsSoThatItsBoxesCanBeAnswered) {
    ASSERT_NE(open(), nullptr);
    listArrives({entry(kRequestStatus, kFriendId, "乙")});
    ASSERT_TRUE(screen::shows("好友申请"));
    LogicManager* logic = LogicManager::shareLogicManager();
    // A reason other than 0 marks the session as stopped. The dialog is given a second to notice
    // and leave, with no answer from the player.
    logic->setNetStopReason(1);
    screen::seconds(1);
    EXPECT_FALSE(screen::shows("好友申请"));
    // LogicManager is shared, so the reason is put back and the manager purged before the next
    // test can meet a stopped session.
    logic->setNetStopReason(0);
    LogicManager::purgeLogicManager();
}
