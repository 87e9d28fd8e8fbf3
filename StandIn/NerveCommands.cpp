// The meridians: qi injected into the next point for nerve points (and 5 gold in the gold mode), and the cool-down
// that an injection starts.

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
constexpr uint32_t kTooLow = 10011;
constexpr uint32_t kAtTop = 10012;
constexpr uint32_t kNoNerve = 10015;
constexpr uint32_t kCoolingDown = 10035;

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
    if (coolDowns::locked(saves, role->id, cooldown::kNerveUpgrade)) {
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
    Database::Transaction transaction(saves.database);
    const bool coolDownSet = goldMode || coolDowns::set(saves, role->id, cooldown::kNerveUpgrade,
                                                        static_cast<uint32_t>(std::max(row->cooldown, 0)), true);
    if (!saves.roles.save(*role) || !coolDownSet || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_upgrade_nerve_out out;
    out.success = success ? 1 : 0;
    out.nerve_points_spent = air;
    out.gold_spent = gold;
    out.cooldown_seconds = coolDowns::remaining(saves, role->id, cooldown::kNerveUpgrade);
    out.locked = coolDowns::locked(saves, role->id, cooldown::kNerveUpgrade) ? 1 : 0;
    return replyWith(out);
}

} // namespace nerve
