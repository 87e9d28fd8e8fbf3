// Other players: a role's details, and the level and power rankings of a zone, with the rivals every zone has.

#include "Config/GameData.h"
#include "Config/UnitBaseConf.h"
#include "Network/Protocol/Messages/PlayerMessages.h"
#include "Network/Protocol/Messages/RankMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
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

/// A partner of a rival; position 0 waits in reserve.
struct RivalPartner {
    uint32_t partnerId;
    uint32_t level;
    uint32_t position;
};

/// A player of the sample world whom every zone has, so that rankings and details have someone to show.
struct Rival {
    uint32_t id;
    uint32_t profession;
    const char* nick;
    uint32_t level;
    /// Worn item ids; the item's `item_type` is the slot.
    std::vector<uint32_t> worn;
    std::vector<RivalPartner> partners;
};

// Ids below the first role's, which no role can take.
const std::vector<Rival>& rivals() {
    static const std::vector<Rival> table = {
        {90001, 1, "云中鹤", 18, {40002, 40101}, {{1001, 16, 1}, {1002, 15, 0}}},
        {90002, 2, "燕南天", 25, {40002, 40101}, {{1001, 24, 1}, {1002, 23, 2}}},
        {90003, 3, "花满楼", 12, {40001}, {}},
        {90004, 1, "陆小凤", 8, {40001, 40101}, {{1002, 8, 1}}},
        {90005, 3, "楚留香", 30, {40002, 40101}, {{1002, 29, 1}, {1001, 28, 2}}},
        {90006, 2, "小鱼儿", 3, {}, {}},
    };
    return table;
}

const Rival* rivalOf(uint32_t id) {
    for (const Rival& rival : rivals()) {
        if (rival.id == id) {
            return &rival;
        }
    }
    return nullptr;
}

/// The first two battle skills of the profession, at a level that grows with the hero's.
std::pair<uint32_t, uint32_t> rivalSkills(uint32_t profession, uint32_t level) {
    constexpr uint32_t kSkillIdFactor = 1000;
    constexpr uint32_t kSkillCodeFactor = 100;
    constexpr uint32_t kLevelsPerSkillLevel = 5;
    const uint32_t skillLevel = level / kLevelsPerSkillLevel + 1;
    return {(profession * kSkillIdFactor + 1) * kSkillCodeFactor + skillLevel,
            (profession * kSkillIdFactor + 2) * kSkillCodeFactor + skillLevel};
}

/// Battle power as the ranking counts it: the profession's attributes at the level with the trained values, and
/// with what worn pieces add when they are given (attribute type 1 to 11 to its sum).
uint32_t powerOf(uint32_t profession, uint32_t level, const std::array<int32_t, 6>& trained,
                 const std::array<int, 12>& worn = {}) {
    const RoleAttrConf_t* row = GameData::getRoleAttrConf(static_cast<int>(level), static_cast<int>(profession));
    if (!row) {
        return 0;
    }
    UnitBaseConf block;
    block.maxHp = row->life + trained[0] + worn[1];
    block.outAttack = static_cast<float>(row->outAttack + trained[1] + worn[2]);
    block.outDefence = static_cast<float>(row->outDef + trained[2] + worn[3]);
    block.inAttack = static_cast<float>(row->inAttack + trained[3] + worn[4]);
    block.inDefence = static_cast<float>(row->inDef + trained[4] + worn[5]);
    block.toughness = static_cast<float>(row->toughness + trained[5] + worn[6]);
    block.crit = static_cast<float>(row->crit + worn[7]);
    block.recoverHp = static_cast<float>(row->recoverHP + worn[8]);
    block.reduceHurt = static_cast<float>(row->reduceHurt + worn[9]);
    block.addHurt = static_cast<float>(row->addhurt + worn[10]);
    block.suckHp = static_cast<float>(row->suckHP + worn[11]);
    return static_cast<uint32_t>(std::max(block.getFightPoint(), 0));
}

package_equipment_t piece(uint32_t uniqueId, uint32_t itemId, uint32_t level) {
    package_equipment_t worn;
    worn.unique_id = uniqueId;
    worn.item_id = itemId;
    worn.level = level;
    return worn;
}

