/*
 * Runs several logged-in clients against one game server to check who receives a chat line and how
 * friendships are made. Chat lines and friend notices both arrive as 630 frames and are told apart
 * by their channel word, so a test has to read them in the order they were sent. A friendship goes
 * from a request by name, through a notice and a pending list entry, to an answer by role id. Once
 * accepted, a friend line written while the reader is away is kept for his next friend list.
 */
#include "tests/standin/StandInFixture.h"

#include <string>

namespace {

constexpr uint16_t kChat = 630;
constexpr uint16_t kFriendList = 670;
constexpr uint16_t kAddFriend = 671;
constexpr uint16_t kDealRequest = 672;
constexpr uint16_t kFindByName = 675;
constexpr uint32_t kWorld = 1;
constexpr uint32_t kFriendChannel = 2;
constexpr uint32_t kTalk = 6;
constexpr uint32_t kRequestNotice = 21;
constexpr uint32_t kAnsweredNotice = 22;

// A pushed line: sender, 32-byte nick, level, figure, time, VIP level, channel, target, counted text.
constexpr size_t kNickAt = 4;
// The sender takes 4 bytes and the nick 32, then level, figure, time and VIP level take 4 each: 4
// + 32 + 16 = 52.
constexpr size_t kChannelAt = 52;
constexpr size_t kTargetAt = 56;
constexpr size_t kTextAt = 60;
// A friend-list entry: status, id, profession, 32-byte name, level, a word, the count of kept lines, then each line
// as its time and 255 bytes.
constexpr size_t kEntryBytes = 56;
// A 4-byte time and a text field of fixed size: 4 + 255 = 259.
constexpr size_t kKeptLineBytes = 259;

// The length counts bytes, not characters, and no terminator follows the text. In UTF-8 the three
// Chinese characters of "大家好%s%n" take 9 bytes, so its length is 13.
std::vector<uint8_t> chatLine(uint32_t channel, uint32_t target, const std::string& text) {
    std::vector<uint8_t> body;
    putWord(body, channel);
    putWord(body, target);
    putWord(body, static_cast<uint32_t>(text.size()));
    body.insert(body.end(), text.begin(), text.end());
    return body;
}

// Names travel in a fixed field of 32 bytes. Shorter ones are filled up with zeros and longer ones
// are cut off, possibly in the middle of a character.
std::vector<uint8_t> nameField(const std::string& name) {
    std::vector<uint8_t> body(name.begin(), name.end());
    body.resize(32, 0);
    return body;
}

// The word at kTextAt is the byte count, and the text starts right after it, at byte 64.
std::string textOf(const GameClient::Frame& line) {
    const uint32_t size = wordAt(line.body, kTextAt);
    return std::string(line.body.begin() + kTextAt + 4, line.body.begin() + kTextAt + 4 + size);
}

class ChatCommands : public StandIn {
protected:
    // The client is held by pointer so that a test can drop the connection and open another one
    // for the same role.
    struct Player {
        uint32_t roleId = 0;
        std::unique_ptr<GameClient> client;
    };

    // The login is checked with EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that
    // returns a value. The account id is not kept, so a test that logs the same player in twice
    // has to call player() itself.
    Player enter(const std::string& account, const std::string& nick) {
        const auto [accountId, roleId] = player(account, nick);
        Player entered{roleId, std::make_unique<GameClient>(game->port())};
        EXPECT_TRUE(gameLogin(*entered.client, accountId, roleId));
        return entered;
    }
};

TEST_F(ChatCommands, AWorldLineReachesEveryoneAndNamesTheLoggedInWriterWhateverTheHeaderSays) {
    Player a = enter("chata", "甲");
    Player b = enter("chatb", "乙");
    // The header names another role; the server believes the connection.
    a.client->send(kChat, b.roleId, chatLine(kWorld, 0, "大家好%s%n"));
    const std::optional<GameClient::Frame> echo = a.client->receiveCommand(kChat);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->head.ret, 0u);
    const std::optional<GameClient::Frame> heard = b.client->receiveCommand(kChat);
    ASSERT_TRUE(heard);
    // The writer gets his own line back, and both copies must carry his id although the header
    // named the other role. The percent signs must come through unchanged, which shows that the
    // text is not used as a format string.
    for (const GameClient::Frame* line : {&*echo, &*heard}) {
        EXPECT_EQ(wordAt(line->body, 0), a.roleId);
        EXPECT_EQ(textAt(line->body, kNickAt, 32), "甲");
        EXPECT_EQ(wordAt(line->body, kChannelAt), kWorld);
        EXPECT_EQ(textOf(*line), "大家好%s%n");
    }
}

