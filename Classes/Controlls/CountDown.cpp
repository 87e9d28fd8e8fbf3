/*
 * Runs a clock on a label by hanging a child node on it. start replaces the former child, shows
 * the time and schedules tick, which counts down each second and rewrites the label through show.
 * At zero the node removes itself and then calls the owner.
 */
#include "Controlls/CountDown.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kSecondsAnHour = 3600;
constexpr int kSecondsAMinute = 60;
constexpr const char* kField = "%02d";

} // namespace

// 3725 seconds split into 1, 2 and 5, giving "01:02:05" in the default format. A format with fewer
// fields drops the later parts, and negative seconds count as 0.
std::string CountDown::clock(const char* format, int seconds) {
    seconds = std::max(seconds, 0);
    const int parts[] = {seconds / kSecondsAnHour, seconds % kSecondsAnHour / kSecondsAMinute,
                         seconds % kSecondsAMinute};
    // Each "%02d" of the text takes the next part; the text is never read as a format of its own.
    std::string text = format != nullptr ? format : kClockFormat;
    size_t at = 0;
    for (const int part : parts) {
        at = text.find(kField, at);
        if (at == std::string::npos) {
            break;
        }
        const std::string digits = engine::format("%02d", part);
        text.replace(at, std::string_view(kField).size(), digits);
        at += digits.size();
    }
    return text;
}

CountDown* CountDown::start(engine::LabelTTF* label, int seconds, const char* format, const engine::Callback<>& done) {
    if (label == nullptr) {
        return nullptr;
    }
    stop(label);
    auto* countDown = engine::make<CountDown>();
    countDown->m_format = format != nullptr ? format : kClockFormat;
    countDown->m_remaining = std::max(seconds, 0);
    countDown->m_done = done;
    // The child must be attached before show, which finds the label through the parent.
    label->addChild(countDown, 0, kTag);
    countDown->show();
    if (countDown->m_remaining > 0) {
        countDown->schedule({countDown, &CountDown::tick}, kTick);
    }
    return countDown;
}

void CountDown::stop(engine::LabelTTF* label) {
    if (label != nullptr) {
        label->removeChildByTag(kTag);
    }
}

void CountDown::show() {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(getParent())) {
        label->setString(clock(m_format.c_str(), m_remaining));
    }
}

void CountDown::tick(float /*dt*/) {
    // Removal from the label may drop the last other reference, so this one keeps the object alive
    // until the method returns.
    const engine::Retained<CountDown> self = this;
    --m_remaining;
    show();
    if (m_remaining <= 0) {
        unscheduleAllSelectors();
        const engine::Callback<> done = m_done;
        removeFromParentAndCleanup(true);
        // Called after the removal, so the handler may start a new count-down on the same label.
        done();
    }
}
