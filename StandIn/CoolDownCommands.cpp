// The cool-downs that gold clears: how long each of a role's is still running, and clearing one for a gold a
// started minute.

#include "Network/Protocol/Messages/GrowthMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>

namespace {

constexpr int64_t kSecondsAMinute = 60;

} // namespace

namespace coolDowns {

uint32_t remaining(Saves& saves, uint32_t roleId, uint32_t kind) {
    const auto row =
        saves.database.first("SELECT deadline FROM cool_downs WHERE role_id = ? AND kind = ?", {roleId, kind});
    return row ? static_cast<uint32_t>(std::max<int64_t>(row->number(0) - saves.now(), 0)) : 0;
}

bool lengthen(Saves& saves, uint32_t roleId, uint32_t kind, uint32_t seconds) {
    const int64_t deadline = saves.now() + remaining(saves, roleId, kind) + seconds;
    return saves.database.exec("INSERT OR REPLACE INTO cool_downs (role_id, kind, deadline) VALUES (?, ?, ?)",
                               {roleId, kind, deadline});
}

bool locked(Saves& saves, uint32_t roleId, uint32_t kind) {
    return kind == kStrengthen && remaining(saves, roleId, kind) > kStrengthenLock;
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
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const uint32_t left = remaining(saves, roleId, in.kind);
    const auto price = static_cast<uint32_t>((left + kSecondsAMinute - 1) / kSecondsAMinute);
    // The client shows its price; one that is less than the time left is worth is refused.
    if (in.gold < price) {
        return refuse(code::kBadRequest);
    }
    if (role->gold < price) {
        return refuse(code::kNoGold);
    }
    Database::Transaction transaction(saves.database);
    role->gold -= price;
    if (!saves.roles.save(*role) ||
        !saves.database.exec("DELETE FROM cool_downs WHERE role_id = ? AND kind = ?", {roleId, in.kind}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_clear_cooldown_in out;
    out.kind = in.kind;
    out.gold = price;
    return replyWith(out);
}

} // namespace coolDowns
