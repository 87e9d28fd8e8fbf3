/*
 * Fills a recent conversation row, reports its tap and pulses its head. setContent must come
 * first, as it creates the head that setHeadAnimate looks up by tag.
 */
#include "Community/Friend/PnlFriendChatBar.h"

#include "Controlls/KvScaleButton.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"

using namespace engine;

namespace {

constexpr const char* kBarImage = "Chat/friend_chat_bar.png";
constexpr Point kBarAt{30, 48};
constexpr int32_t kBarZ = -10;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;

} // namespace

void PnlFriendChatBar::setContent(int friendId, const char* headFile, const char* name, const char* text,
                                  int priority) {
    if (KvBaseButton* bar = KvScaleButton::create(kBarImage, priority)) {
        bar->setPosition(kBarAt);
        // The tag carries the friend's id to onBgClick, which reads it from the tapped button.
        bar->setTag(friendId);
        bar->setEndCallback({this, &PnlFriendChatBar::onBgClick});
        addChild(bar, kBarZ);
    }
    Sprite* head = Sprite::create(headFile ? headFile : "");
    head->setPosition(m_circle->getPosition());
    // Added to the circle's own parent, so that the copied position means the same place.
    m_circle->getParent()->addChild(head, 0, kHeadTag);
    m_name->setString(name ? name : "");
    m_chat->setString(text ? text : "");
}

void PnlFriendChatBar::onBgClick(Node* background) {
    if (m_delegate && background) {
        const std::string name(m_name->getDisplayedText());
        m_delegate->onFriendChatBarClick(background->getTag(), name.c_str());
    }
}

void PnlFriendChatBar::setHeadAnimate(bool on) {
    // Repeating the same state does nothing; otherwise a second pulse would run on top of the
    // first.
    if (on == m_pulsing) {
        return;
    }
    m_pulsing = on;
    Node* head = m_circle->getParent()->getChildByTag(kHeadTag);
    if (!head) {
        return;
    }
    if (on) {
        head->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(kPulseSeconds, kPulseScale), ScaleTo::create(kPulseSeconds, 1.0f)})));
    } else {
        head->stopAllActions();
        // The pulse may stop anywhere between 1 and 1.2, so the scale is put back.
        head->setScale(1);
    }
}
