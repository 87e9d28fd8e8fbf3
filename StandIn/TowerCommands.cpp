// The climbing tower: the floor to challenge next, the highest floor cleared, one reset a day back to floor 1, and
// the automatic climb back up to the record.

#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Network/Protocol/Messages/TowerMessages.h"
#include "StandIn/Climbing.h"
#include "StandIn/Database.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <random>

namespace {

// Keeps one row per role in the tower table and lets a role see it, reset it and move up through
// it. A floor is a mission whose stage number is kFirstStage - 1 plus the floor, so floor 1 is
// kFirstStage itself. mayFight tells whether a stage is the role's next one, won pays for a single
// victory and moves up by one, and autoClimb pays for the floors up to the record in one request.
// Nothing is cached between calls: climbOf loads the row and saveClimb writes it back whole.
constexpr int64_t kSecondsPerDay = 86400;
constexpr uint32_t kAutoClimbVip = 2;
// Days count up from 0 in 1970, so -1 equals no present day and a new role still has its reset to
// spend.
constexpr int64_t kNeverReset = -1;

// floor is the next one to fight, not the last one won: clearing floors 1 to 3 leaves floor 4 and
// best 3.
struct Climb {
    uint32_t floor = 1;
    uint32_t best = 0;
    int64_t resetDay = kNeverReset;
};

int64_t today(const Saves& saves) {
    return saves.now() / kSecondsPerDay;
}

Climb climbOf(Saves& saves, uint32_t roleId) {
    const auto row = saves.database.first("SELECT floor, best, reset_day FROM tower WHERE role_id = ?", {roleId});
    return row ? Climb{row->word(0), row->word(1), row->number(2)} : Climb{};
}

bool saveClimb(Saves& saves, uint32_t roleId, const Climb& climb) {
    return saves.database.exec("INSERT OR REPLACE INTO tower (role_id, floor, best, reset_day) VALUES (?, ?, ?, ?)",
                               {roleId, climb.floor, climb.best, climb.resetDay});
}

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

/// One of the floor's chance prizes, picked by their chances; none when it lists none.
std::optional<item_unit_t> chancePrize(const MissionConf_t& floor) {
    std::vector<const itemDrop_t*> prizes;
    std::vector<float> weights;
    for (const itemDrop_t& drop : floor.passChangePrize) {
        // A negative id would become a huge item number in the casts below. The two lists must
        // grow together, since the index drawn from the weights picks the prize.
        if (drop.itemId >= 0 && drop.count > 0) {
            prizes.push_back(&drop);
            // The floor of 0.01 keeps a prize with rate 0 possible: beside one of 0.99 it comes up
            // once in a hundred draws.
            weights.push_back(std::max(drop.rate, 0.01f));
        }
    }
    // A distribution without weights still yields index 0, which would read past the end of the
    // empty list.
    if (prizes.empty()) {
        return std::nullopt;
    }
    const itemDrop_t* drop = prizes[std::discrete_distribution<size_t>(weights.begin(), weights.end())(generator())];
    return item_unit_t{static_cast<uint32_t>(drop->itemId), static_cast<uint32_t>(drop->count)};
}

uint32_t floorSilver(const MissionConf_t& floor) {
    uint32_t silver = 0;
    for (const itemDrop_t& prize : floor.passPrize) {
        if (prize.itemId == static_cast<int>(rewards::kSilver) && prize.count > 0) {
            silver += static_cast<uint32_t>(prize.count);
        }
    }
    return silver;
}

void grant(Saves& saves, Roles::Role& role, const item_unit_t& item) {
    if (item.item_id <= rewards::kLast) {
        rewards::grant(role, item.item_id, item.count);
    } else {
        saves.roles.addToBag(role.id, item.item_id, item.count, role.bagCapacity);
    }
}

} // namespace