cli_user_get_other_user_out detailsOf(const Rival& rival) {
    cli_user_get_other_user_out out;
    out.name = rival.nick;
    out.role_kind = rival.profession;
    out.level = rival.level;
    std::tie(out.skill1, out.skill2) = rivalSkills(rival.profession, rival.level);
    uint32_t uniqueId = rival.id * 10;
    for (const uint32_t itemId : rival.worn) {
        out.equipment.push_back(piece(++uniqueId, itemId, 1));
    }
    for (const RivalPartner& partner : rival.partners) {
        partner_info_t info;
        info.partner_id = partner.partnerId;
        info.exp = GameData::getLVExp(static_cast<int>(partner.level));
        info.level = partner.level;
        info.position = partner.position;
        out.partners.push_back(info);
    }
    return out;
}

std::optional<cli_user_get_other_user_out> detailsOf(Saves& saves, uint32_t roleId) {
    const std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return std::nullopt;
    }
    cli_user_get_other_user_out out;
    out.name = role->nick;
    out.role_kind = role->profession;
    out.level = static_cast<uint32_t>(GameData::getLV(role->exp));
    out.inner_force_exp = role->forceExp;
    out.nerve_level = role->nerveLevel;
    out.max_hp = role->trained[0];
    out.outer_attack = role->trained[1];
    out.outer_defence = role->trained[2];
    out.inner_attack = role->trained[3];
    out.inner_defence = role->trained[4];
    out.toughness = role->trained[5];
    out.skill1 = role->skillSlots[0];
    out.skill2 = role->skillSlots[1];
    for (const Roles::Entry& entry : saves.roles.equipment(roleId)) {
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

struct Standing {
    uint32_t id;
    uint32_t profession;
    std::string nick;
    uint32_t value;
};

/// The world's rivals and the zone's roles, higher first; of equals the earlier player.
std::vector<Standing> standingsOf(Saves& saves, uint32_t zoneId, bool byPower, bool byExp) {
    std::vector<Standing> standings;
    for (const Rival& rival : rivals()) {
        const uint32_t value = byPower ? powerOf(rival.profession, rival.level, {})
                               : byExp ? static_cast<uint32_t>(GameData::getLVExp(static_cast<int>(rival.level)))
                                       : rival.level;
        standings.push_back({rival.id, rival.profession, rival.nick, value});
    }
    const auto rows = saves.database.run("SELECT id FROM roles WHERE zone_id = ?", {zoneId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        if (const std::optional<Roles::Role> role = saves.roles.load(row.word(0))) {
            const auto level = static_cast<uint32_t>(GameData::getLV(role->exp));
            const uint32_t value = byPower ? powerOf(role->profession, level, role->trained)
                                   : byExp ? static_cast<uint32_t>(role->exp)
                                           : level;
            standings.push_back({role->id, role->profession, role->nick, value});
        }
    }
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
    if (const Rival* rival = rivalOf(in.role_id)) {
        return replyWith(detailsOf(*rival));
    }
    // Only a role of the asker's own zone can be looked at.
    const std::optional<Roles::Role> asker = request.saves.roles.load(request.connection.roleId);
    const std::optional<Roles::Role> other = request.saves.roles.load(in.role_id);
    if (!asker || !other || other->zoneId != asker->zoneId) {
        return refuse(code::kBadData);
    }
    return replyWith(*detailsOf(request.saves, in.role_id));
}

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

uint32_t powerOf(Saves& saves, const Roles::Role& role) {
    std::array<int, 12> worn{};
    for (const Roles::Entry& entry : saves.roles.equipment(role.id)) {
        if (entry.worn == 0) {
            continue;
        }
        package_equipment_t record = piece(entry.key, entry.itemId, entry.level);
        const auto attached = saves.roles.attached(role.id, entry.key);
        for (size_t i = 0; i < record.attached.size(); ++i) {
            record.attached[i] = {attached[i].first, attached[i].second};
        }
        for (unsigned type = 1; type < worn.size(); ++type) {
            worn[type] += LIB_FORMULA::get_equipment_attr(&record, type);
        }
    }
    return ::powerOf(role.profession, static_cast<uint32_t>(GameData::getLV(role.exp)), role.trained, worn);
}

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
