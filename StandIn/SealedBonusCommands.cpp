// The sealed bonus window's claims: a reward for each of the first seven login days, for seven levels and seven
// fight points reached, and for a top-ten place in the level and in the power ranking. Each is taken once.

#include "Config/GameData.h"
#include "Player/Formulas/LibFormula.h"
#include "StandIn/BonusClaims.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <array>

namespace {

constexpr uint32_t kLogin = 1113;
constexpr uint32_t kLevel = 1114;
constexpr uint32_t kPower = 1115;
constexpr uint32_t kLevelRanking = 1116;
constexpr uint32_t kPowerRanking = 1117;
constexpr uint32_t kRows = 7;
// Entry n - 1 belongs to argument n: claiming argument 3 needs level 50.
constexpr std::array<uint32_t, kRows> kLevels = {25, 40, 50, 60, 70, 80, 90};
constexpr std::array<uint32_t, kRows> kFightPoints = {10000, 50000, 100000, 200000, 400000, 600000, 800000};
constexpr int64_t kSecondsADay = 86400;
constexpr uint32_t kTopTen = 10;
constexpr uint32_t kDue = 1;
constexpr uint32_t kTakenState = 2;

// The number ranges do not overlap: login gives 3171 to 3177, level 3181 to 3187, power 3191 to
// 3197, level ranking 3201 to 3203 and power ranking 3204 to 3206. The argument counts from 1 and
// has to be range-checked first.
uint32_t exchangeOf(uint32_t kind, uint32_t argument) {
    switch (kind) {
    case kLogin:
        return 3170 + argument;
    case kLevel:
        return 3180 + argument;
    case kPower:
        return 3190 + argument;
    case kLevelRanking:
        return 3200 + argument;
    default:
        return 3203 + argument;
    }
}

uint32_t takenMask(Saves& saves, uint32_t roleId, uint32_t kind) {
    return bonusClaims::maskOf(bonusClaims::kept(saves, roleId, kind));
}

uint32_t loginDays(Saves& saves, uint32_t roleId) {
    const auto row = saves.database.first("SELECT COUNT(*) FROM login_days WHERE role_id = ?", {roleId});
    return row ? row->word(0) : 0;
}

/// The tier of a ranking place: 1 for the first, 2 for the second to fourth, 3 for the fifth to tenth.
uint32_t tierOf(uint32_t rank) {
    // A place of 0 or past the tenth ends up as 0, which no claim can match because arguments
    // start at 1.
    return rank == 1 ? 1 : rank >= 2 && rank <= 4 ? 2 : rank >= 5 && rank <= kTopTen ? 3 : 0;
}

uint32_t rankingState(Saves& saves, const Roles::Role& role, uint32_t kind) {
    // The mask is looked at first, so a claimed reward still shows as taken after the role has
    // left the top ten.
    if (takenMask(saves, role.id, kind) != 0) {
        return kTakenState;
    }
    return tierOf(players::rankOf(saves, role, kind == kPowerRanking)) != 0 ? kDue : 0;
}

} // namespace

namespace sealedBonus {

bool handles(uint32_t kind) {
    return kind >= kLogin && kind <= kPowerRanking;
}

void noteLoginDay(Saves& saves, uint32_t roleId) {
    // The day counts whole UTC days since 1970: second 86399 is day 0, second 86400 is day 1.
    saves.database.exec("INSERT OR IGNORE INTO login_days (role_id, day) VALUES (?, ?)",
                        {roleId, saves.now() / kSecondsADay});
}

uint32_t loginWord(Saves& saves, uint32_t roleId) {
    // Days go in the high half and claims in the low: three days with the first two claimed give 3
    // << 16 | 3 = 196611. Days past the seventh add nothing.
    return std::min(loginDays(saves, roleId), kRows) << 16 | takenMask(saves, roleId, kLogin);
}

uint32_t rewardWord(Saves& saves, const Roles::Role& role) {
    // One byte each, from the lowest: power ranking state, level ranking state, power mask, level
    // mask. Seven tiers need only bits 0 to 6 of a mask's byte.
    return rankingState(saves, role, kPowerRanking) | rankingState(saves, role, kLevelRanking) << 8 |
           takenMask(saves, role.id, kPower) << 16 | takenMask(saves, role.id, kLevel) << 24;
}

// Expects a kind that handles() accepts; the default branch below would judge others by the level
// ranking.
GameReply claim(GameRequest& request, uint32_t kind, uint32_t argument) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const bool ranking = kind == kLevelRanking || kind == kPowerRanking;
    if (argument < 1 || argument > (ranking ? 3 : kRows)) {
        return refuse(code::kBadRequest);
    }
    bool reached = false;
    switch (kind) {
    case kLogin:
        reached = argument <= loginDays(saves, roleId);
        break;
    case kLevel:
        reached = static_cast<uint32_t>(GameData::getLV(role->exp)) >= kLevels[argument - 1];
        break;
    case kPower:
        reached = players::powerOf(saves, *role) >= kFightPoints[argument - 1];
        break;
    default:
        reached = tierOf(players::rankOf(saves, *role, kind == kPowerRanking)) == argument;
        break;
    }
    if (!reached) {
        return refuse(code::kBadRequest);
    }
    // Tier n is bit n - 1. A ranking pays once whatever the tier: a role paid for tier 2 that
    // later climbs to first place is refused here.
    if ((takenMask(saves, roleId, kind) & (1u << (argument - 1))) != 0 || (ranking && takenMask(saves, roleId, kind))) {
        return refuse(code::kTaken);
    }
    return bonusClaims::pay(request, *role, kind, argument, exchangeOf(kind, argument));
}

} // namespace sealedBonus
