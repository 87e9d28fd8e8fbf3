// The daily bonuses of the events: the sign-in calendar's days and cumulative rewards, the VIP daily gift, and the
// experience and compensation earned while away.

#include "Config/GameData.h"
#include "Config/VipConf.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <bit>

namespace {

constexpr uint32_t kSignInKind = 1118;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kWeekDays = 7;
constexpr uint32_t kDayShift = 16;
constexpr uint32_t kLastDay = 7;
constexpr uint32_t kFirstCumulative = 8;
constexpr uint32_t kLastCumulative = 10;
constexpr int kExchangeBase = 3064;
/// The daily-counter event that keeps a cycle's sign-in: the signed days in bits 0 to 6, the cumulative rewards taken
/// in bits 8 to 10. Its day is the cycle's number, so that a new cycle starts empty.
constexpr uint32_t kSignInEvent = 1118;
constexpr uint32_t kDaysMask = 0x7F;
constexpr uint32_t kTakenShift = 8;

/// The daily-counter event whose day is the role's first day of sign-in: its cycles run from there.
constexpr uint32_t kFirstDayEvent = 1119;

struct CycleDay {
    int64_t cycle = 0;
    uint32_t day = 1;
};

/// Where today falls in the role's seven-day cycles, counted from the first day it was asked.
CycleDay cycleDayOf(Saves& saves, uint32_t roleId) {
    const int64_t today = saves.now() / kSecondsPerDay;
    saves.database.exec("INSERT OR IGNORE INTO daily (role_id, event, day, count) VALUES (?, ?, ?, 0)",
                        {roleId, kFirstDayEvent, today});
    const auto first =
        saves.database.first("SELECT day FROM daily WHERE role_id = ? AND event = ?", {roleId, kFirstDayEvent});
    const int64_t since = std::max<int64_t>(0, today - (first ? first->number(0) : today));
    return {since / kWeekDays, static_cast<uint32_t>(since % kWeekDays) + 1};
}

uint32_t daysNeeded(uint32_t cumulative) {
    return 2 * (cumulative - kFirstCumulative) + 3;
}

/// Takes the record's costs and pays its gains, currencies to the role and items to the bag; 0 or the refusal.
uint32_t payExchange(Saves& saves, Roles::Role& role, const SwapItem_t& record) {
    for (const ItemUnit_t& cost : record.itemIn) {
        uint32_t* counter = cost.count > 0 ? rewards::counterOf(role, static_cast<uint32_t>(cost.itemId)) : nullptr;
        if (cost.count > 0 && (!counter || *counter < static_cast<uint32_t>(cost.count))) {
            return code::kTooFew;
        }
        if (counter) {
            *counter -= static_cast<uint32_t>(cost.count);
        }
    }
    for (const ItemUnit_t& gain : record.itemOut) {
        if (gain.count <= 0 || gain.itemId < 0) {
            continue;
        }
        const auto type = static_cast<uint32_t>(gain.itemId);
        const auto count = static_cast<uint32_t>(gain.count);
        if (type <= rewards::kLast ? !rewards::grant(role, type, count)
                                   : !saves.roles.addToBag(role.id, type, count, role.bagCapacity)) {
            return code::kBagFull;
        }
    }
    return 0;
}

GameReply signIn(GameRequest& request, uint32_t argument) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const CycleDay now = cycleDayOf(saves, roleId);
    const uint32_t today = now.day;
    const bool isDay = argument >= 1 && argument <= kLastDay;
    if (!isDay && (argument < kFirstCumulative || argument > kLastCumulative)) {
        return refuse(code::kBadRequest);
    }
    const SwapItem_t* record = GameData::getSwapItem(kExchangeBase + static_cast<int>(argument));
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!record || !role) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    uint32_t state = saves.roles.dailyCount(roleId, kSignInEvent, now.cycle);
    if (isDay) {
        // Missed days of the cycle may be signed later; days to come may not.
        if (argument > today) {
            return refuse(code::kBadRequest);
        }
        if ((state & (1u << (argument - 1))) != 0) {
            return refuse(code::kTaken);
        }
        state |= 1u << (argument - 1);
    } else {
        const uint32_t bit = 1u << (kTakenShift + argument - kFirstCumulative);
        if ((state & bit) != 0) {
            return refuse(code::kTaken);
        }
        if (static_cast<uint32_t>(std::popcount(state & kDaysMask)) < daysNeeded(argument)) {
            return refuse(code::kTooFew);
        }
        state |= bit;
    }
    if (const uint32_t refused = payExchange(saves, *role, *record)) {
        return refuse(refused);
    }
    if (!saves.roles.setDailyCount(roleId, kSignInEvent, now.cycle, state) || !saves.roles.save(*role) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_get_platform_bonus_out out;
    out.kind = kSignInKind;
    out.exchange_id = static_cast<uint32_t>(record->id);
    out.value = state;
    return replyWith(out);
}