TEST_F(ChatCommands, APrivateLineReachesOnlyItsReaderAndItsWriter) {
    Player a = enter("talka", "甲");
    Player b = enter("talkb", "乙");
    Player c = enter("talkc", "丙");
    a.client->send(kChat, a.roleId, chatLine(kTalk, b.roleId, "悄悄话"));
    // Reads the writer's own copy first, so that the loop below finds its refusals and not this
    // line.
    ASSERT_TRUE(a.client->receiveCommand(kChat));
    const std::optional<GameClient::Frame> heard = b.client->receiveCommand(kChat);
    ASSERT_TRUE(heard);
    EXPECT_EQ(wordAt(heard->body, kTargetAt), b.roleId);
    EXPECT_EQ(textOf(*heard), "悄悄话");
    // The third player is connected all along, so silence here means the line was not sent to him.
    EXPECT_FALSE(c.client->receiveCommand(kChat, 0.5));

    // Talk to nobody, to oneself, and friend chat with a stranger are refused and reach no one.
    for (const auto& [channel, target] : {std::pair{kTalk, 0u}, {kTalk, a.roleId}, {kFriendChannel, b.roleId}}) {
        a.client->send(kChat, a.roleId, chatLine(channel, target, "喂"));
        const std::optional<GameClient::Frame> refused = a.client->receiveCommand(kChat);
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->head.ret, 0u);
    }
    EXPECT_FALSE(b.client->receiveCommand(kChat, 0.5));
}

