// Other players: a role's details, and the level and power rankings of a zone, with the rivals every zone has.

#include "Config/GameData.h"
#include "Config/UnitBaseConf.h"
#include "Network/Protocol/Messages/PlayerMessages.h"
#include "Network/Protocol/Messages/RankMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rivals.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr uint32_t kLevelRanking = 1;
constexpr uint32_t kPowerRanking = 2;
// The bonus windows ask for the same two lists under their own numbers.
constexpr uint32_t kBonusLevelRanking = 101;
constexpr uint32_t kBonusPowerRanking = 102;
/// A ranking lists this many, and the asking player's own row when it falls below them.
constexpr size_t kRankingRows = 50;

using rivals::Rival;
using rivals::RivalPartner;

// The attached slots keep their defaults here; powerOf fills them in itself before it counts a
// piece.
package_equipment_t piece(uint32_t uniqueId, uint32_t itemId, uint32_t level) {
    package_equipment_t worn;
    worn.unique_id = uniqueId;
    worn.item_id = itemId;
    worn.level = level;
    return worn;
}

// A rival has no saved role, so the reply is built from its fixed description, and the fields not
// set here keep the message's defaults.
cli_user_get_other_user_out detailsOf(const Rival& rival) {
    cli_user_get_other_user_out out;
    out.name = rival.nick;
    out.role_kind = rival.profession;
    out.level = rival.level;
    std::tie(out.skill1, out.skill2) = rivals::skills(rival.profession, rival.level);
    // Piece ids are made up from the rival's id: rival 7 starts at 70 and its pieces become 71, 72
    // and so on. Up to ten pieces fit before the ids would run into those of rival 8.
    uint32_t uniqueId = rival.id * 10;
    for (const uint32_t itemId : rival.worn) {
        out.equipment.push_back(piece(++uniqueId, itemId, 1));
    }
    for (const RivalPartner& partner : rival.partners) {
        partner_info_t info;
        info.partner_id = partner.partnerId;
        // A rival's partner has only a level, so its experience is looked up from that level.
        info.exp = GameData::getLVExp(static_cast<int>(partner.level));
        info.level = partner.level;
        info.position = partner.position;
        out.partners.push_back(info);
    }
    return out;
}

// The same reply for a saved role, or nothing when the role does not load.
std::optional<cli_user_get_other_user_out> detailsOf(Saves& saves, uint32_t roleId) {
    const std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return std::nullopt;
    }
    cli_user_get_other_user_out out;
    out.name = role->nick;
    out.role_kind = role->profession;
    // The role keeps experience, not a level, so the level is worked out from it at each use.
    out.level = static_cast<uint32_t>(GameData::getLV(role->exp));
    out.inner_force_exp = role->forceExp;
    out.nerve_level = role->nerveLevel;
    // The order of trained is fixed by these six lines; moving an index would show one attribute
    // under another's name.
    out.max_hp = role->trained[0];
    out.outer_attack = role->trained[1];
    out.outer_defence = role->trained[2];
    out.inner_attack = role->trained[3];
    out.inner_defence = role->trained[4];
    out.toughness = role->trained[5];
    out.skill1 = role->skillSlots[0];
    out.skill2 = role->skillSlots[1];
    for (const Roles::Entry& entry : saves.roles.equipment(roleId)) {
        // Entries with a zero worn mark are owned but not put on, and are left out.
        if (entry.worn != 0) {
            out.equipment.push_back(piece(entry.key, entry.itemId, entry.level));
        }
    }
    for (const Roles::Partner& partner : saves.roles.partners(roleId)) {
        partner_info_t info;
        info.partner_id = partner.partnerId;
        info.exp = partner.exp;
        info.level = partner.level;
        info.position = partner.position;
        out.partners.push_back(info);
    }
    return out;
}

// One row before ranks are given. What value holds depends on the flags passed to standingsOf:
// power, experience or level, the same measure for rivals and roles within one list.
struct Standing {
    uint32_t id;
    uint32_t profession;
    std::string nick;
    uint32_t value;
};

/// The world's rivals and the zone's roles, higher first; of equals the earlier player.
std::vector<Standing> standingsOf(Saves& saves, uint32_t zoneId, bool byPower, bool byExp) {
    std::vector<Standing> standings;
    for (const Rival& rival : rivals::all()) {
        // Power takes precedence over experience when both flags are set. A rival's experience is
        // derived from its level so that it can be compared with the experience of real roles.
        const uint32_t value = byPower ? rivals::powerOf(rival.profession, rival.level, {})
                               : byExp ? static_cast<uint32_t>(GameData::getLVExp(static_cast<int>(rival.level)))
                                       : rival.level;
        standings.push_back({rival.id, rival.profession, rival.nick, value});
    }
    const auto rows = saves.database.run("SELECT id FROM roles WHERE zone_id = ?", {zoneId});
    // When the query fails the list holds the rivals alone, and a role that does not load is
    // passed over.
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        if (const std::optional<Roles::Role> role = saves.roles.load(row.word(0))) {
            const auto level = static_cast<uint32_t>(GameData::getLV(role->exp));
            const uint32_t value = byPower ? rivals::powerOf(role->profession, level, role->trained)
                                   : byExp ? static_cast<uint32_t>(role->exp)
                                           : level;
            standings.push_back({role->id, role->profession, role->nick, value});
        }
    }
    // The sort is not stable, so the id decides between equal values; without it two requests
    // could give tied players different ranks.
    std::ranges::sort(standings, [](const Standing& a, const Standing& b) {
        return a.value != b.value ? a.value > b.value : a.id < b.id;
    });
    return standings;
}

} // namespace

