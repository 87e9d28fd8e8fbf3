#pragma once

#include "Controlls/ScheduleBase.h"
#include "Engine/Core/Color.h"

#include <deque>
#include <string>

/// A queue of texts shown one after another as toasts on the top overlay, the first at once and then one every
/// interval; the queue removes itself one interval after the last.
class TipsEffect : public ScheduleBase {
public:
    static TipsEffect* create() { return engine::create<TipsEffect>(); }

    /// Queues a text; every toast has the overlay's own colour.
    void addTips(const std::string& text, engine::Color colour);
    /// Joins the top overlay and starts showing.
    void startWork(float interval) override;
    bool scheduleUpdate(float dt) override;

    size_t waiting() const { return m_texts.size(); }

private:
    std::deque<std::string> m_texts;
};