namespace tower {

bool isTower(uint32_t stage) {
    // The range holds kTopFloor - 1 stages. If kTopFloor were 101, floors 1 to 100 would be fights
    // and 101 would mean that the last is won.
    return stage >= kFirstStage && stage < kFirstStage + kTopFloor - 1;
}

bool mayFight(Saves& saves, uint32_t roleId, uint32_t stage) {
    const Climb climb = climbOf(saves, roleId);
    return climb.floor < kTopFloor && stage == kFirstStage - 1 + climb.floor;
}

std::optional<std::vector<item_unit_t>> won(Saves& saves, Roles::Role& role, const MissionConf_t& floor) {
    Climb climb = climbOf(saves, role.id);
    // Undoes the stage numbering. A stage below the tower gives 0 or wraps round to a huge number,
    // so it matches no floor. A win told twice stops here too, because the first one has already
    // moved the floor on.
    const auto number = static_cast<uint32_t>(floor.id) - (kFirstStage - 1);
    if (number != climb.floor) {
        return std::nullopt;
    }
    // The result box shows the silver first and then the one prize that the roll stops on.
    std::vector<item_unit_t> prizes{{rewards::kSilver, floorSilver(floor)}};
    if (const std::optional<item_unit_t> prize = chancePrize(floor)) {
        prizes.push_back(*prize);
    }
    for (const item_unit_t& item : prizes) {
        grant(saves, role, item);
    }
    // The record is taken before the floor moves on, or it would count a floor not yet fought.
    // Winning floor 3 again with best 10 leaves best at 10.
    climb.best = std::max(climb.best, climb.floor);
    climb.floor += 1;
    if (!saveClimb(saves, role.id, climb)) {
        return std::nullopt;
    }
    return prizes;
}

GameReply info(GameRequest& request) {
    const Climb climb = climbOf(request.saves, request.connection.roleId);
    cli_user_tower_out out;
    out.floor = climb.floor;
    out.highest_floor = climb.best;
    out.resets_used = climb.resetDay == today(request.saves) ? 1 : 0;
    return replyWith(out);
}

GameReply reset(GameRequest& request) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    Climb climb = climbOf(saves, roleId);
    if (climb.resetDay == today(saves)) {
        return refuse(code::kTaken);
    }
    climb.floor = 1;
    climb.resetDay = today(saves);
    if (!saveClimb(saves, roleId, climb)) {
        return refuse(code::kBadData);
    }
    return GameReply{};
}

GameReply autoClimb(GameRequest& request) {
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    Climb climb = climbOf(saves, roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    if (request.connection.vipLevel < kAutoClimbVip) {
        return refuse(code::kNoVip);
    }
    // True when there is nothing to repeat, as for a new role with floor 1 and best 0. With floor
    // 3 and best 5 the loop pays for 3, 4 and 5, and the next fight is floor 6.
    if (climb.floor > climb.best) {
        return refuse(code::kBadData);
    }
    cli_user_auto_towerbattle_out out;
    // Prizes are granted during the loop, but the role and the climb are saved after it; one
    // commit at the end covers them together.
    Database::Transaction transaction(saves.database);
    for (uint32_t number = climb.floor; number <= climb.best; ++number) {
        const MissionConf_t* floor = GameData::getBattleMission(kFirstStage - 1 + number);
        if (!floor) {
            break;
        }
        auto_battle_t battle;
        battle.stage_id = kFirstStage - 1 + number;
        for (const itemDrop_t& prize : floor->passPrize) {
            if (prize.itemId >= 0 && prize.count > 0) {
                battle.clear_rewards.push_back(
                    {static_cast<uint32_t>(prize.itemId), static_cast<uint32_t>(prize.count)});
            }
        }
        if (const std::optional<item_unit_t> drop = chancePrize(*floor)) {
            battle.drops.push_back(*drop);
        }
        for (const auto* list : {&battle.clear_rewards, &battle.drops}) {
            for (const item_unit_t& item : *list) {
                grant(saves, *role, item);
            }
        }
        out.rounds.push_back(battle);
    }
    climb.floor = climb.best + 1;
    if (!saves.roles.save(*role) || !saveClimb(saves, roleId, climb) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

} // namespace tower
