/*
 * Tests insertMessage, which puts a chat message into a map of numbered slots and saves it in the
 * shared UserDefault under keys built from a history name, an owner and the slot. The insert
 * helper feeds the fixture's map with messages that differ in time and text, and the tests read
 * back the map, the store or both. Free slots are taken first; a full history gives up its oldest
 * message.
 */
#include "Engine/Services/UserDefault.h"
#include "Network/Protocol/Records.h"
#include "Player/ChatHistory.h"

#include <gmock/gmock.h>

#include <map>

using CommonUtility::insertMessage;
using CommonUtility::kChatHistorySlots;

namespace {

class ChatHistory : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_FALSE(store->open("")); }

    messageBody message(int32_t time, std::string text = "hello") {
        messageBody body;
        body.sender_id = 1001;
        body.time = time;
        body.sender_name = "侠客";
        body.sender_level = 30;
        body.sender_unit_id = 2;
        body.sender_vip_level = 3;
        body.channel_id = 1;
        body.target_id = 0;
        body.text = std::move(text);
        return body;
    }

    void insert(int32_t time, std::string text = "hello", int owner = 1234) {
        messageBody body = message(time, std::move(text));
        insertMessage(history, "Global", owner, body, kChatHistorySlots);
    }

    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    std::map<int, messageBody> history;
};

} // namespace

TEST_F(ChatHistory, SavesEverySlotUnderTheStoreTheOwnerAndTheSlot) {
    insert(100);
    // Slot 0 is taken, so this message gets slot 1 and its keys read Global + 1234 + field + 1.
    insert(200, "第二条");

    EXPECT_EQ(store->getIntegerForKey("Global1234MessageUserID1"), 1001);
    EXPECT_EQ(store->getIntegerForKey("Global1234MessageTime1"), 200);
    EXPECT_EQ(store->getStringForKey("Global1234MessageNick1"), "侠客");
    EXPECT_EQ(store->getIntegerForKey("Global1234MessageLevel1"), 30);
    EXPECT_EQ(store->getIntegerForKey("Global1234MessageUnitID1"), 2);
    EXPECT_EQ(store->getIntegerForKey("Global1234MessageVipLevel1"), 3);
    EXPECT_EQ(store->getIntegerForKey("Global1234MessageChannelID1"), 1);
    // The target id is 0, so the test asks whether the key exists, not what it holds.
    EXPECT_TRUE(store->hasKey("Global1234MessageTargetID1"));
    EXPECT_EQ(store->getStringForKey("Global1234MessageMsg1"), "第二条");
    EXPECT_EQ(store->getIntegerForKey("Global1234MessageTime0"), 100);
    EXPECT_FALSE(store->hasKey("Global1234MessageTime2"));
}

TEST_F(ChatHistory, FillsTheSlotsInOrderThenOverwritesTheLeastRecent) {
    for (int i = 0; i < kChatHistorySlots; ++i) {
        // Slot 7 holds the oldest message.
        insert(i == 7 ? 5 : 1000 + i, "message " + std::to_string(i));
    }
    ASSERT_EQ(history.size(), 50U);
    for (int slot = 0; slot < kChatHistorySlots; ++slot) {
        EXPECT_EQ(history.at(slot).text, "message " + std::to_string(slot));
    }

    // The history is full, so time 2000 replaces time 5 in slot 7. The smallest time left is then
    // 1000, in slot 0.
    insert(2000, "newest");
    EXPECT_EQ(history.size(), 50U);
    EXPECT_EQ(history.at(7).text, "newest");
    EXPECT_EQ(store->getStringForKey("Global1234MessageMsg7"), "newest");

    // Now slot 0 holds the oldest.
    insert(2001, "after");
    EXPECT_EQ(history.at(0).text, "after");
}

TEST_F(ChatHistory, EqualOldestTimesReplaceTheLowerSlot) {
    for (int i = 0; i < kChatHistorySlots; ++i) {
        insert(i == 12 || i == 30 ? 50 : 900);
    }
    insert(1000, "newest");
    EXPECT_EQ(history.at(12).text, "newest");
    EXPECT_EQ(history.at(30).time, 50);
}

TEST_F(ChatHistory, ComparesTimesWithoutSign) {
    for (int i = 0; i < kChatHistorySlots; ++i) {
        // A time past 2^31 reads as negative, yet it is the most recent.
        insert(i == 3 ? -5 : 900);
    }
    // As an unsigned 32-bit number -5 is 4294967291, so slot 3 is the newest and the 900s tie for
    // oldest, which slot 0 loses. A signed comparison would overwrite slot 3.
    insert(1000, "newest");
    EXPECT_EQ(history.at(0).text, "newest");
    EXPECT_EQ(history.at(3).time, -5);
}

TEST_F(ChatHistory, ARestoredHistoryFillsItsGapsFirst) {
    for (const int slot : {0, 1, 3, 4, 9}) {
        history[slot] = message(10 + slot);
    }
    // Slots 2 and 5 are the lowest gaps. Slot 0 holds the oldest time, 10, but nothing is
    // overwritten while a gap remains.
    insert(500, "first");
    insert(501, "second");
    EXPECT_EQ(history.at(2).text, "first");
    EXPECT_EQ(history.at(5).text, "second");
    EXPECT_EQ(history.at(0).time, 10);
}

TEST_F(ChatHistory, PlayersOnOneDeviceKeepTheirOwnHistories) {
    insert(100, "mine", 1234);
    std::map<int, messageBody> other;
    messageBody theirs = message(100, "theirs");
    // All three messages land in slot 0 of their own maps, so only the name and the owner keep
    // their keys apart.
    insertMessage(other, "Global", 5678, theirs, kChatHistorySlots);
    std::map<int, messageBody> friends;
    messageBody friendly = message(100, "friend");
    insertMessage(friends, "Friend", 5678, friendly, kChatHistorySlots);

    EXPECT_EQ(store->getStringForKey("Global1234MessageMsg0"), "mine");
    EXPECT_EQ(store->getStringForKey("Global5678MessageMsg0"), "theirs");
    EXPECT_EQ(store->getStringForKey("Friend5678MessageMsg0"), "friend");
}
