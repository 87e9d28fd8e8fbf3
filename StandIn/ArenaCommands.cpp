// The arena of a zone: its ladder of roles and the world's rivals, the rows a player may challenge, the day's
// challenges and cool-down, rank swaps on a win, the battle reports, the daily rank prize and the worship of the top
// three.

#include "Config/GameData.h"
#include "Network/Protocol/Messages/ArenaMessages.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "StandIn/Arena.h"
#include "StandIn/Database.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rivals.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Daily counters of the arena, kept beside the daily events.
constexpr uint32_t kDailyChallenges = 27201;
constexpr uint32_t kDailyWorship = 27202;

constexpr uint32_t kFreeChallenges = 10;
/// The VIP function that adds paid challenges.
constexpr int kPaidChallengesFunction = 8;
constexpr uint32_t kPaidChallengeGold = 5;
/// The wait after every ranked battle.
constexpr int64_t kCoolDownSeconds = 600;
constexpr uint32_t kArenaCoolDown = 1011;
/// The client counts the cool-down down on its own clock; its price may be that many seconds off the server's.
constexpr int64_t kCoolDownSlack = 2;
constexpr size_t kReportsKept = 10;
constexpr uint32_t kTopPages = 5;

struct WorshipKind {
    uint32_t gold;
    uint32_t silver;
    uint32_t power;
    /// The VIP function that opens the kind, 0 for none.
    int vipFunction;
};
/// Kinds 1, 2 and 3: what the worship dialog shows.
constexpr WorshipKind kWorshipKinds[] = {{100, 0, 300, 24}, {20, 0, 100, 23}, {0, 1000, 30, 0}};

