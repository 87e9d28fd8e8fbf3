// Sweeps: a won stage fought again by the server, one round every 600 seconds, each paid with 5 energy; the rounds
// go on while the player is away and are reported when asked for.

#include "Config/GameData.h"
#include "Config/MonsterConf.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Both apply per finished round: 1500 seconds after the start two rounds are due, and paying them
// takes 10 energy.
constexpr int64_t kRoundSeconds = 600;
constexpr uint32_t kEnergyPerRound = 5;
/// What the speed-up costs and how far it moves the sweep on.
constexpr uint32_t kSpeedGold = 20;
// This is exactly three rounds of 600 seconds, so a speed-up leaves the time already spent in the
// current round as it was.
constexpr int64_t kSpeedSeconds = 1800;

/// The chance of a monster's silver drop is in percent.
constexpr int64_t kPercent = 100;

/// What one round's fight yields before the clearance reward: the experience of every monster of the stage's waves
/// and the silver they drop on average, each held to the stage's drop limit as a played battle is.
std::vector<item_unit_t> battleGainsOf(const MissionConf_t& stage) {
    // The sums are kept in 64 bits and cut to 32 only at the end, so a stage with many monsters
    // cannot wrap them on the way.
    int64_t exp = 0;
    int64_t silver = 0;
    for (const MissionStage_t& part : stage.stages) {
        for (const std::vector<MonsterUnit>& wave : part.clips) {
            for (const MonsterUnit& unit : wave) {
                // A monster the tables do not know adds nothing, and the rest of the wave still
                // counts.
                const MonsterUnitConf* monster = GameData::getMonsterConf(static_cast<unsigned>(unit.id));
                if (!monster) {
                    continue;
                }
                exp += std::max(0, monster->exp);
                // Widening the first term keeps the sum of both bounds from overflowing an int.
                // Both divisions drop the fraction for each monster: drops of 10 to 21 at 50
                // percent average 15 and add 7 silver.
                const int64_t average = (int64_t{monster->minDropGold} + monster->maxDropGold) / 2;
                silver += std::max<int64_t>(0, average * static_cast<int64_t>(monster->dropGoldRatio) / kPercent);
            }
        }
    }
    // The limits cap the totals of the whole stage, not a single monster or wave. A kind without a
    // limit entry stays uncapped.
    for (const itemDrop_t& limit : stage.dropLimit) {
        if (limit.itemId == static_cast<int>(rewards::kExp)) {
            exp = std::min<int64_t>(exp, limit.count);
        } else if (limit.itemId == static_cast<int>(rewards::kSilver)) {
            silver = std::min<int64_t>(silver, limit.count);
        }
    }
    std::vector<item_unit_t> gains;
    // A kind whose total is zero or less is left out, so the list may be empty.
    for (const auto& [type, amount] : {std::pair{rewards::kExp, exp}, std::pair{rewards::kSilver, silver}}) {
        if (amount > 0) {
            gains.push_back(
                {type, static_cast<uint32_t>(std::min<int64_t>(amount, std::numeric_limits<uint32_t>::max()))});
        }
    }
    return gains;
}

// One role's running sweep as stored. The number reported is how many rounds have been paid so
// far, and the start time moves back when the sweep is sped up, so it need not be the moment the
// player began.
struct Sweep {
    uint32_t missionId = 0;
    uint32_t rounds = 0;
    uint32_t reported = 0;
    int64_t startedAt = 0;
};

std::optional<Sweep> sweepOf(Database& db, uint32_t roleId) {
    // The columns are read by position, so their order here must match both the indexes below and
    // the order of the fields in Sweep.
    const auto row =
        db.first("SELECT mission_id, rounds, reported, started_at FROM sweeps WHERE role_id = ?", {roleId});
    if (!row) {
        return std::nullopt;
    }
    return Sweep{row->word(0), row->word(1), row->word(2), row->number(3)};
}

