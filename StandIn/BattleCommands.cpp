// A fought battle from start to end: the energy it costs, the report that credits its gains, the first-clear card,
// the divination, and the arena's fight against another player's copy.

#include "Config/GameData.h"
#include "Network/Protocol/Messages/ArenaMessages.h"
#include "Network/Protocol/Messages/BattleMessages.h"
#include "StandIn/Arena.h"
#include "StandIn/Bounty.h"
#include "StandIn/Climbing.h"
#include "StandIn/Database.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

/// What a role's open battle waits for; at most one battle is open per role.
/// A ranked arena fight waits for its report as a duel does, and then moves the ranks.
enum class Pending : uint32_t { Report = 1, Card = 2, Ballot = 3, ArenaReport = 4, Divined = 5, RankedReport = 6 };

/// Every battle costs what one round of a sweep costs.
constexpr uint32_t kEnergyPerBattle = 5;
/// The client lets the hero drink at most two medicines a battle.
constexpr uint32_t kMedicinesPerBattle = 2;
constexpr size_t kCards = 5;
constexpr uint32_t kCardMask = (1u << kCards) - 1;
/// The gold the draw has cost when that many cards are left: 5 + 25 + 100 + 500 for the four throw-outs.
constexpr std::array<uint32_t, kCards + 1> kThrowOutGold = {0, 630, 130, 30, 5, 0};
constexpr uint32_t kFullHpGrade = 3;
constexpr uint32_t kHalfHpGrade = 2;
constexpr uint32_t kLowHpGrade = 1;
constexpr uint32_t kFullHpPercent = 70;
constexpr uint32_t kHalfHpPercent = 30;
constexpr uint32_t kPercent = 100;

struct BallotTier {
    float multiplier;
    uint32_t silver;
    uint32_t gold;
    /// The VIP function that unlocks the tier, 0 for none.
    int vipFunction;
};
/// The plain divination, twice for silver, three and five times for gold at VIP levels: what the panel checks.
constexpr std::array<BallotTier, 4> kBallotTiers = {BallotTier{1.0f, 0, 0, 0}, BallotTier{2.0f, 1000, 0, 0},
                                                    BallotTier{3.0f, 0, 20, 15}, BallotTier{5.0f, 0, 100, 16}};

constexpr uint32_t kArenaWinSilver = 1000;
constexpr uint32_t kArenaWinPower = 10;
constexpr uint32_t kArenaLossSilver = 300;
constexpr uint32_t kArenaLossPower = 2;

struct OpenBattle {
    uint32_t missionId = 0;
    Pending state = Pending::Report;
    uint32_t opponentId = 0;
    std::vector<item_unit_t> prizes;
};

std::string encode(const std::vector<item_unit_t>& items) {
    std::string text;
    for (const item_unit_t& item : items) {
        text += std::to_string(item.item_id) + "," + std::to_string(item.count) + ";";
    }
    return text;
}

std::vector<item_unit_t> decode(const std::string& text) {
    std::vector<item_unit_t> items;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find(';', at);
        if (end == std::string::npos) {
            break;
        }
        unsigned id = 0;
        unsigned count = 0;
        if (std::sscanf(text.substr(at, end - at).c_str(), "%u,%u", &id, &count) == 2) {
            items.push_back({id, count});
        }
        at = end + 1;
    }
    return items;
}

std::optional<OpenBattle> openBattle(Database& database, uint32_t roleId) {
    std::optional<Database::Row> row =
        database.first("SELECT mission_id, state, opponent_id, prizes FROM battles WHERE role_id = ?", {roleId});
    if (!row) {
        return std::nullopt;
    }
    return OpenBattle{row->word(0), static_cast<Pending>(row->word(1)), row->word(2), decode(row->text(3))};
}

bool saveBattle(Database& database, uint32_t roleId, const OpenBattle& battle) {
    return database.exec(
        "INSERT OR REPLACE INTO battles (role_id, mission_id, state, opponent_id, prizes)"
        " VALUES (?, ?, ?, ?, ?)",
        {roleId, battle.missionId, static_cast<uint32_t>(battle.state), battle.opponentId, encode(battle.prizes)});
}

bool closeBattle(Database& database, uint32_t roleId) {
    return database.exec("DELETE FROM battles WHERE role_id = ?", {roleId});
}

/// What a report after a battle is checked against: the player's open battle and role, either missing when not found.
struct Report {
    std::optional<OpenBattle> open;
    std::optional<Roles::Role> role;
};