constexpr uint32_t kVipGiftKind = 1105;
constexpr uint32_t kOfflineKind = 1106;
constexpr uint32_t kOfflineExp = 1;
constexpr uint32_t kCompensation = 2;
constexpr int kVipGiftBase = 3033;
constexpr int kExpPerHourFunction = 9;
/// Daily-counter events of the daily window: today's VIP gift taken; the offline experience waiting (its count); the
/// hours of a long absence whose compensation waits (its count); and when the role was last seen (its day, in Unix
/// seconds).
constexpr uint32_t kVipGiftEvent = 1105;
constexpr uint32_t kOfflineExpEvent = 1106;
constexpr uint32_t kCompensationEvent = 1108;
constexpr uint32_t kLastSeenEvent = 1109;
constexpr int64_t kHour = 3600;
/// Offline experience counts at most a day of hours; an absence of three days or more earns a compensation, for at
/// most a week of hours.
constexpr int64_t kMostOfflineHours = 24;
constexpr int64_t kCompensationFrom = 72;
constexpr int64_t kMostCompensatedHours = 168;
constexpr uint32_t kCompensationSilverPerHour = 100;
constexpr uint32_t kCompensationExpPerHour = 50;

int64_t dayNumber(const Saves& saves) {
    return saves.now() / kSecondsPerDay;
}

uint32_t vipLevelOf(const Roles::Role& role) {
    const VipConf* table = GameData::pVipConf;
    return table && table->isLoaded()
               ? static_cast<uint32_t>(std::max(0, table->getVipLvByCostGold(static_cast<int>(role.rechargeGold))))
               : 0;
}

/// A counter of the daily table that is not kept per day.
uint32_t kept(Saves& saves, uint32_t roleId, uint32_t event) {
    const auto row = saves.database.first("SELECT count FROM daily WHERE role_id = ? AND event = ?", {roleId, event});
    return row ? row->word(0) : 0;
}

bool keep(Saves& saves, uint32_t roleId, uint32_t event, uint32_t count) {
    return saves.roles.setDailyCount(roleId, event, 0, count);
}

GameReply vipDailyGift(GameRequest& request) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const SwapItem_t* record = GameData::getSwapItem(kVipGiftBase + static_cast<int>(vipLevelOf(*role)));
    if (!record) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    if (saves.roles.dailyCount(roleId, kVipGiftEvent, dayNumber(saves)) != 0) {
        return refuse(code::kTaken);
    }
    if (const uint32_t refused = payExchange(saves, *role, *record)) {
        return refuse(refused);
    }
    if (!saves.roles.setDailyCount(roleId, kVipGiftEvent, dayNumber(saves), 1) || !saves.roles.save(*role) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_get_platform_bonus_out out;
    out.kind = kVipGiftKind;
    out.exchange_id = static_cast<uint32_t>(record->id);
    return replyWith(out);
}

