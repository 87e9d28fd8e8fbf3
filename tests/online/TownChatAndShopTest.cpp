/*
 * Requests and replies for the town, chat, shop, bonus and friends are checked against the bytes
 * on the wire and the player's data. Outgoing texts are cut to fit, while an incoming chat line
 * that is too long is dropped. Chat replies are sorted by channel into histories, unread counters
 * and notes, and town replies are filtered by the hero's map before players are placed. The reply
 * tests work on a player from PlayerOnlineTest, whose role id and map decide what counts as his
 * own.
 */
#include "Engine/Services/UserDefault.h"
#include "Network/Protocol/Commands.h"
#include "Notifications.h"
#include "tests/online/PlayerFixture.h"

#include <gmock/gmock.h>

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// A float as the wire holds it, bit for bit.
Bytes floatBits(float value) {
    // The bits are copied because a cast would convert the value: 120.5f has to travel as
    // 0x42F10000, and a cast would send 120.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Bytes().u32(bits);
}

} // namespace

TEST_F(OnlineTest, TownShopBonusChatSocialAndMailRequestsSendTheirWordsInWireOrder) {
    // A chat line carries its length in bytes, not characters, so two characters of three bytes
    // each give 6, and no terminator follows. Nicks have no length word and fill a fixed field of
    // 32 bytes instead.
    const RequestCase cases[] = {
        // The action and the map go before the position.
        {"position", [](OnlineManager& m) { return m.userActionToOnline(120.5f, 64.0f, 5, 0); }, 504,
         Bytes().u32(5).u32(0).then(floatBits(120.5f)).then(floatBits(64.0f))},
        {"secret shop", [](OnlineManager& m) { return m.userGetMagicStoreToOnline(); }, 610, Bytes()},
        {"buy secret", [](OnlineManager& m) { return m.userBuyMagicItemToOnline(2, 300); }, 611,
         Bytes().u32(2).u32(300)},
        {"flush", [](OnlineManager& m) { return m.userFlushMagicStoreToOnline(); }, 612, Bytes()},
        {"bonus", [](OnlineManager& m) { return m.userGetPlatformBonusToOnline(1100, 3); }, 620,
         Bytes().u32(1100).u32(3)},
        {"sign in", [](OnlineManager& m) { return m.userLoginSignInToOnline(4); }, 621, Bytes().u32(4)},
        {"chat", [](OnlineManager& m) { return m.userChatToOnline(2, 4242, "你好"); }, 630,
         Bytes().u32(2).u32(4242).u32(6).raw({0xE4, 0xBD, 0xA0, 0xE5, 0xA5, 0xBD})},
        {"other player", [](OnlineManager& m) { return m.userGetOtherUser(4242); }, 640, Bytes().u32(4242)},
        {"mall", [](OnlineManager& m) { return m.userGetShopInfo(1, 2); }, 650, Bytes().u32(1).u32(2)},
        {"mall buy", [](OnlineManager& m) { return m.userBuyGoodsInShop(7, 3); }, 651, Bytes().u32(7).u32(3)},
        {"ranking", [](OnlineManager& m) { return m.userGetRankInfo(2); }, 653, Bytes().u32(2)},
        {"gift boxes", [](OnlineManager& m) { return m.userGetGiftBoxInfo(1); }, 654, Bytes().u32(1)},
        {"open box", [](OnlineManager& m) { return m.userRecieveGiftBox(1, 9); }, 655, Bytes().u32(1).u32(9)},
        {"friends", [](OnlineManager& m) { return m.userGetFriendListToOnline(0); }, 670, Bytes().u32(0)},
        {"add friend", [](OnlineManager& m) { return m.userAddFriendToOnline("侠客"); }, 671, Bytes().text("侠客", 32)},
        // The count of ids goes before the decision.
        {"accept", [](OnlineManager& m) { return m.userDealFriendRequestToOnline(4242, 1); }, 672,
         Bytes().u32(1).u32(1).u32(4242)},
        {"refuse",
         [](OnlineManager& m) {
             // Refusing shares command 672 with accepting and differs in the decision word: here
             // the count is 2, the decision 0, and then come both ids. Accepting one request sends
             // 1, 1 and the id.
             return m.userRefuseFriendRequest({5, 6});
         },
         672, Bytes().u32(2).u32(0).u32(5).u32(6)},
        {"remove friend", [](OnlineManager& m) { return m.userDelFriendToOnline(5); }, 673, Bytes().u32(5)},
        {"find", [](OnlineManager& m) { return m.userFindUserFromNickToOnline("abc"); }, 675, Bytes().text("abc", 32)},
        {"mail", [](OnlineManager& m) { return m.userReceiveMail(0); }, 685, Bytes().u32(0)},
        {"update mail", [](OnlineManager& m) { return m.userUpdateMail(31, 2); }, 686, Bytes().u32(31).u32(2)},
    };
    expectRequests(cases);
}