Report reportOf(GameRequest& request) {
    const uint32_t roleId = request.connection.roleId;
    return {openBattle(request.saves.database, roleId), request.saves.roles.load(roleId)};
}

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

bool rolled(float percent) {
    return std::uniform_real_distribution<float>(0.0f, static_cast<float>(kPercent))(generator()) < percent;
}

/// A currency goes to the role, an item into the bag; false when it does not fit.
bool grantItem(Saves& saves, Roles::Role& role, const item_unit_t& item) {
    if (item.item_id <= rewards::kLast) {
        return rewards::grant(role, item.item_id, item.count);
    }
    return saves.roles.addToBag(role.id, item.item_id, item.count, role.bagCapacity);
}

/// A table's empty slots have no item or no count.
bool isPrize(const itemDrop_t& drop) {
    return drop.itemId >= 0 && drop.count > 0;
}

item_unit_t unitOf(const itemDrop_t& drop) {
    return {static_cast<uint32_t>(drop.itemId), static_cast<uint32_t>(drop.count)};
}

/// The fixed prizes and the chance prizes that came up.
std::vector<item_unit_t> roll(const std::vector<itemDrop_t>& fixed, const std::vector<itemDrop_t>& chance) {
    std::vector<item_unit_t> items;
    for (const itemDrop_t& drop : fixed) {
        if (isPrize(drop)) {
            items.push_back(unitOf(drop));
        }
    }
    for (const itemDrop_t& drop : chance) {
        if (isPrize(drop) && rolled(drop.rate)) {
            items.push_back(unitOf(drop));
        }
    }
    return items;
}

/// Five cards from the first-clear prizes, repeated in turn when the stage lists fewer; none when it lists none.
std::vector<item_unit_t> firstClearCards(const MissionConf_t& mission) {
    std::vector<item_unit_t> pool;
    for (const auto* list : {&mission.firstPrize, &mission.firstChangePrize}) {
        for (const itemDrop_t& drop : *list) {
            if (isPrize(drop)) {
                pool.push_back(unitOf(drop));
            }
        }
    }
    std::vector<item_unit_t> cards;
    for (size_t i = 0; !pool.empty() && i < kCards; ++i) {
        cards.push_back(pool[i % pool.size()]);
    }
    return cards;
}

/// The skill missions' floors are the stages 3 to 9; the mission table marks the elite bosses.
constexpr uint32_t kFirstSkillMission = 3;
constexpr uint32_t kLastSkillMission = 9;
/// The key of the pavilion's first floor; each floor's key follows.
constexpr uint32_t kFirstPavilionKey = 10013;
constexpr uint32_t kTooLowForStage = 10011;

/// Takes one of the item from the bag's stacks; false when the bag holds none.
bool takeItem(Saves& saves, uint32_t roleId, uint32_t itemId) {
    for (const Roles::Entry& entry : saves.roles.items(roleId)) {
        if (entry.itemId == itemId && entry.count > 0) {
            return saves.roles.takeFromBag(roleId, entry.key, 1);
        }
    }
    return false;
}
constexpr int kEliteMissionType = 2;

/// The battle kind of the report's reply, told by the mission alone: the start request carries nothing more.
BattleOverKind kindOf(const MissionConf_t& mission) {
    const auto id = static_cast<uint32_t>(mission.id);
    if (tower::isTower(id)) {
        return BattleOverKind::Tower;
    }
    if (id >= kFirstSkillMission && id <= kLastSkillMission) {
        return BattleOverKind::SkillMission;
    }
    return mission.missionType == kEliteMissionType ? BattleOverKind::EliteBoss : BattleOverKind::Stage;
}

uint32_t gradeOf(uint32_t hpPercent) {
    if (hpPercent >= kFullHpPercent) {
        return kFullHpGrade;
    }
    return hpPercent >= kHalfHpPercent ? kHalfHpGrade : kLowHpGrade;
}

bool hasWon(Saves& saves, uint32_t roleId, uint32_t missionId) {
    return saves.database.first("SELECT 1 FROM missions WHERE role_id = ? AND mission_id = ?", {roleId, missionId})
        .has_value();
}

bool recordWin(Saves& saves, uint32_t roleId, uint32_t missionId, uint32_t stars) {
    return saves.database.exec(
        "INSERT INTO missions (role_id, mission_id, stars) VALUES (?, ?, ?)"
        " ON CONFLICT (role_id, mission_id) DO UPDATE SET stars = MAX(stars, excluded.stars)",
        {roleId, missionId, stars});
}

} // namespace

