// The meridians: qi injected into the next point for nerve points (and 5 gold in the gold mode), and the cool-downs
// that an injection starts, with their clearing for gold.

#include "Config/GameData.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <random>

namespace {

constexpr uint32_t kTopNerveLevel = 640;
constexpr uint32_t kGoldModePrice = 5;
constexpr uint32_t kPercent = 100;
constexpr uint32_t kSecondsPerGold = 60;
constexpr uint32_t kTooLow = 10011;
constexpr uint32_t kAtTop = 10012;
constexpr uint32_t kNoNerve = 10015;
constexpr uint32_t kCoolingDown = 10035;

struct CoolDown {
    int64_t deadline = 0;
    uint32_t locked = 0;
};

CoolDown coolDownOf(Saves& saves, uint32_t roleId, uint32_t kind) {
    const std::optional<Database::Row> row =
        saves.database.first("SELECT deadline, locked FROM cooldowns WHERE role_id = ? AND kind = ?", {roleId, kind});
    return row ? CoolDown{row->number(0), row->word(1)} : CoolDown{};
}

bool saveCoolDown(Saves& saves, uint32_t roleId, uint32_t kind, const CoolDown& coolDown) {
    return saves.database.exec(
        "INSERT INTO cooldowns (role_id, kind, deadline, locked) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (role_id, kind) DO UPDATE SET deadline = excluded.deadline,"
        " locked = excluded.locked",
        {roleId, kind, coolDown.deadline, coolDown.locked});
}

uint32_t secondsLeft(const CoolDown& coolDown, int64_t now) {
    return coolDown.deadline > now ? static_cast<uint32_t>(coolDown.deadline - now) : 0;
}

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace

namespace nerve {

GameReply inject(GameRequest& request) {
    cli_user_upgrade_nerve_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role || (in.mode != cli_user_upgrade_nerve_in::kNormal && in.mode != cli_user_upgrade_nerve_in::kGold)) {
        return refuse(code::kBadData);
    }
    if (role->nerveLevel >= kTopNerveLevel) {
        return refuse(kAtTop);
    }
    // Only the next point: a request for any other is stale or forged.
    const RoleNerve_t* row = GameData::getRoleNerve(in.target_level);
    if (in.target_level != role->nerveLevel + 1 || !row) {
        return refuse(code::kBadData);
    }
    if (GameData::getLV(role->exp) < row->need_level) {
        return refuse(kTooLow);
    }
    const auto air = static_cast<uint32_t>(std::max(row->need_air, 0));
    if (role->nervePoints < air) {
        return refuse(kNoNerve);
    }
    const bool goldMode = in.mode == cli_user_upgrade_nerve_in::kGold;
    const uint32_t gold = goldMode ? kGoldModePrice : 0;
    if (role->gold < gold) {
        return refuse(code::kNoGold);
    }
    const int64_t now = saves.now();
    const CoolDown current = coolDownOf(saves, role->id, cooldown::kNerveUpgrade);
    if (current.locked == 1 && secondsLeft(current, now) > 0) {
        return refuse(kCoolingDown);
    }
    // The costs are paid whether the point opens or not; the gold mode always opens it and adds no rest.
    role->nervePoints -= air;
    role->gold -= gold;
    const bool success = goldMode || std::uniform_int_distribution<uint32_t>(1, kPercent)(generator()) <=
                                         static_cast<uint32_t>(row->rate);
    if (success) {
        ++role->nerveLevel;
    }
    CoolDown next = current;
    if (!goldMode) {
        next = {now + std::max(row->cooldown, 0), 1};
    }
    Database::Transaction transaction(saves.database);
    if (!saves.roles.save(*role) || !saveCoolDown(saves, role->id, cooldown::kNerveUpgrade, next) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_upgrade_nerve_out out;
    out.success = success ? 1 : 0;
    out.nerve_points_spent = air;
    out.gold_spent = gold;
    out.cooldown_seconds = secondsLeft(next, now);
    out.locked = out.cooldown_seconds > 0 ? next.locked : 0;
    return replyWith(out);
}

GameReply coolDown(GameRequest& request) {
    cli_user_get_cooldown_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const CoolDown held = coolDownOf(request.saves, request.connection.roleId, in.kind);
    cli_user_get_cooldown_out out;
    out.kind = in.kind;
    out.seconds = secondsLeft(held, request.saves.now());
    out.locked = out.seconds > 0 ? held.locked : 0;
    return replyWith(out);
}

GameReply clearCoolDown(GameRequest& request, const cli_user_clear_cooldown_in& in) {
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const uint32_t left = secondsLeft(coolDownOf(saves, role->id, in.kind), saves.now());
    // A started minute costs a whole gold, as the client shows it; an offer below that is refused.
    const uint32_t price = (left + kSecondsPerGold - 1) / kSecondsPerGold;
    if (left == 0 || in.gold < price) {
        return refuse(code::kBadData);
    }
    if (role->gold < price) {
        return refuse(code::kNoGold);
    }
    role->gold -= price;
    Database::Transaction transaction(saves.database);
    if (!saves.roles.save(*role) || !saveCoolDown(saves, role->id, in.kind, {}) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_clear_cooldown_in out;
    out.kind = in.kind;
    out.gold = price;
    return replyWith(out);
}

} // namespace nerve
