#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Node.h"

#include <string>

namespace engine {
class LabelTTF;
}

/// A count-down on a label: hours, minutes and seconds of what remains, shown at once and then every second, and
/// the owner told when it reaches zero. It lives on the label, so it ends with the label's screen.
class CountDown : public engine::Node {
public:
    static constexpr const char* kClockFormat = "%02d:%02d:%02d";
    static constexpr float kTick = 1;

    /// Starts on the label, replacing a count-down it had; the three "%02d" of `format` take hours, minutes and
    /// seconds. Seconds below 1 show zeros and run no clock.
    static CountDown* start(engine::LabelTTF* label, int seconds, const char* format = kClockFormat,
                            const engine::Callback<>& done = {});
    /// Stops a count-down on the label; its text stays.
    static void stop(engine::LabelTTF* label);
    /// The clock text of a number of seconds in the format; hours may pass 99.
    static std::string clock(const char* format, int seconds);

    int getRemaining() const { return m_remaining; }

private:
    static constexpr int32_t kTag = 0x0C10C4;

    void tick(float dt);
    void show();

    std::string m_format;
    int m_remaining = 0;
    engine::Callback<> m_done;
};
