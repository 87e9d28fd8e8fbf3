#pragma once

#include <cstdint>

/// The rules of the seven-day sign-in cycle, as the login extension's two words carry it.
namespace signin {

inline constexpr int kDays = 7;
inline constexpr uint32_t kDayShift = 16;
/// The claim arguments of the cumulative rewards of 3, 5 and 7 signed days.
inline constexpr int kFirstCumulative = 8;
inline constexpr int kLastCumulative = 10;
/// Exchange record of a claim: this plus the claim's argument.
inline constexpr int kExchangeBase = 3064;

/// Today's day of the cycle, 1 to 7; 0 when the word names no day a cycle has.
int todayOf(uint32_t signInWord);
bool isSigned(uint32_t signInWord, int day);
/// The signed days the calendar shows: the total word counts today's sign-in before it is made.
int shownCount(uint32_t signInWord, uint32_t signInTotalWord);
/// Signed days needed by a cumulative reward (8, 9, 10 need 3, 5, 7).
int daysNeeded(int cumulative);
bool cumulativeTaken(uint32_t signInTotalWord, int cumulative);

} // namespace signin