/// The zone's ladder, best first; the rivals stand on it from the start, the stronger higher.
std::vector<uint32_t> ladder(Saves& saves, uint32_t zoneId) {
    std::vector<uint32_t> entrants;
    const auto rows = saves.database.run("SELECT entrant FROM arena_ranks WHERE zone_id = ? ORDER BY rank", {zoneId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        entrants.push_back(row.word(0));
    }
    if (!entrants.empty()) {
        return entrants;
    }
    std::vector<const rivals::Rival*> seeded;
    for (const rivals::Rival& rival : rivals::all()) {
        seeded.push_back(&rival);
    }
    std::ranges::stable_sort(seeded,
                             [](const rivals::Rival* a, const rivals::Rival* b) { return a->level > b->level; });
    for (size_t i = 0; i < seeded.size(); ++i) {
        saves.database.exec("INSERT OR REPLACE INTO arena_ranks (zone_id, rank, entrant) VALUES (?, ?, ?)",
                            {zoneId, static_cast<uint32_t>(i + 1), seeded[i]->id});
        entrants.push_back(seeded[i]->id);
    }
    return entrants;
}

/// The 1-based rank of the entrant, or 0.
uint32_t rankIn(const std::vector<uint32_t>& entrants, uint32_t id) {
    const auto found = std::ranges::find(entrants, id);
    return found == entrants.end() ? 0 : static_cast<uint32_t>(found - entrants.begin() + 1);
}

/// The role's rank, entering it at the foot of the ladder on its first visit.
uint32_t enter(Saves& saves, const Roles::Role& role, std::vector<uint32_t>& entrants) {
    if (const uint32_t rank = rankIn(entrants, role.id)) {
        return rank;
    }
    entrants.push_back(role.id);
    const auto rank = static_cast<uint32_t>(entrants.size());
    saves.database.exec("INSERT OR REPLACE INTO arena_ranks (zone_id, rank, entrant) VALUES (?, ?, ?)",
                        {role.zoneId, rank, role.id});
    return rank;
}

/// The entrant's row: a rival, or a role of the zone; nothing for an id that is neither.
std::optional<user_arena_rank_info_t> rowOf(Saves& saves, uint32_t id, uint32_t rank) {
    user_arena_rank_info_t row;
    row.rank = rank;
    row.user_id = id;
    if (const rivals::Rival* rival = rivals::find(id)) {
        row.role_type = rival->profession;
        row.nick = rival->nick;
        row.level = rival->level;
        row.fight_power = rivals::powerOf(rival->profession, rival->level, {});
        return row;
    }
    const std::optional<Roles::Role> role = saves.roles.load(id);
    if (!role) {
        return std::nullopt;
    }
    const auto level = static_cast<uint32_t>(GameData::getLV(role->exp));
    row.role_type = role->profession;
    row.nick = role->nick;
    row.level = level;
    row.fight_power = rivals::powerOf(role->profession, level, role->trained);
    return row;
}

/// The ranks shown to a player of this rank: the five above and the player's own, or the top six.
std::pair<uint32_t, uint32_t> shownRanks(uint32_t rank, size_t ladderSize) {
    const uint32_t first = rank <= kArenaInfoRows ? 1 : rank - static_cast<uint32_t>(kArenaInfoRows) + 1;
    const uint32_t last =
        std::min(static_cast<uint32_t>(ladderSize), first + static_cast<uint32_t>(kArenaInfoRows) - 1);
    return {first, last};
}

struct ArenaState {
    int64_t coolDownUntil = 0;
    int64_t prizeDay = -1;
    uint32_t prizeRank = 0;
};

ArenaState stateOf(Saves& saves, uint32_t roleId) {
    const std::optional<Database::Row> row = saves.database.first(
        "SELECT cooldown_until, prize_day, prize_rank FROM arena_roles WHERE role_id = ?", {roleId});
    if (!row) {
        return {};
    }
    return {row->number(0), row->number(1), row->word(2)};
}

bool saveState(Saves& saves, uint32_t roleId, const ArenaState& state) {
    return saves.database.exec(
        "INSERT OR REPLACE INTO arena_roles (role_id, cooldown_until, prize_day, prize_rank) VALUES (?, ?, ?, ?)",
        {roleId, state.coolDownUntil, state.prizeDay, state.prizeRank});
}

uint32_t challengesADay(uint32_t vipLevel) {
    return kFreeChallenges + static_cast<uint32_t>(std::max(
                                 0, GameData::getVipFunction(static_cast<int>(vipLevel), kPaidChallengesFunction)));
}

uint32_t challengesLeft(Saves& saves, uint32_t roleId, uint32_t vipLevel) {
    const uint32_t used = saves.roles.dailyCount(roleId, kDailyChallenges, saves.today());
    const uint32_t allowed = challengesADay(vipLevel);
    return used >= allowed ? 0 : allowed - used;
}

int64_t coolDownLeft(Saves& saves, const ArenaState& state) {
    return std::max<int64_t>(0, state.coolDownUntil - saves.now());
}

/// Whole minutes, rounded up: the gold that clears the cool-down.
uint32_t clearingPrice(int64_t seconds) {
    return static_cast<uint32_t>((seconds + 59) / 60);
}

void addReport(Saves& saves, uint32_t roleId, bool attacker, const std::string& other, bool won, uint32_t rank) {
    saves.database.exec("INSERT INTO arena_reports (role_id, attacker, nick, day, win, rank) VALUES (?, ?, ?, ?, ?, ?)",
                        {roleId, attacker ? 1u : 0u, other, saves.today(), won ? 1u : 0u, rank});
    saves.database.exec(
        "DELETE FROM arena_reports WHERE role_id = ? AND id NOT IN"
        " (SELECT id FROM arena_reports WHERE role_id = ? ORDER BY id DESC LIMIT ?)",
        {roleId, roleId, static_cast<uint32_t>(kReportsKept)});
}

std::string nickOf(Saves& saves, uint32_t id) {
    if (const rivals::Rival* rival = rivals::find(id)) {
        return rival->nick;
    }
    const std::optional<Roles::Role> role = saves.roles.load(id);
    return role ? role->nick : std::string();
}

} // namespace