TEST_F(OnlineTest, TextsThatDoNotFitAreCutAtACharacterBoundaryLeavingRoomForATerminator) {
    // 11 three-byte characters are 33 bytes; ten of them fit before the terminator.
    std::string nick;
    for (int i = 0; i < 11; ++i) {
        nick += "侠";
    }
    online->userAddFriendToOnline(nick);
    ASSERT_EQ(network.sent.size(), 1U);
    // With one byte kept for the terminator 31 are free, but the 31st would hold just the first
    // third of a character, so the cut falls at 30.
    EXPECT_EQ(network.sent[0].body, Bytes().text(nick.substr(0, 30), 32).vector());

    // 100 three-byte characters: 84 fit in 254 bytes.
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text += "好";
    }
    online->userChatToOnline(1, 0, text);
    ASSERT_EQ(network.sent.size(), 2U);
    // The length word tells the length after the cut, 252 and not 300. An 85th character would
    // need 255 bytes, one more than fit.
    EXPECT_EQ(network.sent[1].body,
              Bytes().u32(1).u32(0).u32(252).then(Bytes().text(text.substr(0, 252), 252)).vector());
}

// The recording events are replaced by a small town that remembers its map and its players, so a
// test can see whether players were added, or cleared for a new map.
class TownPlayers : public PlayerOnlineTest {
protected:
    // The town starts on map 1 with one player, "old". If he is gone, the town was reset, and if
    // he is still there, the reply was ignored.
    struct Town : RecordingEvents {
        int townPlayersMap() const override { return map; }
        void resetTownPlayers(int mapId) override {
            map = mapId;
            players.clear();
        }
        void setplayer(int roleId, std::string_view nick, int unitId, int extra, int action, int x, int y) override {
            // A string_view need not end in a zero byte, so the nick is printed with an explicit
            // length, which the format wants as an int.
            players.push_back(engine::format("%d %.*s %d %d %d %d %d", roleId, static_cast<int>(nick.size()),
                                             nick.data(), unitId, extra, action, x, y));
        }
        int map = 1;
        std::vector<std::string> players{"old"};
    };

    void SetUp() override {
        // The base comes first, because user is null until it has run.
        PlayerOnlineTest::SetUp();
        online->setSessionEvents(&town);
        // The hero belongs to map 3 while the town still shows map 1, so the first reply for map 3
        // has to reset it. Role 100 is the hero himself.
        user->communityId = 3;
        user->roleId = 100;
    }

    // The word 4 comes out as extra, while the 0 before it is not passed on. The position is sent
    // as floats and placed in whole numbers, cut and not rounded: 10.7 becomes 10.
    static Bytes player(uint32_t roleId, uint32_t unitId, std::string_view nick) {
        return Bytes()
            .u32(roleId)
            .u32(unitId)
            .u32(0)
            .u32(4)
            .text(nick, 32)
            .then(floatBits(10.7f))
            .then(floatBits(20.2f));
    }

    Town town;
};

TEST_F(TownPlayers, PlayersOfTheHerosMapArePlacedAndOthersAreIgnored) {
    // Map 2 is not the hero's map, so the town is neither reset nor filled.
    dispatch(cmd::TOWN_ACTION, Bytes().u32(2).u32(5).i32(1).then(player(7, 2, "x")));
    EXPECT_EQ(town.map, 1);
    EXPECT_THAT(town.players, ElementsAre("old"));

    // Of the three players one is placed: 100 is the hero himself and is skipped, and 8 has unit
    // id 0, which is logged as an error.
    const Bytes body =
        Bytes().u32(3).u32(5).i32(3).then(player(7, 2, "甲")).then(player(100, 2, "me")).then(player(8, 0, "乙"));
    dispatch(cmd::TOWN_ACTION, body);
    EXPECT_EQ(town.map, 3);
    EXPECT_THAT(town.players, ElementsAre("7 甲 2 4 5 10 20"));
    EXPECT_TRUE(log.contains("error------------:userid:8, nick:乙, unit_id:0, actiontype:5"));
    EXPECT_TRUE(log.contains("success------------:userid:7, nick:甲, unit_id:2, actiontype:5"));

    // A map that is already held keeps its players.
    dispatch(cmd::TOWN_ACTION, Bytes().u32(3).u32(1).i32(1).then(player(9, 3, "丙")));
    EXPECT_EQ(town.players.size(), 2U);
}

