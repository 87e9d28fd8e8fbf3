/*
 * Drives the limits on speaking and on friend invitations one tick at a time, without a real
 * clock, so that each opening is pinned to an exact tick.
 */
#include "Community/Chat/ChatManager.h"
#include "Engine/Core/Retained.h"

#include <gtest/gtest.h>

namespace {

// One second of both speaking timers.
void second(ChatManager& gates) {
    gates.updateIntervalSpeak(1);
    gates.updateMinuteSpeak(1);
}

TEST(ChatManager, ThePaceGateClosesAtTheFirstTickAndOpensAtTheEighth) {
    const engine::Retained<ChatManager> gates = ChatManager::create();
    EXPECT_TRUE(gates->getCanSpeak());
    // The gate is open before the first tick, shut for ticks 1 to 7, and open again at the eighth
    // with its counter back at 0.
    for (int tick = 1; tick < 8; ++tick) {
        second(*gates);
        EXPECT_FALSE(gates->getCanSpeak()) << tick;
    }
    second(*gates);
    EXPECT_TRUE(gates->getCanSpeak());
    EXPECT_EQ(gates->getIntervalSpeak(), 0);
}

TEST(ChatManager, FiveMessagesCloseTheMinuteGateUntilTheWindowEnds) {
    const engine::Retained<ChatManager> gates = ChatManager::create();
    gates->setSpeakNum(5);
    second(*gates);
    EXPECT_FALSE(gates->getCanSpeak2());
    // One tick is already spent, so the loop ends after the 59th. The sixtieth, below, opens the
    // gate and sets the message count back to 0.
    for (int tick = 2; tick < 60; ++tick) {
        second(*gates);
    }
    EXPECT_FALSE(gates->getCanSpeak2());
    second(*gates);
    EXPECT_TRUE(gates->getCanSpeak2());
    EXPECT_EQ(gates->getSpeakNum(), 0);
}

TEST(ChatManager, FriendInvitationsPauseForTenSeconds) {
    const engine::Retained<ChatManager> gates = ChatManager::create();
    // Nine ticks leave the gate shut and the tenth opens it.
    for (int tick = 1; tick < 10; ++tick) {
        gates->updateAddFriend(1);
        EXPECT_FALSE(gates->getCanAddFriend()) << tick;
    }
    gates->updateAddFriend(1);
    EXPECT_TRUE(gates->getCanAddFriend());
}

} // namespace