namespace arena {

std::optional<Foe> rankedFoe(Saves& saves, const Roles::Role& self, uint32_t foeId) {
    std::vector<uint32_t> entrants = ladder(saves, self.zoneId);
    const uint32_t own = rankIn(entrants, self.id);
    const uint32_t theirs = rankIn(entrants, foeId);
    if (own == 0 || theirs == 0 || foeId == self.id) {
        return std::nullopt;
    }
    const auto [first, last] = shownRanks(own, entrants.size());
    if (theirs < first || theirs > last) {
        return std::nullopt;
    }
    Foe foe;
    foe.id = foeId;
    if (const rivals::Rival* rival = rivals::find(foeId)) {
        foe.profession = rival->profession;
        foe.nick = rival->nick;
        foe.level = rival->level;
        std::tie(foe.skills[0], foe.skills[1]) = rivals::skills(rival->profession, rival->level);
        return foe;
    }
    const std::optional<Roles::Role> role = saves.roles.load(foeId);
    if (!role) {
        return std::nullopt;
    }
    foe.profession = role->profession;
    foe.nick = role->nick;
    foe.level = static_cast<uint32_t>(GameData::getLV(role->exp));
    foe.trained = role->trained;
    foe.skills = {role->skillSlots[0], role->skillSlots[1]};
    return foe;
}

uint32_t takeChallenge(Saves& saves, Roles::Role& self, uint32_t vipLevel) {
    const uint32_t left = challengesLeft(saves, self.id, vipLevel);
    if (left == 0) {
        return code::kLimitReached;
    }
    if (coolDownLeft(saves, stateOf(saves, self.id)) > 0) {
        return code::kCoolingDown;
    }
    // The last challenges of a day are the paid ones.
    const auto paid = static_cast<uint32_t>(
        std::max(0, GameData::getVipFunction(static_cast<int>(vipLevel), kPaidChallengesFunction)));
    if (left <= paid) {
        if (self.gold < kPaidChallengeGold) {
            return code::kNoGold;
        }
        self.gold -= kPaidChallengeGold;
    }
    const int64_t day = saves.today();
    const uint32_t used = saves.roles.dailyCount(self.id, kDailyChallenges, day);
    return saves.roles.setDailyCount(self.id, kDailyChallenges, day, used + 1) ? 0 : code::kBadData;
}

bool settle(Saves& saves, const Roles::Role& self, uint32_t foeId, bool won) {
    std::vector<uint32_t> entrants = ladder(saves, self.zoneId);
    uint32_t own = rankIn(entrants, self.id);
    uint32_t theirs = rankIn(entrants, foeId);
    if (own == 0 || theirs == 0) {
        return false;
    }
    // A win over a better-ranked foe takes the foe's place.
    if (won && theirs < own) {
        const bool swapped = saves.database.exec("UPDATE arena_ranks SET entrant = ? WHERE zone_id = ? AND rank = ?",
                                                 {self.id, self.zoneId, theirs}) &&
                             saves.database.exec("UPDATE arena_ranks SET entrant = ? WHERE zone_id = ? AND rank = ?",
                                                 {foeId, self.zoneId, own});
        if (!swapped) {
            return false;
        }
        std::swap(own, theirs);
    }
    addReport(saves, self.id, true, nickOf(saves, foeId), won, own);
    if (!rivals::find(foeId)) {
        addReport(saves, foeId, false, self.nick, !won, theirs);
    }
    ArenaState state = stateOf(saves, self.id);
    state.coolDownUntil = saves.now() + kCoolDownSeconds;
    return saveState(saves, self.id, state);
}

GameReply info(GameRequest& request) {
    Saves& saves = request.saves;
    const std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    std::vector<uint32_t> entrants = ladder(saves, role->zoneId);
    const uint32_t rank = enter(saves, *role, entrants);
    ArenaState state = stateOf(saves, role->id);
    // The day's prize is that of the rank held at the day's first look at the arena.
    if (state.prizeDay != saves.today()) {
        state.prizeDay = saves.today();
        state.prizeRank = rank;
        if (!saveState(saves, role->id, state)) {
            return refuse(code::kBadData);
        }
    }
    cli_user_get_arena_info_out out;
    out.challenges_left = challengesLeft(saves, role->id, request.connection.vipLevel);
    out.cooldown_seconds = static_cast<uint32_t>(coolDownLeft(saves, state));
    out.prize_rank = state.prizeRank;
    const auto [first, last] = shownRanks(rank, entrants.size());
    size_t slot = 0;
    for (uint32_t shown = first; shown <= last && slot < out.rows.size(); ++shown) {
        if (const std::optional<user_arena_rank_info_t> row = rowOf(saves, entrants[shown - 1], shown)) {
            out.rows[slot++] = *row;
        }
    }
    return replyWith(out);
}

GameReply top100(GameRequest& request) {
    cli_user_get_arena_top_100_in in;
    if (!request.read(in) || in.page == 0 || in.page > kTopPages) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const std::vector<uint32_t> entrants = ladder(saves, role->zoneId);
    cli_user_get_arena_top_100_out out;
    out.page = in.page;
    const size_t first = (in.page - 1) * kArenaTopPageRows;
    size_t slot = 0;
    for (size_t i = first; i < entrants.size() && slot < out.rows.size(); ++i) {
        if (const auto row = rowOf(saves, entrants[i], static_cast<uint32_t>(i + 1))) {
            out.rows[slot++] = *row;
        }
    }
    return replyWith(out);
}

GameReply reports(GameRequest& request) {
    Saves& saves = request.saves;
    const int64_t day = saves.today();
    const auto rows = saves.database.run(
        "SELECT attacker, nick, day, win, rank FROM arena_reports WHERE role_id = ? ORDER BY id DESC LIMIT ?",
        {request.connection.roleId, static_cast<uint32_t>(kReportsKept)});
    cli_user_get_arena_file_out out;
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        user_arena_file_info_t report;
        report.attacker = row.word(0);
        report.nick = row.text(1);
        report.day = static_cast<uint32_t>(std::max<int64_t>(0, day - row.number(2)));
        report.win = row.word(3);
        report.rank = row.word(4);
        out.reports.push_back(report);
    }
    return replyWith(out);
}

