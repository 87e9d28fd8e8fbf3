// The bonus window's claims: the weekly logins (row r wants r + 1 login days this week, Monday to Sunday) and the
// level targets (row r wants level 10 r). Each is taken once, the weekly ones once a week.

#include "Config/GameData.h"
#include "StandIn/BonusClaims.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

namespace {

constexpr uint32_t kWeekLogin = 1102;
constexpr uint32_t kLevelTarget = 1103;
constexpr uint32_t kLoginRows = 6;
constexpr uint32_t kLevelRows = 10;
constexpr uint32_t kLevelStep = 10;
constexpr uint32_t kLoginWordScale = 10000;
constexpr int64_t kSecondsADay = 86400;
// Day 0 of the clock was a Thursday; weeks start on Mondays.
constexpr int64_t kWeekShift = 3;
constexpr int64_t kDaysAWeek = 7;
constexpr uint32_t kWeekFactor = 100;

int64_t weekOf(int64_t now) {
    return (now / kSecondsADay + kWeekShift) / kDaysAWeek;
}

uint32_t loginsThisWeek(Saves& saves, uint32_t roleId) {
    const int64_t firstDay = weekOf(saves.now()) * kDaysAWeek - kWeekShift;
    const auto row =
        saves.database.first("SELECT COUNT(*) FROM login_days WHERE role_id = ? AND day >= ?", {roleId, firstDay});
    return row ? row->word(0) : 0;
}

/// The claimed rows of the kind as bits from row 1; the weekly ones of this week only.
uint32_t takenMask(Saves& saves, uint32_t roleId, uint32_t kind) {
    std::vector<uint32_t> rows = bonusClaims::kept(saves, roleId, kind);
    if (kind == kWeekLogin) {
        // A weekly claim is kept with its week.
        const auto week = static_cast<uint32_t>(weekOf(saves.now()));
        std::erase_if(rows, [week](uint32_t kept) { return kept / kWeekFactor != week; });
        for (uint32_t& row : rows) {
            row %= kWeekFactor;
        }
    }
    return bonusClaims::maskOf(rows);
}

} // namespace

namespace bonusWindow {

bool handles(uint32_t kind) {
    return kind == kWeekLogin || kind == kLevelTarget;
}

uint32_t weekLoginWord(Saves& saves, uint32_t roleId) {
    return loginsThisWeek(saves, roleId) * kLoginWordScale + takenMask(saves, roleId, kWeekLogin);
}

uint32_t levelMask(Saves& saves, uint32_t roleId) {
    return takenMask(saves, roleId, kLevelTarget);
}

GameReply claim(GameRequest& request, uint32_t kind, uint32_t argument) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const bool weekly = kind == kWeekLogin;
    if (argument < 1 || argument > (weekly ? kLoginRows : kLevelRows)) {
        return refuse(code::kBadRequest);
    }
    const bool reached = weekly ? loginsThisWeek(saves, roleId) >= argument + 1
                                : static_cast<uint32_t>(GameData::getLV(role->exp)) >= argument * kLevelStep;
    if (!reached) {
        return refuse(code::kBadRequest);
    }
    if ((takenMask(saves, roleId, kind) & (1u << (argument - 1))) != 0) {
        return refuse(code::kTaken);
    }
    const uint32_t exchangeId = (weekly ? 3000 : 3006) + argument;
    const uint32_t kept = weekly ? static_cast<uint32_t>(weekOf(saves.now())) * kWeekFactor + argument : argument;
    return bonusClaims::pay(request, *role, kind, kept, exchangeId);
}

} // namespace bonusWindow