namespace battle {

GameReply start(GameRequest& request) {
    cli_user_battle_start_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const MissionConf_t* mission = GameData::getBattleMission(in.mission_id);
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    // Mission 0 is the arena, which starts with its own command.
    if (!mission || in.mission_id == 0 || !role) {
        return refuse(code::kBadData);
    }
    // An elite boss only once it is open and not fought today; the tower only on the floor to challenge next.
    if ((elite::isElite(in.mission_id) && !elite::mayFight(saves, roleId, in.mission_id)) ||
        (tower::isTower(in.mission_id) && !tower::mayFight(saves, roleId, in.mission_id))) {
        return refuse(code::kBadData);
    }
    const bool titleBattle = prestige::isTitleBattle(in.mission_id);
    if (titleBattle) {
        if (const uint32_t refusal = prestige::refusalOfChallenge(saves, *role, in.mission_id)) {
            return refuse(refusal);
        }
    }
    if (role->energy < kEnergyPerBattle) {
        return refuse(code::kNoEnergy);
    }
    Database::Transaction transaction(saves.database);
    // A title is challenged for silver too, whatever the outcome, as the challenge's confirmation says.
    if (titleBattle) {
        role->silver -= prestige::kChallengeSilver;
    }
    if (in.mission_id >= kFirstSkillMission && in.mission_id <= kLastSkillMission) {
        // A floor of the pavilion takes one key of that floor, and a hero of its level.
        if (GameData::getLV(role->exp) < mission->enterLevel) {
            return refuse(kTooLowForStage);
        }
        if (!takeItem(saves, roleId, kFirstPavilionKey + in.mission_id - kFirstSkillMission)) {
            return refuse(code::kTooFew);
        }
    }
    role->energy -= kEnergyPerBattle;
    if (!saves.roles.save(*role) || !saveBattle(saves.database, roleId, {in.mission_id, Pending::Report, 0, {}}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_battle_start_out out;
    out.medicines = kMedicinesPerBattle;
    for (const itemDrop_t& limit : mission->dropLimit) {
        if (isPrize(limit)) {
            out.drop_quotas.push_back(unitOf(limit));
        }
    }
    return replyWith(out);
}

GameReply over(GameRequest& request) {
    cli_user_battle_over_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    auto [open, role] = reportOf(request);
    const MissionConf_t* mission = GameData::getBattleMission(in.mission_id);
    // Only the battle that was started is reported, and only once.
    if (!open || open->state != Pending::Report || open->missionId != in.mission_id || !role || !mission) {
        return refuse(code::kBadData);
    }
    const bool won = in.result == BattleReportResult::Won;
    const BattleOverKind kind = kindOf(*mission);
    // Only a stage's first clear deals cards; elite bosses, skill missions and the tower always answer a plain win.
    const bool firstClear = won && kind == BattleOverKind::Stage && !hasWon(saves, roleId, in.mission_id);

    cli_user_battle_over_out out;
    out.kind = kind;
    out.grade = won ? gradeOf(in.hp_percent) : 0;

    Database::Transaction transaction(saves.database);
    // The client adds what it picked up whatever the outcome, so the role gains the same.
    bool saved = rewards::grant(*role, rewards::kSilver, in.silver) && rewards::grant(*role, rewards::kExp, in.exp) &&
                 rewards::grant(*role, rewards::kGold, in.gold);
    for (const item_unit_t& item : in.items) {
        saved = saved && grantItem(saves, *role, item);
    }
    // After a win the drops wait for a divination; a first clear waits for its card instead.
    OpenBattle next{in.mission_id, Pending::Ballot, 0, {in.items.begin(), in.items.end()}};
    if (won) {
        if (kind == BattleOverKind::Tower) {
            const std::optional<std::vector<item_unit_t>> prizes = tower::won(saves, *role, *mission);
            saved = saved && prizes.has_value();
            if (prizes) {
                out.rewards.assign(prizes->begin(), prizes->end());
            }
        } else {
            const std::vector<item_unit_t> prizes = roll(mission->passPrize, mission->passChangePrize);
            out.rewards.assign(prizes.begin(), prizes.end());
            for (const item_unit_t& item : out.rewards) {
                saved = saved && grantItem(saves, *role, item);
            }
        }
        if (kind == BattleOverKind::EliteBoss) {
            saved = saved && elite::markFought(saves, roleId, in.mission_id);
        }
        if (firstClear) {
            const std::vector<item_unit_t> cards = firstClearCards(*mission);
            out.first_clear_cards.assign(cards.begin(), cards.end());
        }
        if (!out.first_clear_cards.empty()) {
            out.result = BattleOverResult::FirstWin;
            next = {in.mission_id, Pending::Card, 0, {out.first_clear_cards.begin(), out.first_clear_cards.end()}};
        } else {
            out.result = BattleOverResult::Won;
        }
        saved = saved && recordWin(saves, roleId, in.mission_id, out.grade);
    }
    saved = saved && saves.roles.save(*role) &&
            (won ? saveBattle(saves.database, roleId, next) : closeBattle(saves.database, roleId));
    if (!saved || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    if (won) {
        std::map<uint32_t, uint32_t> kills;
        for (const kill_monster_info_t& kill : in.kills) {
            kills[kill.monster_id] += kill.count;
        }
        std::map<uint32_t, uint32_t> picked;
        for (const item_unit_t& item : in.items) {
            picked[item.item_id] += item.count;
        }
        tasks::advance(request, in.mission_id, 1, kills, picked);
        bounty::advance(saves, roleId, in.mission_id, kills);
    }
    return replyWith(out);
}

GameReply cardPrize(GameRequest& request) {
    cli_user_get_battle_prize_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    auto [open, role] = reportOf(request);
    if (!open || open->state != Pending::Card || open->missionId != in.mission_id || !role ||
        open->prizes.size() != kCards || (in.removed_mask & ~kCardMask) != 0) {
        return refuse(code::kBadData);
    }
    const auto left = static_cast<size_t>(kCards - std::popcount(in.removed_mask));
    // The panel has already taken the throw-outs from the gold it shows; one card always stays.
    if (left == 0 || in.gold != kThrowOutGold.at(left)) {
        return refuse(code::kBadData);
    }
    if (role->gold < in.gold) {
        return refuse(code::kNoGold);
    }
    std::vector<item_unit_t> kept;
    for (size_t i = 0; i < kCards; ++i) {
        if ((in.removed_mask & (1u << i)) == 0) {
            kept.push_back(open->prizes[i]);
        }
    }
    const item_unit_t card = kept[std::uniform_int_distribution<size_t>(0, kept.size() - 1)(generator())];
    Database::Transaction transaction(saves.database);
    role->gold -= in.gold;
    if (!grantItem(saves, *role, card) || !saves.roles.save(*role) || !closeBattle(saves.database, roleId) ||
        !transaction.commit()) {
        return refuse(code::kBagFull);
    }
    cli_user_get_battle_prize_out out;
    out.card = card;
    return replyWith(out);
}

GameReply ballot(GameRequest& request) {
    cli_user_ballot_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    auto [open, role] = reportOf(request);
    const bool divined = open && open->state == Pending::Divined;
    if (!open || (open->state != Pending::Ballot && !divined) || !role || in.tier >= kBallotTiers.size()) {
        return refuse(code::kBadData);
    }
    cli_user_ballot_out out;
    out.multiplier = kBallotTiers.front().multiplier;
    out.items.assign(open->prizes.begin(), open->prizes.end());
    // A battle's drops are multiplied once; after that the panel can only take them.
    if (in.tier == 0) {
        if (!closeBattle(saves.database, roleId)) {
            return refuse(code::kBadData);
        }
        return replyWith(out);
    }
    if (divined) {
        return refuse(code::kBadData);
    }
    const BallotTier& tier = kBallotTiers.at(in.tier);
    if (tier.vipFunction != 0 &&
        GameData::getVipFunction(static_cast<int>(request.connection.vipLevel), tier.vipFunction) == 0) {
        return refuse(code::kNoVip);
    }
    if (role->silver < tier.silver) {
        return refuse(code::kNoSilver);
    }
    if (role->gold < tier.gold) {
        return refuse(code::kNoGold);
    }
    // The drops were granted once with the report; the divination adds the further copies.
    const auto extra = static_cast<uint32_t>(tier.multiplier) - 1;
    out.multiplier = tier.multiplier;
    out.silver_spent = tier.silver;
    out.gold_spent = tier.gold;
    out.items.clear();
    Database::Transaction transaction(saves.database);
    role->silver -= tier.silver;
    role->gold -= tier.gold;
    bool saved = true;
    for (const item_unit_t& item : open->prizes) {
        const item_unit_t gained{item.item_id, item.count * extra};
        if (gained.count > 0) {
            saved = saved && grantItem(saves, *role, gained);
        }
        out.items.push_back({item.item_id, item.count * (extra + 1)});
    }
    const OpenBattle taken{open->missionId, Pending::Divined, 0, {out.items.begin(), out.items.end()}};
    if (!saved || !saves.roles.save(*role) || !saveBattle(saves.database, roleId, taken) || !transaction.commit()) {
        return refuse(code::kBagFull);
    }
    return replyWith(out);
}

GameReply arenaStart(GameRequest& request) {
    cli_user_start_arena_battle_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    std::optional<Roles::Role> self = saves.roles.load(roleId);
    if (!self) {
        return refuse(code::kBadData);
    }
    arena::Foe foe;
    Pending pending = Pending::ArenaReport;
    Database::Transaction transaction(saves.database);
    if (std::optional<arena::Foe> ranked = arena::rankedFoe(saves, *self, in.opponent_id)) {
        // A challenge of the arena's rows: the day's count, the cool-down and a paid challenge's gold.
        if (const uint32_t refusal = arena::takeChallenge(saves, *self, request.connection.vipLevel)) {
            return refuse(refusal);
        }
        foe = *ranked;
        pending = Pending::RankedReport;
    } else {
        std::optional<Roles::Role> opponent = saves.roles.load(in.opponent_id);
        // Only another player of the same zone can be challenged in the street.
        if (!opponent || opponent->id == roleId || opponent->zoneId != self->zoneId) {
            return refuse(code::kBadData);
        }
        foe = {opponent->id,      opponent->profession,
               opponent->nick,    static_cast<uint32_t>(GameData::getLV(opponent->exp)),
               opponent->trained, {opponent->skillSlots[0], opponent->skillSlots[1]}};
    }
    const RoleAttrConf_t* base =
        GameData::getRoleAttrConf(static_cast<int>(foe.level), static_cast<int>(foe.profession));
    if (!base || !saves.roles.save(*self) || !saveBattle(saves.database, roleId, {0, pending, foe.id, {}}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    const auto stat = [&](int value, size_t trained) { return static_cast<float>(value + foe.trained.at(trained)); };
    cli_user_start_arena_battle_out out;
    out.opponent_id = foe.id;
    out.role_type = foe.profession;
    out.nick = foe.nick;
    out.level = foe.level;
    out.max_hp = static_cast<uint32_t>(std::max(1.0f, stat(base->life, 0)));
    out.outer_attack = stat(base->outAttack, 1);
    out.outer_defence = stat(base->outDef, 2);
    out.inner_attack = stat(base->inAttack, 3);
    out.inner_defence = stat(base->inDef, 4);
    out.crit = static_cast<float>(base->crit);
    out.toughness = static_cast<float>(base->toughness);
    out.hp_recovery = static_cast<float>(base->recoverHP);
    out.damage_reduction = static_cast<float>(base->reduceHurt);
    out.damage_bonus = static_cast<float>(base->addhurt);
    out.life_steal = static_cast<float>(base->suckHP);
    out.skill1 = foe.skills[0];
    out.skill2 = foe.skills[1];
    return replyWith(out);
}

GameReply arenaOver(GameRequest& request) {
    cli_user_over_arena_battle_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    auto [open, role] = reportOf(request);
    const bool ranked = open && open->state == Pending::RankedReport;
    if (!open || (open->state != Pending::ArenaReport && !ranked) || open->opponentId != in.opponent_id || !role ||
        in.result > 1) {
        return refuse(code::kBadData);
    }
    const bool won = in.result == 1;
    cli_user_over_arena_battle_out out;
    out.win = won ? 1 : 0;
    out.rewards = {{rewards::kSilver, won ? kArenaWinSilver : kArenaLossSilver},
                   {rewards::kPower, won ? kArenaWinPower : kArenaLossPower}};
    Database::Transaction transaction(saves.database);
    bool saved = true;
    for (const item_unit_t& item : out.rewards) {
        saved = saved && rewards::grant(*role, item.item_id, item.count);
    }
    if (!saved || !saves.roles.save(*role) || !closeBattle(saves.database, roleId) ||
        (ranked && !arena::settle(saves, *role, in.opponent_id, won)) || !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return replyWith(out);
}

} // namespace battle