GameReply worship(GameRequest& request) {
    cli_user_worship_top_user_in in;
    if (!request.read(in) || in.kind < 1 || in.kind > std::size(kWorshipKinds)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const WorshipKind& kind = kWorshipKinds[in.kind - 1];
    const int64_t day = saves.today();
    const uint32_t done = saves.roles.dailyCount(role->id, kDailyWorship, day);
    const uint32_t bit = 1u << (in.kind - 1);
    if (kind.vipFunction != 0 &&
        GameData::getVipFunction(static_cast<int>(request.connection.vipLevel), kind.vipFunction) == 0) {
        return refuse(code::kNoVip);
    }
    if ((done & bit) != 0) {
        return refuse(code::kTaken);
    }
    if (role->gold < kind.gold) {
        return refuse(code::kNoGold);
    }
    if (role->silver < kind.silver) {
        return refuse(code::kNoSilver);
    }
    role->gold -= kind.gold;
    role->silver -= kind.silver;
    role->power += kind.power;
    Database::Transaction transaction(saves.database);
    if (!saves.roles.save(*role) || !saves.roles.setDailyCount(role->id, kDailyWorship, day, done | bit) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_worship_top_user_out out;
    out.silver_spent = kind.silver;
    out.gold_spent = kind.gold;
    out.power_gained = kind.power;
    return replyWith(out);
}

GameReply worshipInfo(GameRequest& request) {
    Saves& saves = request.saves;
    const std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    const std::vector<uint32_t> entrants = ladder(saves, role->zoneId);
    cli_user_get_worship_info_out out;
    out.worship_mask = saves.roles.dailyCount(role->id, kDailyWorship, saves.today());
    for (size_t i = 0; i < out.top.size() && i < entrants.size(); ++i) {
        if (const auto row = rowOf(saves, entrants[i], static_cast<uint32_t>(i + 1))) {
            out.top[i] = *row;
        }
    }
    return replyWith(out);
}

GameReply clearCoolDown(GameRequest& request, uint32_t gold) {
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    ArenaState state = stateOf(saves, role->id);
    const int64_t left = coolDownLeft(saves, state);
    // The price the client shows, as its count-down stands within a moment of the server's.
    const uint32_t lowest = clearingPrice(std::max<int64_t>(0, left - kCoolDownSlack));
    const uint32_t highest = clearingPrice(left + kCoolDownSlack);
    if (left == 0 || gold < std::max(1u, lowest) || gold > highest) {
        return refuse(code::kBadData);
    }
    if (role->gold < gold) {
        return refuse(code::kNoGold);
    }
    role->gold -= gold;
    state.coolDownUntil = 0;
    Database::Transaction transaction(saves.database);
    if (!saves.roles.save(*role) || !saveState(saves, role->id, state) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_clear_cooldown_in out;
    out.kind = kArenaCoolDown;
    out.gold = gold;
    return replyWith(out);
}

GameReply rankPrize(GameRequest& request) {
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role) {
        return refuse(code::kBadData);
    }
    ArenaState state = stateOf(saves, role->id);
    if (state.prizeRank == 0 || state.prizeDay != saves.today()) {
        return refuse(code::kTaken);
    }
    unsigned silver = 0;
    unsigned power = 0;
    LIB_FORMULA::get_arena_rank_prize(state.prizeRank, silver, power);
    role->silver += silver;
    role->power += power;
    state.prizeRank = 0;
    Database::Transaction transaction(saves.database);
    if (!saves.roles.save(*role) || !saveState(saves, role->id, state) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_get_arena_rank_prize_out out;
    out.silver_gained = silver;
    out.power_gained = power;
    return replyWith(out);
}

} // namespace arena
