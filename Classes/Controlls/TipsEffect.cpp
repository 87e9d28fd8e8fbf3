/*
 * Shows one queued text a round and leaves the overlay on the round after the last.
 */
#include "Controlls/TipsEffect.h"

#include "Controlls/KvTopLayer.h"

void TipsEffect::addTips(const std::string& text, engine::Color /*colour*/) {
    m_texts.push_back(text);
    // One round a text: three texts show in three rounds, and the fourth ends the queue.
    setLimit(getLimit() + 1);
}

void TipsEffect::startWork(float interval) {
    if (getParent() == nullptr) {
        KvTopLayer::getInstance()->addChild(this);
    }
    ScheduleBase::startWork(interval);
}

bool TipsEffect::scheduleUpdate(float dt) {
    if (ScheduleBase::scheduleUpdate(dt)) {
        if (!m_texts.empty()) {
            // Copied, since pop_front() destroys the original before ShowTip() reads it.
            const std::string text = m_texts.front();
            m_texts.pop_front();
            KvTopLayer::getInstance()->ShowTip(text.c_str());
        }
        return true;
    }
    removeAllChildren();
    removeFromParent();
    return false;
}