/// Pays the rounds finished since the last report and fills the reply's records; the sweep ends when its rounds are
/// done or the energy runs out.
template <class Reply>
bool settle(GameRequest& request, Sweep& sweep, Roles::Role& role, Reply& out) {
    // No timer runs the rounds: what is due is worked out from the time elapsed whenever the
    // player asks. A start time ahead of the clock counts as no time passed, and due never exceeds
    // the rounds ordered.
    Saves& saves = request.saves;
    const int64_t elapsed = std::max<int64_t>(0, saves.now() - sweep.startedAt);
    const auto due = static_cast<uint32_t>(std::min<int64_t>(sweep.rounds, elapsed / kRoundSeconds));
    const MissionConf_t* stage = GameData::getBattleMission(sweep.missionId);
    uint32_t paid = 0;
    // Counting up from the stored number means a round paid in an earlier report is not paid
    // again. Each round takes its energy before its rewards are granted.
    while (sweep.reported < due && role.energy >= kEnergyPerRound) {
        role.energy -= kEnergyPerRound;
        ++sweep.reported;
        ++paid;
        one_round_battle_prize_t record;
        record.round = sweep.reported;
        for (const item_unit_t& gain : stage ? battleGainsOf(*stage) : std::vector<item_unit_t>{}) {
            if (rewards::grant(role, gain.item_id, gain.count)) {
                record.battle_gains.push_back(gain);
            }
        }
        for (const itemDrop_t& prize : stage ? stage->passPrize : std::vector<itemDrop_t>{}) {
            if (prize.itemId < 0 || prize.count <= 0) {
                continue;
            }
            const auto type = static_cast<uint32_t>(prize.itemId);
            const auto count = static_cast<uint32_t>(prize.count);
            // Ids up to kLast are amounts kept on the role itself, and higher ones are bag items.
            // An item the bag does not take is missing from the record, yet the round still counts
            // as fought.
            const bool granted = type <= rewards::kLast ? rewards::grant(role, type, count)
                                                        : saves.roles.addToBag(role.id, type, count, role.bagCapacity);
            if (granted) {
                record.clear_rewards.push_back({type, count});
            }
        }
        out.rounds.push_back(record);
    }
    // The loop can stop short of the due rounds only for lack of energy. With 10 rounds ordered, 4
    // due and 12 energy, two are paid, 2 energy remains and the sweep ends there.
    const bool outOfEnergy = sweep.reported < due;
    const bool done = sweep.reported >= sweep.rounds || outOfEnergy;
    out.rounds_finished = sweep.reported;
    out.rounds_left = done ? 0 : sweep.rounds - sweep.reported;
    // With 1500 seconds elapsed and two rounds reported, 300 have gone into the third and 300 are
    // left. The clamp holds the result within one round even if the clock was set back.
    const int64_t intoRound = elapsed - static_cast<int64_t>(sweep.reported) * kRoundSeconds;
    out.round_seconds_left =
        done ? 0 : static_cast<uint32_t>(std::clamp<int64_t>(kRoundSeconds - intoRound, 0, kRoundSeconds));
    // Energy, currencies and the gold a speed-up took have changed only in the loaded role until
    // this save.
    if (!saves.roles.save(role)) {
        return false;
    }
    if (done) {
        saves.database.exec("DELETE FROM sweeps WHERE role_id = ?", {role.id});
    } else {
        // The start time is written too because speed() moves it, and without this the next report
        // would lose the skipped time.
        saves.database.exec("UPDATE sweeps SET reported = ?, started_at = ? WHERE role_id = ?",
                            {sweep.reported, sweep.startedAt, role.id});
    }
    if (paid > 0) {
        // All rounds paid now count as that many clears of the stage. The empty maps mean that
        // tasks for kills or collected items gain nothing from a sweep.
        tasks::advance(request, sweep.missionId, paid, {}, {});
    }
    return true;
}

} // namespace

namespace sweeps {

GameReply start(GameRequest& request) {
    cli_user_start_auto_battle_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const std::vector<Roles::Mission> won = saves.roles.missions(roleId);
    const bool wasWon = std::ranges::any_of(won, [&in](const Roles::Mission& m) { return m.missionId == in.stage_id; });
    const std::optional<Roles::Role> role = saves.roles.load(roleId);
    // A role has one sweep at a time, so a second start is refused while a row exists.
    if (!role || !wasWon || in.rounds == 0 || sweepOf(saves.database, roleId)) {
        return refuse(code::kBadData);
    }
    // Energy is only checked here, so 10 rounds ask for 50, and settle() takes it round by round.
    // Energy spent elsewhere meanwhile can therefore end the sweep early.
    if (role->energy < kEnergyPerRound * in.rounds) {
        return refuse(code::kTooFew);
    }
    if (!saves.database.exec(
            "INSERT INTO sweeps (role_id, mission_id, rounds, reported, started_at) VALUES (?, ?, ?, 0, ?)",
            {roleId, in.stage_id, in.rounds, saves.now()})) {
        return refuse(code::kBadData);
    }
    cli_user_start_auto_battle_out out;
    out.round_seconds_left = static_cast<uint32_t>(kRoundSeconds);
    out.rounds_left = in.rounds;
    return replyWith(out);
}

GameReply stop(GameRequest& request) {
    // The row is all that marks a sweep as running: once it is gone, rounds() reports none and
    // start() accepts a new one. Stopping without a sweep gets the same empty reply.
    request.saves.database.exec("DELETE FROM sweeps WHERE role_id = ?", {request.connection.roleId});
    return {};
}

GameReply rounds(GameRequest& request) {
    const uint32_t roleId = request.connection.roleId;
    std::optional<Sweep> sweep = sweepOf(request.saves.database, roleId);
    std::optional<Roles::Role> role = request.saves.roles.load(roleId);
    cli_user_get_rounds_battle_out out;
    if (!role) {
        return refuse(code::kBadData);
    }
    if (!sweep) {
        // No sweep: stage 0 tells the client that there is none to show.
        return replyWith(out);
    }
    out.stage_id = sweep->missionId;
    if (!settle(request, *sweep, *role, out)) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

GameReply speed(GameRequest& request) {
    const uint32_t roleId = request.connection.roleId;
    std::optional<Sweep> sweep = sweepOf(request.saves.database, roleId);
    std::optional<Roles::Role> role = request.saves.roles.load(roleId);
    if (!sweep || !role) {
        return refuse(code::kBadData);
    }
    if (role->gold < kSpeedGold) {
        return refuse(code::kNoGold);
    }
    role->gold -= kSpeedGold;
    // Moving the start back makes the rounds due at once. At 700 seconds with one round reported,
    // elapsed becomes 2500, four rounds are due and three are paid, energy permitting.
    sweep->startedAt -= kSpeedSeconds;
    cli_user_speed_auto_battle_out out;
    out.gold_spent = kSpeedGold;
    if (!settle(request, *sweep, *role, out)) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

} // namespace sweeps