GameReply offline(GameRequest& request, uint32_t argument) {
    if (argument != kOfflineExp && argument != kCompensation) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    cli_user_get_platform_bonus_out out;
    out.kind = kOfflineKind;
    out.value = argument;
    const uint32_t event = argument == kOfflineExp ? kOfflineExpEvent : kCompensationEvent;
    const uint32_t waiting = kept(saves, roleId, event);
    if (waiting == 0) {
        return refuse(code::kTooFew);
    }
    if (argument == kOfflineExp) {
        // The window books this experience itself, so the reply lists none of it.
        rewards::grant(*role, rewards::kExp, waiting);
    } else {
        const uint32_t silver = waiting * kCompensationSilverPerHour;
        const uint32_t exp = waiting * kCompensationExpPerHour;
        if (!rewards::grant(*role, rewards::kSilver, silver) || !rewards::grant(*role, rewards::kExp, exp)) {
            return refuse(code::kBadData);
        }
        out.rewards.push_back({rewards::kSilver, silver});
        out.rewards.push_back({rewards::kExp, exp});
    }
    if (!keep(saves, roleId, event, 0) || !saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

} // namespace

namespace events {

void seen(Saves& saves, uint32_t roleId) {
    saves.database.exec("INSERT OR REPLACE INTO daily (role_id, event, day, count) VALUES (?, ?, ?, 0)",
                        {roleId, kLastSeenEvent, saves.now()});
}

bool signFirstDay(Saves& saves, uint32_t roleId) {
    const CycleDay today = cycleDayOf(saves, roleId);
    const uint32_t state = saves.roles.dailyCount(roleId, kSignInEvent, today.cycle);
    return saves.roles.setDailyCount(roleId, kSignInEvent, today.cycle, state | 1u << (today.day - 1));
}

DailyWords dailyWords(Saves& saves, uint32_t roleId) {
    DailyWords words;
    const std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return words;
    }
    const int64_t now = saves.now();
    const auto lastSeen =
        saves.database.first("SELECT day FROM daily WHERE role_id = ? AND event = ?", {roleId, kLastSeenEvent});
    uint32_t waitingExp = kept(saves, roleId, kOfflineExpEvent);
    uint32_t waitingHours = kept(saves, roleId, kCompensationEvent);
    if (lastSeen) {
        const int64_t hours = std::max<int64_t>(0, now - lastSeen->number(0)) / kHour;
        const auto counted = static_cast<uint32_t>(std::min(hours, kMostOfflineHours));
        words.offlineHours = static_cast<uint32_t>(std::min<int64_t>(hours, UINT32_MAX));
        const int perHour = GameData::getVipFunction(static_cast<int>(vipLevelOf(*role)), kExpPerHourFunction);
        waitingExp += counted * static_cast<uint32_t>(std::max(0, perHour));
        if (hours >= kCompensationFrom) {
            waitingHours = static_cast<uint32_t>(std::min<int64_t>(waitingHours + hours, kMostCompensatedHours));
        }
        keep(saves, roleId, kOfflineExpEvent, waitingExp);
        keep(saves, roleId, kCompensationEvent, waitingHours);
    }
    seen(saves, roleId);
    words.vipGiftTaken = saves.roles.dailyCount(roleId, kVipGiftEvent, now / kSecondsPerDay) != 0 ? 1 : 0;
    words.offlineExp = waitingExp;
    words.offlineTotal = waitingHours;
    words.compensateExp = waitingHours * kCompensationExpPerHour;
    words.compensateSilver = waitingHours * kCompensationSilverPerHour;
    return words;
}

SignInWords signInWords(Saves& saves, uint32_t roleId) {
    const CycleDay now = cycleDayOf(saves, roleId);
    const uint32_t today = now.day;
    const uint32_t state = saves.roles.dailyCount(roleId, kSignInEvent, now.cycle);
    const uint32_t days = state & kDaysMask;
    const bool todaySigned = (days & (1u << (today - 1))) != 0;
    // The count includes the sign-in that today still waits for.
    const auto count = static_cast<uint32_t>(std::popcount(days)) + (todaySigned ? 0 : 1);
    return {today << kDayShift | days, count << kDayShift | (state >> kTakenShift)};
}

std::optional<GameReply> platformBonus(GameRequest& request, const cli_user_get_platform_bonus_in& in) {
    if (in.kind == kSignInKind) {
        return signIn(request, in.argument);
    }
    // Argument 0 is today's gift; a level's one-time gift is the VIP screen's.
    if (in.kind == kVipGiftKind && in.argument == 0) {
        return vipDailyGift(request);
    }
    if (in.kind == kOfflineKind) {
        return offline(request, in.argument);
    }
    return std::nullopt;
}

} // namespace events
