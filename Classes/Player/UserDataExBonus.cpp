#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <array>
#include <bit>

// The tests behind the bonus glows and badges. Bit i is the bit of value 2 to the power i.
namespace {

constexpr int kWordBits = 32;
constexpr uint32_t kAllTargets = 7;
constexpr int kTargetsShift = 16;
constexpr int kVipOfSixthGift = 5;

constexpr std::array<int, 7> kSealedLevels = {24, 39, 49, 59, 69, 79, 89};
constexpr std::array<int, 7> kSealedFightPoints = {9999, 49999, 99999, 199999, 399999, 599999, 799999};

constexpr uint32_t kLoginWordScale = 10000;
constexpr uint32_t kLoginRows = 6;
constexpr int kLevelStages = 10;
constexpr int kLevelsPerStage = 10;

bool bitClear(uint32_t word, int64_t bit) {
    return bit < 0 || bit >= kWordBits || (word & (1u << bit)) == 0;
}

int heroLevel() {
    return UserData::sharedInstance()->getLV();
}

/// For some target i the value is above threshold i and bit i of the mask is clear.
template <size_t N>
bool aboveAnUntakenTarget(int value, const std::array<int, N>& thresholds, uint8_t mask) {
    for (size_t i = 0; i < N; ++i) {
        if (value > thresholds[i] && bitClear(mask, static_cast<int>(i))) {
            return true;
        }
    }
    return false;
}

} // namespace

bool UserDataEx::hasOpenTargetBonus() const {
    // A day outside 1 to 32 has no claimed bit, so only the targets count.
    return (serverStartTargets >> kTargetsShift) == kAllTargets &&
           bitClear(serverStartTargets, int64_t{serverStartDay} - 1);
}

bool UserDataEx::hasOpenVip6Bonus() const {
    return (serverStartFlags >> 24) == 0 && UserData::sharedInstance()->getVipLevel() > kVipOfSixthGift;
}

bool UserDataEx::hasOpenCountryBonus() const {
    const uint32_t aptitude = (serverStartFlags >> 16) & 0xFF;
    return (aptitude > 2 && bitClear(serverStartFlags, 8)) || (aptitude > 4 && bitClear(serverStartFlags, 9)) ||
           (aptitude > 9 && bitClear(serverStartFlags, 10));
}

bool UserDataEx::hasOpenDoubleBonus() const {
    constexpr uint32_t kFivePartners = 0x1F;
    return (serverStartFlags & kFivePartners) == kFivePartners && bitClear(serverStartFlags, 7);
}

bool UserDataEx::hasSealedLogInBonus() const {
    // The days are the high half of the word whose low half is the mask, and a day beyond the mask tests that word.
    const uint32_t word = static_cast<uint32_t>(sealedLoginDays) << 16 | sealedLoginMask;
    for (int day = 0; day < sealedLoginDays && day < kWordBits; ++day) {
        if (bitClear(word, day)) {
            return true;
        }
    }
    return false;
}

bool UserDataEx::hasSealedLvBonus() const {
    return aboveAnUntakenTarget(heroLevel(), kSealedLevels, sealedLevelMask);
}

bool UserDataEx::hasSealedBattleValueBonus() const {
    if (powerTargetMask == (1u << kSealedFightPoints.size()) - 1) {
        return false;
    }
    HeroData* hero = UserData::sharedInstance()->getHero();
    return hero && aboveAnUntakenTarget(hero->getFightPoint(), kSealedFightPoints, powerTargetMask);
}

bool UserDataEx::hasSealedTopLevelBonus() const {
    return levelRankState == 1;
}

bool UserDataEx::hasSealedTopBattleBonus() const {
    return powerRankState == 1;
}

bool UserDataEx::hasLoginBonus() const {
    const uint32_t logins = weekLoginWord / kLoginWordScale;
    const uint32_t taken = weekLoginWord % kLoginWordScale;
    for (uint32_t day = 1; day <= kLoginRows; ++day) {
        if (day < logins && bitClear(taken, static_cast<int>(day) - 1)) {
            return true;
        }
    }
    return false;
}

bool UserDataEx::hasLvBonus() const {
    const int level = heroLevel();
    for (int stage = 0; stage < kLevelStages; ++stage) {
        if (level >= kLevelsPerStage * (stage + 1) && bitClear(levelBonusMask, stage)) {
            return true;
        }
    }
    return false;
}

bool UserDataEx::hasPlatformBonus() const {
    return hasLoginBonus() || hasLvBonus();
}

bool UserDataEx::hasWelfareBonus() const {
    return welfareTaken == 0 || offlineExp != 0 || offlineTotal != 0;
}

bool UserDataEx::hasBookedBonus() const {
    const int days = std::popcount(bookedDaysMask);
    // The monthly rewards fall due after 3, 5, 7, 14, 21 and 28 signed days.
    constexpr std::array<int, 6> kStageAfter = {2, 4, 6, 13, 20, 27};
    uint32_t stage = 0;
    for (int after : kStageAfter) {
        if (days > after) {
            ++stage;
        }
    }
    return bookedTakenStage < stage;
}
