// The cool-downs that gold clears, one table for every kind: how long each of a role's still runs, whether it locks
// its feature, and clearing one for a gold a started minute. The arena keeps its challenge cool-down with its ranks.

#include "Network/Protocol/Messages/GrowthMessages.h"
#include "StandIn/Arena.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>

namespace {

constexpr int64_t kSecondsAMinute = 60;
constexpr uint32_t kArenaCoolDown = 1011;

struct Held {
    int64_t deadline = 0;
    bool locked = false;
};

Held heldOf(Saves& saves, uint32_t roleId, uint32_t kind) {
    const auto row =
        saves.database.first("SELECT deadline, locked FROM cooldowns WHERE role_id = ? AND kind = ?", {roleId, kind});
    return row ? Held{row->number(0), row->word(1) != 0} : Held{};
}

} // namespace

namespace coolDowns {

uint32_t remaining(Saves& saves, uint32_t roleId, uint32_t kind) {
    return static_cast<uint32_t>(std::max<int64_t>(heldOf(saves, roleId, kind).deadline - saves.now(), 0));
}

bool locked(Saves& saves, uint32_t roleId, uint32_t kind) {
    const uint32_t left = remaining(saves, roleId, kind);
    // The strengthening locks only once its cool-down has grown past the lock; the others lock as they were set.
    return kind == kStrengthen ? left > kStrengthenLock : left > 0 && heldOf(saves, roleId, kind).locked;
}

bool set(Saves& saves, uint32_t roleId, uint32_t kind, uint32_t seconds, bool locks) {
    return saves.database.exec(
        "INSERT INTO cooldowns (role_id, kind, deadline, locked) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (role_id, kind) DO UPDATE SET deadline = excluded.deadline,"
        " locked = excluded.locked",
        {roleId, kind, saves.now() + seconds, locks ? 1 : 0});
}

bool lengthen(Saves& saves, uint32_t roleId, uint32_t kind, uint32_t seconds) {
    return set(saves, roleId, kind, remaining(saves, roleId, kind) + seconds, heldOf(saves, roleId, kind).locked);
}

GameReply get(GameRequest& request) {
    cli_user_get_cooldown_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t roleId = request.connection.roleId;
    cli_user_get_cooldown_out out;
    out.kind = in.kind;
    out.seconds = remaining(request.saves, roleId, in.kind);
    out.locked = locked(request.saves, roleId, in.kind) ? 1 : 0;
    return replyWith(out);
}

GameReply clear(GameRequest& request) {
    cli_user_clear_cooldown_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    if (in.kind == kArenaCoolDown) {
        return arena::clearCoolDown(request, in.gold);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const uint32_t left = remaining(saves, roleId, in.kind);
    const auto price = static_cast<uint32_t>((left + kSecondsAMinute - 1) / kSecondsAMinute);
    // The client shows its price; nothing to clear, or an offer below what the time left is worth, is refused.
    if (left == 0 || in.gold < price) {
        return refuse(code::kBadRequest);
    }
    if (role->gold < price) {
        return refuse(code::kNoGold);
    }
    Database::Transaction transaction(saves.database);
    role->gold -= price;
    if (!saves.roles.save(*role) ||
        !saves.database.exec("DELETE FROM cooldowns WHERE role_id = ? AND kind = ?", {roleId, in.kind}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_clear_cooldown_in out;
    out.kind = in.kind;
    out.gold = price;
    return replyWith(out);
}

} // namespace coolDowns
