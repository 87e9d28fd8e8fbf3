/*
 * Plays the chat window as a player does, by tapping and typing, and judges it by the messages a
 * recording transport received and the text on the screen. Lines from others come the opposite
 * way: a test files them in the UserData history, then posts the notification that makes the
 * window read it. The histories are shared between tests, so the fixture empties them before and
 * after each one.
 */
#include "Community/Chat/PnlChatLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/NotificationCenter.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/support/Screen.h"
#include "tests/town/TownFixture.h"

#include <string>

namespace {

/// The connection, keeping the chat lines written to it.
class ChatLine : public OnlineTransport {
public:
    bool isOnlineConnected() const override { return true; }
    int sendDataToOnline(int, uint16_t cmd, const Cmessage* message, uint32_t) override {
        // The number of each command is kept, but only chat lines are kept in full. They are
        // copied, so a test can read them after the call has ended.
        commands.push_back(cmd);
        if (const auto* line = dynamic_cast<const cli_user_chat_in*>(message)) {
            lines.push_back(*line);
        }
        return 1;
    }
    void disConnectOnline() override {}

    std::vector<uint16_t> commands;
    std::vector<cli_user_chat_in> lines;
};

constexpr int32_t kOtherId = 600001;
constexpr int32_t kThirdId = 600002;

class ChatPanel : public TownTest {
protected:
    ChatPanel() {
        OnlineManager::sharedManager()->setTransport(&m_line);
        UserData* user = UserData::sharedInstance();
        user->worldHistory.clear();
        user->talkHistory.clear();
        // A count left over from before would make the window open on the talk tab instead of the
        // world tab.
        user->getUserDataEx()->unreadTalks = 0;
        // Toasts appear in the overlay, so it has to be in the scene for toasted() to find them.
        m_stage.scene->addChild(KvTopLayer::getInstance(), 128);
    }
    ~ChatPanel() override {
        UserData::sharedInstance()->worldHistory.clear();
        UserData::sharedInstance()->talkHistory.clear();
        // The manager was given the address of m_line. Purging it here, in the destructor body,
        // comes before the members are destroyed.
        OnlineManager::purgeManager();
    }

    PnlChatLayer* open() {
        PnlChatLayer* chat = PnlChatLayer::open(m_town);
        // A fatal ASSERT cannot be used in a function that returns a value, so this only records
        // the failure, and the tests assert on the returned pointer.
        EXPECT_NE(chat, nullptr);
        if (chat) {
            m_town->addChild(chat, 129);
        }
        screen::frames(1);
        return chat;
    }

    /// Writes into the box and taps send, as the player does.
    void say(const std::string& text) {
        screen::tapNamed("Input");
        screen::type(text);
        screen::tapNamed("BtnSend");
    }

    /// A line that arrived, as the reply handler files it.
    static void arrive(UserData::ChatHistory& history, int slot, int32_t senderId, const std::string& nick,
                       const std::string& text, std::string_view note) {
        messageBody line;
        line.sender_id = senderId;
        // Time grows with the slot, so the order of the slots and the order of the times agree for
        // lines filed this way.
        line.time = 1700000000 + slot;
        line.sender_name = nick;
        line.text = text;
        history[slot] = line;
        // Posted only after the line is stored, because the notification carries no text and the
        // window has to find the line in the history.
        engine::postNotification(note);
    }

    // Looks only inside the overlay, so the same words in the chat window do not count as a toast.
    static bool toasted(std::string_view text) { return screen::shows(text, KvTopLayer::getInstance()); }

    ChatLine m_line;
};

std::string repeated(const std::string& character, int count) {
    // Takes a string rather than a char, because a Chinese character fills several bytes in UTF-8.
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += character;
    }
    return text;
}

} // namespace

TEST_F(ChatPanel, ALineGoesOutWholeUpToFiftyCharactersAndCutBeyondBlanksOnlyNotAtAll) {
    ASSERT_NE(open(), nullptr);
    say("   ");
    EXPECT_TRUE(toasted("发送内容不能为空！"));
    EXPECT_TRUE(m_line.lines.empty());

    // With the blanks this is 53 characters. It goes out whole, which shows that the blanks at
    // both ends are dropped before the length is judged.
    say("  " + repeated("侠", 50) + " ");
    // Fifty-one characters: the first fifty are kept, the "!" is dropped and "..." is added.
    say(repeated("侠", 49) + "客!");
    ASSERT_EQ(m_line.lines.size(), 2u);
    EXPECT_EQ(m_line.lines[0].channel, ChatChannel::World);
    EXPECT_EQ(m_line.lines[0].text.str(), repeated("侠", 50));
    EXPECT_EQ(m_line.lines[1].text.str(), repeated("侠", 49) + "客...");
    // The box is emptied once a line has gone.
    EXPECT_TRUE(screen::shows("请输入内容"));
}

TEST_F(ChatPanel, OtherPlayersNamesAndLinesAreShownAsTheyCame) {
    ASSERT_NE(open(), nullptr);
    // The percent signs would be eaten or replaced if the name or the text were ever used as a
    // format string.
    arrive(UserData::sharedInstance()->worldHistory, 0, kOtherId, "%s%n", "50%的人%d%x", note::GLOBAL_MESSAGE_UPDATE);
    screen::frames(1);
    EXPECT_TRUE(screen::shows("[%s%n]"));
    EXPECT_TRUE(screen::shows(":50%的人%d%x"));
}

