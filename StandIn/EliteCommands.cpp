// The elite bosses: each town's bosses open one after another once their required stage is won, are fought once a
// day, may be reset once a day per town for gold, and are swept together for energy.

#include "Config/BattleMissionConf.h"
#include "Config/CommunitymapConf.h"
#include "Config/GameData.h"
#include "Network/Protocol/Messages/BossMessages.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "StandIn/Climbing.h"
#include "StandIn/Database.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <random>

namespace {

// Decides which bosses of a town a role may fight, records the day's fights and resets, and plays
// the sweep. Progress comes from the role's won missions through starsWon, and openBosses turns it
// into the open stages that mayFight, list and sweep share. The day's state lies in elite_fought
// and elite_resets, whose rows count only while their day is today's. Asking and recording are
// separate: mayFight changes nothing, and a fight uses up the day only once markFought has run.
// Reset and sweep make their checks first and then save their changes in one transaction.
constexpr uint32_t kResetGold = 50;
constexpr uint32_t kResetVip = 5;
constexpr uint32_t kSweepVip = 6;
constexpr uint32_t kEnergyPerBoss = 5;
constexpr uint32_t kExpPerBossLevel = 10;
constexpr float kPercent = 100;

// A stage counts as won when it has an entry at all, even one with 0 stars: openBosses tests only
// for the entry, while sweep also asks for a star.
std::map<uint32_t, uint32_t> starsWon(Saves& saves, uint32_t roleId) {
    std::map<uint32_t, uint32_t> won;
    for (const Roles::Mission& mission : saves.roles.missions(roleId)) {
        won[mission.missionId] = mission.stars;
    }
    return won;
}

// The stored day is compared with today's, so yesterday's fight stops counting by itself and no
// row has to be cleared when the day turns.
bool foughtToday(Saves& saves, uint32_t roleId, uint32_t stage) {
    return saves.database
        .first("SELECT 1 FROM elite_fought WHERE role_id = ? AND stage_id = ? AND day = ?",
               {roleId, stage, saves.today()})
        .has_value();
}

bool resetToday(Saves& saves, uint32_t roleId, uint32_t town) {
    return saves.database
        .first("SELECT 1 FROM elite_resets WHERE role_id = ? AND town_id = ? AND day = ?",
               {roleId, town, saves.today()})
        .has_value();
}

/// The bosses of a town that the role can see: every boss won, and the first one not won whose required stage and
/// whose boss before it are won.
std::vector<uint32_t> openBosses(const CommunitymapConf_t& town, const std::map<uint32_t, uint32_t>& won) {
    // Walks the bosses in table order and ends at the first one not won, so at most one unwon boss
    // is returned. With the first two of four won, both are listed, the third is tested and the
    // fourth is not looked at.
    std::vector<uint32_t> open;
    for (const CmtBossMission& boss : town.bossMissions) {
        const auto stage = static_cast<uint32_t>(boss.bossMissionId);
        if (won.contains(stage)) {
            open.push_back(stage);
            continue;
        }
        // The boss before is the stage numbered one lower, whichever town it lies in, so a town's
        // first boss can depend on a boss elsewhere; kFirstStage has none before it.
        const bool earlierWon = stage == elite::kFirstStage || won.contains(stage - 1);
        // An unlockMissionId of 0 or less means that no further stage is required.
        const bool requiredWon = boss.unlockMissionId <= 0 || won.contains(static_cast<uint32_t>(boss.unlockMissionId));
        if (earlierWon && requiredWon) {
            open.push_back(stage);
        }
        break;
    }
    return open;
}

// Goes from the stage to its mission row, from there to the town by communityID, then through that
// town's boss list. Null means that one of these links is missing, and mayFight then refuses the
// stage.
const CmtBossMission* bossEntry(uint32_t stage) {
    const MissionConf_t* row = GameData::getBattleMission(stage);
    const CommunitymapConf_t* town = row ? GameData::getCmdMapConf(static_cast<unsigned>(row->communityID)) : nullptr;
    if (!town) {
        return nullptr;
    }
    for (const CmtBossMission& boss : town->bossMissions) {
        if (static_cast<uint32_t>(boss.bossMissionId) == stage) {
            return &boss;
        }
    }
    return nullptr;
}

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

/// A currency goes to the role, an item into the bag; an item that does not fit is lost, as the sweep warns.
void grant(Saves& saves, Roles::Role& role, const item_unit_t& item) {
    // A currency changes only the role in memory and waits for the caller's save, whereas addToBag
    // writes to the saves at once; the caller needs a transaction around both to keep them
    // together.
    if (item.item_id <= rewards::kLast) {
        rewards::grant(role, item.item_id, item.count);
    } else {
        saves.roles.addToBag(role.id, item.item_id, item.count, role.bagCapacity);
    }
}

} // namespace

