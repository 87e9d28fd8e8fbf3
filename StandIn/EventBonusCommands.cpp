// The daily bonuses of the events: the sign-in calendar's days and cumulative rewards, the VIP daily gift, the
// experience and compensation earned while away, and the seven days of the server-opening event.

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
    if (!rewards::payCosts(role, record.itemIn)) {
        return code::kTooFew;
    }
    return rewards::giveGains(saves, role, record.itemOut) ? 0 : code::kBagFull;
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

constexpr uint32_t kEventTargetKind = 1107;
constexpr uint32_t kVipSixKind = 1110;
constexpr uint32_t kAptitudeKind = 1111;
constexpr uint32_t kRecruitKind = 1112;
constexpr int kEventTargetBase = 3150;
constexpr int kVipSixGift = 3161;
constexpr uint32_t kEventDays = 7;
/// Kept counters of the event: the days whose target reward is taken (bit day - 1), and the event's other rewards
/// taken (bit 24 the VIP-6 gift, as the login word carries them).
constexpr uint32_t kEventTakenEvent = 1107;
constexpr uint32_t kEventFlagsEvent = 1110;
constexpr uint32_t kVipSixTaken = 1u << 24;
constexpr int kVipSix = 6;
constexpr uint32_t kTargetShift = 16;
constexpr uint32_t kAllTargets = 7;
constexpr uint32_t kDayOneStage = 16;
constexpr uint32_t kDaySixStage = 43;
constexpr uint32_t kFirstElite = 10001;
constexpr uint32_t kPeachGardenElite = 10004;
constexpr uint32_t kNerveTarget = 7;
constexpr unsigned kForceTarget = 3;
constexpr uint32_t kTierStep = 10;

/// What the targets of the event judge, read from the saves.
struct Progress {
    int level = 1;
    uint32_t strengthenTier = 0;
    uint32_t highestStage = 0;
    uint32_t highestElite = 0;
    bool partnerSeated = false;
    uint32_t highestPartner = 0;
    bool hasFriend = false;
    unsigned forceLevel = 0;
    uint32_t nerveLevel = 0;
    uint32_t recharge = 0;
};

Progress progressOf(Saves& saves, const Roles::Role& role) {
    Progress progress;
    progress.level = GameData::getLV(role.exp);
    for (const Roles::Entry& piece : saves.roles.equipment(role.id)) {
        const uint32_t tier = piece.level == 0 ? 0 : (piece.level - 1) / kTierStep;
        progress.strengthenTier = std::max(progress.strengthenTier, tier);
    }
    for (const Roles::Mission& won : saves.roles.missions(role.id)) {
        if (won.missionId >= kFirstElite) {
            progress.highestElite = std::max(progress.highestElite, won.missionId);
        } else {
            progress.highestStage = std::max(progress.highestStage, won.missionId);
        }
    }
    for (const Roles::Partner& partner : saves.roles.partners(role.id)) {
        progress.partnerSeated = progress.partnerSeated || partner.position != 0;
        progress.highestPartner = std::max(progress.highestPartner, partner.level);
    }
    progress.hasFriend =
        saves.database.first("SELECT 1 FROM friends WHERE role_id = ? AND status = 1", {role.id}).has_value();
    progress.forceLevel = GameData::getRoleForceLevel(role.forceExp);
    progress.nerveLevel = role.nerveLevel;
    progress.recharge = role.rechargeGold;
    return progress;
}