namespace players {

GameReply details(GameRequest& request) {
    cli_user_get_other_user_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    // Rivals are looked up first and skip the zone check, as they stand in every zone's ranking.
    if (const Rival* rival = rivals::find(in.role_id)) {
        return replyWith(detailsOf(*rival));
    }
    // Only a role of the asker's own zone can be looked at.
    const std::optional<Roles::Role> asker = request.saves.roles.load(request.connection.roleId);
    const std::optional<Roles::Role> other = request.saves.roles.load(in.role_id);
    if (!asker || !other || other->zoneId != asker->zoneId) {
        return refuse(code::kBadData);
    }
    // The result can be dereferenced because the same id has just been loaded above.
    return replyWith(*detailsOf(request.saves, in.role_id));
}

// Builds the full standings of the asker's zone, then cuts them down to the rows that are sent.
// The kind is checked before any role is loaded, and the reply repeats the asked number, so a
// bonus window gets its own kind back.
GameReply ranking(GameRequest& request) {
    cli_user_rank_info_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    bool byPower = false;
    if (in.kind == kPowerRanking || in.kind == kBonusPowerRanking) {
        byPower = true;
    } else if (in.kind != kLevelRanking && in.kind != kBonusLevelRanking) {
        return refuse(code::kBadRequest);
    }
    const uint32_t askerId = request.connection.roleId;
    const std::optional<Roles::Role> asker = request.saves.roles.load(askerId);
    if (!asker) {
        return refuse(code::kBadData);
    }
    // The bonus windows' level ranking counts experience, which they show as the level it makes.
    const std::vector<Standing> standings =
        standingsOf(request.saves, asker->zoneId, byPower, in.kind == kBonusLevelRanking);
    cli_user_rank_info_out out;
    out.kind = in.kind;
    for (size_t i = 0; i < standings.size(); ++i) {
        // The loop goes on past the limit because the asker may stand anywhere below it. An asker
        // at index 72 is sent as a 51st row with rank 73, while one within the first 50 adds no
        // extra row.
        if (i >= kRankingRows && standings[i].id != askerId) {
            continue;
        }
        rank_info_t row;
        row.rank = static_cast<uint32_t>(i + 1);
        row.user_id = standings[i].id;
        row.profession = standings[i].profession;
        row.name = standings[i].nick;
        row.value = standings[i].value;
        out.rows.push_back(row);
    }
    return replyWith(out);
}

// Adds up what the worn pieces give, attribute by attribute, and hands the sums to the rivals'
// formula together with the level and the trained values.
uint32_t powerOf(Saves& saves, const Roles::Role& role) {
    // Indexed by attribute type; slot 0 stays zero because the types counted below run from 1 to
    // 11.
    std::array<int, 12> worn{};
    for (const Roles::Entry& entry : saves.roles.equipment(role.id)) {
        if (entry.worn == 0) {
            continue;
        }
        package_equipment_t record = piece(entry.key, entry.itemId, entry.level);
        const auto attached = saves.roles.attached(role.id, entry.key);
        // The attached values have to be in the record before the attributes are read from it.
        // Every slot of the record is filled, so the loaded list must be at least as long.
        for (size_t i = 0; i < record.attached.size(); ++i) {
            record.attached[i] = {attached[i].first, attached[i].second};
        }
        for (unsigned type = 1; type < worn.size(); ++type) {
            worn[type] += LIB_FORMULA::get_equipment_attr(&record, type);
        }
    }
    return rivals::powerOf(role.profession, static_cast<uint32_t>(GameData::getLV(role.exp)), role.trained, worn);
}

// The place counts from 1, and 0 means the role is not in its zone's standings. Without byPower it
// goes by level and not by experience, so it agrees with the plain level ranking rather than the
// bonus one. Each call builds and sorts the whole zone's list.
uint32_t rankOf(Saves& saves, const Roles::Role& role, bool byPower) {
    const std::vector<Standing> standings = standingsOf(saves, role.zoneId, byPower, false);
    for (size_t i = 0; i < standings.size(); ++i) {
        if (standings[i].id == role.id) {
            return static_cast<uint32_t>(i + 1);
        }
    }
    return 0;
}

} // namespace players