namespace elite {

bool isElite(uint32_t stage) {
    return stage >= kFirstStage && stage <= kLastStage;
}

bool mayFight(Saves& saves, uint32_t roleId, uint32_t stage) {
    const CmtBossMission* boss = bossEntry(stage);
    if (!boss || foughtToday(saves, roleId, stage)) {
        return false;
    }
    // bossEntry has already found this row and its town, so neither is null here.
    const MissionConf_t* row = GameData::getBattleMission(stage);
    const CommunitymapConf_t* town = GameData::getCmdMapConf(static_cast<unsigned>(row->communityID));
    const std::vector<uint32_t> open = openBosses(*town, starsWon(saves, roleId));
    return std::ranges::find(open, stage) != open.end();
}

bool markFought(Saves& saves, uint32_t roleId, uint32_t stage) {
    return saves.database.exec("INSERT OR REPLACE INTO elite_fought (role_id, stage_id, day) VALUES (?, ?, ?)",
                               {roleId, stage, saves.today()});
}

GameReply highest(GameRequest& request) {
    uint32_t ordinary = 0;
    uint32_t best = 0;
    for (const Roles::Mission& mission : request.saves.roles.missions(request.connection.roleId)) {
        const MissionConf_t* row = GameData::getBattleMission(mission.missionId);
        // The elite range is tested first, so an elite stage is never taken for an ordinary one,
        // whatever its missionType. Each of the two answers stays 0 until such a stage is won.
        if (isElite(mission.missionId)) {
            best = std::max(best, mission.missionId);
        } else if (row && row->missionType == 1) {
            ordinary = std::max(ordinary, mission.missionId);
        }
    }
    cli_user_get_max_mission_out out;
    out.missions = {ordinary, best};
    return replyWith(out);
}

GameReply list(GameRequest& request) {
    cli_user_get_mission_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t roleId = request.connection.roleId;
    cli_user_get_mission_out out;
    const CommunitymapConf_t* town = GameData::getCmdMapConf(in.town_id);
    if (!town) {
        // An unknown town gets an empty list, not a refusal.
        return replyWith(out);
    }
    const std::map<uint32_t, uint32_t> won = starsWon(request.saves, roleId);
    std::vector<uint32_t> open = openBosses(*town, won);
    std::ranges::sort(open);
    for (uint32_t stage : open) {
        const auto stars = won.find(stage);
        out.missions.push_back(
            {stage, stars == won.end() ? 0 : stars->second, foughtToday(request.saves, roleId, stage) ? 1u : 0u});
    }
    out.reset_flag = resetToday(request.saves, roleId, in.town_id) ? 1 : 0;
    return replyWith(out);
}

GameReply reset(GameRequest& request) {
    cli_user_get_mission_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    const CommunitymapConf_t* town = GameData::getCmdMapConf(in.town_id);
    if (!role || !town) {
        return refuse(code::kBadData);
    }
    if (request.connection.vipLevel < kResetVip) {
        return refuse(code::kNoVip);
    }
    bool anyFought = false;
    for (const CmtBossMission& boss : town->bossMissions) {
        anyFought = anyFought || foughtToday(saves, roleId, static_cast<uint32_t>(boss.bossMissionId));
    }
    // kTaken answers both a second reset on the same day and a reset with nothing fought today,
    // which would cost gold for no gain.
    if (resetToday(saves, roleId, in.town_id) || !anyFought) {
        return refuse(code::kTaken);
    }
    if (role->gold < kResetGold) {
        return refuse(code::kNoGold);
    }
    Database::Transaction transaction(saves.database);
    role->gold -= kResetGold;
    bool saved = saves.roles.save(*role) &&
                 saves.database.exec("INSERT OR REPLACE INTO elite_resets (role_id, town_id, day) VALUES (?, ?, ?)",
                                     {roleId, in.town_id, saves.today()});
    for (const CmtBossMission& boss : town->bossMissions) {
        // No day is compared here: the role's fight rows for these stages all go, so foughtToday
        // finds nothing and the bosses can be fought again today.
        saved = saved && saves.database.exec("DELETE FROM elite_fought WHERE role_id = ? AND stage_id = ?",
                                             {roleId, static_cast<uint32_t>(boss.bossMissionId)});
    }
    if (!saved || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_reset_boss_mission_out out;
    out.gold_spent = kResetGold;
    return replyWith(out);
}

GameReply sweep(GameRequest& request) {
    cli_user_auto_boss_battle_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    const CommunitymapConf_t* town = GameData::getCmdMapConf(in.town_id);
    if (!role || !town) {
        return refuse(code::kBadData);
    }
    if (request.connection.vipLevel < kSweepVip) {
        return refuse(code::kNoVip);
    }
    const std::map<uint32_t, uint32_t> won = starsWon(saves, roleId);
    std::vector<uint32_t> bosses;
    for (uint32_t stage : openBosses(*town, won)) {
        const auto stars = won.find(stage);
        if (stars != won.end() && stars->second > 0 && !foughtToday(saves, roleId, stage)) {
            bosses.push_back(stage);
        }
    }
    if (bosses.empty()) {
        return refuse(code::kBadData);
    }
    if (role->energy < kEnergyPerBoss) {
        return refuse(code::kNoEnergy);
    }
    cli_user_auto_boss_battle_out out;
    Database::Transaction transaction(saves.database);
    bool saved = true;
    for (uint32_t stage : bosses) {
        const MissionConf_t* row = GameData::getBattleMission(stage);
        // Energy is checked again for each boss: 12 energy with three bosses pays for two, going
        // from 12 to 7 to 2, and the third stays unfought. The check before the loop makes sure
        // that the first one can be paid.
        if (!row || role->energy < kEnergyPerBoss) {
            break;
        }
        role->energy -= kEnergyPerBoss;
        auto_battle_t battle;
        battle.stage_id = stage;
        // An enterLevel of 30 gives 30 * 10 = 300.
        battle.drops.push_back({rewards::kExp, static_cast<uint32_t>(row->enterLevel) * kExpPerBossLevel});
        for (const itemDrop_t& drop : row->passChangePrize) {
            // The draw lies between 0 and 100, so a rate of 25 hits about one time in four and a
            // rate of 0 never; the passPrize items below are given without a draw.
            if (drop.itemId >= 0 && drop.count > 0 &&
                std::uniform_real_distribution<float>(0, kPercent)(generator()) < drop.rate) {
                battle.drops.push_back({static_cast<uint32_t>(drop.itemId), static_cast<uint32_t>(drop.count)});
            }
        }
        for (const itemDrop_t& prize : row->passPrize) {
            if (prize.itemId >= 0 && prize.count > 0) {
                battle.clear_rewards.push_back(
                    {static_cast<uint32_t>(prize.itemId), static_cast<uint32_t>(prize.count)});
            }
        }
        for (const auto* list : {&battle.drops, &battle.clear_rewards}) {
            for (const item_unit_t& item : *list) {
                grant(saves, *role, item);
            }
        }
        // A failed mark does not end the loop; it is remembered in saved, and the test at the end
        // then drops the whole sweep, rewards included.
        saved = saved && markFought(saves, roleId, stage);
        out.rounds.push_back(battle);
    }
    if (!saved || !saves.roles.save(*role) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

} // namespace elite