TEST_F(ChatCommands, AFriendAskedByNameAndAcceptedReadsALineWrittenWhileAwayOnceAtHisNextList) {
    Player a = enter("frienda", "甲");
    // The account id is needed again for the second login further down, so this player is not made
    // with enter().
    const auto [accountB, roleB] = player("friendb", "乙");
    Player b{roleB, std::make_unique<GameClient>(game->port())};
    ASSERT_TRUE(gameLogin(*b.client, accountB, roleB));

    a.client->send(kFindByName, a.roleId, nameField("乙"));
    const std::optional<GameClient::Frame> found = a.client->receiveCommand(kFindByName);
    ASSERT_TRUE(found);
    EXPECT_EQ(wordAt(found->body, 0), roleB);
    EXPECT_EQ(textAt(found->body, 8, 32), "乙");

    a.client->send(kAddFriend, a.roleId, nameField("乙"));
    ASSERT_EQ(a.client->receiveCommand(kAddFriend)->head.ret, 0u);
    // The request reaches the other player as a chat frame on a channel of its own, without his
    // asking for it.
    const std::optional<GameClient::Frame> notice = b.client->receiveCommand(kChat);
    ASSERT_TRUE(notice);
    EXPECT_EQ(wordAt(notice->body, kChannelAt), kRequestNotice);
    // Asking again, asking oneself and asking a name nobody has are refused.
    for (const char* name : {"乙", "甲", "无名氏"}) {
        a.client->send(kAddFriend, a.roleId, nameField(name));
        EXPECT_NE(a.client->receiveCommand(kAddFriend)->head.ret, 0u) << name;
    }

    std::vector<uint8_t> listRequest;
    putWord(listRequest, 0);
    b.client->send(kFriendList, roleB, listRequest);
    const std::optional<GameClient::Frame> pending = b.client->receiveCommand(kFriendList);
    ASSERT_TRUE(pending);
    ASSERT_EQ(wordAt(pending->body, 0), 1u);
    // The list starts with its number of entries, so the first entry's status is at byte 4 and its
    // role id at byte 8. Status 2 is an open request and becomes 1 once it is accepted.
    EXPECT_EQ(wordAt(pending->body, 4), 2u) << "a request waiting for an answer";
    EXPECT_EQ(wordAt(pending->body, 8), a.roleId);

    std::vector<uint8_t> accept;
    // The body is the number of ids, the answer (1 accepts, 0 refuses), then the ids.
    putWord(accept, 1);
    putWord(accept, 1);
    putWord(accept, a.roleId);
    b.client->send(kDealRequest, roleB, accept);
    ASSERT_EQ(b.client->receiveCommand(kDealRequest)->head.ret, 0u);
    EXPECT_EQ(wordAt(a.client->receiveCommand(kChat)->body, kChannelAt), kAnsweredNotice);

    // B goes away; A's friend line waits for him.
    b.client.reset();
    a.client->send(kChat, a.roleId, chatLine(kFriendChannel, roleB, "你不在时我来过"));
    // The writer gets a normal echo even though the reader is offline.
    ASSERT_EQ(a.client->receiveCommand(kChat)->head.ret, 0u);

    b.client = std::make_unique<GameClient>(game->port());
    ASSERT_TRUE(gameLogin(*b.client, accountB, roleB));
    for (const uint32_t kept : {1u, 0u}) {
        b.client->send(kFriendList, roleB, listRequest);
        const std::optional<GameClient::Frame> list = b.client->receiveCommand(kFriendList);
        ASSERT_TRUE(list);
        ASSERT_EQ(wordAt(list->body, 0), 1u);
        EXPECT_EQ(wordAt(list->body, 4), 1u) << "a friend";
        // The count of kept lines is the last word of the entry, 52 bytes in. The first list
        // delivers the line and the second must be without it, so the body shrinks from 4 + 56 +
        // 259 = 319 bytes to 60.
        ASSERT_EQ(wordAt(list->body, 4 + 52), kept);
        ASSERT_EQ(list->body.size(), 4 + kEntryBytes + kept * kKeptLineBytes);
        if (kept) {
            EXPECT_EQ(textAt(list->body, 4 + kEntryBytes + 4, 255), "你不在时我来过");
        }
    }
}

TEST_F(ChatCommands, ARefusalDropsTheRequestAndPassesOverIdsThatWaitForNothing) {
    Player a = enter("refusea", "甲");
    Player b = enter("refuseb", "乙");
    a.client->send(kAddFriend, a.roleId, nameField("乙"));
    ASSERT_EQ(a.client->receiveCommand(kAddFriend)->head.ret, 0u);

    // The dialog's close refuses every row it lists, answered or not.
    std::vector<uint8_t> refuseAll;
    // Two ids with the answer 0. Only the first has a request waiting; the other must not make the
    // whole answer fail.
    putWord(refuseAll, 2);
    putWord(refuseAll, 0);
    putWord(refuseAll, a.roleId);
    putWord(refuseAll, a.roleId + 7);
    b.client->send(kDealRequest, b.roleId, refuseAll);
    ASSERT_EQ(b.client->receiveCommand(kDealRequest)->head.ret, 0u);

    std::vector<uint8_t> listRequest;
    putWord(listRequest, 0);
    b.client->send(kFriendList, b.roleId, listRequest);
    const std::optional<GameClient::Frame> list = b.client->receiveCommand(kFriendList);
    ASSERT_TRUE(list);
    EXPECT_EQ(wordAt(list->body, 0), 0u);
    // Refused, A may ask again.
    a.client->send(kAddFriend, a.roleId, nameField("乙"));
    // A second request while one is pending is refused, so success here shows that the refusal
    // really removed the first.
    EXPECT_EQ(a.client->receiveCommand(kAddFriend)->head.ret, 0u);
}

} // namespace