/// Targets 1, 2 and 3 of the day reached, in bits 0, 1 and 2; the same rules as the town judges them by.
uint32_t targetsOf(const Progress& p, uint32_t day) {
    const auto bits = [](bool first, bool second, bool third) {
        return (first ? 1u : 0u) | (second ? 2u : 0u) | (third ? 4u : 0u);
    };
    switch (day) {
    case 1:
        return bits(p.level >= 20, p.strengthenTier >= 1, p.highestStage >= kDayOneStage || p.highestElite != 0);
    case 2:
        return bits(p.level >= 30, p.strengthenTier >= 2, p.highestElite >= kFirstElite);
    case 3:
        return bits(p.level >= 35, p.strengthenTier >= 3, p.partnerSeated);
    case 4:
        return bits(p.hasFriend, p.highestElite >= kPeachGardenElite, p.highestPartner >= 20);
    case 5:
        return bits(p.level >= 38, p.forceLevel >= kForceTarget, p.recharge >= 50);
    case 6:
        return bits(p.highestStage >= kDaySixStage || p.highestElite != 0, p.nerveLevel >= kNerveTarget,
                    p.recharge >= 100);
    case 7:
        return bits(p.recharge >= 200, p.highestPartner >= 30, p.level >= 40);
    default:
        return 0;
    }
}

/// The event's day, 1 on the role's first day; past 7 the event is over.
uint32_t eventDayOf(Saves& saves, uint32_t roleId) {
    const CycleDay today = cycleDayOf(saves, roleId);
    return static_cast<uint32_t>(today.cycle) * kWeekDays + today.day;
}

GameReply eventBonus(GameRequest& request, uint32_t kind, uint32_t argument) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    Database::Transaction transaction(saves.database);
    const SwapItem_t* record = nullptr;
    uint32_t event = 0;
    uint32_t bit = 0;
    if (kind == kEventTargetKind) {
        const uint32_t day = eventDayOf(saves, roleId);
        if (argument != day || day < 1 || day > kEventDays) {
            return refuse(code::kBadRequest);
        }
        if (targetsOf(progressOf(saves, *role), day) != kAllTargets) {
            return refuse(code::kTooFew);
        }
        record = GameData::getSwapItem(kEventTargetBase + static_cast<int>(day));
        event = kEventTakenEvent;
        bit = 1u << (day - 1);
    } else if (kind == kVipSixKind) {
        if (argument != 1) {
            return refuse(code::kBadRequest);
        }
        if (vipLevelOf(*role) < static_cast<uint32_t>(kVipSix)) {
            return refuse(code::kNoVip);
        }
        record = GameData::getSwapItem(kVipSixGift);
        event = kEventFlagsEvent;
        bit = kVipSixTaken;
    } else {
        // The partners' aptitude and the recruits of the event are not kept by this server: none is reached.
        return refuse(code::kTooFew);
    }
    if (!record) {
        return refuse(code::kBadData);
    }
    const uint32_t taken = kept(saves, roleId, event);
    if ((taken & bit) != 0) {
        return refuse(code::kTaken);
    }
    if (const uint32_t refused = payExchange(saves, *role, *record)) {
        return refuse(refused);
    }
    if (!keep(saves, roleId, event, taken | bit) || !saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_get_platform_bonus_out out;
    out.kind = kind;
    out.exchange_id = static_cast<uint32_t>(record->id);
    out.value = argument;
    return replyWith(out);
}

} // namespace

namespace events {

void seen(Saves& saves, uint32_t roleId) {
    saves.database.exec("INSERT OR REPLACE INTO daily (role_id, event, day, count) VALUES (?, ?, ?, 0)",
                        {roleId, kLastSeenEvent, saves.now()});
}

EventWords eventWords(Saves& saves, uint32_t roleId) {
    EventWords words;
    words.day = eventDayOf(saves, roleId);
    const std::optional<Roles::Role> role = saves.roles.load(roleId);
    const uint32_t reached = role ? targetsOf(progressOf(saves, *role), words.day) : 0;
    words.targets = kept(saves, roleId, kEventTakenEvent) | reached << kTargetShift;
    words.flags = kept(saves, roleId, kEventFlagsEvent);
    return words;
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
    if (in.kind == kEventTargetKind || in.kind == kVipSixKind || in.kind == kAptitudeKind || in.kind == kRecruitKind) {
        return eventBonus(request, in.kind, in.argument);
    }
    return std::nullopt;
}

} // namespace events
