#pragma once

#include "Engine/Scene/Node.h"

/// The town's speaking limits: a pause after each message, at most five messages a minute, and a pause between
/// friend invitations. It lives with the town, so a new town starts with the gates open.
class ChatManager : public engine::Node {
public:
    static constexpr float kTickSeconds = 1.0f;
    static constexpr float kPauseTicks = 8;
    static constexpr float kMinuteTicks = 60;
    static constexpr float kMessagesPerMinute = 5;
    static constexpr float kFriendPauseTicks = 10;

    static ChatManager* create() { return engine::create<ChatManager>(); }
    bool init() { return Node::init(); }

    virtual bool getCanSpeak() const { return m_canSpeak; }
    virtual void setCanSpeak(bool can) { m_canSpeak = can; }
    virtual bool getCanSpeak2() const { return m_canSpeak2; }
    virtual void setCanSpeak2(bool can) { m_canSpeak2 = can; }
    virtual bool getCanAddFriend() const { return m_canAddFriend; }
    virtual void setCanAddFriend(bool can) { m_canAddFriend = can; }
    virtual float getSpeakNum() const { return m_speakNum; }
    virtual void setSpeakNum(float count) { m_speakNum = count; }
    virtual float getIntervalSpeak() const { return m_intervalSpeak; }
    virtual void setIntervalSpeak(float seconds) { m_intervalSpeak = seconds; }
    virtual float getIntervalSpeakNum() const { return m_intervalSpeakNum; }
    virtual void setIntervalSpeakNum(float seconds) { m_intervalSpeakNum = seconds; }
    virtual float getIntervalAddFriend() const { return m_intervalAddFriend; }
    virtual void setIntervalAddFriend(float seconds) { m_intervalAddFriend = seconds; }

    // Each runs once a second while scheduled, and unschedules itself when its pause or window ends.
    void updateIntervalSpeak(float dt);
    void updateMinuteSpeak(float dt);
    void updateAddFriend(float dt);

    /// Starts the pace and minute timers, as a message is about to go; timers already running go on unchanged.
    void startSpeakTimers();
    /// Starts the invitation pause, as an invitation is about to go.
    void startAddFriendTimer();

private:
    bool m_canSpeak = true;
    bool m_canSpeak2 = true;
    bool m_canAddFriend = true;
    float m_speakNum = 0;
    float m_intervalSpeak = 0;
    float m_intervalSpeakNum = 0;
    float m_intervalAddFriend = 0;
};