// Role 100 is the player's own in these tests, so a line sent by 100 is his own and one from
// another id comes from somebody else.
class ChatReplies : public PlayerOnlineTest {
protected:
    void SetUp() override {
        PlayerOnlineTest::SetUp();
        ASSERT_FALSE(engine::UserDefault::sharedInstance()->open(""));
        user->roleId = 100;
    }

    // Sixty-four bytes come before the text. The length word holds the size in bytes, and the text
    // follows without padding.
    static Bytes line(uint32_t sender, uint32_t channel, std::string_view text) {
        return Bytes()
            .u32(sender)
            .text("侠客", 32)
            .u32(30)
            .u32(2)
            .u32(1700000000)
            .u32(1)
            .u32(channel)
            .u32(100)
            .u32(static_cast<uint32_t>(text.size()))
            .then(Bytes().text(text, text.size()));
    }

    // As a member the log is there before a test's first dispatch, so it does not miss an early
    // note.
    NoteLog notes{{note::MESSAGE_NUMBER_UPDATE, note::FRIEND_MESSAGE_UPDATE, note::TALK_NUMBER_UPDATE,
                   note::GLOBAL_MESSAGE_UPDATE}};
};

TEST_F(ChatReplies, AFriendsLineIsStoredAndCountedAndTheOwnLineOnlyStored) {
    // A line from somebody else posts two notes, the changed number first and then the message.
    // The player's own line posts the second alone and leaves the unread counts at 1.
    dispatch(cmd::CHAT, line(7, 2, "在吗"));
    dispatch(cmd::CHAT, line(100, 2, "在"));
    ASSERT_EQ(user->friendHistory.size(), 2U);
    EXPECT_EQ(user->friendHistory.at(0).text, "在吗");
    EXPECT_EQ(user->friendHistory.at(0).sender_name, "侠客");
    EXPECT_EQ(user->friendHistory.at(0).channel_id, 2);
    // The key is made from the player's own role id, 100, and the line's index, so the second line
    // is stored under 1.
    EXPECT_EQ(engine::UserDefault::sharedInstance()->getStringForKey("Friend100MessageMsg1"), "在");
    EXPECT_THAT(user->unreadFriendMessages, ElementsAre(Pair(7, 1)));
    EXPECT_EQ(UserDataEx::shareInstance()->unreadFriendMessages, 1U);
    EXPECT_THAT(notes.lines(), ElementsAre("MESSAGE_NUMBER_UPDATE", "FRIEND_MESSAGE_UPDATE", "FRIEND_MESSAGE_UPDATE"));
}

TEST_F(ChatReplies, TalkAndWorldLinesGoToTheirOwnHistories) {
    // Channel 6 fills the talk history and raises the unread talks, channel 1 fills the world
    // history without a counter, and channel 4 posts nothing.
    dispatch(cmd::CHAT, line(7, 6, "私聊"));
    dispatch(cmd::CHAT, line(8, 1, "大家好"));
    dispatch(cmd::CHAT, line(9, 4, "?"));
    EXPECT_EQ(user->talkHistory.size(), 1U);
    EXPECT_EQ(user->worldHistory.at(0).text, "大家好");
    EXPECT_EQ(UserDataEx::shareInstance()->unreadTalks, 1U);
    EXPECT_THAT(notes.lines(), ElementsAre("TALK_NUMBER_UPDATE", "FRIEND_MESSAGE_UPDATE", "GLOBAL_MESSAGE_UPDATE"));
}

TEST_F(ChatReplies, FriendNoticesAskForTheFriendListAndOnlyARequestIsCounted) {
    for (const uint32_t notice : {21U, 22U, 23U}) {
        dispatch(cmd::CHAT, line(7, notice, ""));
    }
    EXPECT_EQ(UserDataEx::shareInstance()->friendNotices, 1U);
    // The three requests go out although no reply has come in between, since a busy session does
    // not hold a request back.
    EXPECT_THAT(network.commands(), ElementsAre(cmd::GET_FRIEND_LIST, cmd::GET_FRIEND_LIST, cmd::GET_FRIEND_LIST));
    EXPECT_THAT(notes.lines(), ElementsAre("MESSAGE_NUMBER_UPDATE"));
    EXPECT_THAT(user->friendHistory, IsEmpty());
}

TEST_F(ChatReplies, ALineLongerThanItsFieldIsDropped) {
    // A length of 256 is more than the field takes. The line is not shortened, so nothing is
    // stored and no note is posted.
    const std::string longText(256, 'a');
    dispatch(cmd::CHAT, line(8, 1, longText));
    EXPECT_THAT(user->worldHistory, IsEmpty());
    EXPECT_THAT(notes.lines(), IsEmpty());
}

