/*
 * Unpacks the two sign-in words: the upper 16 bits hold a number, the low bits one flag per claim.
 */
#include "Community/Bonus/SignInCalendar.h"

namespace signin {

int todayOf(uint32_t signInWord) {
    const uint32_t day = signInWord >> kDayShift;
    return day >= 1 && day <= static_cast<uint32_t>(kDays) ? static_cast<int>(day) : 0;
}

bool isSigned(uint32_t signInWord, int day) {
    return day >= 1 && day <= kDays && (signInWord & (1u << (day - 1))) != 0;
}

int shownCount(uint32_t signInWord, uint32_t signInTotalWord) {
    const auto total = static_cast<int>(signInTotalWord >> kDayShift);
    const int today = todayOf(signInWord);
    // With a total of 4, an unsigned today shows 3 and a signed one 4; a word without a valid day
    // also takes 1 off.
    const int count = today != 0 && isSigned(signInWord, today) ? total : total - 1;
    return count < 0 ? 0 : count;
}

int daysNeeded(int cumulative) {
    return 2 * (cumulative - kFirstCumulative) + 3;
}

bool cumulativeTaken(uint32_t signInTotalWord, int cumulative) {
    const int bit = cumulative - kFirstCumulative;
    return bit >= 0 && bit < 3 && (signInTotalWord & (1u << bit)) != 0;
}

} // namespace signin
