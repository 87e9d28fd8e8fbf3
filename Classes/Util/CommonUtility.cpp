/*
 * Turns clock readings, talents, texts and amounts into short forms for display. The functions
 * keep no state and do not depend on one another. The text helpers differ in their unit:
 * getStringByLength and getUTF8Length go by characters, getUTF8Substring by bytes, so a count from
 * one does not fit the other.
 */
#include "Util/CommonUtility.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"

#include <cmath>
#include <cstring>

namespace CommonUtility {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr float kPercent = 100;
constexpr uint32_t kShortAmountFrom = 100000;
constexpr uint32_t kTenThousand = 10000;
constexpr const char* kCutMark = "...";

} // namespace

int getCurrentMillisecond() {
    const auto milliseconds =
        static_cast<int64_t>(std::floor(engine::Clock::current().seconds() * kMillisecondsPerSecond));
    // The detour through the unsigned type keeps the low 32 bits: 2147483648 ms, almost 25 days,
    // reads as -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(milliseconds));
}

std::string talentText(int kind, float value) {
    const double shown = value * kPercent;
    switch (kind) {
    case 1:
        return engine::format("天赋:使敌人内攻减少%0.1f%%", shown);
    case 2:
        return engine::format("天赋:使敌人外攻减少%0.1f%%", shown);
    case 3:
        return engine::format("天赋:使敌人内防减少%0.1f%%", shown);
    case 4:
        return engine::format("天赋:使敌人外防减少%0.1f%%", shown);
    case 5:
        return engine::format("天赋:使敌人生命上限减少%0.1f%%", shown);
    case 6:
        return engine::format("天赋:使掌门经验加成%0.1f%%", shown);
    case 7:
        return engine::format("天赋:使掌门银两加成%0.1f%%", shown);
    case 8:
        return engine::format("天赋:增加掌门体力上限%0.1f%%", shown);
    case 9:
        return engine::format("天赋:增加掌门怒气上限%0.1f%%", shown);
    case 10:
        return engine::format("天赋:掌门有%0.1f%%概率秒杀敌人", shown);
    default:
        return {};
    }
}

std::string getStringByLength(const std::string& text, int n) {
    // A negative n has to stay out of the cast, which would make it huge; it falls through and
    // gives the mark alone.
    if (n >= 0 && static_cast<size_t>(n) >= text.size()) {
        return text;
    }
    // Whole characters only, so that the cut never splits a character that is not three bytes long.
    std::string cut(engine::utf8::prefix(text, static_cast<size_t>(std::max(n, 0))));
    return cut + kCutMark;
}

int getUTF8Length(const char* text) {
    int count = 0;
    for (const char* byte = text; byte != nullptr && *byte != '\0'; ++byte) {
        // Continuation bytes have the form 10xxxxxx, so a three-byte character adds 1 for its
        // first byte and 0 for the other two.
        count += (static_cast<unsigned char>(*byte) & 0xC0) != 0x80;
    }
    return count;
}

std::string getUTF8Substring(const char* text, int start, int length) {
    const std::string_view whole = text != nullptr ? text : "";
    if (start < 0 || static_cast<size_t>(start) >= whole.size()) {
        return std::string(whole);
    }
    return std::string(whole.substr(static_cast<size_t>(start), static_cast<size_t>(std::max(length, 0))));
}

std::string shortAmount(uint32_t amount) {
    if (amount < kShortAmountFrom) {
        return engine::format("%d", static_cast<int>(amount));
    }
    // The division drops the remainder, so 129999 reads as 12万.
    return engine::format("%d万", static_cast<int>(amount / kTenThousand));
}

} // namespace CommonUtility