TEST_F(PlayerOnlineTest, PlatformBonusesGrantTheirListOrTheirExchange) {
    // Entry 40 takes 5 of item 0's counterpart with ID 2 and gives 300 of ID 0. In the player's
    // data ID 2 is the gold and ID 0 the yxb.
    tables.install(GameData::pSwapItemConfig, R"(<SWAP_ENTRY ID="40">
        <ITEM_IN><ITEM ID="2" count="5"/></ITEM_IN><ITEM_OUT><ITEM ID="0" count="300"/></ITEM_OUT></SWAP_ENTRY>)");
    struct Case {
        const char* what;
        Bytes body;
        uint32_t silver;
        uint32_t gold;
    };
    // Kind 1106 grants the list in the reply, so 100 and 70 make 170. Kind 1100 ignores that list
    // and applies the entry: 100 and 300 make 400, not 470, and the gold drops from 100 to 95. An
    // entry that is not in the table changes nothing, but the notes are still posted.
    const Case cases[] = {
        {"listed kind", Bytes().u32(1106).u32(40).u32(0).i32(1).u32(0).u32(70), 170, 100},
        {"exchange", Bytes().u32(1100).u32(40).u32(0).i32(1).u32(0).u32(70), 400, 95},
        {"unknown exchange", Bytes().u32(1100).u32(41).u32(0).i32(0), 100, 100},
    };
    for (const Case& test : cases) {
        // The same player serves all the cases, so both amounts are set back before each one.
        user->setyxb(100);
        user->setGold(100);
        NoteLog notes(
            {note::GET_PLATFORM_RAND_BONUS_NOTE, note::GET_PLATFORM_ONLINE_BONUS_NOTE, note::GET_PLATFORM_BONUS_NOTE});
        dispatch(cmd::GET_PLATFORM_BONUS, test.body);
        EXPECT_EQ(user->getyxb(), test.silver) << test.what;
        EXPECT_EQ(user->getGold(), test.gold) << test.what;
        EXPECT_THAT(notes.lines(), ElementsAre("GET_PLATFORM_RAND_BONUS_NOTE reply",
                                               "GET_PLATFORM_ONLINE_BONUS_NOTE reply", "GET_PLATFORM_BONUS_NOTE reply"))
            << test.what;
    }
}

TEST_F(PlayerOnlineTest, AMallPurchaseGrantsEachGoodAsOftenAsItWasBought) {
    user->setyxb(0);
    user->setGold(100);
    NoteLog notes({note::BUY_ITEM_FROM_SHOP_SUCCESS});
    // Three were bought, so the 100 of ID 0 is granted three times and gives 300. The 30 is the
    // price of the whole purchase and is taken once, which leaves 70 gold and not 10.
    dispatch(cmd::BUY_GOODS_IN_SHOP, Bytes().u32(7).u32(3).u32(30).u32(0).u32(2).u32(0).u32(100).u32(10002).u32(1));
    EXPECT_EQ(user->getyxb(), 300U);
    EXPECT_EQ(user->getGold(), 70U);
    EXPECT_EQ(user->getItemCount(10002), 0U);
    EXPECT_THAT(notes.lines(), ElementsAre("BUY_ITEM_FROM_SHOP_SUCCESS reply"));
}

TEST_F(PlayerOnlineTest, TheSignInSpendsItsGoldAndSocialRepliesPost) {
    user->setGold(10);
    NoteLog notes({note::LOG_IN_SIGN_IN_NOTE, note::ADD_FRIEND_NOTE, note::DEAL_FRIEND_REQUEST_NOTE,
                   note::DEL_FRIEND_NOTE, note::USER_UPDATE_MAIL, note::GET_FRIEND_LIST_NOTE});
    // The 4 in the reply is the gold to take off, so 10 becomes 6.
    dispatch(cmd::LOGIN_SIGN_IN, Bytes().u32(4));
    dispatch(cmd::ADD_FRIEND, Bytes());
    dispatch(cmd::DEAL_FRIEND_REQUEST, Bytes());
    dispatch(cmd::DEL_FRIEND, Bytes());
    dispatch(cmd::UPDATE_MAIL, Bytes());
    // The friend list's note is watched as well, and its absence from the expected list shows that
    // this one-word body is not posted.
    dispatch(cmd::GET_FRIEND_LIST, Bytes().u32(1));
    EXPECT_EQ(user->getGold(), 6U);
    EXPECT_THAT(notes.lines(), ElementsAre("LOG_IN_SIGN_IN_NOTE", "ADD_FRIEND_NOTE", "DEAL_FRIEND_REQUEST_NOTE",
                                           "DEL_FRIEND_NOTE", "USER_UPDATE_MAIL"));
}
