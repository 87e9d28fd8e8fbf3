/*
 * Does the arithmetic for staged bonuses and the dial's daily kinds. State comes in through the
 * arguments and is changed in place, with the current time passed in. After claim has set a
 * stage's offset and wait, remaining gives the seconds left, and tick counts them down one per
 * call.
 */
#include "Community/OnlineBonusClock.h"

#include "Engine/Core/Log.h"

namespace OnlineBonusClock {

namespace {

constexpr int kHour = 3600;
constexpr int kMinute = 60;

} // namespace

int stageWait(int stage) {
    switch (stage) {
    case 2:
        return 300;
    case 3:
        return 900;
    case 4:
        return 1800;
    case 5:
        return 2700;
    case 6:
        return 3600;
    case 7:
        return 5400;
    default:
        return 0;
    }
}

int remaining(uint32_t offset, uint32_t loginClock, int64_t now, int wait) {
    // Login at 1000, offset 400, wait 300 and now 1500 leave 200 seconds. The sum is signed and 64
    // bits wide, so an overdue stage comes out negative instead of wrapping.
    return static_cast<int>(static_cast<int64_t>(offset) + loginClock - now + wait);
}

uint32_t nextDialKind(uint32_t kind) {
    return kind >= static_cast<uint32_t>(kLastDialKind) ? 1 : kind + 1;
}

int dialRemaining(uint32_t& kind, uint32_t& secondsAtLogin, uint32_t loginClock, int64_t now) {
    int left = remaining(secondsAtLogin, loginClock, now, 0);
    // Each missed day advances the kind and the stored seconds together, so asking again gives the
    // same answer. Kind 0 is left as it is, even when overdue.
    while (left < 1 && kind != 0) {
        kind = nextDialKind(kind);
        secondsAtLogin += kDay;
        left += kDay;
    }
    return left;
}

std::string hms(int seconds) {
    return engine::format("%02d:%02d:%02d", seconds / kHour, (seconds % kHour) / kMinute, seconds % kMinute);
}

std::string countdown(int seconds) {
    return engine::format("倒计时: %02d:%02d:%02d", seconds / kHour, (seconds % kHour) / kMinute, seconds % kMinute);
}

// From 1, one call counts down to 0 and the next reports the stage claimable.
Tick tick(int& remaining) {
    // However long ago the stage became due, it turns claimable once; a town rebuilt late still says so.
    if (remaining <= 0 && remaining != kClaimable) {
        remaining = kClaimable;
        return Tick::kTurnsClaimable;
    }
    if (remaining > 0) {
        --remaining;
        return Tick::kCounted;
    }
    return Tick::kNothing;
}

void claim(Stage& stage, uint32_t loginClock, int64_t now) {
    // Each stage counts from its own claim, not from the login plus all earlier claims.
    stage.offset = static_cast<uint32_t>(now - loginClock);
    ++stage.stage;
    // After the last stage, 0 with no wait ends the series.
    if (stage.stage > static_cast<uint32_t>(kLastStage)) {
        stage.stage = 0;
        stage.wait = 0;
    } else {
        stage.wait = static_cast<uint32_t>(stageWait(static_cast<int>(stage.stage)));
    }
}

} // namespace OnlineBonusClock