TEST_F(ChatPanel, TheTalkTabPicksTheOldestWriterOnlyWhileNobodyIsChosen) {
    ASSERT_NE(open(), nullptr);
    screen::tapNamed("Friend");
    // Nobody has written and nobody is chosen, so the line is held back and a toast asks for a
    // friend.
    say("在吗");
    EXPECT_TRUE(toasted("请选择你要对话的好友！"));
    EXPECT_TRUE(m_line.lines.empty());

    UserData::ChatHistory& talk = UserData::sharedInstance()->talkHistory;
    arrive(talk, 0, kOtherId, "乙", "你好", note::FRIEND_MESSAGE_UPDATE);
    arrive(talk, 1, kThirdId, "丙", "我也在", note::FRIEND_MESSAGE_UPDATE);
    screen::frames(1);
    // The first writer was picked when nobody was chosen, and the second writer's line did not
    // replace him. Only the name label is searched, since both names also stand in the list.
    EXPECT_TRUE(screen::shows("乙", screen::named("LblFriendName")));

    // A name tapped on the talk tab chooses that player, and later lines do not take the choice away.
    ASSERT_TRUE(screen::tapText("[丙]"));
    arrive(talk, 2, kOtherId, "乙", "还在吗", note::FRIEND_MESSAGE_UPDATE);
    screen::frames(1);
    say("在");
    ASSERT_EQ(m_line.lines.size(), 1u);
    EXPECT_EQ(m_line.lines[0].channel, ChatChannel::Talk);
    EXPECT_EQ(m_line.lines[0].target_id, static_cast<uint32_t>(kThirdId));
}

TEST_F(ChatPanel, ANameOnTheWorldTabOffersHisCardAndLeavesOnlyTheLatestWhisperInTheBox) {
    ASSERT_NE(open(), nullptr);
    UserData::ChatHistory& world = UserData::sharedInstance()->worldHistory;
    arrive(world, 0, kOtherId, "乙", "有人组队吗", note::GLOBAL_MESSAGE_UPDATE);
    arrive(world, 1, kThirdId, "丙", "我来", note::GLOBAL_MESSAGE_UPDATE);
    screen::frames(1);

    ASSERT_TRUE(screen::tapText("[乙]"));
    ASSERT_TRUE(screen::shows("加为好友"));
    // Any touch past the card's buttons closes it.
    screen::tap(engine::Point{5, 5});
    EXPECT_FALSE(screen::shows("加为好友"));
    screen::tapNamed("Input");
    // Typed between the taps on the two names. The words must outlast the second tap while the
    // address in front of them changes to 丙.
    screen::type("一起走");
    ASSERT_TRUE(screen::tapText("[丙]"));
    ASSERT_TRUE(screen::tapText("加为好友"));
    // The card's button sends the friend request at once and closes the card.
    EXPECT_EQ(m_line.commands.back(), cmd::ADD_FRIEND);
    EXPECT_FALSE(screen::shows("加为好友"));

    screen::tapNamed("BtnSend");
    ASSERT_EQ(m_line.lines.size(), 1u);
    // A whisper begun from the world tab is still a world line: the address is only part of its
    // text.
    EXPECT_EQ(m_line.lines[0].channel, ChatChannel::World);
    EXPECT_EQ(m_line.lines[0].text.str(), "对丙说:一起走");
}

TEST_F(ChatPanel, ItOpensOnTheTalkTabWhileTalkIsUnreadAndClosingClearsEveryChatCount) {
    UserDataEx* counts = UserData::sharedInstance()->getUserDataEx();
    // This count decides which tab opens. The two friend counts are set to show that closing the
    // window clears them as well.
    counts->unreadTalks = 1;
    counts->unreadFriendMessages = 2;
    counts->friendNotices = 1;
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(screen::shows("私聊对象："));
    EXPECT_FALSE(screen::shows("世界频道：本区所有侠客都能看到"));
    screen::tapNamed("BtnClose1");
    EXPECT_EQ(counts->unreadTalks, 0u);
    EXPECT_EQ(counts->unreadFriendMessages, 0u);
    EXPECT_EQ(counts->friendNotices, 0u);
}

TEST_F(ChatPanel, LinesOfOneSecondStandInTheOrderTheyCameTheNewestLowest) {
    ASSERT_NE(open(), nullptr);
    UserData::ChatHistory& world = UserData::sharedInstance()->worldHistory;
    for (const auto& [slot, text] : {std::pair{0, "先"}, {1, "后"}}) {
        messageBody line;
        line.sender_id = kOtherId;
        // Both lines carry the same second, so the time cannot order them and only the slot is
        // left to do it.
        line.time = 1700000000;
        line.sender_name = "乙";
        line.text = text;
        world[slot] = line;
    }
    // One notification for both lines, so the window meets them together and has to sort them
    // itself.
    engine::postNotification(note::GLOBAL_MESSAGE_UPDATE);
    screen::frames(1);
    const engine::Node* first = screen::showing(":先");
    const engine::Node* last = screen::showing(":后");
    ASSERT_TRUE(first && last);
    // World y grows upwards, so the older line, standing higher, has the larger y.
    EXPECT_GT(engine::search::worldBoxOf(*first).origin.y, engine::search::worldBoxOf(*last).origin.y);
}
