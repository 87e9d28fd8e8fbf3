/*
 * Counts seconds with three timers that shut and reopen the speaking and inviting gates; each
 * timer runs only from its start call until its own reset.
 */
#include "Community/Chat/ChatManager.h"

void ChatManager::updateIntervalSpeak([[maybe_unused]] float dt) {
    // The gate shuts at the first tick, not at the send, and reopens at the eighth.
    m_canSpeak = false;
    m_intervalSpeak += 1;
    if (m_intervalSpeak >= kPauseTicks) {
        m_intervalSpeak = 0;
        m_canSpeak = true;
        unschedule({this, &ChatManager::updateIntervalSpeak});
    }
}

void ChatManager::updateMinuteSpeak([[maybe_unused]] float dt) {
    m_intervalSpeakNum += 1;
    // A fifth message shuts the gate at the next tick; tick 60 clears the count and reopens it.
    if (m_speakNum >= kMessagesPerMinute) {
        m_canSpeak2 = false;
    }
    if (m_intervalSpeakNum >= kMinuteTicks) {
        m_speakNum = 0;
        m_canSpeak2 = true;
        m_intervalSpeakNum = 0;
        unschedule({this, &ChatManager::updateMinuteSpeak});
    }
}

void ChatManager::updateAddFriend([[maybe_unused]] float dt) {
    m_intervalAddFriend += 1;
    m_canAddFriend = false;
    if (m_intervalAddFriend >= kFriendPauseTicks) {
        m_intervalAddFriend = 0;
        m_canAddFriend = true;
        unschedule({this, &ChatManager::updateAddFriend});
    }
}

void ChatManager::startSpeakTimers() {
    schedule({this, &ChatManager::updateIntervalSpeak}, kTickSeconds);
    schedule({this, &ChatManager::updateMinuteSpeak}, kTickSeconds);
}

void ChatManager::startAddFriendTimer() {
    schedule({this, &ChatManager::updateAddFriend}, kTickSeconds);
}
